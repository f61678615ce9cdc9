/*
 * Puts the document's current text on paper, in a preview, in a PDF or in an HTML page. A command
 * first takes the text as it stands, then settles the layout: print, preview and PDF let the user
 * change the proposed choices and store them once accepted, while HTML only reads the stored ones.
 * The choices become exportation options, and exportation draws the pages or builds the file's
 * bytes in memory. Exported bytes all go through one writing step, which reports a failure in a
 * message and a success as an announcement.
 */
#include "editor/fenetre/commandes/commandesimpression.h"

#include "editor/dialogues.h"
#include "editor/document/chemins.h"
#include "editor/document/document.h"
#include "editor/document/erreurfichier.h"
#include "editor/document/reglages.h"
#include "editor/fenetre/commandes/commandesfichiers.h"
#include "editor/fenetre/commandes/entreemenu.h"

#include "calcfile/disque.h"
#include "exportation/html.h"

#include <QAction>
#include <QFileInfo>
#include <QMainWindow>
#include <QMenu>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>

namespace quillet {

CommandesImpression::CommandesImpression(const ContexteCommandes &contexte,
                                         CommandesFichiers &fichiers)
    : Commandes(contexte), dialogues_(contexte.dialogues), reglages_(contexte.reglages),
      document_(contexte.document), fichiers_(fichiers), fenetre_(&contexte.fenetre) {}

// The print action alone is kept in a member. It is null until this has run, so mnuFilePrint(),
// which dereferences it, must not be called earlier.
void CommandesImpression::ajouterAuMenu(QMenu &menu) {
    using C = CommandesImpression;
    mnuFilePrint_ = entreeMenu(menu, "mnuFilePrint", QStringLiteral("Impri&mer..."), this,
                               &C::mnuFilePrint_Click, Qt::CTRL | Qt::Key_P);
    entreeMenu(menu, "mnuFilePreview", QStringLiteral("Aperç&u avant impression..."), this,
               &C::mnuFilePreview_Click);
    entreeMenu(menu, "mnuFileExportpdf", QStringLiteral("Exporter en P&DF..."), this,
               &C::mnuFileExportpdf_Click);
    entreeMenu(menu, "mnuFileExporthtml", QStringLiteral("Exporter en &HTML..."), this,
               &C::mnuFileExporthtml_Click);
}

// Names and title styles are read from the document and the settings at the call, so options
// belong to one command and are not kept for the next. The title is the variable's name, not the
// name of the file on disk.
exportation::Options CommandesImpression::options(const ChoixImpression &choix) const {
    exportation::Options o;
    o.disposition = choix.disposition;
    o.modele = choix.modele;
    o.papier = choix.papier;
    o.titre = document_.fichier().nomVariable;
    o.titres = reglages_.titres();
    return o;
}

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
    // No value means that the file type decides nothing, and the caller keeps the model it already
    // had.
    default:
        return std::nullopt;
    }
}

} // namespace

ChoixImpression CommandesImpression::choixPropose() const {
    ChoixImpression choix = lireChoixImpression(reglages_);
    // A text with no file (a new one) keeps the last choice.
    if (!document_.fichier().chemin.isEmpty()) {
        // The file's type wins over the stored model: with TI-89 screens stored and a TI-92 Plus
        // file open, the TI-92 screens are proposed. The disposition and the paper stay as stored.
        if (const auto modele = modeleDuType(document_.fichier().typeFichier))
            choix.modele = *modele;
    }
    return choix;
}

std::optional<ChoixImpression> CommandesImpression::demanderChoix(const QString &titre) {
    FrmImpression boite(titre, choixPropose(), fenetre_);
    if (boite.exec() != QDialog::Accepted)
        return std::nullopt;
    // Cancelling has returned by now, so the stored choices change only when the box is accepted.
    const ChoixImpression choix = boite.panneau().choix();
    ecrireChoixImpression(reglages_, choix);
    return choix;
}

// Sets the paper, margins and names that printing and the preview have in common. Printing calls
// it before its dialog opens, so the dialog starts from these values and the user can still change
// them.
void CommandesImpression::preparer(QPrinter &imprimante, const ChoixImpression &choix) const {
    imprimante.setPageSize(QPageSize(choix.papier));
    imprimante.setPageMargins(QMarginsF(exportation::MargePage, exportation::MargePage,
                                        exportation::MargePage, exportation::MargePage),
                              QPageLayout::Millimeter);
    imprimante.setDocName(document_.fichier().nomVariable);
    imprimante.setCreator(QStringLiteral("Quillet"));
}

void CommandesImpression::mnuFilePrint_Click() {
    // Taken before the dialog opens: what is printed is the text at the moment of the command.
    const std::string texte = document_.codes();
    ChoixImpression choix = choixPropose();
    QPrinter imprimante(QPrinter::HighResolution);
    preparer(imprimante, choix);
    QPrintDialog dialogue(&imprimante, fenetre_);
    dialogue.setWindowTitle(QStringLiteral("Imprimer"));
    // The pointer is kept because the tab's choices are read back after exec(), while the dialog
    // still exists.
    auto *panneau = new PanneauImpression(choix, false);
    dialogue.setOptionTabs({panneau});
    if (dialogue.exec() != QDialog::Accepted)
        return;
    choix = panneau->choix();
    ecrireChoixImpression(reglages_, choix);
    if (imprimante.outputFormat() == QPrinter::PdfFormat &&
        !imprimante.outputFileName().isEmpty()) {
        // "Imprimer dans un fichier": the same file as Exporter en PDF, its
        // outline included, through the safe writer; the dialog's paper.
        ChoixImpression fichier = choix;
        // Only this copy takes the paper picked in the system dialog. The choices stored just
        // above keep the paper of the tab.
        fichier.papier = imprimante.pageLayout().pageSize().id();
        // Custom is an identifier without dimensions, so it can't describe a page by itself; the
        // tab's paper is used instead.
        if (fichier.papier == QPageSize::Custom)
            fichier.papier = choix.papier;
        const QByteArray octets = exportation::pdf(texte, options(fichier));
        if (octets.isEmpty())
            dialogues_.message(QStringLiteral("Le document PDF n'a pas pu être fait."));
        else
            ecrire(imprimante.outputFileName(), octets);
        return;
    }
    const exportation::Rendu rendu = exportation::dessinerPages(imprimante, texte, options(choix));
    // Zero pages is how a failed start shows itself, and nothing is announced then.
    if (rendu.pages == 0) {
        dialogues_.message(QStringLiteral("L'impression n'a pas pu commencer."));
        return;
    }
    // The second argument is the plural ending: 1 gives "1 page", 3 gives "3 pages".
    emit annonce(QStringLiteral("Imprimé : %1 page%2")
                     .arg(rendu.pages)
                     .arg(rendu.pages > 1 ? QStringLiteral("s") : QString()));
}

