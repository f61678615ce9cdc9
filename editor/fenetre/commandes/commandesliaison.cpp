#include "editor/fenetre/commandes/commandesliaison.h"

#include "editor/dialogues/frmenvoi.h"
#include "editor/dialogues/frmreception.h"
#include "editor/document/affichage.h"
#include "editor/document/document.h"
#include "editor/fenetre/commandes/commandesfichiers.h"
#include "editor/fenetre/commandes/entreemenu.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMainWindow>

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

CommandesLiaison::CommandesLiaison(const ContexteCommandes &contexte, CommandesFichiers &fichiers)
    : Commandes(contexte), reglages_(contexte.reglages), document_(contexte.document),
      fichiers_(fichiers), fenetre_(&contexte.fenetre) {
    envoyer_ = entreeMenu(this, "mnuToolsEnvoyer", QStringLiteral("&Envoyer à la calculatrice..."),
                          &CommandesLiaison::envoyer, Qt::CTRL | Qt::Key_E);
    recevoir_ =
        entreeMenu(this, "mnuToolsRecevoir", QStringLiteral("&Recevoir de la calculatrice..."),
                   &CommandesLiaison::recevoir);
    qApp->installEventFilter(new ToucheEnvoi(contexte.fenetre, *envoyer_));
}

void CommandesLiaison::envoyer() {
    // The names of the record, as the boxes show them, and the text as it
    // stands: no save is needed.
    const FichierCourant &fichier = document_.fichier();
    const calcfile::VariableTexte contenu{versCodes(fichier.nomDossier),
                                          versCodes(fichier.nomVariable), document_.codes()};
    FrmEnvoi frmEnvoi(reglages_, fichier.typeFichier, contenu, fenetre_);
    if (frmEnvoi.exec() == QDialog::Accepted) {
        emit annonce(QStringLiteral("Texte envoyé à la calculatrice : %1\\%2")
                         .arg(document_.fichier().nomDossier, document_.fichier().nomVariable));
    }
}

void CommandesLiaison::recevoir() {
    if (!fichiers_.demanderEnregistrer())
        return;
    FrmReception frmReception(reglages_, document_.fichier().typeFichier, fenetre_);
    if (frmReception.exec() != QDialog::Accepted)
        return;
    const lien::Reception &reception = frmReception.reception();
    // A new document of the model asked, not saved, named as the calculator
    // named it.
    TexteOuvert recu{reception.contenu.texte, {}, true};
    recu.fichier.typeFichier = frmReception.modele();
    recu.fichier.nomDossier = versAffichage(reception.contenu.dossier);
    recu.fichier.nomVariable = versAffichage(reception.contenu.variable);
    document_.ouvrir(recu);
    emit annonce(QStringLiteral("Texte reçu de la calculatrice : %1\\%2")
                     .arg(recu.fichier.nomDossier, recu.fichier.nomVariable));
}

} // namespace quillet
