#include "bureau/titreentier.h"

#include <QFontMetrics>
#include <QWidget>

#include <algorithm>

namespace bureau {

namespace {

// The frame's icon and its three buttons, with their gaps.
constexpr int PlaceBoutons = 160;

} // namespace

int largeurTitre(const QWidget &fenetre) {
    QFont gras = fenetre.font();
    gras.setBold(true);
    return QFontMetrics(gras).horizontalAdvance(fenetre.windowTitle()) + PlaceBoutons;
}

void titreEntier(QWidget &fenetre) {
    fenetre.setMinimumWidth(std::max(fenetre.minimumWidth(), largeurTitre(fenetre)));
}

} // namespace bureau
