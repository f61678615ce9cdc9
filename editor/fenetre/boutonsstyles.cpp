#include "boutonsstyles.h"

#include "bureau/twips.h"
#include "editor/document/affichage.h"
#include "editor/document/reglages.h"

#include "markup/insertion.h"

#include <QPushButton>

#include <utility>

namespace quillet {

using bureau::px;

namespace {

// Designed places in the window, in twips: the first button's top, the
// pitch, a button's size.
constexpr int Haut = 600;
constexpr int Pas = 480;
constexpr int Largeur = 2160;
constexpr int Hauteur = 375;

} // namespace

BoutonsStyles::BoutonsStyles(Reglages &reglages, QWidget *parent)
    : QWidget(parent), reglages_(reglages) {
    setObjectName(QStringLiteral("styles"));
    for (int n = 0; n < 4; ++n) {
        auto *bouton = new QPushButton(this);
        bouton->setObjectName(QStringLiteral("cmdPerso%1").arg(n));
        // Each button where the window's designed place puts it.
        bouton->setGeometry(0, px(Haut + Pas * n) - px(Haut), px(Largeur), px(Hauteur));
        bouton->setFocusPolicy(Qt::TabFocus);
        connect(bouton, &QPushButton::clicked, this, [this, n] { presser(n); });
        boutons_[std::size_t(n)] = bouton;
    }
    resize(px(Largeur), px(Haut + Pas * 3 + Hauteur) - px(Haut));
}

void BoutonsStyles::actualiser() {
    for (int n = 0; n < 4; ++n) {
        bouton(n).setText(reglages_.nomStyle(n));
        // A line end shows as one arrow, not as its two control pictures.
        bouton(n).setToolTip(versAffichage(reglages_.texteStyle(n))
                                 .replace(versAffichage("\r\n"), QStringLiteral("↵")));
    }
}

void BoutonsStyles::presser(int n) {
    if (n < 0 || n >= int(boutons_.size()))
        return;
    emit encadrement(decouper(reglages_.texteStyle(n), reglages_.retraitStyle(n)));
}

Encadrement BoutonsStyles::decouper(const std::string &texte, int retrait) {
    markup::Insertion morceaux = markup::insererStyle(texte, retrait, 0, 0);
    return {std::move(morceaux.ouverture), std::move(morceaux.fermeture)};
}

} // namespace quillet
