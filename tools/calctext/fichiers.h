#pragma once
// Whole-file reads and writes for the command line. A write goes to a
// temporary file beside the target and is renamed over it only once complete,
// so a failure never leaves a partial file nor harms an existing one.

#include <cstddef>
#include <filesystem>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace calctext {

// At most the first `limite` bytes of a regular file; nothing when it is no
// regular file or cannot be read.
std::optional<std::string>
lireFichier(const std::filesystem::path &chemin,
            std::size_t limite = std::numeric_limits<std::size_t>::max());

// Empty on success, otherwise the system's reason.
std::string ecrireFichier(const std::filesystem::path &chemin, std::string_view octets);

} // namespace calctext
