/*
 * Takes the user through writing a document as several files, then writes them. exporterEnParties
 * keeps a fixed order: the save dialog, a first plan that gives the number of parts, the question
 * about the group, a second plan if the group is wanted, the refusal check, the question about
 * existing files, and last the writing. An error or a cancel at any step before ecrireParties
 * returns false with no file written. CommandeExportParties gathers the current document's fields
 * into a DemandeExportParties and starts this sequence.
 */
#include "editor/fenetre/commandes/commandeexportparties.h"

#include "calcfile/groupe.h"
#include "editor/dialogues.h"
#include "editor/document/document.h"
#include "editor/document/exportparties.h"
#include "editor/document/fichiers.h"
#include "editor/fenetre/commandes/commandesfichiers.h"
#include "editor/fenetre/commandes/entreemenu.h"

#include <QMainWindow>

namespace quillet {

namespace {

// The question about the group, which says how many parts there are.
QString questionGroupe(std::size_t parties, const QString &groupe) {
    if (parties == 1)
        return QStringLiteral("1 partie : le texte tient dans une seule variable, il n'a pas "
                              "besoin d'être découpé. L'écrire aussi dans le fichier de groupe "
                              "%1 ?")
            .arg(groupe);
    // The number is filled in first and the name last, so a group name that itself contains
    // something like %1 is not taken for a place to fill.
    return QStringLiteral("%1 parties. Les écrire aussi ensemble dans le fichier de groupe %2 ?")
        .arg(parties)
        .arg(groupe);
}

QString questionRemplacer(const QStringList &noms) {
    if (noms.size() == 1)
        return QStringLiteral("Ce fichier existe déjà : %1.\nLe remplacer ?").arg(noms.front());
    return QStringLiteral("Ces fichiers existent déjà : %1.\nLes remplacer tous ?")
        .arg(noms.join(QStringLiteral(", ")));
}

} // namespace

bool exporterEnParties(Dialogues &dialogues, const DemandeExportParties &demande) {
    // The dialog's own replace question is turned off: it would concern the one name chosen there,
    // whereas the files to write are those of the plan, asked about together further down.
    const auto choix = dialogues.enregistrerFichier({.dossier = demande.dossierDialogue,
                                                     .nom = demande.nomVariable,
                                                     .filtres = filtresParties(),
                                                     .filtre = filtreParties(demande.type),
                                                     .confirmerRemplacement = false});
    if (choix.chemin.isEmpty())
        return false;
    const calcfile::TypeFichier type = typeParties(choix.chemin, choix.filtre);
    // The first plan leaves the group out, because the question about the group needs the number
    // of parts.
    calcfile::PlanParties plan =
        planParties(demande.texte, demande.nomDossier, choix.chemin, type, false);
    if (!plan.ok()) {
        dialogues.message(QString::fromStdString(plan.erreur));
        return false;
    }
    const QString groupe =
        sansExtension(nomDeFichier(choix.chemin)) + u'.' +
        QString::fromLatin1(calcfile::extensionGroupe(calcfile::typeGroupe(type)));
    const Dialogues::Reponse reponse =
        dialogues.questionOuiNonAnnuler(questionGroupe(plan.parties, groupe));
    // Annuler ends the command; Non goes on with the first plan, the parts alone.
    if (reponse == Dialogues::Reponse::Annuler)
        return false;
    // The whole plan is made again with the group, so the refusal check, the replace question, the
    // writing and the final list all work from a plan that includes it.
    if (reponse == Dialogues::Reponse::Oui)
        plan = planParties(demande.texte, demande.nomDossier, choix.chemin, type, true);
    if (!plan.ok()) {
        dialogues.message(QString::fromStdString(plan.erreur));
        return false;
    }
    // Nothing is asked about a file that would then be refused.
    if (const QString refus = refusParties(plan, demande.cheminDocument); !refus.isEmpty()) {
        dialogues.message(refus);
        return false;
    }
    // Any answer but Oui gives up the whole export: Non does not write just the files that are
    // new.
    if (const QStringList remplaces = nomsRemplaces(plan);
        !remplaces.isEmpty() &&
        // Entrée keeps the existing files: replacing them is a choice.
        dialogues.questionOuiNonAnnuler(questionRemplacer(remplaces),
                                        Dialogues::Reponse::Annuler) != Dialogues::Reponse::Oui)
        return false;
    if (const QString erreur = ecrireParties(plan, demande.cheminDocument); !erreur.isEmpty()) {
        dialogues.message(erreur);
        return false;
    }
    dialogues.message(QStringLiteral("Fichiers écrits : ") +
                          nomsFichiers(plan).join(QStringLiteral(", ")),
                      Dialogues::Icone::Information);
    return true;
}

CommandeExportParties::CommandeExportParties(const ContexteCommandes &contexte,
                                             CommandesFichiers &fichiers)
    : Commandes(contexte), dialogues_(contexte.dialogues), document_(contexte.document),
      fichiers_(fichiers) {}

void CommandeExportParties::ajouterAuMenu(QMenu &menu) {
    entreeMenu(menu, "mnuFileExportparts", QStringLiteral("Exporter en plusieurs &parties..."),
               this, &CommandeExportParties::mnuFileExportparts_Click);
}

void CommandeExportParties::mnuFileExportparts_Click() {
    const FichierCourant &courant = document_.fichier();
    exporterEnParties(dialogues_, {.texte = document_.codes(),
                                   .type = courant.typeFichier,
                                   .cheminDocument = courant.chemin,
                                   .nomVariable = courant.nomVariable,
                                   .nomDossier = courant.nomDossier,
                                   .dossierDialogue = fichiers_.dossierDialogue()});
}

} // namespace quillet
