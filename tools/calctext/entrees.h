#pragma once
// What the importer, verifier and decouper commands share: their options,
// the calculator model named by --modele, and the reading of an input text
// (a calculator file, a plain text, or, where QtGui is found, a Markdown or
// HTML file through the markup mapping).

#include "calcfile/format.h"

#include <cstddef>
#include <map>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace calctext {

struct Arguments {
    std::map<std::string, std::string> options; // "--modele" -> "89"; a flag -> ""
    std::vector<std::string> fichiers;
};

// Reads the options that take a value (`avecValeur`) or none (`drapeaux`),
// each at most once, and the files; "--" ends the options. "" or the reason
// of a usage error.
std::string lireArguments(const std::vector<std::string> &args,
                          const std::set<std::string> &avecValeur,
                          const std::set<std::string> &drapeaux, Arguments &lus);

// A calculator model: its file type, and whether its file is the Voyage
// 200's form of a TI-92 Plus file.
struct Modele {
    calcfile::TypeFichier type;
    bool v200 = false;
    bool operator==(const Modele &) const = default;
};

// "89", "92p", "92", "v200"; nothing for any other value.
std::optional<Modele> modeleParNom(const std::string &nom);

// The model that a file name's extension names (.89t, .9xt, .92t, .v2t).
std::optional<Modele> modeleParExtension(const std::string &chemin);

// Whether the model's screen is the TI-89's (else the TI-92's).
bool ecran89(const Modele &modele);

// An input text: its editor text, and its model when it is a calculator file.
struct Entree {
    std::string texte;
    std::optional<Modele> modele;
    std::string dossier; // the calculator file's folder, else "main"
};

// Reads `chemin`: a calculator file (by extension or signature), a Markdown or
// HTML file (where this build has QtGui), else a plain text read as pack reads
// it but with no limit on its length. Nothing, with a one-line reason, when it
// is refused; what the mapping or the reader left out is said on `erreurs`.
std::optional<Entree> lireEntree(const std::string &chemin, std::ostream &erreurs,
                                 std::string &raison);

// The bytes of a calculator file of `modele` for the text.
std::optional<std::string> fichierCalculatrice(const Modele &modele, const std::string &dossier,
                                               const std::string &variable,
                                               const std::string &texte, std::string &raison);

int refuser(std::ostream &erreurs, const std::string &raison);
int erreurUsage(std::ostream &erreurs, const std::string &raison);

} // namespace calctext
