#include "modele.h"

#include "glyphes.h"

#include <algorithm>
#include <array>

namespace apercu {

const Cellule &cellule(int taille) {
    static const std::array<Cellule, 3> cellules{{
        {4, 6, 5, Glyphes1.data()},
        {6, 8, 7, Glyphes2.data()},
        {8, 10, 8, Glyphes3.data()},
    }};
    return cellules[static_cast<std::size_t>(std::clamp(taille, 0, 2))];
}

bool estBoite(int taille, std::uint8_t code) {
    // The box of fonts/bitmap/generate.py: a frame from the left column to the
    // last but one, from row 1 (row 0 in the smallest size) to the row above
    // the baseline.
    static const auto boites = [] {
        std::array<std::array<bool, 256>, 3> b{};
        for (int t = 0; t < 3; ++t) {
            const Cellule &c = cellule(t);
            const int droite = c.largeur - 2;
            const int haut = c.hauteur > 6 ? 1 : 0;
            const int bas = c.ascent - 1;
            std::array<std::uint8_t, 16> dessin{};
            for (int y = haut; y <= bas; ++y) {
                for (int x = 0; x <= droite; ++x) {
                    if (y == haut || y == bas || x == 0 || x == droite)
                        dessin[static_cast<std::size_t>(y)] |= static_cast<std::uint8_t>(0x80 >> x);
                }
            }
            for (int k = 0; k < 256; ++k)
                b[static_cast<std::size_t>(t)][static_cast<std::size_t>(k)] = std::equal(
                    dessin.begin(), dessin.begin() + c.hauteur, c.glyphes + k * c.hauteur);
        }
        return b;
    }();
    return boites[static_cast<std::size_t>(std::clamp(taille, 0, 2))][code];
}

} // namespace apercu
