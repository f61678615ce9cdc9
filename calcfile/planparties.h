#pragma once
// The files of a text written in parts, all made before any is written: one
// calculator file for each part (decoupage.h), named after the part's
// variable, and on request the group file that holds them all, named after
// the stem. Shared by the editor's export in parts and the command line's
// decouper; the writing itself is lot.h's.

#include "calcfile/decoupage.h"
#include "calcfile/format.h"
#include "calcfile/lot.h"

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace calcfile {

struct DemandeParties {
    std::string_view texte;               // editor text (CR LF line ends)
    std::string dossier;                  // calculator folder name (codes)
    std::filesystem::path radical;        // folder and stem of the files ("/x/cours"), UTF-8
    TypeFichier type = TypeFichier::TI89; // TI89, TI92Plus, TI92 or V200
    bool groupe = false;
    std::size_t taille = MaxTexteLien;
};

struct PlanParties {
    std::size_t parties = 0;              // how many parts
    std::vector<FichierAEcrire> fichiers; // the parts in order, then the group
    std::string erreur;                   // French one-line reason; empty on success
    bool ok() const { return erreur.empty(); }
};

// The group file's type for parts of `type`: a Voyage 200's parts go in a
// TI-92 Plus group (".9xg"), which it reads as its own.
TypeFichier typeGroupe(TypeFichier type);

// Every file of the parts of `demande`, made. Refused: a stem whose
// calculator form the name rule refuses, decouper's refusals, a type that is
// no calculator's.
PlanParties planifierParties(const DemandeParties &demande);

} // namespace calcfile
