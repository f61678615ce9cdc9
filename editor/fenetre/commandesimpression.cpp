/*
 * Turns the current text into printed pages, a preview, a PDF or an HTML page. Each command takes
 * its own copy of the text from the source's callbacks first, then asks its questions, and only
 * then renders, so leaving a dialog early produces nothing. The print, preview and PDF paths share
 * one set of choices, kept in the settings once accepted, and turn it into page options just
 * before drawing. Exported bytes are built whole in memory and reach the disk through a single
 * writing method that reports its own outcome.
 */
#include "editor/fenetre/commandesimpression.h"

#include "editor/dialogues.h"
#include "editor/document/chemins.h"
#include "editor/document/erreurfichier.h"
#include "editor/document/reglages.h"

#include "calcfile/disque.h"
#include "exportation/html.h"

#include <QAction>
#include <QFileInfo>
#include <QMenu>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>

namespace quillet {

// `fenetre` serves twice: as QObject parent it deletes this object, and it is the parent of the
// dialogs opened here. The two references are only borrowed, so both must outlive the object.
CommandesImpression::CommandesImpression(Dialogues &dialogues, Reglages &reglages,
                                         SourceImpression source, QWidget *fenetre)
    : QObject(fenetre), dialogues_(dialogues), reglages_(reglages), source_(std::move(source)),
      fenetre_(fenetre) {}

// Must run before `mnuFilePrint()` is called, since that accessor dereferences the pointer set
// here. The menu owns the actions; the object names let them be found by name.
void CommandesImpression::ajouterAuMenu(QMenu &menu) {
    auto entree = [this, &menu](const char *nom, const QString &texte,
                                void (CommandesImpression::*commande)()) {
        QAction *action = menu.addAction(texte);
        action->setObjectName(QString::fromLatin1(nom));
        connect(action, &QAction::triggered, this, commande);
        return action;
    };
    mnuFilePrint_ = entree("mnuFilePrint", QStringLiteral("Imprimer..."),
                           &CommandesImpression::mnuFilePrint_Click);
    mnuFilePrint_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    entree("mnuFilePreview", QStringLiteral("Aperçu avant impression..."),
           &CommandesImpression::mnuFilePreview_Click);
    entree("mnuFileExportpdf", QStringLiteral("Exporter en PDF..."),
           &CommandesImpression::mnuFileExportpdf_Click);
    entree("mnuFileExporthtml", QStringLiteral("Exporter en HTML..."),
           &CommandesImpression::mnuFileExporthtml_Click);
}

exportation::Options CommandesImpression::options(const ChoixImpression &choix) const {
    exportation::Options o;
    o.disposition = choix.disposition;
    o.modele = choix.modele;
    o.papier = choix.papier;
    o.titre = source_.variable();
    // Styles are numbered from 1 in the settings and from 0 in the array: style 3 goes to
    // `titres[2]`.
    for (int n = 1; n <= 3; ++n)
        o.titres[static_cast<std::size_t>(n - 1)] = {reglages_.texteStyle(n),
                                                     reglages_.retraitStyle(n)};
    return o;
}

// The stored choices come first, then the document's model replaces the stored one. The callback
// may be unset, or may return nothing; in both cases the stored model stands.
ChoixImpression CommandesImpression::choixPropose() const {
    ChoixImpression choix = lireChoixImpression(reglages_);
    if (source_.modele) {
        if (const auto modele = source_.modele())
            choix.modele = *modele;
    }
    return choix;
}

// The settings are written only when the box is accepted, so cancelling leaves the previous
// choices as they were.
std::optional<ChoixImpression> CommandesImpression::demanderChoix(const QString &titre) {
    FrmImpression boite(titre, choixPropose(), fenetre_);
    if (boite.exec() != QDialog::Accepted)
        return std::nullopt;
    const ChoixImpression choix = boite.panneau().choix();
    ecrireChoixImpression(reglages_, choix);
    return choix;
}

void CommandesImpression::preparer(QPrinter &imprimante, const ChoixImpression &choix) const {
    imprimante.setPageSize(QPageSize(choix.papier));
    imprimante.setPageMargins(QMarginsF(exportation::MargePage, exportation::MargePage,
                                        exportation::MargePage, exportation::MargePage),
                              QPageLayout::Millimeter);
    imprimante.setDocName(source_.variable());
    imprimante.setCreator(QStringLiteral("Quillet"));
}

void CommandesImpression::mnuFilePrint_Click() {
    const std::string texte = source_.texte();
    ChoixImpression choix = choixPropose();
    QPrinter imprimante(QPrinter::HighResolution);
    preparer(imprimante, choix);
    QPrintDialog dialogue(&imprimante, fenetre_);
    dialogue.setWindowTitle(QStringLiteral("Imprimer"));
    auto *panneau = new PanneauImpression(choix, false);
    dialogue.setOptionTabs({panneau});
    // Cancelling returns before the settings are touched; the tab's choices are read only after
    // acceptance.
    if (dialogue.exec() != QDialog::Accepted)
        return;
    choix = panneau->choix();
    ecrireChoixImpression(reglages_, choix);
    if (imprimante.outputFormat() == QPrinter::PdfFormat &&
        !imprimante.outputFileName().isEmpty()) {
        // "Imprimer dans un fichier": the same file as Exporter en PDF, its
        // outline included, through the safe writer; the dialog's paper.
        ChoixImpression fichier = choix;
        fichier.papier = imprimante.pageLayout().pageSize().id();
        // A custom size has no identifier to rebuild the paper from, so the paper chosen in the
        // tab is used instead. The choices already stored keep the tab's paper in either case.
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
    // Zero pages is how a failed start shows, so the success line below always counts at least
    // one: "1 page", "3 pages".
    if (rendu.pages == 0) {
        dialogues_.message(QStringLiteral("L'impression n'a pas pu commencer."));
        return;
    }
    emit annonce(QStringLiteral("Imprimé : %1 page%2")
                     .arg(rendu.pages)
                     .arg(rendu.pages > 1 ? QStringLiteral("s") : QString()));
}

void CommandesImpression::mnuFilePreview_Click() {
    const std::string texte = source_.texte();
    const auto choix = demanderChoix(QStringLiteral("Aperçu avant impression"));
    if (!choix)
        return;
    QPrinter imprimante(QPrinter::HighResolution);
    preparer(imprimante, *choix);
    QPrintPreviewDialog apercu(&imprimante, fenetre_);
    apercu.setObjectName(QStringLiteral("AperçuImpression"));
    apercu.setWindowTitle(QStringLiteral("Aperçu avant impression"));
    const exportation::Options o = options(*choix);
    // The preview can ask for its pages again and again, for instance after a change of paper. The
    // lambda holds `texte` and `o` by reference, which works because `exec()` blocks until the
    // preview closes, while both locals are still alive.
    connect(&apercu, &QPrintPreviewDialog::paintRequested, this,
            [&texte, &o](QPrinter *cible) { exportation::dessinerPages(*cible, texte, o); });
    apercu.exec();
}

QString CommandesImpression::demanderFichier(const QString &filtre, const QString &extension) {
    // The document's file name with the export's extension; the variable's
    // name for a text that has no file yet.
    const QString variable = source_.variable();
    // Only the last suffix goes: "notes.v2.txt" gives "notes.v2", proposed as "notes.v2.pdf".
    const QString document = QFileInfo(source_.fichier()).completeBaseName();
    const QString nom = !document.isEmpty()   ? document
                        : !variable.isEmpty() ? variable
                                              : QStringLiteral("texte");
    const auto choix = dialogues_.enregistrerFichier(
        {.dossier = source_.dossier(), .nom = nom + u'.' + extension, .filtres = {filtre}});
    if (choix.chemin.isEmpty())
        return {};
    const QString fichier = source_.fichier();
    // A text with no file yet has nothing to compare with. The refusal returns an empty path, the
    // same as a cancel, so callers test a single condition.
    if (!fichier.isEmpty() &&
        calcfile::memeFichier(octetsDuChemin(choix.chemin), octetsDuChemin(fichier))) {
        dialogues_.message(QStringLiteral("Ce fichier est celui du texte ouvert : une "
                                          "exportation ne le remplace pas.\n") +
                           choix.chemin);
        return {};
    }
    return choix.chemin;
}

// An empty reason means success. Failure has already been shown to the user when this returns
// false, so callers need not report it again.
bool CommandesImpression::ecrire(const QString &chemin, const QByteArray &octets) {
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
    const std::string texte = source_.texte();
    const auto choix = demanderChoix(QStringLiteral("Exporter en PDF"));
    if (!choix)
        return;
    // The layout choices are already stored by now, so cancelling here still keeps them for next
    // time.
    const QString chemin =
        demanderFichier(QStringLiteral("Document PDF (*.pdf)"), QStringLiteral("pdf"));
    if (chemin.isEmpty())
        return;
    const QByteArray octets = exportation::pdf(texte, options(*choix));
    // An empty result means the rendering failed; stopping here keeps an empty file from being
    // written.
    if (octets.isEmpty()) {
        dialogues_.message(QStringLiteral("Le document PDF n'a pas pu être fait."));
        return;
    }
    ecrire(chemin, octets);
}

void CommandesImpression::mnuFileExporthtml_Click() {
    const std::string texte = source_.texte();
    const QString chemin =
        demanderFichier(QStringLiteral("Page web (*.html)"), QStringLiteral("html"));
    if (chemin.isEmpty())
        return;
    // No options box here: the HTML uses only the title styles and the title, which don't depend
    // on the layout, model or paper, so the stored choices will do.
    const exportation::Options o = options(lireChoixImpression(reglages_));
    ecrire(chemin, exportation::html(exportation::structure(texte, o.titres), o.titre).toUtf8());
}

} // namespace quillet
