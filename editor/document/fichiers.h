#pragma once
// Reading and writing the document's files, without a window: a path gives
// a text with its record or the reasons it does not open; a text and its
// record give a file or the reason it was not written. Nothing here asks or
// shows anything; the window says the reasons.

#include "editor/document/fichiercourant.h"

#include "charset/substitution.h"

#include <QString>
#include <QStringList>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace quillet {

// An opened file: on success its text (calculator codes) and record; on
// failure the reasons, the reader's own first when it has one, then the
// opening message.
struct Ouverture {
    bool ok = false;
    QStringList raisons;
    std::string texte;
    FichierCourant fichier;
    std::size_t zerosOtes = 0;    // code-0 characters left out
    std::size_t finsDeLigne = 0;  // lone CR and LF made line breaks
    bool sommeIncorrecte = false; // a calculator file whose checksum does not match its data
    charset::Substitutions substitutions; // characters no code shows, replaced
};

// A plain text is read whatever its length on the calculator (up to 8 MiB);
// the record keeps the mark of the file read (empreinte.h).
Ouverture lireFichier(const QString &chemin);

// The bytes of a file to import (Markdown, HTML): at most `limite` bytes of
// a regular file, through the file layer's guarded read (a pipe or a device
// is refused, never waited on). On failure, nothing and the French reason.
struct LectureImport {
    std::optional<std::string> octets;
    QString raison;
};
LectureImport lireImport(const QString &chemin, std::size_t limite);

// The manual's text for the file at `chemin` (UTF-8 Markdown), read as an
// import is; nothing when it is no readable regular file of a manual's size.
std::optional<QString> lireManuel(const QString &chemin);

// The writing of `texte` in the form its record says (a calculator file or
// plain text) at the record's path, through the file layer's safe writer: an
// empty reason when done, else "Erreur lors de l'écriture du fichier : "
// with the path and the reason, or the calculator writer's refusal. Plain
// text is written whatever its length.
QString ecrireFichier(const std::string &texte, const FichierCourant &fichier);

// Whether the file of the record was changed on the disk, by another
// program, since it was read or written: it is there and its mark differs.
bool changeSurDisque(const FichierCourant &fichier);

// The mark of the record's file as it is now on the disk.
calcfile::Empreinte empreinteSurDisque(const FichierCourant &fichier);

// The watch over the document's file while the window is away: whether a
// change that another program made to it is one to ask about. A change
// declined is not asked about again; a further change, or another opening,
// is.
class VeilleDisque {
public:
    // The file's mark now when it changed on the disk and that change was
    // not declined; nothing otherwise (unchanged, gone, never written).
    std::optional<calcfile::Empreinte> changementAQuestionner(const FichierCourant &fichier) const;
    // The change with this mark was declined (kept this text).
    void refuser(const calcfile::Empreinte &empreinte) { refusee_ = empreinte; }
    // Another file, or the same one read again: earlier answers no longer hold.
    void oublier() { refusee_ = {}; }

private:
    calcfile::Empreinte refusee_{};
};

// A file over the size that a reader takes: its name, its size and the
// bound, in one sentence.
QString messageTropVolumineux(const QString &chemin, std::uint64_t octets, std::uint64_t borne);

// The path helpers: the folder part up to and including the last "/"; the
// name before its first "."; the part after the last "/".
QString dossierDe(const QString &chemin);
QString sansExtension(const QString &nom);
QString nomDeFichier(const QString &chemin);

} // namespace quillet
