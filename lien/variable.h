#pragma once
// A text variable as the link carries it: the bytes of a calculator file from
// its size field (offset 86) to the 0xE0 type byte, without the file's header
// nor its checksum.

#include "calcfile/codec.h"
#include "calcfile/decoupage.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace lien {

struct Donnees {
    std::string octets; // the variable's data; empty on refusal
    std::string erreur; // French reason; empty on success
    bool ok() const { return erreur.empty(); }
};

// A variable's names (calculator codes) as people read them:
// "dossier\variable", in UTF-8.
std::string nomLisible(std::string_view dossier, std::string_view variable);

// Why `contenu` (names in calculator codes, editor text) cannot go over the
// link: a folder or variable name the calculator refuses, a text longer than
// the link carries whole. Empty when it can.
std::string refusEnvoi(const calcfile::VariableTexte &contenu);

// The data of the text variable holding `texte` (editor text); refused, with
// the reason, when its calculator form is longer than calcfile::MaxTexteLien.
Donnees donneesTexte(std::string_view texte);

// The calculator file of `type` holding a variable received as `donnees`,
// under the names given (calculator codes): the file's header, the data as
// received and their checksum. Empty, with the reason, when the data are no
// text variable.
calcfile::Ecriture fichierDepuisDonnees(calcfile::TypeFichier type,
                                        const calcfile::VariableTexte &noms,
                                        std::string_view donnees);

} // namespace lien
