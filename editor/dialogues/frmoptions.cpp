/*
 * Edits the default folder, the four title styles and the three tag colours on working copies, and
 * writes them to the settings only on OK. The constructor creates the three pages first and then
 * fills them, since chargerStyle and afficherCouleur write into widgets the pages made. A style
 * number n means the same thing everywhere: row n of the list, page n of the stack, txtPerso_[n]
 * and style n of the settings. Renaming is a mode, held in renommage_, that locks the list, the
 * boxes and the dialog's own buttons until the name is confirmed or dropped.
 */
#include "editor/dialogues/frmoptions.h"

#include "bureau/twips.h"
#include "editor/dialogues.h"
#include "editor/dialogues/ecran.h"
#include "editor/document/couleur.h"
#include "editor/document/reglages.h"

#include "markup/tags.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QVBoxLayout>

namespace quillet {

using bureau::px;

namespace {

// The longest style name that the rename box takes.
constexpr int LongueurNomStyle = 12;

// In the order of the colour numbers used by the settings and couleurs_.
const char *const LibellesCouleurs[3] = {"Balise de style", "Balise de ligne", "Signet"};

// A string_view need not end with a zero, so its length is passed along.
QString depuisUtf8(std::string_view texte) {
    return QString::fromUtf8(texte.data(), static_cast<qsizetype>(texte.size()));
}

// With autoDefault off, Enter does not press these buttons; the constructor makes cmdOK_ the
// default one explicitly.
QPushButton *bouton(const QString &texte, const char *nom, QWidget *parent) {
    auto *b = new QPushButton(texte, parent);
    b->setObjectName(QString::fromLatin1(nom));
    b->setAutoDefault(false);
    return b;
}

} // namespace

FrmOptions::FrmOptions(Reglages &reglages, Dialogues &dialogues, const FabriqueBoiteCodes &boites,
                       QWidget *parent)
    : QDialog(parent), reglages_(reglages), dialogues_(dialogues) {
    setWindowTitle(QStringLiteral("Quillet - Options"));
    setObjectName(QStringLiteral("frmOptions"));

    tbsOptions_ = new QTabWidget(this);
    tbsOptions_->setObjectName(QStringLiteral("tbsOptions"));
    tbsOptions_->addTab(creerPageDossier(), QStringLiteral("Dossier par défaut"));
    tbsOptions_->addTab(creerPageStyles(boites), QStringLiteral("Styles"));
    tbsOptions_->addTab(creerPageCouleurs(), QStringLiteral("Couleurs"));
    tbsOptions_->setCurrentIndex(0);

    cmdOK_ = bouton(QStringLiteral("OK"), "cmdOK", this);
    cmdOK_->setDefault(true);
    cmdCancel_ = bouton(QStringLiteral("Annuler"), "cmdCancel", this);
    connect(cmdOK_, &QPushButton::clicked, this, &FrmOptions::cmdOk_Click);
    connect(cmdCancel_, &QPushButton::clicked, this, &QDialog::reject);
    auto *boutons = new QHBoxLayout;
    boutons->addStretch();
    boutons->addWidget(cmdOK_);
    boutons->addWidget(cmdCancel_);

    auto *colonne = new QVBoxLayout(this);
    colonne->addWidget(tbsOptions_);
    colonne->addLayout(boutons);

    // The default folder; one that no longer exists shows the home folder.
    const QString stocke = reglages_.dossierParDefaut();
    // An empty path makes QDir stand for the current directory, which exists, hence the separate
    // test for an empty string.
    dossier_ =
        QDir(stocke).exists() && !stocke.isEmpty() ? QDir::cleanPath(stocke) : QDir::homePath();
    txtDossier_->setText(dossier_);

    // The numbers must go up from 0, as chargerStyle appends each row that is not there yet.
    for (int n = 0; n < 4; ++n) {
        chargerStyle(n, reglages_.nomStyle(n), reglages_.texteStyle(n), reglages_.retraitStyle(n));
    }
    // No style is chosen at the start, so Renommer stays off until a row is selected, although the
    // stack already shows the first style's box.
    pilePerso_->setCurrentIndex(0);
    lstStyles_->clearSelection();
    cmdRename_->setEnabled(false);

    for (int n = 0; n < 3; ++n) {
        afficherCouleur(n, versQColor(reglages_.couleur(n)));
    }

    // Takes the largest, in each direction, of the present size, 6255 by 5370 twips and what the
    // layout needs at least.
    resize(size().expandedTo(QSize(px(6255), px(5370))).expandedTo(minimumSizeHint()));
    centrerSurEcran(*this);
}

// ---------------------------------------------------------------------------
// Pages

QWidget *FrmOptions::creerPageDossier() {
    // Created without a parent: addTab gives the page to the tab widget.
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("picOptions0"));
    auto *explication = new QLabel(
        QStringLiteral("Dossier où s'ouvrent les fenêtres « Ouvrir » et « Enregistrer sous » "
                       "au lancement de Quillet :"),
        page);
    explication->setWordWrap(true);
    txtDossier_ = new QLineEdit(page);
    txtDossier_->setObjectName(QStringLiteral("txtDossier"));
    // Read-only so that the path shown cannot differ from dossier_, which is what OK stores.
    txtDossier_->setReadOnly(true);
    auto *cmdDossier = bouton(QStringLiteral("&Choisir un dossier..."), "cmdDossier", page);
    connect(cmdDossier, &QPushButton::clicked, this, &FrmOptions::cmdDossier_Click);

