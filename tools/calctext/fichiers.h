#pragma once
// Whole-file reads and writes for the command line. A write goes to a
// temporary file beside the target and is renamed over it only once complete,
// so a failure never leaves a partial file nor harms an existing one.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace calctext {

std::optional<std::string> lireFichier(const std::filesystem::path &chemin);

// Empty on success, otherwise the system's reason.
std::string ecrireFichier(const std::filesystem::path &chemin, std::string_view octets);

} // namespace calctext
