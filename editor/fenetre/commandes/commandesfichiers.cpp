#include "editor/fenetre/commandes/commandesfichiers.h"

#include "editor/dialogues.h"
#include "editor/document/affichage.h"
#include "editor/document/chemins.h"
#include "editor/document/document.h"
#include "editor/document/fichiersrecents.h"
#include "editor/document/reglages.h"
#include "editor/fenetre/commandes/annonceremplacements.h"
#include "editor/fenetre/commandes/entreemenu.h"

#include "calcfile/codec.h"
#include "calcfile/names.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QMainWindow>
#include <QMenu>
#include <QScopedValueRollback>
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

QString finsDeLigneChangees(std::size_t seules, const QString &suite) {
    return nombre(seules) +
           (seules > 1 ? QStringLiteral(" CR ou LF seuls changés en fins de ligne")
                       : QStringLiteral(" CR ou LF seul changé en fin de ligne")) +
           suite;
}

CommandesFichiers::CommandesFichiers(const ContexteCommandes &contexte)
    : Commandes(contexte), dialogues_(contexte.dialogues), reglages_(contexte.reglages),
      document_(contexte.document), barre_(contexte.barre) {
    using C = CommandesFichiers;
    nouveau_ = entreeMenu(this, "mnuFileNew", QStringLiteral("&Nouveau"), &C::nouveau,
                          Qt::CTRL | Qt::Key_N);
    ouvrir_ = entreeMenu(this, "mnuFileOpen", QStringLiteral("&Ouvrir..."), &C::ouvrir,
                         Qt::CTRL | Qt::Key_O);
    enregistrer_ = entreeMenu(this, "mnuFileSave", QStringLiteral("&Enregistrer"), &C::enregistrer,
                              Qt::CTRL | Qt::Key_S);
    enregistrerSous_ = entreeMenu(this, "mnuFileSaveas", QStringLiteral("En&registrer sous..."),
                                  &C::enregistrerSous, Qt::CTRL | Qt::SHIFT | Qt::Key_S);
    quitter_ = entreeMenu(this, "mnuFileQuit", QStringLiteral("&Quitter"), &C::demanderQuitter,
                          Qt::CTRL | Qt::Key_Q);
    recents_ = new QMenu(QStringLiteral("Fichiers ré&cents"), &contexte.fenetre);
    recents_->setObjectName(QStringLiteral("mnuFileRecent"));
    recents_->setToolTipsVisible(true);
    actualiserRecents();
}

QString CommandesFichiers::dossierDialogue() const {
    if (premierDialogue_)
        return reglages_.dossierParDefaut();
    return dossierDe(document_.fichier().chemin);
}

void CommandesFichiers::texteRestaure() {
    veille_.oublier();
    premierDialogue_ = document_.fichier().chemin.isEmpty();
}

bool CommandesFichiers::demanderEnregistrer() {
    if (!document_.modifie() || document_.longueur() == 0)
        return true;
    switch (dialogues_.questionOuiNonAnnuler(QStringLiteral("Enregistrer les modifications ?"))) {
    case Dialogues::Reponse::Oui:
        // A save that was cancelled or failed stops the command that asked.
        return enregistrer() && !document_.modifie();
    case Dialogues::Reponse::Non:
        return true;
    default:
        return false;
    }
}

// ---------------------------------------------------------------------------
// New and Open

void CommandesFichiers::nouveau() {
    if (!demanderEnregistrer())
        return;
    document_.ouvrir({});
}

void CommandesFichiers::ouvrir() {
    if (!demanderEnregistrer())
        return;
    const auto choix =
        dialogues_.ouvrirFichier({.dossier = dossierDialogue(), .filtres = FiltresOuvrir});
    if (choix.chemin.isEmpty())
        return;
    premierDialogue_ = false;
    ouvrirFichier(choix.chemin);
}

