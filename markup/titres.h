#pragma once
// The title styles 1, 2, 3 (the buttons "Titre1" to "Titre3"): the line a
// heading becomes when a text is imported, and the lines an export reads as
// headings.

#include <array>
#include <string>

namespace markup {

// A title style: its text (calculator codes) and how many of its last
// characters go after the heading's text.
struct StyleTitre {
    std::string texte;
    int retrait = 0;
    bool operator==(const StyleTitre &) const = default;
};

// Title styles 1, 2, 3.
using Titres = std::array<StyleTitre, 3>;

// The default title styles 1 to 3.
Titres titresParDefaut();

} // namespace markup