    auto *colonne = new QVBoxLayout(page);
    colonne->addWidget(explication);
    colonne->addWidget(txtDossier_);
    auto *ligne = new QHBoxLayout;
    ligne->addStretch();
    ligne->addWidget(cmdDossier);
    colonne->addLayout(ligne);
    colonne->addStretch();
    return page;
}

QWidget *FrmOptions::creerPageStyles(const FabriqueBoiteCodes &boites) {
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("picOptions1"));
    auto *lblStyles = new QLabel(
        QStringLiteral("Vous pouvez ici personnaliser les quatre boutons de titre. Notez que vous "
                       "pouvez aussi spécifier la position où le curseur se placera après "
                       "l'insertion. En plaçant \"&\" devant une lettre du nom du style, vous "
                       "pourrez utiliser le raccourci : ALT+(cette lettre)."),
        page);
    lblStyles->setObjectName(QStringLiteral("lblStyles"));
    lblStyles->setTextFormat(Qt::PlainText);
    lblStyles->setWordWrap(true);

    lstStyles_ = new QListWidget(page);
    lstStyles_->setObjectName(QStringLiteral("lstStyles"));
    lstStyles_->setSelectionMode(QAbstractItemView::SingleSelection);
    lstStyles_->setMaximumWidth(px(1800));
    connect(lstStyles_, &QListWidget::itemSelectionChanged, this, &FrmOptions::lstStyles_Click);

    pilePerso_ = new QStackedWidget(page);
    // The text zone becomes page n of the stack, while txtPerso_ owns the BoiteCodes object around
    // it. Adding the pages in order is what makes a row number valid as a page number.
    for (int n = 0; n < 4; ++n) {
        std::unique_ptr<BoiteCodes> boite = boites(pilePerso_);
        QPlainTextEdit &zone = boite->zone();
        zone.setObjectName(QStringLiteral("txtPerso%1").arg(n));
        zone.setLineWrapMode(QPlainTextEdit::NoWrap);
        // Tab leaves the box instead of being typed into the style's text.
        zone.setTabChangesFocus(true);
        pilePerso_->addWidget(&zone);
        txtPerso_[static_cast<std::size_t>(n)] = std::move(boite);
    }

    cmdRename_ = bouton(QStringLiteral("Renommer"), "cmdRename", page);
    txtRenommer_ = new QLineEdit(page);
    txtRenommer_->setObjectName(QStringLiteral("txtRenommer"));
    // The limit also applies to setText: a stored name of 15 characters appears in the rename box
    // cut to its first 12.
    txtRenommer_->setMaxLength(LongueurNomStyle);
    txtRenommer_->hide();
    cmdInitStyles_ = bouton(QStringLiteral("Styles par défaut"), "cmdInitStyles", page);
    cmdOkRename_ = bouton(QStringLiteral("OK"), "cmdOkRename", page);
    cmdOkRename_->hide();
    cmdCancelRename_ = bouton(QStringLiteral("Annuler"), "cmdCancelRename", page);
    cmdCancelRename_->hide();
    connect(cmdRename_, &QPushButton::clicked, this, &FrmOptions::cmdRename_Click);
    connect(cmdOkRename_, &QPushButton::clicked, this, &FrmOptions::cmdOkRename_Click);
    connect(cmdCancelRename_, &QPushButton::clicked, this, &FrmOptions::cmdCancelRename_Click);
    connect(cmdInitStyles_, &QPushButton::clicked, this, &FrmOptions::cmdInitStyles_Click);

    auto *grille = new QGridLayout(page);
    grille->addWidget(lblStyles, 0, 0, 1, 2);
    grille->addWidget(lstStyles_, 1, 0);
    grille->addWidget(pilePerso_, 1, 1);
    // The rename button and the name box share this cell. A hidden widget takes no room in a
    // layout, so the one takes the other's place.
    auto *gauche = new QHBoxLayout;
    gauche->addWidget(cmdRename_);
    gauche->addWidget(txtRenommer_);
    grille->addLayout(gauche, 2, 0);
    auto *droite = new QHBoxLayout;
    droite->addStretch();
    droite->addWidget(cmdInitStyles_);
    droite->addWidget(cmdOkRename_);
    droite->addWidget(cmdCancelRename_);
    grille->addLayout(droite, 2, 1);
    grille->setRowStretch(1, 1);
    grille->setColumnStretch(1, 1);
    return page;
}

