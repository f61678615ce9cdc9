#pragma once
// Window and control geometry is designed in twips (1/1440 inch), 15 to a
// logical pixel (96 a inch).
//
// One rounding for every program: a length in twips gives the nearest whole
// pixel, a half going away from zero (7.5 twips is 1 pixel, -7.5 is -1).
// Whole twips never fall on a half, 15 being odd: 7 twips are 0 pixels, 8 are
// 1, 22 are 1, 23 are 2.

#include <QRect>

#include <cmath>

namespace bureau {

constexpr int TwipsParPixel = 15;

inline int px(double twips) {
    return static_cast<int>(std::lround(twips / TwipsParPixel));
}

inline int twips(int pixels) {
    return pixels * TwipsParPixel;
}

inline QRect rectTwips(int gauche, int haut, int largeur, int hauteur) {
    return {px(gauche), px(haut), px(largeur), px(hauteur)};
}

} // namespace bureau
