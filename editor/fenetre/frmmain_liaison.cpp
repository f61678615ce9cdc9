// The main window's link to the calculator: sending the document, receiving
// a text as a new document.

#include "frmmain.h"

#include "editor/dialogues/frmenvoi.h"
#include "editor/dialogues/frmreception.h"
#include "editor/document/affichage.h"
#include "editor/document/document.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStatusBar>

namespace quillet {

namespace {

// Unix desktops give Ctrl+E to text fields as "end of line", as Emacs does:
// in this window the text area and the name boxes would take the key before
// the send command sees it. The command's key goes to the command.
class ToucheEnvoi : public QObject {
public:
    ToucheEnvoi(QWidget &fenetre, const QAction &action)
        : QObject(&fenetre), fenetre_(fenetre), action_(action) {}

protected:
    bool eventFilter(QObject *objet, QEvent *evenement) override {
        if (evenement->type() != QEvent::ShortcutOverride || !objet->isWidgetType() ||
            static_cast<QWidget *>(objet)->window() != &fenetre_ || !action_.isEnabled())
            return false;
        const QKeySequence touche(static_cast<QKeyEvent *>(evenement)->keyCombination());
        if (!action_.shortcuts().contains(touche))
            return false;
        evenement->ignore(); // left to the window's shortcut
        return true;
    }

private:
    QWidget &fenetre_;
    const QAction &action_;
};

} // namespace

void FrmMain::preparerLiaison() {
    qApp->installEventFilter(new ToucheEnvoi(*this, *mnuToolsEnvoyer_));
}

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

} // namespace quillet
