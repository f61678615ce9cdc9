#pragma once
// A window as wide as its title needs: the window manager cuts a title that
// its frame has no room for ("Aperçu ava… impression").

class QWidget;

namespace bureau {

// The width the title takes in the frame: its text, in the bold type that
// frames use, and the room of the frame's icon and buttons.
int largeurTitre(const QWidget &fenetre);

// Makes `fenetre` at least that wide.
void titreEntier(QWidget &fenetre);

} // namespace bureau
