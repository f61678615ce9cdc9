#pragma once
// Placing a window on the screen.

class QWidget;

// Moves `fenetre` to the middle of the screen it is on (the primary screen
// before it is shown): left = (screen width - window width) / 2, and the same
// for the top.
void centrerSurEcran(QWidget &fenetre);
