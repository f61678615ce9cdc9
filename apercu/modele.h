#pragma once
// How the preview draws a calculator text: our own approximation of the
// viewer's layout, gathered here so that it can be corrected in one place.
//
// - The page is a strip as wide as the screen (TI-89 160 x 100 pixels, TI-92
//   and TI-92 Plus 240 x 128) and as long as the text needs, at least one
//   screen; every screen height is marked as a page break in the gutters.
// - A gutter on each side of the screen, outside it, holds the marks that the
//   calculator does not show: bookmarks (left), cut lines (right), page breaks.
// - Three fonts in cells of 4 x 6 ("#1"), 6 x 8 ("#2", the default) and 8 x 10
//   ("#3"). The cells of a row stand on one baseline (their bottoms).
// - Line tags apply to the line that holds them, wherever they stand in it (the
//   last of a kind wins): "&L", "&C", "&R" align each row of the line within
//   the room right of its margin; "&,", "&;", "&." give a left margin of 10, 20
//   or 30 pixels; "&-" and "&=" draw a one-pixel or a double rule across the
//   screen through the middle of the line's first row; "&E" frames the rest of
//   the line (an expression), "&P" puts the rest of the line (a picture's
//   name) in a dotted frame. "&\" changes nothing.
// - Style tags switch their style on and off and carry across lines: "#U"
//   underline (the cell's bottom row), "#N" dotted underline, "#S" strike-through,
//   "#I" light on dark, "#V" an arrow over the text, "#E" raised by half the
//   cell's height, "#1" / "#2" / "#3" the size. "#W" turns word wrap on for
//   the rest of the text.
// - Without wrap, a character that does not fit whole is not drawn, and the
//   row gets a cut mark; with wrap, a row breaks at its last space (the space
//   is dropped), or before the character when a word fills the row alone.
// - A row's height is its tallest cell, plus room for a raised cell or an
//   arrow, plus the frame's room; a row with no character is as high as the
//   size in force at its end.

#include <cstdint>

namespace apercu {

enum class Modele { TI89, TI92 };

struct Ecran {
    int largeur;
    int hauteur;
};

constexpr Ecran ecran(Modele modele) {
    return modele == Modele::TI89 ? Ecran{160, 100} : Ecran{240, 128};
}

// A font size: its cell, the rows above its baseline, and its 256 glyphs
// (`hauteur` bytes each, the leftmost pixel in the high bit).
struct Cellule {
    int largeur;
    int hauteur;
    int ascent;
    const std::uint8_t *glyphes;
};

// Sizes 0, 1, 2 are "#1", "#2", "#3".
constexpr int TailleParDefaut = 1;
const Cellule &cellule(int taille);

// Whether the preview draws `code` at size `taille` as a box, having no glyph
// for it (neither from its source fonts nor drawn by their generator): the
// calculator's screen, as drawn here, does not show it.
bool estBoite(int taille, std::uint8_t code);

// Left margins of "&,", "&;", "&.".
constexpr int MargeVirgule = 10;
constexpr int MargePointVirgule = 20;
constexpr int MargePoint = 30;

// Rows kept over a cell for the vector arrow.
constexpr int HauteurFleche = 3;
// Frame of an expression or a picture: one pixel of line and one of space on
// every side.
constexpr int BordCadre = 2;

// Width of each gutter beside the screen.
constexpr int Gouttiere = 6;

// The colour indices of the image: the screen is drawn in Papier and Encre
// only; the gutters in Marge, with their marks in Repere.
enum Couleur : std::uint8_t { Papier = 0, Encre = 1, Marge = 2, Repere = 3 };

// Style flags of a character.
enum Style : std::uint16_t {
    Souligne = 1 << 0,   // "#U"
    Pointille = 1 << 1,  // "#N"
    Barre = 1 << 2,      // "#S"
    Inverse = 1 << 3,    // "#I"
    Vecteur = 1 << 4,    // "#V"
    Exposant = 1 << 5,   // "#E"
    Expression = 1 << 6, // after "&E"
    Image = 1 << 7,      // after "&P"
    Vide = 1 << 8,       // no character: holds the place of an empty frame
};

} // namespace apercu
