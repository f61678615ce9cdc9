#pragma once
// The link to a TI-89, TI-89 Titanium, TI-92, TI-92 Plus or Voyage 200 over
// Debian's link libraries: send one text variable, list the text variables,
// fetch one. Each operation opens the cable, does its work and closes it
// again; every failure comes back as one French sentence.
//
// An operation blocks its thread: a window runs it on another one, and may
// call annuler() from its own while it runs.

#include "calcfile/codec.h"
#include "calcfile/format.h"
#include "lien/cable.h"

#include <atomic>
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace lien {

struct Options {
    Cable cable = Cable::Auto;
    int port = 1;           // which cable of its kind, from 1
    int delaiDixiemes = 30; // how long to wait for the calculator, in tenths of a second
};

// Bytes of the variable gone over the link so far, of `total`.
using Progression = std::function<void(std::size_t fait, std::size_t total)>;

struct Resultat {
    std::string erreur; // French sentence; empty on success
    bool ok() const { return erreur.empty(); }
};

// A text variable on the calculator; names in calculator codes.
struct EntreeTexte {
    std::string dossier;
    std::string variable;
    std::size_t taille = 0; // bytes it takes on the calculator
    bool operator==(const EntreeTexte &) const = default;
};

struct Liste {
    std::vector<EntreeTexte> textes; // in the calculator's order
    std::string erreur;
    bool ok() const { return erreur.empty(); }
};

struct Reception {
    std::string fichier;             // the variable as a calculator file of the model asked
    calcfile::VariableTexte contenu; // its names and editor text
    std::size_t zerosOtes = 0;       // code-0 characters left out of the text
    std::string erreur;
    bool ok() const { return erreur.empty(); }
};

class Liaison {
public:
    explicit Liaison(Options options = {});
    ~Liaison();
    Liaison(const Liaison &) = delete;
    Liaison &operator=(const Liaison &) = delete;

    void surProgression(Progression progression);

    // Sends `contenu` (names in calculator codes, editor text) as a text
    // variable to a calculator of the model of `type` (TI89, TI92Plus, TI92).
    // Succeeds only when the calculator acknowledged the whole variable.
    Resultat envoyer(calcfile::TypeFichier type, const calcfile::VariableTexte &contenu);

    // The text variables of every folder.
    Liste lister(calcfile::TypeFichier type = calcfile::TypeFichier::TI89);

    // The text variable `dossier`\`variable` (calculator codes).
    Reception recevoir(calcfile::TypeFichier type, const std::string &dossier,
                       const std::string &variable);

    // Stops the operation under way, or the next one if none is (from any
    // thread): it ends with MessageAnnule.
    void annuler();

    static constexpr std::string_view MessageAnnule = "Transfert annulé.";

    struct Session; // one open cable, inside an operation

private:
    Options options_;
    Progression progression_;
    std::atomic<bool> annule_{false};
    std::mutex garde_; // guards session_ against annuler()
    Session *session_ = nullptr;

    friend struct Session;
};

} // namespace lien
