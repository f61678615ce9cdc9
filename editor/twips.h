#pragma once
// Window and control geometry is designed in twips (1/1440 inch), 15 to a
// logical pixel.

#include <QRect>

#include <cmath>

constexpr double TwipsParPixel = 15.0;

inline int px(double twips) {
    return static_cast<int>(std::lround(twips / TwipsParPixel));
}

inline int twips(int pixels) {
    return pixels * static_cast<int>(TwipsParPixel);
}

inline QRect rectTwips(int gauche, int haut, int largeur, int hauteur) {
    return {px(gauche), px(haut), px(largeur), px(hauteur)};
}
