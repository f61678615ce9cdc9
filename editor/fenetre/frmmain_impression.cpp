// The main window's printing and exports: the commands (CommandesImpression)
// read the document's text and names through the window.

#include "frmmain.h"

#include "editor/fenetre/commandesimpression.h"

#include <QStatusBar>

namespace quillet {

namespace {

// The screens of a calculator file's model: the TI-89's, or the TI-92's
// for the TI-92, the TI-92 Plus and the Voyage 200.
std::optional<apercu::Modele> modeleDuType(calcfile::TypeFichier type) {
    switch (type) {
    case calcfile::TypeFichier::TI89:
        return apercu::Modele::TI89;
    case calcfile::TypeFichier::TI92:
    case calcfile::TypeFichier::TI92Plus:
    case calcfile::TypeFichier::V200:
        return apercu::Modele::TI92;
    default:
        return std::nullopt;
    }
}

} // namespace

void FrmMain::creerImpression(QMenu &fichier) {
    impression_ =
        new CommandesImpression(dialogues_, reglages_,
                                {.texte = [this] { return document_->codes(); },
                                 .variable = [this] { return document_->fichier().nomVariable; },
                                 .fichier = [this] { return document_->fichier().chemin; },
                                 .dossier = [this] { return fichiers_->dossierDialogue(); },
                                 .modele = [this]() -> std::optional<::apercu::Modele> {
                                     // A new text keeps the last choice.
                                     if (document_->fichier().chemin.isEmpty())
                                         return std::nullopt;
                                     return modeleDuType(document_->fichier().typeFichier);
                                 }},
                                this);
    impression_->ajouterAuMenu(fichier);
    connect(impression_, &CommandesImpression::annonce, this,
            [this](const QString &texte) { statusBar()->showMessage(texte); });
}

} // namespace quillet
