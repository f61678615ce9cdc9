// Packed colours (red + 256 * green + 65536 * blue) and QColor, both ways.
#include "editor/document/couleur.h"

#include <gtest/gtest.h>

namespace quillet {
namespace {

TEST(Couleur, PackedColoursHaveRedInTheLowByte) {
    const struct {
        std::uint32_t valeur;
        QColor couleur;
    } cas[] = {
        {0, QColor(0, 0, 0)},
        {0xFFFFFF, QColor(255, 255, 255)},
        {0x010203, QColor(3, 2, 1)},
        {16744448, QColor(0, 128, 255)}, // the style tags' default
        {8421376, QColor(0, 128, 128)},  // the line tags'
        {4227327, QColor(255, 128, 64)}, // the bookmarks'
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(c.valeur);
        EXPECT_EQ(quillet::versQColor(c.valeur), c.couleur);
        EXPECT_EQ(quillet::depuisQColor(c.couleur), c.valeur);
    }
}

TEST(Couleur, HighBitsAreIgnoredAndAnyColourSpecGivesItsRgb) {
    EXPECT_EQ(quillet::versQColor(0xFF4080FFu), QColor(255, 128, 64));
    EXPECT_EQ(quillet::depuisQColor(QColor(255, 128, 64).toHsv()), 0x4080FFu);
    EXPECT_EQ(quillet::depuisQColor(QColor::fromCmyk(0, 0, 0, 0)), 0xFFFFFFu);
    EXPECT_EQ(quillet::depuisQColor(QColor(255, 0, 0, 10)), 0xFFu); // alpha dropped
    EXPECT_EQ(quillet::depuisQColor(QColor()), 0u);
}

} // namespace
} // namespace quillet
