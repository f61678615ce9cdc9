#pragma once
// The rule for calculator folder and variable names.

#include <string>
#include <string_view>

namespace calcfile {

constexpr std::string_view DossierParDefaut = "main";
constexpr std::string_view VariableParDefaut = "untitled";

// "" for a valid name (calculator codes); otherwise the opening words of the
// complaint: "La longueur", "Un caractère" or "Le premier charactère" (UTF-8).
std::string verifNom(std::string_view nom);

} // namespace calcfile
