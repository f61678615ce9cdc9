#pragma once
// Characters of other writing tools as calculator codes, through the table
// every way in shares (charset/substitution.h): the display table first, then
// the nearest calculator characters. What neither gives becomes "?".

#include "charset/substitution.h"

#include <QStringView>

#include <cstddef>
#include <string>
#include <vector>

namespace importation {

// The bullet a list item gets: the diamond, which all three sizes draw.
constexpr char Puce = 127;

// Characters that no calculator code shows, met while converting.
struct Remplacements {
    std::size_t nombre = 0;          // how many became "?"
    std::vector<char32_t> distincts; // each one once, in order of appearance
    void ajouter(char32_t c);
    // Every character changed, near ones included, with its count.
    charset::Substitutions rapport;
};

// Appends the calculator codes for `texte` to `sortie`. Line and paragraph
// separators, tabs and other control characters become spaces; invisible
// characters (soft hyphen, zero-width space, byte-order mark) are left out;
// each change is in `remplacements.rapport`. The pictures of codes 10 and 13,
// which would end a line, become "?" as well.
void ajouterCodes(std::string &sortie, QStringView texte, Remplacements &remplacements);

} // namespace importation
