// The main window's calculator-screen preview: a dock beside the text area
// (PanneauApercu), shown and hidden by "Aperçu de l'écran" (F11), its state
// kept in the settings with the window's other values. It shows the document
// and follows the text area's caret.

#include "frmmain.h"

#include "editor/apercu/panneauapercu.h"
#include "editor/apercu/vueapercu.h"
#include "editor/document/reglages.h"
#include "editor/fenetre/commandes/largeurecran.h"
#include "editor/fenetre/zonetexte.h"

#include <QAction>

namespace quillet {

void FrmMain::creerApercu() {
    apercu_ = new PanneauApercu(*document_, this);
    largeurEcran_->setApercu(*apercu_);
    // The pane shows the text area's caret and moves it on a click.
    VueApercu *vue = &apercu_->vue();
    auto suivre = [this, vue] { vue->setCurseur(txt_->selStart()); };
    suivre();
    connect(txt_, &QPlainTextEdit::cursorPositionChanged, vue, suivre);
    connect(document_.get(), &Document::change, vue, suivre);
    connect(vue, &VueApercu::allerA, this, [this](int position) {
        txt_->setSelStart(position);
        txt_->setFocus(Qt::MouseFocusReason);
    });
    apercu_->setModele(reglages_.apercuModele92() ? apercu::Modele::TI92 : apercu::Modele::TI89);
    apercu_->setZoom(reglages_.apercuZoom());
    addDockWidget(Qt::RightDockWidgetArea, apercu_);
    apercu_->setVisible(reglages_.apercuVisible());
    centralWidget()->installEventFilter(this);
    mnuToolsApercu_->setCheckable(true);
    mnuToolsApercu_->setChecked(!apercu_->isHidden());
    connect(apercu_, &QDockWidget::visibilityChanged, mnuToolsApercu_,
            [this] { mnuToolsApercu_->setChecked(!apercu_->isHidden()); });
}

void FrmMain::mnuToolsApercu_Click() {
    apercu_->basculer();
}

void FrmMain::ecrireReglagesApercu() {
    reglages_.ecrireApercuVisible(!apercu_->isHidden());
    reglages_.ecrireApercuModele92(apercu_->modele() == apercu::Modele::TI92);
    reglages_.ecrireApercuZoom(apercu_->zoom());
}

} // namespace quillet
