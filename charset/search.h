#pragma once
// Text search over calculator codes, with the calculator's letter-case rule.

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

namespace charset {

// The small form of a letter: A-Z give a-z, the accented capitals 192-222
// (but 215) give the code 32 higher; any other code is returned unchanged.
unsigned char minuscule(unsigned char code);

// First occurrence of `cherche` in `texte` that starts at the 1-based
// position `debut` or later; its 0-based start, or nothing. With `casse`
// false, letters match regardless of case (see minuscule). An empty
// `cherche`, or a start beyond the text, finds nothing.
std::optional<std::size_t> chercherTexte(std::string_view texte, std::string_view cherche,
                                         std::size_t debut, bool casse);

// Last occurrence of `cherche` in `texte` that ends at or before the 0-based
// position `fin` (the search backwards from a selection's start); its 0-based
// start, or nothing. Same case rule as chercherTexte; an empty `cherche`
// finds nothing.
std::optional<std::size_t> chercherTexteArriere(std::string_view texte, std::string_view cherche,
                                                std::size_t fin, bool casse);

// Every occurrence of `cherche` that starts at the 0-based position `debut`
// or later, left to right and not overlapping (a replacement of all of them);
// their 0-based starts.
std::vector<std::size_t> occurrences(std::string_view texte, std::string_view cherche,
                                     std::size_t debut, bool casse);

} // namespace charset
