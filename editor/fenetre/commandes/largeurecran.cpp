#include "editor/fenetre/commandes/largeurecran.h"

#include "bureau/twips.h"
#include "editor/apercu/panneauapercu.h"
#include "editor/dialogues/ecran.h"
#include "editor/fenetre/commandes/entreemenu.h"
#include "editor/fenetre/placesfenetre.h"
#include "editor/fenetre/zonetexte.h"

#include <QAction>
#include <QFontMetricsF>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOption>

#include <algorithm>
#include <cmath>

namespace quillet {

using bureau::px;
using bureau::rectTwips;
using bureau::twips;

namespace {

// The small triangle of a screen-width marker, pointing down at the text area.
class Repere : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter peintre(this);
        peintre.setRenderHint(QPainter::Antialiasing);
        const double l = width() - 1, h = height() - 1;
        peintre.drawLine(QPointF(0, 0), QPointF(l, 0));
        peintre.drawLine(QPointF(0, 0), QPointF(l / 2, h));
        peintre.drawLine(QPointF(l, 0), QPointF(l / 2, h));
    }
};

// The width that `colonnes` characters of the text area's font take, and the
// room that the lines get: those characters and half of one more, so that the
// next character wraps whatever the glyphs' side bearings.
double largeurColonnes(const QFont &police, int colonnes) {
    return QFontMetricsF(police).horizontalAdvance(QString(colonnes, u'M'));
}

double placeDeLigne(const QFont &police, int colonnes) {
    return largeurColonnes(police, colonnes) + QFontMetricsF(police).horizontalAdvance(u'M') / 2;
}

// What the text area takes around its lines: its frame, its vertical scroll
// bar, and the document's margin on both sides.
int bordsTexte(ZoneTexte &txt) {
    QStyleOption option;
    option.initFrom(&txt);
    int bords = 2 * txt.frameWidth() + txt.verticalScrollBar()->sizeHint().width();
    if (txt.style()->styleHint(QStyle::SH_ScrollView_FrameOnlyAroundContents, &option, &txt))
        bords += txt.style()->pixelMetric(QStyle::PM_ScrollView_ScrollBarSpacing, &option, &txt);
    return bords + static_cast<int>(std::ceil(2 * txt.document()->documentMargin()));
}

} // namespace

// The markers start at their designed places in the central area, then go
// into the text area's band.
LargeurEcran::LargeurEcran(const ContexteCommandes &contexte)
    : Commandes(contexte), fenetre_(contexte.fenetre), txt_(contexte.txt) {
    QWidget *centre = fenetre_.centralWidget();
    auto creerEtiquette = [centre](const QString &texte, QRect place, const QString &infobulle) {
        auto *etiquette = new QLabel(texte, centre);
        QFont petite = etiquette->font();
        petite.setPointSizeF(7);
        etiquette->setFont(petite);
        etiquette->setGeometry(place);
        // The designed width is for the designed font; never cut the caption.
        if (etiquette->sizeHint().width() > place.width())
            etiquette->resize(etiquette->sizeHint().width(), place.height());
        etiquette->setToolTip(infobulle);
        return etiquette;
    };
    lblLargeur_ =
        creerEtiquette(QStringLiteral("Largeur de l'écran"), rectTwips(7800, 720, 1335, 255), {});
    lblLargeur_->setObjectName(QStringLiteral("lblLargeur"));
    lblModele_[0] = creerEtiquette(QStringLiteral("TI-89"), rectTwips(7080, 660, 405, 195),
                                   QStringLiteral("F9 : 26 caractères de large"));
    lblModele_[0]->setObjectName(QStringLiteral("Label1"));
    lblModele_[1] = creerEtiquette(QStringLiteral("TI-92"), rectTwips(9615, 660, 375, 195),
                                   QStringLiteral("F12 : 40 caractères de large"));
    lblModele_[1]->setObjectName(QStringLiteral("Label2"));
    repere_[0] = new Repere(centre);
    repere_[0]->setGeometry(rectTwips(7160, 900, 200, 110));
    repere_[1] = new Repere(centre);
    repere_[1]->setGeometry(rectTwips(9690, 900, 200, 110));
    placerReperes();
}

void LargeurEcran::ajouterAuMenu(QMenu &outils) {
    QMenu *largeur = outils.addMenu(QStringLiteral("&Largeur de l'écran"));
    largeur->setObjectName(QStringLiteral("mnuToolsVerif"));
    entreeMenu(*largeur, "mnuToolsVerif89", QStringLiteral("TI-&89"), this,
               &LargeurEcran::mnuToolsVerif89_Click, Qt::Key_F9);
    entreeMenu(*largeur, "mnuToolsVerif92", QStringLiteral("TI-9&2"), this,
               &LargeurEcran::mnuToolsVerif92_Click, Qt::Key_F12);
}

