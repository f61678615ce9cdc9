#pragma once
// A calculator text (calculator codes, lines ended by CR LF) read as a
// document: its lines become blocks (headings, paragraphs, list items,
// rules) of runs of characters that share their styles. The HTML page and
// the typeset pages are both written from these blocks.
//
// How a line is read:
// - a line that the title style 1, 2 or 3 writes (the style's text before,
//   the rest of the style's text at its end) is a heading of that level, its
//   text what the style surrounds;
// - any other bookmark line is a heading too: level 1 when its text has size
//   "#3", 3 when it has only size "#1", else 2;
// - a line that holds "&-" or "&=" and no character is a rule (with
//   characters: the paragraph, then the rule);
// - a line whose leading line tags give a margin, followed by the bullet (the
//   diamond) or a number and a full stop, and a space, is a list item, one
//   level deeper for each margin ("&," 1, "&;" 2, "&." 3); a line of the same
//   margin that starts with two spaces goes on with the item above;
// - every other line is a paragraph, aligned by "&L", "&C", "&R", with the
//   margin of "&,", "&;", "&.".
// Style tags switch styles on and off and carry from line to line, as on the
// calculator; "#W" changes nothing on a page, which always wraps. "&E" makes
// the rest of the line an expression, "&P" the name of a picture.

#include "apercu/modele.h"
#include "markup/titres.h"

#include <QString>

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace exportation {

// Style flags of a run: the preview's own ("#U", "#N", "#S", "#I", "#V",
// "#E", after "&E", after "&P").
using apercu::Style;
using enum apercu::Style;

// Sizes 0, 1, 2 are "#1", "#2" (the default), "#3".
constexpr std::uint8_t TailleNormale = 1;

// Characters of the same styles and size, as other programs read them
// (charset::versEchange);
// or a line break inside a list item.
struct Segment {
    QString texte;
    std::uint16_t styles = 0;
    std::uint8_t taille = TailleNormale;
    bool saut = false;
    bool operator==(const Segment &) const = default;
};

enum class Genre { Paragraphe, Titre, Element, Regle };

struct Bloc {
    Genre genre = Genre::Paragraphe;
    int niveau = 0;        // Titre: 1 to 3; Element: 1 to 3, its depth
    char alignement = 'L'; // 'L', 'C' or 'R'
    int marge = 0;         // Paragraphe: 0 to 3, for none, "&,", "&;", "&."
    bool regleDouble = false;
    bool numero = false;      // Element: numbered (its mark "N."), else bulleted
    int valeur = 0;           // Element: its number
    bool signet = false;      // the line starts with the bookmark marker
    std::size_t position = 0; // 0-based offset of the line in the text
    std::vector<Segment> segments;
    bool operator==(const Bloc &) const = default;
};

// The title styles that lines are read as titles by (markup/titres.h).
using markup::StyleTitre;
using markup::Titres;
using markup::titresParDefaut;

std::vector<Bloc> structure(std::string_view texte, const Titres &titres = titresParDefaut());

} // namespace exportation
