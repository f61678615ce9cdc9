#include "editor/dialogues/ecran.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

void centrerSurEcran(QWidget &fenetre) {
    const QScreen *ecran = fenetre.screen();
    if (ecran == nullptr) {
        ecran = QGuiApplication::primaryScreen();
    }
    if (ecran == nullptr) {
        return;
    }
    const QRect dispo = ecran->availableGeometry();
    fenetre.move(dispo.x() + (dispo.width() - fenetre.width()) / 2,
                 dispo.y() + (dispo.height() - fenetre.height()) / 2);
}
