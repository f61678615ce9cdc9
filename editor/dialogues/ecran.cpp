/*
 * Places windows within the screen's available area, taking the frame into account when it limits
 * size and position. ecranDe picks the screen for both centring and fitting, and placeDisponible
 * gives the limits that redimensionnerDansEcran applies.
 */
#include "editor/dialogues/ecran.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace quillet {

namespace {

// May still return null when the application has no screen; callers check for it.
const QScreen *ecranDe(const QWidget &fenetre) {
    const QScreen *ecran = fenetre.screen();
    return ecran != nullptr ? ecran : QGuiApplication::primaryScreen();
}

} // namespace

void centrerSurEcran(QWidget &fenetre) {
    const QScreen *ecran = ecranDe(fenetre);
    if (ecran == nullptr) {
        return;
    }
    const QRect dispo = ecran->availableGeometry();
    fenetre.move(dispo.x() + (dispo.width() - fenetre.width()) / 2,
                 dispo.y() + (dispo.height() - fenetre.height()) / 2);
}

QRect placeDisponible(const QWidget &fenetre) {
    const QScreen *ecran = ecranDe(fenetre);
    if (ecran == nullptr) {
        return {};
    }
    const QRect dispo = ecran->availableGeometry();
    // The frame's share: what the window system adds around the contents.
    const QRect cadre = fenetre.frameGeometry();
    const QRect contenu = fenetre.geometry();
    // Each side moves in by the frame's thickness there: contents starting at 108 in a frame
    // starting at 100 push the left limit in by 8.
    return dispo.adjusted(contenu.left() - cadre.left(), contenu.top() - cadre.top(),
                          contenu.right() - cadre.right(), contenu.bottom() - cadre.bottom());
}

QSize redimensionnerDansEcran(QWidget &fenetre, QSize taille) {
    const QRect place = placeDisponible(fenetre);
    if (place.isEmpty()) {
        fenetre.resize(taille);
        return fenetre.size();
    }
    // Also keeps the clamps below valid, as their upper bound cannot fall under the lower one.
    taille = taille.boundedTo(place.size());
    fenetre.resize(taille);
    // Only a window that is shown has a place of its own to keep on screen.
    if (fenetre.isVisible()) {
        const QRect contenu = fenetre.geometry();
        const int gauche =
            std::clamp(contenu.left(), place.left(), place.right() + 1 - taille.width());
        const int haut =
            std::clamp(contenu.top(), place.top(), place.bottom() + 1 - taille.height());
        if (gauche != contenu.left() || haut != contenu.top())
            fenetre.move(fenetre.pos() + QPoint(gauche - contenu.left(), haut - contenu.top()));
    }
    // Read back from the window, since its minimum or maximum size may have overruled the request.
    return fenetre.size();
}

} // namespace quillet
