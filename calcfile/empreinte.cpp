/*
 * Takes a file's mark from a single stat call, so its fields describe one inode.
 */
#include "calcfile/empreinte.h"

#include <sys/stat.h>

namespace calcfile {

Empreinte empreinte(const std::filesystem::path &chemin) {
    struct stat info;
    // Any stat failure, not just absence, gives the default mark; two such marks compare equal.
    if (::stat(chemin.c_str(), &info) != 0)
        return {};
    // Positional: the order must match Empreinte's fields.
    return {true,
            static_cast<std::uint64_t>(info.st_dev),
            static_cast<std::uint64_t>(info.st_ino),
            static_cast<std::int64_t>(info.st_size),
            static_cast<std::int64_t>(info.st_mtim.tv_sec),
            static_cast<std::int64_t>(info.st_mtim.tv_nsec)};
}

} // namespace calcfile
