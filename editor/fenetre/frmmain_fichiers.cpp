// The main window's file commands: the save-changes prompt, New, Open, Save,
// Save As and Quit, and the reading and writing of the document's file.

#include "frmmain.h"

#include "editor/apercu/panneauapercu.h"
#include "editor/document/affichage.h"
#include "editor/document/chemins.h"
#include "editor/document/fichiers.h"
#include "editor/fenetre/annonceremplacements.h"
#include "editor/fenetre/panneauverification.h"
#include "editor/fenetre/zonetexte.h"
#include "editor/reglages.h"

#include "calcfile/codec.h"
#include "calcfile/format.h"
#include "calcfile/names.h"
#include "calcfile/textebrut.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QLocale>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QStatusBar>

namespace quillet {

using calcfile::TypeFichier;

namespace {

const QStringList FiltresOuvrir = {
    QStringLiteral("Fichier texte TI68k (*.89t *.92t *.9xt *.v2t)"),
    QStringLiteral("Fichier texte TI-89 (*.89t)"),
    QStringLiteral("Fichier texte TI-92+ (*.9xt)"),
    QStringLiteral("Fichier texte TI-92 (*.92t)"),
    QStringLiteral("Texte Voyage 200 (*.v2t)"),
    QStringLiteral("Texte brut (*.txt)"),
    QStringLiteral("Tous les fichiers (*)"),
};

// In the order of the file types, so that a type's code less one is its filter.
const QStringList FiltresEnregistrer = {
    QStringLiteral("Fichier texte TI-89 (*.89t)"), QStringLiteral("Fichier texte TI-92+ (*.9xt)"),
    QStringLiteral("Fichier texte TI-92 (*.92t)"), QStringLiteral("Texte brut (*.txt)"),
    QStringLiteral("Texte Voyage 200 (*.v2t)"),
};

QString nombre(std::size_t n) {
    return QLocale().toString(qulonglong(n));
}

} // namespace

// ---------------------------------------------------------------------------
// File commands

QString FrmMain::dossierDialogue() const {
    if (premierDialogue_)
        return reglages_.dossierParDefaut();
    return dossierDe(document_->fichier().chemin);
}

bool FrmMain::demanderEnregistrer() {
    if (!document_->modifie() || document_->longueur() == 0)
        return true;
    switch (dialogues_.questionOuiNonAnnuler(QStringLiteral("Enregistrer les modifications ?"))) {
    case Dialogues::Reponse::Oui:
        // A save that was cancelled or failed stops the command that asked.
        return enregistrer() && !document_->modifie();
    case Dialogues::Reponse::Non:
        return true;
    default:
        return false;
    }
}

void FrmMain::mnuFileNew_Click() {
    if (!demanderEnregistrer())
        return;
    courant() = FichierCourant{};
    document_->charger({});
    txtPath_->setText(courant().nomDossier);
    txtFile_->setText(courant().nomVariable);
    document_->marquerEnregistre();
    afficherTitre();
}

void FrmMain::mnuFileOpen_Click() {
    if (!demanderEnregistrer())
        return;
    const auto choix =
        dialogues_.ouvrirFichier({.dossier = dossierDialogue(), .filtres = FiltresOuvrir});
    if (choix.chemin.isEmpty())
        return;
    premierDialogue_ = false;
    ouvrirFichier(choix.chemin);
}

void FrmMain::mnuFileSave_Click() {
    enregistrer();
}

void FrmMain::mnuFileSaveas_Click() {
    enregistrerSous();
}

void FrmMain::mnuFileQuit_Click() {
    if (quitter())
        close();
}

void FrmMain::tlbFile_ButtonClick(const QString &cle) {
    if (cle == QLatin1String("new"))
        mnuFileNew_Click();
    else if (cle == QLatin1String("open"))
        mnuFileOpen_Click();
    else if (cle == QLatin1String("save"))
        mnuFileSave_Click();
}

bool FrmMain::enregistrer() {
    if (courant().chemin.isEmpty())
        return enregistrerSous();
    const std::string codes = document_->codes();
    if (courant().typeFichier != TypeFichier::Texte) {
        // A text that no calculator file holds can still be kept, as plain text.
        if (const std::size_t longueur = calcfile::tailleCalculatrice(codes);
            longueur > calcfile::MaxTexteEcrit)
            return proposerTexteBrut(longueur);
        courant().nomDossier = txtPath_->text();
        courant().nomVariable = txtFile_->text();
    }
    if (changeSurDisque(courant()) && !confirmerEcrasement())
        return false;
    const QString raison = ecrireFichier(codes, courant());
    if (!raison.isEmpty()) {
        dialogues_.message(raison);
        return false;
    }
    courant().empreinte = empreinteSurDisque(courant());
    document_->marquerEnregistre();
    noterRecent(courant().chemin);
    return true;
}

bool FrmMain::proposerTexteBrut(std::size_t longueur) {
    const QString question =
        QStringLiteral("Le texte fait ") + nombre(longueur) +
        QStringLiteral(" octets sur la calculatrice, ") + nombre(calcfile::MaxTexteEcrit) +
        QStringLiteral(" au plus : il ne tient pas dans un fichier de calculatrice.\n"
                       "L'enregistrer en texte brut ?");
    if (dialogues_.questionOuiNonAnnuler(question) != Dialogues::Reponse::Oui)
        return false;
    // Save As, with plain text chosen: the record changes only if it is done.
    const FichierCourant copie = courant();
    courant().typeFichier = TypeFichier::Texte;
    if (enregistrerSous())
        return true;
    courant() = copie;
    return false;
}

bool FrmMain::confirmerEcrasement() {
    const QString question =
        QStringLiteral("Le fichier ") + courant().chemin +
        QStringLiteral(" a été modifié par un autre programme depuis son ouverture ou son "
                       "enregistrement.\n"
                       "Oui : l'écraser avec ce texte.\n"
                       "Non : l'ouvrir à nouveau (les modifications de ce texte seront perdues).\n"
                       "Annuler : ne rien faire.");
    // Entrée loses nothing: neither this text nor the other program's file.
    switch (dialogues_.questionOuiNonAnnuler(question, Dialogues::Reponse::Annuler)) {
    case Dialogues::Reponse::Oui:
        return true;
    case Dialogues::Reponse::Non:
        ouvrirFichier(courant().chemin);
        return false;
    default:
        // The answer holds for this change: the window's next check does
        // not ask about it again.
        empreinteRefusee_ = empreinteSurDisque(courant());
        return false;
    }
}

void FrmMain::verifierFichierSurDisque() {
    if (verificationDisque_ || !changeSurDisque(courant()))
        return;
    const calcfile::Empreinte maintenant = empreinteSurDisque(courant());
    if (maintenant == empreinteRefusee_)
        return; // asked already about this change
    QScopedValueRollback<bool> garde(verificationDisque_, true);
    const QString question =
        QStringLiteral("Le fichier ") + courant().chemin +
        QStringLiteral(" a été modifié par un autre programme.\nL'ouvrir à nouveau ?") +
        (document_->modifie() ? QStringLiteral(" Les modifications de ce texte seront perdues.")
                              : QString());
    // When the text would be lost, Entrée keeps it.
    const auto parDefaut = document_->modifie() ? Dialogues::Reponse::Non : Dialogues::Reponse::Oui;
    if (dialogues_.questionOuiNonAnnuler(question, parDefaut) == Dialogues::Reponse::Oui)
        ouvrirFichier(courant().chemin);
    else
        empreinteRefusee_ = maintenant;
}

void FrmMain::changeEvent(QEvent *event) {
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && !termine_) {
        // After the activation itself, so that the question comes over the window.
        QMetaObject::invokeMethod(
            this, [this] { verifierFichierSurDisque(); }, Qt::QueuedConnection);
    }
}

