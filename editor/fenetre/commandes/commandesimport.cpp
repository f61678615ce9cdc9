/*
 * Turns clipboard HTML or a chosen Markdown or HTML file into the editor's text through a
 * background conversion, and announces the outcome. A formatted paste and an import follow the
 * same path: check that no conversion runs, make the text area read-only, launch the work with its
 * own copy of the input, then restore the text area and apply the result. They share one
 * converter, so only one of them converts at a time. A paste edits the current document at the
 * caret, while an import opens a new one, after the save-changes question.
 */
#include "editor/fenetre/commandes/commandesimport.h"

#include "calcfile/codec.h"
#include "editor/dialogues.h"
#include "editor/document/document.h"
#include "editor/document/erreurfichier.h"
#include "editor/document/fichiers.h"
#include "editor/document/pressepapiers.h"
#include "editor/document/reglages.h"
#include "editor/fenetre/commandes/commandesfichiers.h"
#include "editor/fenetre/commandes/conversionenfond.h"
#include "editor/fenetre/commandes/editionzone.h"
#include "editor/fenetre/commandes/entreemenu.h"
#include "editor/fenetre/zonetexte.h"

#include <QAction>
#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMimeData>
#include <QStatusBar>

namespace quillet {

namespace {

// The longest Markdown or HTML file imported.
constexpr std::size_t MaxOctetsImport = 64 << 20;

} // namespace

CommandesImport::CommandesImport(const ContexteCommandes &contexte, CommandesFichiers &fichiers)
    : Commandes(contexte), dialogues_(contexte.dialogues), reglages_(contexte.reglages),
      document_(contexte.document), txt_(contexte.txt), fichiers_(fichiers),
      barre_(contexte.barre) {
    importer_ = entreeMenu(this, "mnuFileImport", QStringLiteral("&Importer..."),
                           &CommandesImport::mnuFileImport_Click);
    collerTexteBrut_ =
        entreeMenu(this, "mnuEditPastetext", QStringLiteral("Coller le texte &brut"),
                   &CommandesImport::mnuEditPastetext_Click, Qt::CTRL | Qt::SHIFT | Qt::Key_V);
}

// `sinon` is announced only when the result's summary is empty; otherwise the summary takes its
// place.
void CommandesImport::annoncerImport(const importation::Resultat &resultat, const QString &sinon) {
    const std::string resume = importation::resume(resultat);
    emit annonce(resume.empty() ? sinon : QString::fromStdString(resume));
}

// Created on first use, then kept: paste and import both test `enCours()` on this one object,
// which is what makes each wait for the other.
ConversionEnFond &CommandesImport::conversion() {
    if (!conversion_)
        conversion_ = new ConversionEnFond(barre_);
    return *conversion_;
}

// The text stays as it is while a conversion runs off the window's thread:
// its result goes where the caret was, or replaces the document.
bool CommandesImport::collerFormate() {
    const QMimeData *donnees = QGuiApplication::clipboard()->mimeData();
    if (!donnees || donnees->hasFormat(QString::fromLatin1(TypeMimeQuillet)) || !donnees->hasHtml())
        return false;
    // True although nothing is pasted: the clipboard does hold HTML, and the running conversion
    // keeps its hold on the text.
    if (conversion().enCours())
        return true;
    // Read after the `enCours()` test: during a conversion this would be the temporary read-only
    // state, and restoring it would leave the text locked.
    const bool lectureSeule = txt_.isReadOnly();
    txt_.setReadOnly(true);
    conversion().lancer(
        QStringLiteral("Collage"),
        [html = donnees->html(), titres = reglages_.titres()](const importation::Suivi &suivi) {
            return importation::depuisHtml(html, titres, suivi);
        },
        [this, lectureSeule](const importation::Resultat *resultat, const QString &raison) {
            // Restored before any outcome is handled, so a cancelled or failed conversion unlocks
            // the text too.
            txt_.setReadOnly(lectureSeule);
            // No result means failed, with a reason, or cancelled, with an empty one.
            if (!resultat) {
                emit annonce(raison.isEmpty() ? QStringLiteral("Collage annulé.") : raison);
                return;
            }
            if (resultat->texte.empty()) {
                // Nothing the viewer shows: the plain text, as without HTML.
                txt_.paste();
                return;
            }
            // The result replaces the selection and the caret lands after it: with 4 characters
            // selected at 10 and a result of 25 codes, the caret goes to 35 with nothing selected.
            const int debut = txt_.selStart();
            modifierEtSelectionner(document_, txt_, {{debut, txt_.selLength(), resultat->texte}},
                                   debut + static_cast<int>(resultat->texte.size()), 0);
            annoncerImport(*resultat, QString());
        });
    return true;
}

void CommandesImport::mnuEditPastetext_Click() {
    txt_.paste();
}

void CommandesImport::mnuFileImport_Click() {
    if (!fichiers_.demanderEnregistrer())
        return;
    const auto choix = dialogues_.ouvrirFichier(
        {.dossier = fichiers_.dossierDialogue(),
         .filtres = {QStringLiteral("Markdown et HTML (*.md *.markdown *.html *.htm)")}});
    if (choix.chemin.isEmpty())
        return;
    // Counts as the first dialog even if the file is then refused.
    fichiers_.dialogueFait();
    // The extension alone decides the format; the content is not examined.
    const auto format = importation::formatParExtension(choix.chemin.toStdString());
    if (!format) {
        dialogues_.message(erreurFichier(calcfile::OperationFichier::Ouverture, choix.chemin));
        return;
    }
    LectureImport lecture = lireImport(choix.chemin, MaxOctetsImport);
    if (!lecture.octets) {
        dialogues_.message(lecture.raison);
        return;
    }
    if (conversion().enCours())
        return;
    const bool lectureSeule = txt_.isReadOnly();
    txt_.setReadOnly(true);
    const QString nom = QFileInfo(choix.chemin).fileName();
    // The bytes are moved into the task, so `lecture.octets` is not to be used after this call.
    conversion().lancer(
        QStringLiteral("Importation"),
        [octets = std::move(*lecture.octets), format = *format,
         titres = reglages_.titres()](const importation::Suivi &suivi) {
            return importation::depuisFichier(octets, format, titres, suivi);
        },
        [this, lectureSeule, nom](const importation::Resultat *resultat, const QString &raison) {
            txt_.setReadOnly(lectureSeule);
            if (!resultat) {
                emit annonce(raison.isEmpty() ? QStringLiteral("Importation annulée.") : raison);
                return;
            }
            // A new untitled document that holds the import, not saved yet.
            document_.ouvrir({resultat->texte, {}, true});
            annoncerImport(*resultat, QStringLiteral("Importé : ") + nom);
        });
}

} // namespace quillet
