#pragma once
// Drawing a laid-out text: an 8-bit indexed image whose pixels are Couleur
// values (modele.h), the screen between two gutters.

#include "miseenpage.h"

#include <QImage>
#include <QList>
#include <QRect>

namespace apercu {

// Width of the image: the screen and its two gutters.
int largeurImage(Modele modele);

// The place of text line `ligne` in the image: across the screen, over all
// its rows.
QRect rectangle(const MiseEnPage &page, std::size_t ligne);

// Black on white, light grey gutters, dark grey marks.
QList<QRgb> couleursParDefaut();

// Rows [y, y + hauteur) of the strip (only what they show is drawn).
QImage dessiner(const MiseEnPage &page, int y, int hauteur);

// The whole strip.
QImage dessiner(const MiseEnPage &page);

} // namespace apercu
