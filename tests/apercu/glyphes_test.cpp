// The preview's bitmap fonts: every code that the calculator shows as its own
// character has a glyph of its own at each size, and "." is a solid dot that
// nobody reads as "+".

#include "apercu/glyphes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace {

struct Taille {
    const char *nom;
    std::span<const std::uint8_t> glyphes;
    int hauteur;
};

const Taille Tailles[] = {
    {"#1", apercu::Glyphes1, 6},
    {"#2", apercu::Glyphes2, 8},
    {"#3", apercu::Glyphes3, 10},
};

std::span<const std::uint8_t> glyphe(const Taille &t, int code) {
    return t.glyphes.subspan(std::size_t(code * t.hauteur), std::size_t(t.hauteur));
}

std::string dessin(std::span<const std::uint8_t> g) {
    std::string s;
    for (std::uint8_t ligne : g) {
        for (int x = 0; x < 8; ++x)
            s += (ligne & (0x80 >> x)) ? '#' : '.';
        s += '\n';
    }
    return s;
}

// Each of the 256 codes shows a character of its own on the calculator (the
// display table holds 256 distinct characters): no two share a bitmap.
TEST(Glyphes, EveryPairOfCodesDiffers) {
    for (const Taille &t : Tailles)
        for (int a = 0; a < 256; ++a)
            for (int b = a + 1; b < 256; ++b) {
                const auto ga = glyphe(t, a), gb = glyphe(t, b);
                EXPECT_FALSE(std::equal(ga.begin(), ga.end(), gb.begin()))
                    << t.nom << ": codes " << a << " and " << b << " look alike\n"
                    << dessin(ga);
            }
}

// Only the space is blank.
TEST(Glyphes, EveryCodeButTheSpaceHasInk) {
    for (const Taille &t : Tailles)
        for (int code = 0; code < 256; ++code) {
            const auto g = glyphe(t, code);
            const bool vide = std::all_of(g.begin(), g.end(), [](std::uint8_t o) { return !o; });
            EXPECT_EQ(vide, code == ' ') << t.nom << ": code " << code;
        }
}

TEST(Glyphes, DotIsASolidSquareOfTwoPixelsAtMost) {
    for (const Taille &t : Tailles) {
        int gauche = 8, droite = -1, haut = t.hauteur, bas = -1, encre = 0;
        const auto g = glyphe(t, '.');
        for (int y = 0; y < t.hauteur; ++y)
            for (int x = 0; x < 8; ++x)
                if (g[std::size_t(y)] & (0x80 >> x)) {
                    gauche = std::min(gauche, x);
                    droite = std::max(droite, x);
                    haut = std::min(haut, y);
                    bas = std::max(bas, y);
                    ++encre;
                }
        const int largeur = droite - gauche + 1, hauteur = bas - haut + 1;
        EXPECT_LE(largeur, 2) << t.nom << '\n' << dessin(g);
        EXPECT_LE(hauteur, 2) << t.nom << '\n' << dessin(g);
        EXPECT_EQ(encre, largeur * hauteur) << t.nom << ": a solid dot\n" << dessin(g);
    }
}

} // namespace
