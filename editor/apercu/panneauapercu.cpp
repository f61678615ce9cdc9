#include "panneauapercu.h"

#include "editor/apercu/vueapercu.h"
#include "editor/dialogues/ecran.h"

#include "apercu/dessin.h"
#include "apercu/modele.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMainWindow>
#include <QScrollBar>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>

namespace quillet {

PanneauApercu::PanneauApercu(Document &document, QWidget *parent)
    : QDockWidget(QStringLiteral("Aperçu de l'écran"), parent) {
    setObjectName(QStringLiteral("dockApercu"));
    setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable);
    setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);

    auto *contenu = new QWidget(this);
    auto *colonne = new QVBoxLayout(contenu);
    colonne->setContentsMargins(4, 4, 4, 4);
    auto *choix = new QHBoxLayout;
    cboModele_ = new QComboBox(contenu);
    cboModele_->setObjectName(QStringLiteral("cboModele"));
    cboModele_->addItems({QStringLiteral("TI-89"), QStringLiteral("TI-92")});
    cboModele_->setToolTip(QStringLiteral("écran de la TI-89 ou de la TI-92 (et TI-92 Plus)"));
    cboZoom_ = new QComboBox(contenu);
    cboZoom_->setObjectName(QStringLiteral("cboZoom"));
    cboZoom_->addItems(
        {QStringLiteral("1×"), QStringLiteral("2×"), QStringLiteral("3×"), QStringLiteral("4×")});
    cboZoom_->setToolTip(QStringLiteral("agrandissement des pixels"));
    auto *lblModele = new QLabel(QStringLiteral("&Modèle :"), contenu);
    lblModele->setBuddy(cboModele_);
    auto *lblZoom = new QLabel(QStringLiteral("&Zoom :"), contenu);
    lblZoom->setBuddy(cboZoom_);
    choix->addWidget(lblModele);
    choix->addWidget(cboModele_);
    choix->addSpacing(8);
    choix->addWidget(lblZoom);
    choix->addWidget(cboZoom_);
    choix->addStretch(1);
    colonne->addLayout(choix);
    vue_ = new VueApercu(document, contenu);
    // Beside the check pane too, at least a TI-89 screen at 1× shows whole.
    vue_->setMinimumHeight(apercu::ecran(apercu::Modele::TI89).hauteur + 2 * vue_->frameWidth() +
                           vue_->horizontalScrollBar()->sizeHint().height());
    colonne->addWidget(vue_, 1);
    setWidget(contenu);

    cboZoom_->setCurrentIndex(vue_->zoom() - 1);
    connect(cboModele_, &QComboBox::currentIndexChanged, this, [this](int index) {
        vue_->setModele(index == 1 ? apercu::Modele::TI92 : apercu::Modele::TI89);
        redimensionner();
    });
    connect(cboZoom_, &QComboBox::currentIndexChanged, this, [this](int index) {
        vue_->setZoom(index + 1);
        redimensionner();
    });
    vue_->setMinimumWidth(vue_->largeurUtile());
}

apercu::Modele PanneauApercu::modele() const {
    return vue_->modele();
}

void PanneauApercu::setModele(apercu::Modele modele) {
    cboModele_->setCurrentIndex(modele == apercu::Modele::TI92 ? 1 : 0);
}

int PanneauApercu::zoom() const {
    return vue_->zoom();
}

void PanneauApercu::setZoom(int zoom) {
    cboZoom_->setCurrentIndex(std::clamp(zoom, 1, 4) - 1);
}

void PanneauApercu::basculer() {
    montrer(isHidden());
}

void PanneauApercu::montrer(bool visible) {
    if (visible == !isHidden())
        return;
    const int largeur = separateur() + (visible ? largeurVoulue() : width());
    setVisible(visible);
    const int gagne = elargirFenetre(visible ? largeur : -largeur);
    // The pane takes what the window gained: on a screen too narrow for the
    // whole strip, less than it wants, and the drawing scrolls.
    if (visible) {
        const bool agrandie = gagne != 0 || !parentWidget() || !parentWidget()->isVisible();
        ajusterLargeur(agrandie ? gagne - separateur() : largeurVoulue());
        vue_->setFocus(Qt::OtherFocusReason);
    }
}

// The close button hides the pane as the window's command does.
void PanneauApercu::closeEvent(QCloseEvent *event) {
    event->ignore();
    montrer(false);
}

int PanneauApercu::separateur() const {
    return style()->pixelMetric(QStyle::PM_DockWidgetSeparatorExtent, nullptr, this);
}

// The pane takes its width from the window's central area: a window shown in
// its normal state grows or shrinks with it (before it is shown, the stored
// placement holds), never past its screen. Returns how much it grew.
int PanneauApercu::elargirFenetre(int largeur) {
    QWidget *fenetre = parentWidget();
    if (!fenetre || !fenetre->isVisible() || largeur == 0 ||
        (fenetre->windowState() &
         (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized)))
        return 0;
    const int avant = fenetre->width();
    return redimensionnerDansEcran(*fenetre, {avant + largeur, fenetre->height()}).width() - avant;
}

// The width the pane needs for the view at the model and zoom chosen (its
// layouts would give the last one until they are laid out again).
int PanneauApercu::largeurVoulue() const {
    const QMargins marges = widget()->layout()->contentsMargins();
    return vue_->largeurUtile() + marges.left() + marges.right();
}

// After a change of model or zoom the pane takes the width it needs, and the
// window the difference.
void PanneauApercu::redimensionner() {
    auto *fenetre = qobject_cast<QMainWindow *>(parentWidget());
    if (isHidden() || !fenetre)
        return;
    const int voulu = largeurVoulue();
    const bool libre = fenetre->windowState() == Qt::WindowNoState;
    const int gagne = elargirFenetre(voulu - width());
    // The pane takes what the window gained: the text area keeps its width,
    // and where the screen stops the window, the drawing scrolls.
    ajusterLargeur(libre ? width() + gagne : voulu);
}

// The pane is given `largeur` pixels: the whole strip where they hold it, else
// those the view can take, and it scrolls.
void PanneauApercu::ajusterLargeur(int largeur) {
    const QMargins marges = widget()->layout()->contentsMargins();
    const int ecran89 = apercu::largeurImage(apercu::Modele::TI89) +
                        vue_->verticalScrollBar()->sizeHint().width() + 2 * vue_->frameWidth();
    vue_->setMinimumWidth(std::clamp(largeur - marges.left() - marges.right(),
                                     std::min(ecran89, vue_->largeurUtile()),
                                     vue_->largeurUtile()));
    if (auto *fenetre = qobject_cast<QMainWindow *>(parentWidget()); fenetre && !isHidden())
        fenetre->resizeDocks({this}, {std::min(largeur, largeurVoulue())}, Qt::Horizontal);
}

} // namespace quillet
