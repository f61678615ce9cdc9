/*
 * Holds the cell of each size and tells which glyphs are boxes.
 */
#include "modele.h"

#include "glyphes.h"

#include <algorithm>
#include <array>

namespace apercu {

// Sizes outside 0 to 2 take the nearest: 5 gives size 2.
const Cellule &cellule(int taille) {
    static const std::array<Cellule, 3> cellules{{
        {4, 6, 5, Glyphes1.data()},
        {6, 8, 7, Glyphes2.data()},
        {8, 10, 8, Glyphes3.data()},
    }};
    return cellules[static_cast<std::size_t>(std::clamp(taille, 0, 2))];
}

bool estBoite(int taille, std::uint8_t code) {
    return (Boites[code] >> std::clamp(taille, 0, 2)) & 1;
}

} // namespace apercu
