// The main window's edit commands: the Edit menu's enable rule, undo, the
// clipboard, and the screen-width check. The search commands are
// CommandesRecherche's.

#include "frmmain.h"

#include "bureau/twips.h"
#include "editor/apercu/panneauapercu.h"
#include "editor/dialogues/ecran.h"
#include "editor/document/document.h"
#include "editor/document/pressepapiers.h"
#include "editor/fenetre/commandesimport.h"
#include "editor/fenetre/commandesrecherche.h"
#include "editor/fenetre/placesfenetre.h"
#include "editor/fenetre/zonetexte.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QScrollBar>
#include <QStatusBar>
#include <QStyle>
#include <QStyleOption>
#include <QWindow>

#include <algorithm>
#include <cmath>

namespace quillet {

using bureau::px;
using bureau::twips;

namespace {

// Runs the Edit menu's enable rule before one of its shortcuts acts in the
// window, so that a disabled entry ignores its shortcut and an enabled one is
// not left disabled by the menu's last opening.
class GardeRaccourcis : public QObject {
public:
    GardeRaccourcis(FrmMain &fenetre, QMenu &menu)
        : QObject(&fenetre), fenetre_(fenetre), menu_(menu) {}

protected:
    bool eventFilter(QObject *objet, QEvent *evenement) override {
        if (evenement->type() == QEvent::ShortcutOverride && dansLaFenetre(objet) &&
            estRaccourci(*static_cast<QKeyEvent *>(evenement)))
            fenetre_.actualiserEdition();
        return false;
    }

private:
    bool dansLaFenetre(QObject *objet) const {
        if (objet->isWidgetType())
            return static_cast<QWidget *>(objet)->window() == &fenetre_;
        return objet == fenetre_.windowHandle();
    }

    bool estRaccourci(const QKeyEvent &touche) const {
        const QKeySequence sequence(touche.keyCombination());
        for (const QAction *action : menu_.actions())
            if (action->shortcuts().contains(sequence))
                return true;
        return false;
    }

