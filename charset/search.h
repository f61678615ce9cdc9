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
// their 0-based starts. An occurrence that would start or end between the CR
// and the LF of a line end is left out: replacing it would leave half a line
// end behind.
std::vector<std::size_t> occurrences(std::string_view texte, std::string_view cherche,
                                     std::size_t debut, bool casse);

// Whether `morceau` as a whole is an occurrence of `cherche` (a selection that
// is a match), with the case rule above.
bool correspond(std::string_view morceau, std::string_view cherche, bool casse);

// Whether `longueur` characters from the 0-based `position` start or end
// between the CR and the LF of a line end.
bool coupeFinDeLigne(std::string_view texte, std::size_t position, std::size_t longueur);

// A match of a search that may go on from the other end of the text.
struct Trouvaille {
    std::size_t position = 0; // 0-based start
    bool reprise = false;     // found after going on from the other end
};

// The first occurrence that starts at the 0-based `debut` or later; with
// `reprendre`, when there is none up to the end, the first from the start of
// the text among those that end at or before `finReprise`. Occurrences that
// cut a line end are passed over, as in occurrences().
std::optional<Trouvaille> chercherSuivant(std::string_view texte, std::string_view cherche,
                                          std::size_t debut, bool casse, bool reprendre,
                                          std::size_t finReprise = std::string_view::npos);

// The last occurrence that ends at or before the 0-based `fin`; with
// `reprendre`, when there is none, the last of the whole text. Occurrences
// that cut a line end are passed over.
std::optional<Trouvaille> chercherPrecedent(std::string_view texte, std::string_view cherche,
                                            std::size_t fin, bool casse, bool reprendre);

} // namespace charset
