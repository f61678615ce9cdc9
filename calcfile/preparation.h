#pragma once
// The first step of every safe write, shared by the writers of disque.h and
// lot.h: the target examined (links followed) and the complete new content
// in a temporary file beside it, on the disk, with the old file's
// permissions. What comes next (renaming it over the target) is the caller's.

#include <filesystem>
#include <string>
#include <string_view>

namespace calcfile {

struct Preparation {
    std::filesystem::path cible;      // the file written, links followed
    std::filesystem::path temporaire; // the new content; empty on failure
    bool existe = false;              // whether the target exists
    int code = 0;                     // errno of a failed step, 0 for a refusal
    std::string raison;               // French reason; empty on success
};

// The temporary file for `octets` beside the file that `chemin` names. On
// failure nothing is left behind, and `code` tells an error of the folder
// (which a rewrite in place may get around) from a refused target.
Preparation preparer(const std::filesystem::path &chemin, std::string_view octets);

// Brings the renamings in the folder of `fichier` to the disk.
void synchroniserDossier(const std::filesystem::path &fichier);

} // namespace calcfile
