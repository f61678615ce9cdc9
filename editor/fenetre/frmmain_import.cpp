// Text from other writing tools: the formatted paste, the import of Markdown
// and HTML files, and the check pane.

#include "calcfile/codec.h"
#include "editor/dialogues.h"
#include "editor/document/pressepapiers.h"
#include "editor/fenetre/frmmain.h"
#include "editor/fenetre/panneauverification.h"
#include "editor/fenetre/zonetexte.h"
#include "editor/reglages.h"
#include "importation/correspondance.h"

#include <QAction>
#include <QClipboard>
#include <QFile>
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
constexpr qint64 MaxOctetsImport = 64 << 20;

} // namespace

importation::Titres FrmMain::titresImport() const {
    importation::Titres titres;
    for (int n = 1; n <= 3; ++n)
        titres[static_cast<std::size_t>(n - 1)] = {reglages_.texteStyle(n),
                                                   reglages_.retraitStyle(n)};
    return titres;
}

void FrmMain::annoncerImport(const importation::Resultat &resultat, const QString &sinon) {
    const std::string resume = importation::resume(resultat);
    statusBar()->showMessage(resume.empty() ? sinon : QString::fromStdString(resume));
}

bool FrmMain::collerFormate() {
    const QMimeData *donnees = QGuiApplication::clipboard()->mimeData();
    if (!donnees || donnees->hasFormat(QString::fromLatin1(TypeMimeQuillet)) || !donnees->hasHtml())
        return false;
    const importation::Resultat resultat = importation::depuisHtml(donnees->html(), titresImport());
    if (resultat.texte.empty())
        return false;
    const int debut = txt_->selStart();
    inserer({{debut, txt_->selLength(), resultat.texte}},
            debut + static_cast<int>(resultat.texte.size()), 0);
    annoncerImport(resultat, QString());
    return true;
}

void FrmMain::mnuEditPastetext_Click() {
    txt_->paste();
}

void FrmMain::mnuFileImport_Click() {
    if (!demanderEnregistrer())
        return;
    const auto choix = dialogues_.ouvrirFichier(
        {.dossier = dossierDialogue(),
         .filtres = {QStringLiteral("Markdown et HTML (*.md *.markdown *.html *.htm)")}});
    if (choix.chemin.isEmpty())
        return;
    premierDialogue_ = false;
    const auto format = importation::formatParExtension(choix.chemin.toStdString());
    QFile fichier(choix.chemin);
    if (!format || !fichier.open(QIODevice::ReadOnly)) {
        dialogues_.message(QStringLiteral("Erreur lors de l'ouverture du fichier : ") +
                           choix.chemin);
        return;
    }
    if (fichier.size() > MaxOctetsImport) {
        dialogues_.message(QString::fromUtf8(calcfile::TropVolumineux));
        return;
    }
    const QByteArray octets = fichier.readAll();
    const importation::Resultat resultat = importation::depuisFichier(
        std::string_view(octets.constData(), static_cast<std::size_t>(octets.size())), *format,
        titresImport());
    // A new untitled document that holds the import, not saved yet.
    courant() = FichierCourant{};
    document_->charger(resultat.texte);
    txtPath_->setText(courant().nomDossier);
    txtFile_->setText(courant().nomVariable);
    document_->marquerModifie();
    afficherTitre();
    annoncerImport(resultat, QStringLiteral("Importé : ") + QFileInfo(choix.chemin).fileName());
}

void FrmMain::creerVerification() {
    verification_ = new PanneauVerification(this);
    addDockWidget(Qt::RightDockWidgetArea, verification_);
    verification_->hide();
    auto actualiser = [this] {
        if (!verification_->isHidden())
            verification_->actualiser(document_->codes());
    };
    connect(document_.get(), &Document::change, verification_, actualiser);
    connect(verification_, &PanneauVerification::modeleChange, verification_, actualiser);
    connect(verification_, &QDockWidget::visibilityChanged, this, [this, actualiser](bool vu) {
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
// columns, and narrows again when the command hides it.
void FrmMain::mnuToolsCheck_Click() {
    const bool montrer = verification_->isHidden();
    const int separateur = style()->pixelMetric(QStyle::PM_DockWidgetSeparatorExtent);
    const int largeur =
        separateur + (montrer ? verification_->sizeHint().width() : verification_->width());
    verification_->setVisible(montrer);
    mnuToolsCheck_->setChecked(montrer);
    if (montrer)
        verification_->actualiser(document_->codes());
    if (windowState() == Qt::WindowNoState)
        resize(width() + (montrer ? largeur : -largeur), height());
    if (montrer)
        verification_->liste().setFocus(Qt::OtherFocusReason);
}

} // namespace quillet
