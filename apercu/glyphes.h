#pragma once
// The three bitmap fonts of the screen preview, generated from the X11
// misc-fixed fonts by fonts/bitmap/generate.py: for each size, 256 glyphs (by
// calculator code) of `hauteur` rows, one byte a row, the leftmost pixel in
// the high bit.

#include <array>
#include <cstdint>

namespace apercu {

extern const std::array<std::uint8_t, 256 * 6> Glyphes1;  // "#1", 4 x 6
extern const std::array<std::uint8_t, 256 * 8> Glyphes2;  // "#2", 6 x 8
extern const std::array<std::uint8_t, 256 * 10> Glyphes3; // "#3", 8 x 10

// By code, bit n set when the glyph at size n (0 for "#1") is a box: neither
// the source fonts nor the generator's own drawings show the character.
extern const std::array<std::uint8_t, 256> Boites;

} // namespace apercu
