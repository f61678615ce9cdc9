// The window's part of the file commands (commandesfichiers.h holds them):
// Quit, the caption, and the check of the document's file when the window
// comes back to the front.

#include "frmmain.h"

#include "editor/fenetre/commandes/commandesrecuperation.h"

#include <QCloseEvent>

namespace quillet {

void FrmMain::tlbFile_ButtonClick(const QString &cle) {
    if (cle == QLatin1String("new"))
        fichiers_->nouveau();
    else if (cle == QLatin1String("open"))
        fichiers_->ouvrir();
    else if (cle == QLatin1String("save"))
        fichiers_->enregistrer();
}

void FrmMain::mnuFileQuit_Click() {
    if (quitter())
        close();
}

bool FrmMain::quitter() {
    if (!fichiers_->demanderEnregistrer())
        return false;
    ecrireReglagesFenetre();
    termine_ = true;
    recuperation_->terminer(); // the changes are saved or dropped: the copy goes
    return true;
}

void FrmMain::closeEvent(QCloseEvent *event) {
    if (termine_ || quitter())
        event->accept();
    else
        event->ignore();
}

void FrmMain::changeEvent(QEvent *event) {
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && !termine_) {
        // After the activation itself, so that the question comes over the window.
        QMetaObject::invokeMethod(
            this, [this] { fichiers_->verifierFichierSurDisque(); }, Qt::QueuedConnection);
    }
}

void FrmMain::afficherTitre() {
    setWindowTitle(QStringLiteral("Quillet - [") + courant().titre + ']' +
                   (document_->modifie() ? QStringLiteral("*") : QString()));
}

} // namespace quillet