void FrmMain::annoncerFinsDeLigne(std::size_t seules, const QString &suite) {
    statusBar()->showMessage(nombre(seules) +
                             (seules > 1
                                  ? QStringLiteral(" CR ou LF seuls changés en fins de ligne")
                                  : QStringLiteral(" CR ou LF seul changé en fin de ligne")) +
                             suite);
}

bool FrmMain::enregistrerSous() {
    // An abandoned Save As puts back the two boxes and the record, and with
    // them the modified state; the text, the caret and the view stay.
    const FichierCourant copie = courant();
    const QString copieDossier = txtPath_->text();
    const QString copieVariable = txtFile_->text();
    const bool copieModifie = document_->modifie();
    auto abandonner = [&] {
        txtPath_->setText(copieDossier);
        txtFile_->setText(copieVariable);
        courant() = copie;
        if (copieModifie)
            document_->marquerModifie();
        return false;
    };

    const auto choix = dialogues_.enregistrerFichier({.dossier = dossierDialogue(),
                                                      .nom = sansExtension(courant().titre),
                                                      .filtres = FiltresEnregistrer,
                                                      .filtre = int(courant().typeFichier) - 1});
    if (choix.chemin.isEmpty())
        return abandonner();
    premierDialogue_ = false;
    courant().chemin = choix.chemin;
    courant().titre = nomDeFichier(choix.chemin);
    courant().empreinte = {}; // another file: the save dialog asked about replacing it
    const TypeFichier type = calcfile::typeParExtension(octetsDuChemin(courant().titre));
    courant().typeFichier = type == TypeFichier::Inconnu ? TypeFichier::Texte : type;

    if (courant().typeFichier != TypeFichier::Texte &&
        txtFile_->text() == FichierCourant{}.nomVariable &&
        !demanderNomVariable(sansExtension(courant().titre).left(int(calcfile::LongueurNom))))
        return abandonner();
    if (!enregistrer())
        return abandonner();
    afficherTitre();
    return true;
}

