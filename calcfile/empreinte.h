#pragma once
// What tells that a file changed on the disk since it was read or written:
// its identity (device, inode), size and modification time (to the
// nanosecond), taken through links. A program keeps the mark of the file it
// opened or saved and compares it with the file's mark before writing, or
// when its window comes back to the front.

#include <cstdint>
#include <filesystem>

namespace calcfile {

struct Empreinte {
    bool existe = false;
    std::uint64_t peripherique = 0;
    std::uint64_t inode = 0;
    std::int64_t taille = 0;
    std::int64_t secondes = 0;
    std::int64_t nanosecondes = 0;
    bool operator==(const Empreinte &) const = default;
};

// The mark of the file at `chemin` now; `existe` false when there is none.
Empreinte empreinte(const std::filesystem::path &chemin);

} // namespace calcfile
