// Text from other writing tools: the formatted paste, the import of Markdown
// and HTML files, the check pane, and the export of a long text in parts.

#include "calcfile/codec.h"
#include "calcfile/decoupage.h"
#include "calcfile/disque.h"
#include "calcfile/groupe.h"
#include "charset/display.h"
#include "editor/dialogues.h"
#include "editor/dialogues/ecran.h"
#include "editor/document/fichiers.h"
#include "editor/document/pressepapiers.h"
#include "editor/fenetre/frmmain.h"
#include "editor/fenetre/panneauverification.h"
#include "editor/fenetre/zonetexte.h"
#include "editor/reglages.h"
#include "importation/correspondance.h"

#include <QAction>
#include <QClipboard>
#include <QDir>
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
        dialogues_.message(messageTropVolumineux(choix.chemin, std::uint64_t(fichier.size()),
                                                 std::uint64_t(MaxOctetsImport)));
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
// columns, never past its screen, and narrows again when the command hides it.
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
        redimensionnerDansEcran(*this, {width() + (montrer ? largeur : -largeur), height()});
    if (montrer)
        verification_->liste().setFocus(Qt::OtherFocusReason);
}

void FrmMain::mnuFileExportparts_Click() {
    const QStringList filtres = {QStringLiteral("Fichier texte TI-89 (*.89t)"),
                                 QStringLiteral("Fichier texte TI-92 Plus (*.9xt)"),
                                 QStringLiteral("Fichier texte TI-92 (*.92t)")};
    const auto choix = dialogues_.enregistrerFichier({.dossier = dossierDialogue(),
                                                      .nom = txtFile_->text(),
                                                      .filtres = filtres,
                                                      .confirmerRemplacement = false});
    if (choix.chemin.isEmpty())
        return;
    const calcfile::TypeFichier types[] = {
        calcfile::TypeFichier::TI89, calcfile::TypeFichier::TI92Plus, calcfile::TypeFichier::TI92};
    calcfile::TypeFichier type = calcfile::typeParExtension(choix.chemin.toStdString());
    if (type != calcfile::TypeFichier::TI89 && type != calcfile::TypeFichier::TI92Plus &&
        type != calcfile::TypeFichier::TI92)
        type = types[std::clamp(choix.filtre, 0, 2)];
    const QFileInfo cible(choix.chemin);
    const QString radical = cible.completeBaseName();
    const std::optional<std::string> codes = charset::depuisUtf8(radical.toStdString());
    const calcfile::Decoupage d =
        calcfile::decouper(document_->codes(), codes.value_or(std::string()));
    if (!d.ok()) {
        dialogues_.message(QString::fromStdString(d.erreur));
        return;
    }
    const QString extension = type == calcfile::TypeFichier::TI89       ? QStringLiteral("89t")
                              : type == calcfile::TypeFichier::TI92Plus ? QStringLiteral("9xt")
                                                                        : QStringLiteral("92t");
    const QString groupe = radical + u'.' + QString::fromLatin1(calcfile::extensionGroupe(type));
    const Dialogues::Reponse reponse = dialogues_.questionOuiNonAnnuler(
        QStringLiteral("%1 parties. Les écrire aussi ensemble dans le fichier de groupe %2 ?")
            .arg(d.parties.size())
            .arg(groupe));
    if (reponse == Dialogues::Reponse::Annuler)
        return;
    const std::string dossier = txtPath_->text().isEmpty()
                                    ? std::string(calcfile::DossierParDefaut)
                                    : charset::depuisUtf8(txtPath_->text().toStdString())
                                          .value_or(std::string(calcfile::DossierParDefaut));
    std::vector<calcfile::VariableTexte> textes;
    QStringList ecrits;
    for (const calcfile::Partie &partie : d.parties) {
        textes.push_back({dossier, partie.variable, partie.texte});
        const QString nom =
            QString::fromStdString(charset::versUtf8(partie.variable)) + u'.' + extension;
        const calcfile::Ecriture e = calcfile::ecrireTI(type, textes.back());
        const std::string raison =
            e.ok() ? calcfile::ecrireFichier(cible.dir().filePath(nom).toStdString(), e.octets)
                   : e.erreur;
        if (!raison.empty()) {
            dialogues_.message(QStringLiteral("Erreur lors de l'écriture du fichier : ") +
                               cible.dir().filePath(nom) + QStringLiteral(" (") +
                               QString::fromStdString(raison) + u')');
            return;
        }
        ecrits << nom;
    }
    if (reponse == Dialogues::Reponse::Oui) {
        const calcfile::Ecriture e = calcfile::ecrireGroupe(type, textes);
        const std::string raison =
            e.ok() ? calcfile::ecrireFichier(cible.dir().filePath(groupe).toStdString(), e.octets)
                   : e.erreur;
        if (!raison.empty()) {
            dialogues_.message(QStringLiteral("Erreur lors de l'écriture du fichier : ") +
                               cible.dir().filePath(groupe) + QStringLiteral(" (") +
                               QString::fromStdString(raison) + u')');
            return;
        }
        ecrits << groupe;
    }
    dialogues_.message(QStringLiteral("Fichiers écrits : ") + ecrits.join(QStringLiteral(", ")),
                       Dialogues::Icone::Information);
}

} // namespace quillet