    FrmMain &fenetre_;
    QMenu &menu_;
};

// Cut and Delete: the area's selection taken out by the document, one step
// of the history; the caret stays where it was.
void oterSelection(Document &document, ZoneTexte &txt) {
    document.modifier({{txt.selStart(), txt.selLength(), {}}});
    txt.ensureCursorVisible();
}

} // namespace

void FrmMain::preparerEdition() {
    qApp->installEventFilter(new GardeRaccourcis(*this, *mnuEdit_));

    // The text area's own edit keys and its context menu run the same
    // commands, under the same rule.
    connect(txt_, &ZoneTexte::commandeEdition, this, [this](ZoneTexte::Commande commande) {
        QAction *const actions[] = {mnuEditUndo_,  mnuEditRedo_,  mnuEditCut_,      mnuEditCopy_,
                                    mnuEditPaste_, mnuEditSuppr_, mnuEditSelectall_};
        actualiserEdition();
        QAction *action = actions[static_cast<int>(commande)];
        if (action->isEnabled())
            action->trigger();
    });
    txt_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(txt_, &QWidget::customContextMenuRequested, this, [this](const QPoint &position) {
        actualiserEdition();
        QMenu menu(this);
        menu.setObjectName(QStringLiteral("mnuTexte"));
        completerMenuTexte(menu, position);
        menu.addActions({mnuEditUndo_, mnuEditRedo_});
        menu.addSeparator();
        menu.addActions({mnuEditCut_, mnuEditCopy_, mnuEditPaste_, mnuEditSuppr_});
        menu.addSeparator();
        menu.addAction(mnuEditSelectall_);
        menu.exec(txt_->viewport()->mapToGlobal(position));
    });

    placerReperes();
}

// ---------------------------------------------------------------------------
// The Edit menu

void FrmMain::actualiserEdition() {
    const int longueur = txt_->longueur();
    const int selection = txt_->selLength();
    mnuEditUndo_->setEnabled(document_->annulable());
    mnuEditRedo_->setEnabled(document_->retablissable());
    mnuEditCut_->setEnabled(selection > 0);
    mnuEditCopy_->setEnabled(selection > 0);
    mnuEditPaste_->setEnabled(contientTexte(QGuiApplication::clipboard()->mimeData()));
    importations_->actionCollerTexteBrut().setEnabled(mnuEditPaste_->isEnabled());
    mnuEditSuppr_->setEnabled(selection > 0);
    mnuEditSelectall_->setEnabled(selection != longueur);
    recherches_->actualiser();
}

void FrmMain::mnuEditUndo_Click() {
    txt_->annuler();
}

void FrmMain::mnuEditRedo_Click() {
    txt_->retablir();
}

void FrmMain::mnuEditCut_Click() {
    mnuEditCopy_Click();
    oterSelection(*document_, *txt_);
}

// The clipboard gets both forms: the plain text for other programs, the
// codes with their colours for this one.
void FrmMain::mnuEditCopy_Click() {
    QGuiApplication::clipboard()->setMimeData(versMime(txt_->selTextColore()));
}

void FrmMain::mnuEditPaste_Click() {
    if (importations_->collerFormate())
        return;
    txt_->paste();
}

void FrmMain::mnuEditSuppr_Click() {
    oterSelection(*document_, *txt_);
}

void FrmMain::mnuEditSelectall_Click() {
    txt_->setSelStart(0);
    txt_->setSelLength(txt_->longueur());
}

// ---------------------------------------------------------------------------
// Screen width

void FrmMain::mnuToolsVerif89_Click() {
    ajusterLargeur(26);
}

void FrmMain::mnuToolsVerif92_Click() {
    ajusterLargeur(40);
}

namespace {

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

// Sizes the window so that exactly `colonnes` characters fit on a line of the
// text area. A minimised window is left alone, a maximised one restored first.
void FrmMain::ajusterLargeur(int colonnes) {
    if (isMinimized())
        return;
    // A maximised window goes back to its normal height and place: its own
    // height is still the screen's until the window system has restored it.
    int hauteur = height();
    if (windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) {
        const QRect normale = normalGeometry();
        showNormal();
        if (normale.isValid())
            hauteur = normale.height();
    }
    const int largeurTexte =
        static_cast<int>(std::ceil(placeDeLigne(txt_->font(), colonnes))) + bordsTexte(*txt_);
    // The resize rule gives the text area the central area's width less a margin.
    int largeur = largeurTexte + px(MargeLargeur);
    while (px(twips(largeur) - MargeLargeur) > largeurTexte)
        --largeur;
    while (px(twips(largeur) - MargeLargeur) < largeurTexte)
        ++largeur;
    // The window holds the central area and, when open, the preview's dock;
    // it stops at the screen's edge, where the dock gives up what is missing
    // (its drawing scrolls) and the text area keeps its columns.
    const int dock = width() - centralWidget()->width();
    const int voulu = largeur + dock;
    const int obtenu = redimensionnerDansEcran(*this, {voulu, hauteur}).width();
    if (obtenu < voulu && !apercu_->isHidden())
        apercu_->ajusterLargeur(apercu_->width() - (voulu - obtenu));
    placerReperes();
}

// Puts each width marker's tip right above the end of its column (26, then
// 40) of the text area, its caption above it, the "Largeur de
// l'écran" caption before the first. They live in a band along the top of the
// text area: the designed places above it are only right for the designed
// font, and with another one the 26th column can end under the name boxes.
void FrmMain::placerReperes() {
    QWidget *const elements[] = {lblLargeur_, lblModele_[0], lblModele_[1], repere_[0], repere_[1]};
    for (QWidget *element : elements) {
        if (element->parentWidget() != txt_) {
            // The captions keep the window's small font, not the text's.
            const QFont police = element->font();
            element->setParent(txt_);
            QFont petite = font();
            petite.setPointSizeF(police.pointSizeF());
            petite.setResolveMask(QFont::AllPropertiesResolved);
            element->setFont(petite);
            if (qobject_cast<QLabel *>(element))
                element->adjustSize();
            element->show();
        }
    }
    const int haut = txt_->frameWidth();
    const int hauteurLegende = lblModele_[0]->height();
    txt_->reserverBandeau(hauteurLegende + repere_[0]->height() + 1);
    const int debutLigne =
        txt_->frameWidth() + static_cast<int>(txt_->document()->documentMargin());
    const int colonnes[] = {26, 40};
    repere_[0]->setObjectName(QStringLiteral("lin89"));
    repere_[1]->setObjectName(QStringLiteral("lin92"));
    int pointes[2];
    for (int i = 0; i < 2; ++i) {
        pointes[i] =
            debutLigne + static_cast<int>(std::lround(largeurColonnes(txt_->font(), colonnes[i])));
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