void CommandesImpression::mnuFilePreview_Click() {
    const std::string texte = document_.codes();
    const auto choix = demanderChoix(QStringLiteral("Aperçu avant impression"));
    if (!choix)
        return;
    QPrinter imprimante(QPrinter::HighResolution);
    preparer(imprimante, *choix);
    QPrintPreviewDialog apercu(&imprimante, fenetre_);
    apercu.setObjectName(QStringLiteral("AperçuImpression"));
    apercu.setWindowTitle(QStringLiteral("Aperçu avant impression"));
    const exportation::Options o = options(*choix);
    // The text and the options are captured by reference. This holds because exec() blocks, so
    // they are still alive whenever the preview asks for its pages, which can happen several
    // times. A preview shown without blocking would need copies.
    connect(&apercu, &QPrintPreviewDialog::paintRequested, this,
            [&texte, &o](QPrinter *cible) { exportation::dessinerPages(*cible, texte, o); });
    apercu.exec();
}

QString CommandesImpression::demanderFichier(const QString &titre, const QString &filtre,
                                             const QString &extension) {
    // The document's file name with the export's extension; the variable's
    // name for a text that has no file yet.
    const QString variable = document_.fichier().nomVariable;
    // Only the last extension is dropped: "notes.v2.txt" gives "notes.v2", proposed as
    // "notes.v2.pdf" for a PDF.
    const QString document = QFileInfo(document_.fichier().chemin).completeBaseName();
    const QString nom = !document.isEmpty()   ? document
                        : !variable.isEmpty() ? variable
                                              : QStringLiteral("texte");
    const auto choix = dialogues_.enregistrerFichier({.dossier = fichiers_.dossierDialogue(),
                                                      .nom = nom + u'.' + extension,
                                                      .filtres = {filtre},
                                                      .titre = titre});
    if (choix.chemin.isEmpty())
        return {};
    const QString fichier = document_.fichier().chemin;
    // A text with no file has nothing to protect, so the comparison is skipped for it.
    if (!fichier.isEmpty() &&
        calcfile::memeFichier(octetsDuChemin(choix.chemin), octetsDuChemin(fichier))) {
        dialogues_.message(QStringLiteral("Ce fichier est celui du texte ouvert : une "
                                          "exportation ne le remplace pas.\n") +
                           choix.chemin);
        // A refusal returns the same empty path as a cancelled dialog. Callers need one test only,
        // and add no message since the reason has been shown.
        return {};
    }
    return choix.chemin;
}

bool CommandesImpression::ecrire(const QString &chemin, const QByteArray &octets) {
    // An empty reason means success. The length is passed explicitly because a PDF can contain
    // zero bytes, which would cut short a view built from the pointer alone.
    const std::string raison = calcfile::ecrireFichier(
        octetsDuChemin(chemin),
        std::string_view(octets.constData(), static_cast<std::size_t>(octets.size())));
    if (!raison.empty()) {
        dialogues_.message(erreurFichier(calcfile::OperationFichier::Ecriture, chemin, raison));
        return false;
    }
    emit annonce(QStringLiteral("Exporté : ") + QFileInfo(chemin).fileName());
    return true;
}

void CommandesImpression::mnuFileExportpdf_Click() {
    const std::string texte = document_.codes();
    // The layout is asked before the file, and is stored on acceptance: cancelling the save dialog
    // afterwards still keeps the new choices.
    const auto choix = demanderChoix(QStringLiteral("Exporter en PDF"));
    if (!choix)
        return;
    const QString chemin =
        demanderFichier(QStringLiteral("Exporter en PDF"), QStringLiteral("Document PDF (*.pdf)"),
                        QStringLiteral("pdf"));
    if (chemin.isEmpty())
        return;
    // The whole PDF is built before the destination is touched, so a failure here leaves an
    // existing file as it was.
    const QByteArray octets = exportation::pdf(texte, options(*choix));
    if (octets.isEmpty()) {
        dialogues_.message(QStringLiteral("Le document PDF n'a pas pu être fait."));
        return;
    }
    ecrire(chemin, octets);
}

void CommandesImpression::mnuFileExporthtml_Click() {
    const std::string texte = document_.codes();
    const QString chemin =
        demanderFichier(QStringLiteral("Exporter en HTML"), QStringLiteral("Page web (*.html)"),
                        QStringLiteral("html"));
    if (chemin.isEmpty())
        return;
    // Only the title and the title styles are used below, so there is no options box and the
    // file's model is not consulted.
    const exportation::Options o = options(lireChoixImpression(reglages_));
    ecrire(chemin,
           exportation::html(exportation::structure(texte, o.titres), o.titre, texte).toUtf8());
}

} // namespace quillet
