#pragma once
// Several files written together, all or none: the parts of a text and
// their group. Every target is checked before anything is written; then each
// new content goes to a temporary file beside its target, and only when all
// are complete are they renamed into place. When a step fails, the files put
// in place are taken back (the replaced ones from the copies kept as hard
// links, or as copies where the folder has no hard links), the temporary
// files go, and every file is as it was.

#include <filesystem>
#include <string>
#include <vector>

namespace calcfile {

struct FichierAEcrire {
    std::filesystem::path chemin;
    std::string octets;
};

struct RefusLot {
    std::filesystem::path chemin; // the file refused or that failed; empty on success
    std::string raison;           // French reason; empty on success
    bool ok() const { return raison.empty(); }
};

// Why a target would be refused before anything is written: cibleRefusee's
// reasons, a target that is one of `entrees` (the files the content comes
// from, through links and hard links), two targets that are one file.
RefusLot verifierLot(const std::vector<FichierAEcrire> &fichiers,
                     const std::vector<std::filesystem::path> &entrees = {});

// The targets that exist already, in order: what a program asks about
// before replacing them.
std::vector<std::filesystem::path> fichiersRemplaces(const std::vector<FichierAEcrire> &fichiers);

// Checks (verifierLot), then writes every file, or none.
RefusLot ecrireLot(const std::vector<FichierAEcrire> &fichiers,
                   const std::vector<std::filesystem::path> &entrees = {});

} // namespace calcfile
