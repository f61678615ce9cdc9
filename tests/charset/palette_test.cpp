/*
 * Checks the table behind the character palette in two ways: as a whole, for the set of codes it
 * offers, and at chosen points, for the place of a code. Both read categories(), where a
 * category's index and then a button's index lead to one code.
 */
#include "charset/palette.h"

#include <gtest/gtest.h>

#include <set>

using namespace charset;

TEST(Palette, QuatreCategoriesDansLOrdre) {
    const auto &c = categories();
    EXPECT_EQ(c[0].libelle, "Math  (F5)");
    EXPECT_EQ(c[1].libelle, "Grec  (F6)");
    EXPECT_EQ(c[2].libelle, "International  (F7)");
    EXPECT_EQ(c[3].libelle, "Divers  (F8)");
    EXPECT_EQ(c[0].codes.size(), 30u);
    EXPECT_EQ(c[1].codes.size(), 22u);
    EXPECT_EQ(c[2].codes.size(), 60u);
    EXPECT_EQ(c[3].codes.size(), 34u);
}

// The palette offers 14-31, 124 and 127-253, each code on exactly one button.
TEST(Palette, CentQuaranteSixCodesSansDoublon) {
    // A multiset keeps a code that sits on two buttons, where a set would hide it. The expected
    // size is 18 + 1 + 127 = 146, which is also 30 + 22 + 60 + 34.
    std::multiset<int> tous;
    for (const auto &categorie : categories()) {
        EXPECT_LE(categorie.codes.size(), static_cast<std::size_t>(NombreBoutons));
        tous.insert(categorie.codes.begin(), categorie.codes.end());
    }
    std::multiset<int> attendus{124};
    for (int code = 14; code <= 31; ++code) {
        attendus.insert(code);
    }
    for (int code = 127; code <= 253; ++code) {
        attendus.insert(code);
    }
    EXPECT_EQ(tous.size(), 146u);
    EXPECT_EQ(tous, attendus);
}

// Several points straddle a gap in a run of codes: in category 2, button 22 holds 214 and button
// 23 holds 216, because 215 sits in category 0, on button 24.
TEST(Palette, BoutonsReperes) {
    struct Cas {
        int categorie, bouton, code;
    } const cas[] = {
        {0, 0, 28},   {0, 3, 31},   {0, 4, 149},  {0, 15, 168}, {0, 24, 215}, {0, 25, 247},
        {0, 26, 183}, {0, 29, 184}, {1, 9, 137},  {1, 10, 181}, {1, 11, 138}, {1, 17, 144},
        {1, 21, 148}, {2, 0, 192},  {2, 22, 214}, {2, 23, 216}, {2, 53, 246}, {2, 54, 248},
        {2, 59, 253}, {3, 0, 14},   {3, 13, 27},  {3, 14, 127}, {3, 22, 167}, {3, 23, 169},
        {3, 27, 174}, {3, 28, 182}, {3, 32, 191}, {3, 33, 124},
    };
    for (const auto &c : cas) {
        EXPECT_EQ(categories()[c.categorie].codes[c.bouton], c.code)
            << "category " << c.categorie << " button " << c.bouton;
    }
}
