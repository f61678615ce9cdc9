// The main window's options dialog, help window and About box.

#include "frmmain.h"

#include "editor/dialogues/frmabout.h"
#include "editor/dialogues/frmhelp.h"
#include "editor/dialogues/frmoptions.h"
#include "editor/document/reglages.h"
#include "editor/donnees.h"
#include "editor/fenetre/boitezonetexte.h"
#include "editor/fenetre/boutonsstyles.h"

namespace quillet {

namespace {

const QString SectionAide = QStringLiteral("Aide");
const QString ClePlaceAide = QStringLiteral("Place");

} // namespace

void FrmMain::mnuToolsOptions_Click() {
    FrmOptions frmOptions(reglages_, dialogues_, boiteZoneTexte, this);
    if (frmOptions.exec() != QDialog::Accepted) {
        return;
    }
    // What OK stored: the buttons' captions and tooltips, the tags' colours.
    styles_->actualiser();
    appliquerCouleurs();
}

// The manual beside the editor, not modal: the text stays at hand while it
// is read. F1 again brings the window that is open to the front. Its size
// and place are kept when it closes, and at Quit.
void FrmMain::mnuHelpContent_Click() {
    if (!aide_) {
        aide_ = new FrmHelp(cheminDonnee(FrmHelp::NomFichier), this);
        aide_->setModal(false);
        const QByteArray place =
            QByteArray::fromBase64(reglages_.lire(SectionAide, ClePlaceAide, QString()).toLatin1());
        if (!place.isEmpty())
            aide_->restoreGeometry(place);
        connect(aide_, &QDialog::finished, this, [this] {
            ecrireReglagesAide();
            aide_->deleteLater();
        });
    }
    aide_->show();
    aide_->raise();
    aide_->activateWindow();
}

FrmHelp *FrmMain::aide() const {
    return aide_;
}

void FrmMain::ecrireReglagesAide() {
    if (aide_ && !aide_->isMinimized())
        reglages_.ecrire(SectionAide, ClePlaceAide,
                         QString::fromLatin1(aide_->saveGeometry().toBase64()));
}

void FrmMain::mnuHelpAbout_Click() {
    FrmAbout frmAbout(this);
    frmAbout.exec();
}

} // namespace quillet
