#pragma once
// Recovery copies: while a document has unsaved changes, its window keeps a
// copy of it (text, names, type, file path, plain-text form, mark of the
// file) in a folder of the program's state, so that a crash, a kill or a
// power cut costs no typing. One copy a window, "<id>.copie", beside the
// lock "<id>.verrou" that the window holds as long as it runs: a copy whose
// lock can be taken (its window is gone, QLockFile tells by the process id)
// is offered at the next start; a window never offers nor removes the copy
// of a window that still runs. A copy that cannot be read is set aside as
// "<id>.endommagee", never removed.
//
// No window here: the window writes, removes and offers through this file.

#include "editor/document/fichiercourant.h"

#include <QString>
#include <QStringList>

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class QLockFile;

namespace quillet {

// What a copy holds: the text as calculator codes, and the record with the
// names as the window's boxes held them.
struct TexteRecupere {
    std::string texte;
    FichierCourant fichier;
    bool operator==(const TexteRecupere &) const = default;
};

// Largest copy read: far beyond any text a window holds.
constexpr std::size_t MaxOctetsCopie = std::size_t{64} << 20;

// The bytes of a copy, and back: nothing, with the French reason, when the
// bytes are no whole copy (cut short, changed, of another kind).
std::string formeCopie(const TexteRecupere &texte);
std::optional<TexteRecupere> lireCopie(std::string_view octets, QString *raison = nullptr);

// What becomes of a copy found at start-up, by the state of its lock and of
// its file.
enum class EtatVerrou { Libre, Tenu };                 // its window is gone, or runs
enum class EtatCopie { Lisible, Endommagee, Absente }; // a lock left without a copy
enum class Decision {
    Proposer,     // offered: restored, removed, or kept for later
    MettreDeCote, // renamed, and said
    Laisser,      // another window's: not touched
    OterVerrou,   // a lock left by a window gone without a copy
};
Decision decisionPour(EtatVerrou verrou, EtatCopie copie);

// A copy left by a window that is gone, taken by this one (its lock held)
// until it is restored, removed or left for later.
struct CopieOrpheline {
    QString chemin;
    TexteRecupere texte;
    std::shared_ptr<QLockFile> verrou;
};

class Recuperation {
public:
    // The copies live in `dossier`; by default the folder "recuperation" of
    // the program's state (QStandardPaths::AppLocalDataLocation).
    explicit Recuperation(QString dossier = dossierParDefaut());
    ~Recuperation();
    Recuperation(const Recuperation &) = delete;
    Recuperation &operator=(const Recuperation &) = delete;

    static QString dossierParDefaut();
    const QString &dossier() const { return dossier_; }
    // This window's copy, written or not.
    QString cheminCopie() const;

    // Writes `texte` as this window's copy (the folder made and the lock
    // taken the first time): an empty reason when done. Never on the
    // document's own file.
    QString enregistrer(const TexteRecupere &texte);
    // Removes this window's copy, when there is one.
    void effacer();

    // The copies of the windows that are gone, oldest first, each taken.
    // Those that cannot be read are set aside, with a French message each in
    // `messages`; locks left without a copy are removed.
    std::vector<CopieOrpheline> orphelines(QStringList *messages = nullptr);
    // A copy dealt with (restored, or discarded): removed with its lock.
    static void supprimer(CopieOrpheline &copie);
    // A copy kept for a later start: its lock let go.
    static void laisser(CopieOrpheline &copie);

private:
    QString prendreVerrou();

    QString dossier_;
    QString identifiant_;
    std::unique_ptr<QLockFile> verrou_;
};

} // namespace quillet