void CommandesFichiers::ouvrirFichier(const QString &chemin) {
    Ouverture ouverture = lireFichier(chemin);
    if (!ouverture.ok) {
        // The document stays as it was.
        for (const QString &raison : ouverture.raisons)
            dialogues_.message(raison);
        return;
    }
    // Code 0 left out (it ends a text on the calculator), lone CR and LF made
    // line breaks, a damaged file, characters that no code shows replaced:
    // the document differs from its file, and is modified.
    const bool modifie = ouverture.zerosOtes > 0 || ouverture.finsDeLigne > 0 ||
                         ouverture.sommeIncorrecte || !ouverture.substitutions.vide();
    document_.ouvrir({std::move(ouverture.texte), ouverture.fichier, modifie});
    // What the opening changed is said, after the size's own remark.
    if (const std::size_t zeros = ouverture.zerosOtes; zeros > 0)
        emit annonce(nombre(zeros) +
                     (zeros > 1
                          ? QStringLiteral(" caractères de code 0 laissés de côté à l'ouverture")
                          : QStringLiteral(" caractère de code 0 laissé de côté à l'ouverture")));
    if (ouverture.finsDeLigne > 0)
        emit annonce(finsDeLigneChangees(ouverture.finsDeLigne, QStringLiteral(" à l'ouverture")));
    // A damaged file is said first, before what else the opening changed:
    // saving it again mends it.
    if (ouverture.sommeIncorrecte) {
        const QString deja = barre_.currentMessage();
        emit annonce(
            QStringLiteral(
                "Fichier abîmé (somme de contrôle incorrecte) : vérifiez-le et enregistrez-le.") +
            (deja.isEmpty() ? QString() : QStringLiteral(" ") + deja));
    }
    // A calculator file shows on its model's screen, in the preview and in
    // the check; plain text leaves the choice as it was.
    if (const TypeFichier type = ouverture.fichier.typeFichier;
        type != TypeFichier::Texte && type != TypeFichier::Inconnu)
        emit modeleOuvert(type);
    veille_.oublier();
    premierDialogue_ = false;
    noterRecent(chemin);
    // Said once the window names the file: a long list comes in a message.
    annoncerRemplacements(
        ouverture.substitutions, [this](const QString &texte) { emit annonce(texte); }, dialogues_);
}

void CommandesFichiers::ouvrirDepot(const QString &chemin) {
    if (!demanderEnregistrer())
        return;
    ouvrirFichier(chemin);
}

// ---------------------------------------------------------------------------
// Save and Save As

bool CommandesFichiers::enregistrer() {
    FichierCourant &courant = document_.fichier();
    if (courant.chemin.isEmpty())
        return enregistrerSous();
    const std::string codes = document_.codes();
    // A text that no calculator file holds can still be kept, as plain text.
    if (courant.typeFichier != TypeFichier::Texte) {
        if (const std::size_t longueur = calcfile::tailleCalculatrice(codes);
            longueur > calcfile::MaxTexteEcrit)
            return proposerTexteBrut(longueur);
    }
    if (changeSurDisque(courant) && !confirmerEcrasement())
        return false;
    const QString raison = ecrireFichier(codes, courant);
    if (!raison.isEmpty()) {
        dialogues_.message(raison);
        return false;
    }
    document_.fichier().empreinte = empreinteSurDisque(document_.fichier());
    document_.marquerEnregistre();
    noterRecent(document_.fichier().chemin);
    return true;
}

bool CommandesFichiers::proposerTexteBrut(std::size_t longueur) {
    const QString question =
        QStringLiteral("Le texte fait ") + nombre(longueur) +
        QStringLiteral(" octets sur la calculatrice, ") + nombre(calcfile::MaxTexteEcrit) +
        QStringLiteral(" au plus : il ne tient pas dans un fichier de calculatrice.\n"
                       "L'enregistrer en texte brut ?");
    if (dialogues_.questionOuiNonAnnuler(question) != Dialogues::Reponse::Oui)
        return false;
    // Save As, with plain text chosen: the record changes only if it is done.
    const FichierCourant copie = document_.fichier();
    document_.fichier().typeFichier = TypeFichier::Texte;
    if (enregistrerSous())
        return true;
    document_.setFichier(copie);
    return false;
}

bool CommandesFichiers::confirmerEcrasement() {
    const QString question =
        QStringLiteral("Le fichier ") + document_.fichier().chemin +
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
        ouvrirFichier(document_.fichier().chemin);
        return false;
    default:
        // The answer holds for this change: the window's next check does
        // not ask about it again.
        veille_.refuser(empreinteSurDisque(document_.fichier()));
        return false;
    }
}