QWidget *FrmOptions::creerPageCouleurs() {
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("picOptions2"));
    auto *lblCouleurs =
        new QLabel(QStringLiteral("Choisissez les couleurs qui seront utilisées pour identifier "
                                  "les balises dans la fenêtre d'édition :"),
                   page);
    lblCouleurs->setObjectName(QStringLiteral("lblCouleurs"));
    lblCouleurs->setWordWrap(true);

    auto *grille = new QGridLayout(page);
    grille->addWidget(lblCouleurs, 0, 0, 1, 2);
    for (int n = 0; n < 3; ++n) {
        auto *etiquette = new QLabel(QString::fromUtf8(LibellesCouleurs[n]), page);
        etiquette->setObjectName(QStringLiteral("lblColor%1").arg(n));
        QFont grasse = etiquette->font();
        grasse.setBold(true);
        etiquette->setFont(grasse);
        lblColor_[static_cast<std::size_t>(n)] = etiquette;
        auto *changer = bouton(QStringLiteral("Changer"), "", page);
        changer->setObjectName(QStringLiteral("cmdColor%1").arg(n));
        // n is captured by value, so each button keeps its own colour number after the loop has
        // ended.
        connect(changer, &QPushButton::clicked, this, [this, n] { cmdColor_Click(n); });
        grille->addWidget(etiquette, n + 1, 0);
        grille->addWidget(changer, n + 1, 1);
    }
    auto *cmdInitColors = bouton(QStringLiteral("Couleurs par défaut"), "cmdInitColors", page);
    connect(cmdInitColors, &QPushButton::clicked, this, &FrmOptions::cmdInitColors_Click);
    grille->addWidget(cmdInitColors, 4, 1);
    // The empty row 5 absorbs the spare height and keeps the colours together at the top.
    grille->setRowStretch(5, 1);
    grille->setColumnStretch(0, 1);
    return page;
}

