// The main window's options dialog, help window and About box.

#include "frmmain.h"

#include "editor/dialogues/frmabout.h"
#include "editor/dialogues/frmhelp.h"
#include "editor/dialogues/frmoptions.h"
#include "editor/donnees.h"
#include "editor/fenetre/boitezonetexte.h"
#include "editor/fenetre/boutonsstyles.h"

namespace quillet {

void FrmMain::mnuToolsOptions_Click() {
    FrmOptions frmOptions(reglages_, dialogues_, boiteZoneTexte, this);
    if (frmOptions.exec() != QDialog::Accepted) {
        return;
    }
    // What OK stored: the buttons' captions and tooltips, the tags' colours.
    styles_->actualiser();
    appliquerCouleurs();
}

void FrmMain::mnuHelpContent_Click() {
    FrmHelp frmHelp(cheminDonnee(FrmHelp::NomFichier), this);
    frmHelp.exec();
}

void FrmMain::mnuHelpAbout_Click() {
    FrmAbout frmAbout(this);
    frmAbout.exec();
}

} // namespace quillet
