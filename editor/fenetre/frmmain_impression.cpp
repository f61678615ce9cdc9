// The main window's printing and exports: the commands (CommandesImpression)
// read the document's text and names through the window.

#include "frmmain.h"

#include "editor/fenetre/commandes/commandesimpression.h"

#include <QStatusBar>

namespace quillet {

void FrmMain::creerImpression(QMenu &fichier) {
    impression_ =
        new CommandesImpression(dialogues_, reglages_,
                                {.texte = [this] { return document_->codes(); },
                                 .variable = [this] { return document_->fichier().nomVariable; },
                                 .fichier = [this] { return document_->fichier().chemin; },
                                 .dossier = [this] { return fichiers_->dossierDialogue(); }},
                                this);
    impression_->ajouterAuMenu(fichier);
    connect(impression_, &CommandesImpression::annonce, this,
            [this](const QString &texte) { statusBar()->showMessage(texte); });
}

} // namespace quillet