// ---------------------------------------------------------------------------
// Folder

void FrmOptions::cmdDossier_Click() {
    // A cancelled choice, or a folder that does not exist, leaves the former one in place.
    const QString choisi = dialogues_.choisirDossier(dossier_);
    if (choisi.isEmpty() || !QDir(choisi).exists()) {
        return;
    }
    dossier_ = QDir::cleanPath(choisi);
    txtDossier_->setText(dossier_);
}

// ---------------------------------------------------------------------------
// Styles

void FrmOptions::chargerStyle(int n, const QString &nom, const std::string &texte, int retrait) {
    // Puts style n into its row and its box, adding the row if the list is still too short.
    // retrait counts back from the end of the text to the caret: with 10 codes and a retrait of 3
    // the caret goes to 7. The clamp holds odd stored values inside the text, so 15 gives 0 and -2
    // gives 10.
    if (lstStyles_->count() > n) {
        lstStyles_->item(n)->setText(nom);
    } else {
        lstStyles_->insertItem(n, nom);
    }
    BoiteCodes &boite = *txtPerso_[static_cast<std::size_t>(n)];
    boite.setCodes(texte);
    const int longueur = static_cast<int>(texte.size());
    boite.setCurseur(std::clamp(longueur - retrait, 0, longueur));
}

// Runs on every change of selection, including one that leaves nothing selected, which is ignored.
// cmdOkRename_Click also calls it directly, to give the focus back to the style's box after a
// rename.
void FrmOptions::lstStyles_Click() {
    const QList<QListWidgetItem *> choisis = lstStyles_->selectedItems();
    if (choisis.isEmpty()) {
        return;
    }
    const int s = lstStyles_->row(choisis.constFirst());
    pilePerso_->setCurrentIndex(s);
    txtPerso_[static_cast<std::size_t>(s)]->zone().setFocus(Qt::OtherFocusReason);
    cmdRename_->setEnabled(true);
}

// Enters the rename mode. Any control hidden or disabled here must be restored in
// quitterRenommage, which both ways out of the mode use.
void FrmOptions::cmdRename_Click() {
    const QList<QListWidgetItem *> choisis = lstStyles_->selectedItems();
    if (renommage_ || choisis.isEmpty()) {
        return;
    }
    renommage_ = true;
    cmdInitStyles_->hide();
    cmdRename_->hide();
    txtRenommer_->setText(choisis.constFirst()->text());
    txtRenommer_->setCursorPosition(static_cast<int>(txtRenommer_->text().size()));
    txtRenommer_->show();
    txtRenommer_->setFocus(Qt::OtherFocusReason);
    cmdOkRename_->show();
    cmdCancelRename_->show();
    // Locking the list keeps the selection on the style being renamed, since cmdOkRename_Click
    // applies the name to whichever row is selected.
    lstStyles_->setEnabled(false);
    for (const auto &boite : txtPerso_) {
        boite->zone().setEnabled(false);
    }
    cmdOK_->setEnabled(false);
    cmdCancel_->setEnabled(false);
}

void FrmOptions::cmdOkRename_Click() {
    if (!renommage_) {
        return;
    }
    const QList<QListWidgetItem *> choisis = lstStyles_->selectedItems();
    // Read before quitterRenommage, which empties the name box.
    const QString nom = txtRenommer_->text();
    quitterRenommage();
    if (!choisis.isEmpty()) {
        choisis.constFirst()->setText(nom);
        lstStyles_Click();
    }
}

void FrmOptions::cmdCancelRename_Click() {
    if (renommage_) {
        quitterRenommage();
    }
}

// Ends the mode without touching the list's names, so cancelling needs nothing more.
void FrmOptions::quitterRenommage() {
    renommage_ = false;
    txtRenommer_->clear();
    txtRenommer_->hide();
    cmdInitStyles_->show();
    cmdRename_->show();
    cmdOkRename_->hide();
    cmdCancelRename_->hide();
    lstStyles_->setEnabled(true);
    for (const auto &boite : txtPerso_) {
        boite->zone().setEnabled(true);
    }
    cmdOK_->setEnabled(true);
    cmdCancel_->setEnabled(true);
}

