#pragma once
// The rule for calculator folder and variable names.

#include <string>
#include <string_view>

namespace calcfile {

constexpr std::string_view DossierParDefaut = "main";
constexpr std::string_view VariableParDefaut = "untitled";

// "" for a valid name (calculator codes); otherwise the opening words of the
// complaint: "La longueur", "Un caractère" or "Le premier caractère" (UTF-8).
std::string verifNom(std::string_view nom);

// The whole complaint about a variable name (`variable`) or a folder name,
// from verifNom's opening words: "La longueur du nom de variable n'est pas
// correcte.", "Un caractère du nom de répertoire n'est pas correct."...
std::string phraseNom(std::string_view plainte, bool variable);

} // namespace calcfile
