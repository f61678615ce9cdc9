#pragma once
// Characters of other writing tools as calculator codes: the display table
// first, then the nearest calculator characters for typography that the
// calculator lacks (curly quotes, dashes, special spaces, ligatures). What
// neither gives becomes "?" and is counted.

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
};

// Appends the calculator codes for `texte` to `sortie`. Line and paragraph
// separators, tabs and other control characters become spaces; invisible
// characters (soft hyphen, zero-width space, byte-order mark) are left out.
void ajouterCodes(std::string &sortie, QStringView texte, Remplacements &remplacements);

} // namespace importation