bool FrmMain::quitter() {
    if (!demanderEnregistrer())
        return false;
    ecrireReglagesFenetre();
    termine_ = true;
    ecrireRecuperation(); // the changes are saved or dropped: the copy goes
    return true;
}

void FrmMain::closeEvent(QCloseEvent *event) {
    if (termine_ || quitter())
        event->accept();
    else
        event->ignore();
}

// ---------------------------------------------------------------------------
// Opening a file

void FrmMain::ouvrirFichier(const QString &chemin) {
    const Ouverture ouverture = lireFichier(chemin);
    if (!ouverture.ok) {
        // The document stays as it was.
        for (const QString &raison : ouverture.raisons)
            dialogues_.message(raison);
        return;
    }
    courant() = ouverture.fichier;
    document_->charger(ouverture.texte);
    // A calculator file shows on its model's screen, in the preview and in
    // the check; plain text leaves the choice as it was. Either stays the
    // user's to change.
    if (const TypeFichier type = courant().typeFichier;
        type != TypeFichier::Texte && type != TypeFichier::Inconnu) {
        const bool ti92 = type != TypeFichier::TI89;
        apercu_->setModele(ti92 ? apercu::Modele::TI92 : apercu::Modele::TI89);
        verification_->modele().setCurrentIndex(ti92 ? 1 : 0);
    }
    txtPath_->setText(courant().nomDossier);
    txtFile_->setText(courant().nomVariable);
    document_->marquerEnregistre();
    // Code 0 ends a text on the calculator: what was left out of the file is
    // said, and the document, which differs from its file, is modified.
    const std::size_t zeros = ouverture.zerosOtes;
    if (zeros > 0) {
        document_->marquerModifie();
        statusBar()->showMessage(
            QLocale().toString(qulonglong(zeros)) +
            (zeros > 1 ? QStringLiteral(" caractères de code 0 laissés de côté à l'ouverture")
                       : QStringLiteral(" caractère de code 0 laissé de côté à l'ouverture")));
    }
    // So are lone CR and LF made line breaks (the file's bytes differ).
    if (ouverture.finsDeLigne > 0) {
        document_->marquerModifie();
        annoncerFinsDeLigne(ouverture.finsDeLigne, QStringLiteral(" à l'ouverture"));
    }
    // And so are the characters that no code shows, replaced as they came in.
    if (!ouverture.substitutions.vide())
        document_->marquerModifie();
    // A damaged file is said first, before what else the opening changed:
    // saving it again mends it.
    if (ouverture.sommeIncorrecte) {
        document_->marquerModifie();
        const QString deja = statusBar()->currentMessage();
        statusBar()->showMessage(
            QStringLiteral(
                "Fichier abîmé (somme de contrôle incorrecte) : vérifiez-le et enregistrez-le.") +
            (deja.isEmpty() ? QString() : QStringLiteral(" ") + deja));
    }
    empreinteRefusee_ = {};
    afficherTitre();
    premierDialogue_ = false;
    noterRecent(chemin);
    // Said once the window names the file: a long list comes in a message.
    annoncerRemplacements(ouverture.substitutions, *statusBar(), dialogues_);
}

void FrmMain::afficherTitre() {
    setWindowTitle(QStringLiteral("Quillet - [") + courant().titre + ']' +
                   (document_->modifie() ? QStringLiteral("*") : QString()));
}

// ---------------------------------------------------------------------------
// Path helpers

QString FrmMain::dossierDe(const QString &chemin) {
    return quillet::dossierDe(chemin);
}

QString FrmMain::sansExtension(const QString &nom) {
    return quillet::sansExtension(nom);
}

QString FrmMain::nomDeFichier(const QString &chemin) {
    return quillet::nomDeFichier(chemin);
}

} // namespace quillet
