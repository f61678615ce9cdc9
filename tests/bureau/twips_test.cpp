// One rounding from twips to pixels for both programs: the nearest pixel, a
// half away from zero.
#include "bureau/twips.h"

#include <gtest/gtest.h>

namespace {

// A pixel is 15 twips: 7.5 is half a pixel and gives 1, -7.5 gives -1, and 22 (1.47 pixels) gives
// 1.
TEST(Twips, PixelsAreTheNearestWholePixelHalvesAwayFromZero) {
    const struct {
        double twips;
        int pixels;
    } cas[] = {
        {0, 0},    {7, 0},     {7.5, 1},  {8, 1},      {15, 1},     {22, 1},
        {22.5, 2}, {23, 2},    {255, 17}, {5175, 345}, {6420, 428}, {2190, 146},
        {-7, 0},   {-7.5, -1}, {-8, -1},  {-300, -20}, {-22, -1},   {-23, -2},
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(c.twips);
        EXPECT_EQ(bureau::px(c.twips), c.pixels);
    }
}

TEST(Twips, PixelsBackToTwipsAndRectangles) {
    EXPECT_EQ(bureau::twips(0), 0);
    EXPECT_EQ(bureau::twips(428), 6420);
    EXPECT_EQ(bureau::twips(-2), -30);
    // Whole pixels must survive the trip through twips unchanged, negative ones included.
    for (int pixels = -50; pixels <= 50; ++pixels)
        EXPECT_EQ(bureau::px(bureau::twips(pixels)), pixels);
    // Position and size are both divided by 15: 120 gives 8 and 2160 gives 144.
    EXPECT_EQ(bureau::rectTwips(120, 600, 2160, 375), QRect(8, 40, 144, 25));
}

} // namespace
