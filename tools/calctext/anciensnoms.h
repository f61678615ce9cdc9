#pragma once
// The commands and options once named in English, kept as aliases of their
// French names so that scripts written for them go on working.

#include <string>
#include <string_view>
#include <vector>

namespace calctext {

// The arguments with each English name of a command (the first argument) or
// of an option made its French name. "--" ends the options, and the value of
// an option that takes one is never renamed.
std::vector<std::string> enFrancais(std::vector<std::string> arguments);

// One line for the help: the old names and what they now are.
extern const std::string_view AideAnciensNoms;

} // namespace calctext
