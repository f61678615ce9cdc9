/*
 * Keeps the check pane in step with the document while it is not hidden: an edit, or a change of
 * model in the pane, sends the document's codes to it again. The pane must be created before the
 * command runs, and the menu entry must exist before the pane is shown or hidden, as both are used
 * without a null test.
 */
#include "editor/fenetre/commandes/commandeverification.h"

#include "editor/dialogues/ecran.h"
#include "editor/document/document.h"
#include "editor/fenetre/commandes/entreemenu.h"
#include "editor/fenetre/panneauverification.h"
#include "editor/fenetre/zonetexte.h"

#include <QAction>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QStyle>

namespace quillet {

CommandeVerification::CommandeVerification(const ContexteCommandes &contexte)
    : Commandes(contexte), document_(contexte.document), txt_(contexte.txt),
      fenetre_(contexte.fenetre) {}

void CommandeVerification::ajouterAuMenu(QMenu &menu) {
    mnuToolsCheck_ =
        entreeMenu(menu, "mnuToolsCheck", QStringLiteral("&Vérifier"), this,
                   &CommandeVerification::mnuToolsCheck_Click, Qt::CTRL | Qt::SHIFT | Qt::Key_K);
    mnuToolsCheck_->setCheckable(true);
}

void CommandeVerification::actualiser() {
    if (!panneau_->isHidden())
        panneau_->actualiser(document_.codes());
}

void CommandeVerification::creerPanneau() {
    panneau_ = new PanneauVerification(&fenetre_);
    fenetre_.addDockWidget(Qt::RightDockWidgetArea, panneau_);
    panneau_->hide();
    connect(&document_, &Document::change, panneau_, [this] { actualiser(); });
    connect(panneau_, &PanneauVerification::modeleChange, panneau_, [this] { actualiser(); });
    connect(panneau_, &QDockWidget::visibilityChanged, this, [this](bool vu) {
        // Qt also reports a dock as not visible when another tab covers it; isHidden() stays false
        // then, so the entry stays ticked.
        mnuToolsCheck_->setChecked(!panneau_->isHidden());
        if (vu)
            actualiser();
    });
    connect(panneau_, &PanneauVerification::allerA, this, [this](int position) {
        txt_.setSelStart(position);
        txt_.setSelLength(0);
        txt_.setFocus(Qt::OtherFocusReason);
    });
}

// The window widens by the pane's width, so that the text area keeps its
// columns, never past its screen, and narrows again when the command hides it.
void CommandeVerification::mnuToolsCheck_Click() {
    const bool montrer = panneau_->isHidden();
    const int separateur = fenetre_.style()->pixelMetric(QStyle::PM_DockWidgetSeparatorExtent);
    // Measured before the visibility changes: opening uses the size hint, closing the width the
    // user may have dragged. With a separator of 4, a hint of 300 adds 304; closed at 350, it
    // takes back 354.
    const int largeur = separateur + (montrer ? panneau_->sizeHint().width() : panneau_->width());
    panneau_->setVisible(montrer);
    mnuToolsCheck_->setChecked(montrer);
    if (montrer)
        panneau_->actualiser(document_.codes());
    // A maximised or full-screen window keeps its size.
    if (fenetre_.windowState() == Qt::WindowNoState)
        redimensionnerDansEcran(
            fenetre_, {fenetre_.width() + (montrer ? largeur : -largeur), fenetre_.height()});
    if (montrer)
        panneau_->liste().setFocus(Qt::OtherFocusReason);
}

} // namespace quillet
