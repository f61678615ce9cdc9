#pragma once
// The « Écrans de la calculatrice » layout: where the screens go on a page
// and how one is drawn. Every calculator pixel is a filled square, so that
// the screens stay crisp whatever the printer's resolution; squares of ink
// that touch are joined into rectangles, row by row and then down the rows.

#include "apercu/miseenpage.h"
#include "apercu/modele.h"

#include <QImage>
#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QSizeF>

#include <vector>

namespace exportation {

struct GrilleEcrans {
    double pixel = 1; // points per calculator pixel: a multiple of a quarter point
    int colonnes = 1;
    int rangees = 1;
    QSizeF ecran; // the screen, in points
    // The screens' top-left corners on a page, in reading order, in points
    // from the page's top-left corner; each on a whole number of pixels.
    std::vector<QPointF> places;
    // Height of the number under each frame, in points.
    static constexpr double Etiquette = 14;
    // Room between the screen and its frame, in calculator pixels.
    static constexpr int Bord = 2;
};

// The screens of `modele` over the area `zone` (points, page coordinates):
// two columns of the largest pixel that lets them fit, else one; as many rows
// as fit, at least one.
GrilleEcrans grilleEcrans(const QRectF &zone, apercu::Modele modele);

// The strip rows where the screens of a laid-out text start, in reading
// order, as the calculator pages: each screen starts at the top of a text
// row and ends before the first row that it would cut, which starts the
// next; only a row taller than a screen is cut, where the screen ends.
std::vector<int> debutsEcrans(const apercu::MiseEnPage &page);

// The ink of a screen drawn by the preview (an image of apercu::Couleur
// values): columns [x, x + largeur) of `image`, as rectangles of calculator
// pixels from the screen's top-left corner.
std::vector<QRect> encre(const QImage &image, int x, int largeur);

} // namespace exportation
