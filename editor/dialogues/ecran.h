#pragma once
// Placing a window on the screen.

#include <QRect>
#include <QSize>

class QWidget;

namespace quillet {

// Moves `fenetre` to the middle of the screen it is on (the primary screen
// before it is shown): left = (screen width - window width) / 2, and the same
// for the top.
void centrerSurEcran(QWidget &fenetre);

// The room the screen of `fenetre` (the primary screen before it is shown)
// leaves for its contents: the screen's available geometry less the window's
// frame. Empty when there is no screen.
QRect placeDisponible(const QWidget &fenetre);

// Resizes `fenetre` to `taille`, at most the room its screen leaves, and
// moves it as little as needed to keep it whole on that screen. Returns the
// size it now has.
QSize redimensionnerDansEcran(QWidget &fenetre, QSize taille);

} // namespace quillet