// Replaces names, texts and caret positions on screen; the settings keep the old styles until OK.
// Clearing the list also drops the selection, so Renommer is turned off as it is at the start.
void FrmOptions::cmdInitStyles_Click() {
    lstStyles_->clear();
    for (int n = 0; n < 4; ++n) {
        chargerStyle(n, depuisUtf8(markup::defautNomStyle(n)), markup::defautTexte(n),
                     markup::defautRetrait(n));
    }
    cmdRename_->setEnabled(false);
}

// ---------------------------------------------------------------------------
// Colours

void FrmOptions::afficherCouleur(int n, const QColor &couleur) {
    // couleurs_ holds the value that OK will store; the label's text colour only shows it.
    couleurs_[static_cast<std::size_t>(n)] = couleur;
    QLabel &etiquette = *lblColor_[static_cast<std::size_t>(n)];
    QPalette palette = etiquette.palette();
    palette.setColor(QPalette::WindowText, couleur);
    etiquette.setPalette(palette);
}

void FrmOptions::cmdColor_Click(int n) {
    // Both an empty result and an invalid colour leave the present one unchanged.
    if (const auto choisie = dialogues_.choisirCouleur(couleur(n)); choisie && choisie->isValid()) {
        afficherCouleur(n, *choisie);
    }
}

void FrmOptions::cmdInitColors_Click() {
    for (int n = 0; n < 3; ++n) {
        afficherCouleur(n, versQColor(markup::defautCouleur(n)));
    }
}

// ---------------------------------------------------------------------------
// OK, and the keys of the rename

void FrmOptions::cmdOk_Click() {
    if (renommage_) {
        return;
    }
    reglages_.ecrituresReussies(); // only this OK's writes count
    reglages_.ecrireDossierParDefaut(dossier_);
    for (int n = 0; n < 4; ++n) {
        const BoiteCodes &boite = *txtPerso_[static_cast<std::size_t>(n)];
        const std::string texte = boite.codes();
        reglages_.ecrireNomStyle(n, lstStyles_->item(n)->text());
        reglages_.ecrireTexteStyle(n, texte);
        // The inverse of the computation in chargerStyle: a text of 10 codes with the caret at 7
        // stores 3. Text and distance are written together, as the distance has meaning only for
        // that text.
        reglages_.ecrireRetraitStyle(n, static_cast<int>(texte.size()) - boite.curseur());
    }
    for (int n = 0; n < 3; ++n) {
        reglages_.ecrireCouleur(n, depuisQColor(couleur(n)));
    }
    if (!reglages_.ecrituresReussies()) {
        // Nothing would show the loss until the next start: say it, and keep
        // the dialog with its values open.
        dialogues_.message(QStringLiteral("Les options n'ont pas pu être enregistrées dans ") +
                               reglages_.emplacement() + QStringLiteral("."),
                           Dialogues::Icone::Critique);
        return;
    }
    accept();
}

// A line edit does not use up Enter or Escape, so both reach the dialog. During a rename they must
// stop here, because QDialog would take Escape as a cancel of the whole dialog and lose every
// pending change. Other keys, and all keys outside a rename, get the usual treatment.
void FrmOptions::keyPressEvent(QKeyEvent *evenement) {
    // While a name is being edited the dialog's own OK and Annuler are off:
    // Enter and Escape confirm or drop the new name instead.
    if (renommage_) {
        switch (evenement->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            cmdOkRename_Click();
            evenement->accept();
            return;
        case Qt::Key_Escape:
            cmdCancelRename_Click();
            evenement->accept();
            return;
        default:
            break;
        }
    }
    QDialog::keyPressEvent(evenement);
}

} // namespace quillet
