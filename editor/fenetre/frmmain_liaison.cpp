// The main window's link to the calculator: sending the document, receiving
// a text as a new document.

#include "frmmain.h"

#include "editor/dialogues/frmenvoi.h"
#include "editor/dialogues/frmreception.h"
#include "editor/document/affichage.h"
#include "editor/document/document.h"

#include <QLineEdit>
#include <QStatusBar>

void FrmMain::mnuToolsEnvoyer_Click() {
    // The names as the boxes hold them now, and the text as it stands: no
    // save is needed.
    const calcfile::VariableTexte contenu{versCodes(txtPath_->text()), versCodes(txtFile_->text()),
                                          document_->codes()};
    FrmEnvoi frmEnvoi(reglages_, courant().typeFichier, contenu, this);
    if (frmEnvoi.exec() == QDialog::Accepted) {
        statusBar()->showMessage(QStringLiteral("Texte envoyé à la calculatrice : %1\\%2")
                                     .arg(txtPath_->text(), txtFile_->text()));
    }
}

void FrmMain::mnuToolsRecevoir_Click() {
    if (!demanderEnregistrer())
        return;
    FrmReception frmReception(reglages_, courant().typeFichier, this);
    if (frmReception.exec() != QDialog::Accepted)
        return;
    const lien::Reception &reception = frmReception.reception();
    // A new document of the model asked, not saved: its names in the boxes.
    courant() = FichierCourant{};
    courant().typeFichier = frmReception.modele();
    courant().nomDossier = versAffichage(reception.contenu.dossier);
    courant().nomVariable = versAffichage(reception.contenu.variable);
    document_->charger(reception.contenu.texte);
    txtPath_->setText(courant().nomDossier);
    txtFile_->setText(courant().nomVariable);
    document_->marquerModifie();
    afficherTitre();
    statusBar()->showMessage(QStringLiteral("Texte reçu de la calculatrice : %1\\%2")
                                 .arg(courant().nomDossier, courant().nomVariable));
}