bool CommandesFichiers::enregistrerSous() {
    // An abandoned Save As puts back the record, and with it the names and
    // the modified state; the text, the caret and the view stay.
    const FichierCourant copie = document_.fichier();
    const bool copieModifie = document_.modifie();
    auto abandonner = [&] {
        document_.setFichier(copie);
        if (copieModifie)
            document_.marquerModifie();
        else
            document_.marquerEnregistre();
        return false;
    };

    const auto choix = dialogues_.enregistrerFichier({.dossier = dossierDialogue(),
                                                      .nom = sansExtension(copie.titre),
                                                      .filtres = FiltresEnregistrer,
                                                      .filtre = int(copie.typeFichier) - 1});
    if (choix.chemin.isEmpty())
        return abandonner();
    premierDialogue_ = false;
    FichierCourant nomme = copie;
    nomme.chemin = choix.chemin;
    nomme.titre = nomDeFichier(choix.chemin);
    nomme.empreinte = {}; // another file: the save dialog asked about replacing it
    const TypeFichier type = calcfile::typeParExtension(octetsDuChemin(nomme.titre));
    nomme.typeFichier = type == TypeFichier::Inconnu ? TypeFichier::Texte : type;
    document_.setFichier(nomme);

    if (nomme.typeFichier != TypeFichier::Texte &&
        nomme.nomVariable == FichierCourant{}.nomVariable &&
        !demanderNomVariable(sansExtension(nomme.titre).left(int(calcfile::LongueurNom))))
        return abandonner();
    if (!enregistrer())
        return abandonner();
    return true;
}

bool CommandesFichiers::demanderNomVariable(const QString &proposition) {
    for (;;) {
        const QString reponse = dialogues_.saisie(
            QStringLiteral("Quel nom de variable voulez-vous que la calculatrice utilise ?"),
            proposition);
        if (reponse.isEmpty())
            return false;
        const std::string plainte = calcfile::verifNom(versCodes(reponse));
        if (plainte.empty()) {
            document_.nommer(Document::Nom::Variable, reponse);
            return true;
        }
        dialogues_.message(QString::fromStdString(plainte) + QStringLiteral(" non valide."));
    }
}

// ---------------------------------------------------------------------------
// A change made by another program

void CommandesFichiers::verifierFichierSurDisque() {
    if (verificationDisque_)
        return;
    const auto changement = veille_.changementAQuestionner(document_.fichier());
    if (!changement)
        return;
    QScopedValueRollback<bool> garde(verificationDisque_, true);
    const bool modifie = document_.modifie();
    const QString question =
        QStringLiteral("Le fichier ") + document_.fichier().chemin +
        QStringLiteral(" a été modifié par un autre programme.\nL'ouvrir à nouveau ?") +
        (modifie ? QStringLiteral(" Les modifications de ce texte seront perdues.") : QString());
    // When the text would be lost, Entrée keeps it.
    const auto parDefaut = modifie ? Dialogues::Reponse::Non : Dialogues::Reponse::Oui;
    if (dialogues_.questionOuiNonAnnuler(question, parDefaut) == Dialogues::Reponse::Oui)
        ouvrirFichier(document_.fichier().chemin);
    else
        veille_.refuser(*changement);
}

// ---------------------------------------------------------------------------
// The recent files: the last eight opened or saved, newest first, each with
// its folder in its tooltip. A file gone since is taken off the list.

QStringList CommandesFichiers::fichiersRecents() const {
    return FichiersRecents::lire(reglages_).chemins();
}

void CommandesFichiers::noterRecent(const QString &chemin) {
    FichiersRecents recents = FichiersRecents::lire(reglages_);
    recents.ajouter(chemin);
    recents.ecrire(reglages_);
    actualiserRecents();
}

void CommandesFichiers::actualiserRecents() {
    recents_->clear();
    const QStringList chemins = fichiersRecents();
    for (int n = 0; n < chemins.size(); ++n) {
        const QString chemin = chemins[n];
        const QFileInfo info(chemin);
        // "&1 cours.89t": the digit opens it from the keyboard.
        QString nom = info.fileName();
        nom.replace(u'&', QStringLiteral("&&"));
        QAction *action = recents_->addAction(QStringLiteral("&%1 %2").arg(n + 1).arg(nom));
        action->setToolTip(QDir::toNativeSeparators(info.absolutePath()));
        action->setData(chemin);
        connect(action, &QAction::triggered, this, [this, chemin] { ouvrirRecent(chemin); });
    }
    recents_->setEnabled(!chemins.isEmpty());
}

void CommandesFichiers::ouvrirRecent(const QString &chemin) {
    if (!QFileInfo(chemin).isFile()) {
        FichiersRecents recents = FichiersRecents::lire(reglages_);
        recents.retirer(chemin);
        recents.ecrire(reglages_);
        actualiserRecents();
        dialogues_.message(QStringLiteral("Le fichier %1 n'existe plus : il est retiré des "
                                          "fichiers récents.")
                               .arg(QDir::toNativeSeparators(chemin)));
        return;
    }
    if (!demanderEnregistrer())
        return;
    ouvrirFichier(chemin);
}

} // namespace quillet
