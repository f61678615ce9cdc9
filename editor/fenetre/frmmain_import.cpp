// Text from other writing tools: the formatted paste, the import of Markdown
// and HTML files, and the check pane.

#include "calcfile/codec.h"
#include "editor/dialogues.h"
#include "editor/dialogues/ecran.h"
#include "editor/document/erreurfichier.h"
#include "editor/document/fichiers.h"
#include "editor/document/pressepapiers.h"
#include "editor/fenetre/conversionenfond.h"
#include "editor/fenetre/frmmain.h"
#include "editor/fenetre/panneauverification.h"
#include "editor/fenetre/zonetexte.h"
#include "editor/reglages.h"
#include "importation/correspondance.h"

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QStatusBar>
#include <QStyle>

namespace quillet {

namespace {

// The longest Markdown or HTML file imported.
constexpr std::size_t MaxOctetsImport = 64 << 20;

} // namespace

// Styles 1 to 3 fill indexes 0 to 2. The callers take this copy of the settings before the
// conversion starts, so the work off the window's thread reads no settings.
importation::Titres FrmMain::titresImport() const {
    importation::Titres titres;
    for (int n = 1; n <= 3; ++n)
        titres[static_cast<std::size_t>(n - 1)] = {reglages_.texteStyle(n),
                                                   reglages_.retraitStyle(n)};
    return titres;
}

// Shows the conversion's own summary when it has one, otherwise `sinon`; if both are empty, the
// status bar's current message is cleared.
void FrmMain::annoncerImport(const importation::Resultat &resultat, const QString &sinon) {
    const std::string resume = importation::resume(resultat);
    statusBar()->showMessage(resume.empty() ? sinon : QString::fromStdString(resume));
}

// Created at the first use, then kept. The paste and the file import share this one object, so
// enCours() tells either of them about a conversion that the other began.
ConversionEnFond &FrmMain::conversion() {
    if (!conversion_)
        conversion_ = new ConversionEnFond(*statusBar());
    return *conversion_;
}

// The text stays as it is while a conversion runs off the window's thread:
// its result goes where the caret was, or replaces the document.
bool FrmMain::collerFormate() {
    const QMimeData *donnees = QGuiApplication::clipboard()->mimeData();
    // False sends mnuEditPaste_Click on to the ordinary paste: for an empty clipboard, for codes
    // copied from this program, which need no conversion, and for contents without HTML.
    if (!donnees || donnees->hasFormat(QString::fromLatin1(TypeMimeQuillet)) || !donnees->hasHtml())
        return false;
    // True although nothing is pasted: false would let the ordinary paste change the text in the
    // middle of the conversion.
    if (conversion().enCours())
        return true;
    // The earlier state is kept and put back at the end, so that an area that was already
    // read-only stays so.
    const bool lectureSeule = txt_->isReadOnly();
    txt_->setReadOnly(true);
    // The HTML and the titles are captured by value, since the clipboard may change before the
    // work ends. The second function deals with the window: it restores the area, then inserts or
    // reports.
    conversion().lancer(
        QStringLiteral("Collage"),
        [html = donnees->html(), titres = titresImport()](const importation::Suivi &suivi) {
            return importation::depuisHtml(html, titres, suivi);
        },
        [this, lectureSeule](const importation::Resultat *resultat, const QString &raison) {
            txt_->setReadOnly(lectureSeule);
            // No result means cancelled or failed: an empty reason is a cancellation, any other is
            // shown as it is. The text is left alone.
            if (!resultat) {
                statusBar()->showMessage(raison.isEmpty() ? QStringLiteral("Collage annulé.")
                                                          : raison);
                return;
            }
            if (resultat->texte.empty()) {
                // Nothing the viewer shows: the plain text, as without HTML.
                txt_->paste();
                return;
            }
            // The start is read before the edit. With 5 characters selected at 100 and a result of
            // 20, those 5 are replaced and the caret ends at 120.
            const int debut = txt_->selStart();
            inserer({{debut, txt_->selLength(), resultat->texte}},
                    debut + static_cast<int>(resultat->texte.size()), 0);
            annoncerImport(*resultat, QString());
        });
    return true;
}

// Skips collerFormate, so HTML on the clipboard is not converted.
void FrmMain::mnuEditPastetext_Click() {
    txt_->paste();
}

void FrmMain::mnuFileImport_Click() {
    // Asked first, because a successful import replaces the whole document.
    if (!fichiers_->demanderEnregistrer())
        return;
    const auto choix = dialogues_.ouvrirFichier(
        {.dossier = fichiers_->dossierDialogue(),
         .filtres = {QStringLiteral("Markdown et HTML (*.md *.markdown *.html *.htm)")}});
    if (choix.chemin.isEmpty())
        return;
    fichiers_->dialogueFait();
    // The extension decides how the bytes are converted, so an unknown one is refused before the
    // file is read.
    const auto format = importation::formatParExtension(choix.chemin.toStdString());
    if (!format) {
        dialogues_.message(erreurFichier(calcfile::OperationFichier::Ouverture, choix.chemin));
        return;
    }
    // At most 64 × 1,048,576 = 67,108,864 bytes; without bytes, the reading gives the reason to
    // show.
    LectureImport lecture = lireImport(choix.chemin, MaxOctetsImport);
    if (!lecture.octets) {
        dialogues_.message(lecture.raison);
        return;
    }
    if (conversion().enCours())
        return;
    const bool lectureSeule = txt_->isReadOnly();
    txt_->setReadOnly(true);
    const QString nom = QFileInfo(choix.chemin).fileName();
    conversion().lancer(
        QStringLiteral("Importation"),
        [octets = std::move(*lecture.octets), format = *format,
         titres = titresImport()](const importation::Suivi &suivi) {
            return importation::depuisFichier(octets, format, titres, suivi);
        },
        [this, lectureSeule, nom](const importation::Resultat *resultat, const QString &raison) {
            txt_->setReadOnly(lectureSeule);
            if (!resultat) {
                statusBar()->showMessage(raison.isEmpty() ? QStringLiteral("Importation annulée.")
                                                          : raison);
                return;
            }
            // A new untitled document that holds the import, not saved yet.
            document_->ouvrir({resultat->texte, {}, true});
            annoncerImport(*resultat, QStringLiteral("Importé : ") + nom);
        });
}

void FrmMain::creerVerification() {
    verification_ = new PanneauVerification(this);
    addDockWidget(Qt::RightDockWidgetArea, verification_);
    verification_->hide();
    // A hidden pane skips the check, so edits cost nothing while it is closed; becoming visible
    // brings it up to date.
    auto actualiser = [this] {
        if (!verification_->isHidden())
            verification_->actualiser(document_->codes());
    };
    connect(document_.get(), &Document::change, verification_, actualiser);
    connect(verification_, &PanneauVerification::modeleChange, verification_, actualiser);
    connect(verification_, &QDockWidget::visibilityChanged, this, [this, actualiser](bool vu) {
        // Read from isHidden() rather than `vu`, which is also false when another dock's tab
        // covers the pane: the entry then stays checked.
        mnuToolsCheck_->setChecked(!verification_->isHidden());
        if (vu)
            actualiser();
    });
    connect(verification_, &PanneauVerification::allerA, this, [this](int position) {
        txt_->setSelStart(position);
        txt_->setSelLength(0);
        txt_->setFocus(Qt::OtherFocusReason);
    });
}

// The window widens by the pane's width, so that the text area keeps its
// columns, never past its screen, and narrows again when the command hides it.
void FrmMain::mnuToolsCheck_Click() {
    const bool montrer = verification_->isHidden();
    const int separateur = style()->pixelMetric(QStyle::PM_DockWidgetSeparatorExtent);
    // Measured before the pane changes: a hidden one has its size hint to go by, an open one its
    // real width, which the user may have dragged. With a separator of 6 and a hint of 300, a 900
    // wide window asks for 1206.
    const int largeur =
        separateur + (montrer ? verification_->sizeHint().width() : verification_->width());
    verification_->setVisible(montrer);
    mnuToolsCheck_->setChecked(montrer);
    if (montrer)
        verification_->actualiser(document_->codes());
    // A maximised, full-screen or minimised window keeps its size, and the pane then shares the
    // width there is.
    if (windowState() == Qt::WindowNoState)
        redimensionnerDansEcran(*this, {width() + (montrer ? largeur : -largeur), height()});
    if (montrer)
        verification_->liste().setFocus(Qt::OtherFocusReason);
}

} // namespace quillet
