#pragma once
// Whole-file reads and writes that never cost a byte of an existing file.
//
// A write replaces only a regular file (or makes a new one), follows symbolic
// links to the file they name (the links stay), refuses a read-only file and
// keeps the replaced file's permissions. The bytes go to a temporary file
// beside the target, renamed over it once complete and on the disk. Where the
// folder refuses the temporary file or the renaming (a folder the user may
// not write, a file mounted on its own), the file itself is rewritten in
// place, after the room for its new length has been secured. Every failure
// comes back as a French reason (raisons.h).
//
// Plain C++ and POSIX: the command-line tool, built without Qt, uses it too.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace calcfile {

// At most the first `limite` bytes of a regular file; nothing when it is no
// regular file or cannot be read, with the French reason in `raison` when
// given. A pipe or a device is never opened for reading: it could block.
// `taille`, when given, receives the file's whole size, beyond the limit
// too, for the message that says a file is too large.
std::optional<std::string> lireFichier(const std::filesystem::path &chemin,
                                       std::size_t limite = std::numeric_limits<std::size_t>::max(),
                                       std::string *raison = nullptr,
                                       std::uint64_t *taille = nullptr);

// Why ecrireFichier would refuse `chemin` before writing anything: the file
// it names (links followed) is a folder, no regular file or read-only, or the
// path cannot be followed. Empty when it may be replaced, or made. A program
// that asks before replacing a file asks this first, so that it never asks
// about a file it would then refuse.
std::string cibleRefusee(const std::filesystem::path &chemin);

// Writes `octets` as the whole content of the file at `chemin`. Empty on
// success, otherwise the French reason; on failure the file at `chemin`, if
// any, holds what it held before.
std::string ecrireFichier(const std::filesystem::path &chemin, std::string_view octets);

// Adds `octets` at the end of the file at `chemin`, or makes it with them
// when there is none (as ecrireFichier). The same targets are refused. The
// room is taken before any byte is added, so that a full disk or a size limit
// fails first; on any failure the file holds what it held before. Empty on
// success, otherwise the French reason. Writers that may add to one file at
// the same time take a lock of their own around the call.
std::string ajouterAuFichier(const std::filesystem::path &chemin, std::string_view octets);

// Whether the two paths name one existing file (through links, hard links
// included).
bool memeFichier(const std::filesystem::path &a, const std::filesystem::path &b);

} // namespace calcfile