void LargeurEcran::mnuToolsVerif89_Click() {
    ajusterLargeur(26);
}

void LargeurEcran::mnuToolsVerif92_Click() {
    ajusterLargeur(40);
}

// Sizes the window so that exactly `colonnes` characters fit on a line of the
// text area. A minimised window is left alone, a maximised one restored first.
void LargeurEcran::ajusterLargeur(int colonnes) {
    if (fenetre_.isMinimized())
        return;
    // A maximised window goes back to its normal height and place: its own
    // height is still the screen's until the window system has restored it.
    int hauteur = fenetre_.height();
    if (fenetre_.windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) {
        const QRect normale = fenetre_.normalGeometry();
        fenetre_.showNormal();
        if (normale.isValid())
            hauteur = normale.height();
    }
    const int largeurTexte =
        static_cast<int>(std::ceil(placeDeLigne(txt_.font(), colonnes))) + bordsTexte(txt_);
    // The resize rule gives the text area the central area's width less a margin.
    int largeur = largeurTexte + px(MargeLargeur);
    while (px(twips(largeur) - MargeLargeur) > largeurTexte)
        --largeur;
    while (px(twips(largeur) - MargeLargeur) < largeurTexte)
        ++largeur;
    // The window holds the central area and, when open, the preview's dock;
    // it stops at the screen's edge, where the dock gives up what is missing
    // (its drawing scrolls) and the text area keeps its columns.
    const int dock = fenetre_.width() - fenetre_.centralWidget()->width();
    const int voulu = largeur + dock;
    const int obtenu = redimensionnerDansEcran(fenetre_, {voulu, hauteur}).width();
    if (obtenu < voulu && apercu_ && !apercu_->isHidden())
        apercu_->ajusterLargeur(apercu_->width() - (voulu - obtenu));
    placerReperes();
}

// Puts each width marker's tip right above the end of its column (26, then
// 40) of the text area, its caption above it, the "Largeur de
// l'écran" caption before the first. They live in a band along the top of the
// text area: the designed places above it are only right for the designed
// font, and with another one the 26th column can end under the name boxes.
void LargeurEcran::placerReperes() {
    QWidget *const elements[] = {lblLargeur_, lblModele_[0], lblModele_[1], repere_[0], repere_[1]};
    for (QWidget *element : elements) {
        if (element->parentWidget() != &txt_) {
            // The captions keep the window's small font, not the text's.
            const QFont police = element->font();
            element->setParent(&txt_);
            QFont petite = fenetre_.font();
            petite.setPointSizeF(police.pointSizeF());
            petite.setResolveMask(QFont::AllPropertiesResolved);
            element->setFont(petite);
            if (qobject_cast<QLabel *>(element))
                element->adjustSize();
            element->show();
        }
    }
    const int haut = txt_.frameWidth();
    const int hauteurLegende = lblModele_[0]->height();
    txt_.reserverBandeau(hauteurLegende + repere_[0]->height() + 1);
    const int debutLigne = txt_.frameWidth() + static_cast<int>(txt_.document()->documentMargin());
    const int colonnes[] = {26, 40};
    repere_[0]->setObjectName(QStringLiteral("lin89"));
    repere_[1]->setObjectName(QStringLiteral("lin92"));
    int pointes[2];
    for (int i = 0; i < 2; ++i) {
        pointes[i] =
            debutLigne + static_cast<int>(std::lround(largeurColonnes(txt_.font(), colonnes[i])));
        repere_[i]->move(pointes[i] - repere_[i]->width() / 2, haut + hauteurLegende);
        // The caption ends over the triangle: centred, the TI-89 one would run
        // under the scroll bar once F9 has narrowed the window.
        lblModele_[i]->move(pointes[i] + repere_[i]->width() / 2 - lblModele_[i]->width(), haut);
    }
    // "Largeur de l'écran" reads into the captions: just left of "TI-89",
    // clear of both, from the start of the line at the least.
    const int ecart = lblLargeur_->fontMetrics().horizontalAdvance(u' ');
    lblLargeur_->move(std::max(debutLigne, lblModele_[0]->x() - ecart - lblLargeur_->width()),
                      haut);
}

} // namespace quillet
