/*
 * Fills the find dialog from a Recherche, and recherche() builds a new one from the widgets on
 * demand. Text passes through versAffichage() on the way in and versCodes() on the way out. Every
 * way of closing ends in accept() or in the overridden reject(), which is where annule_ is set.
 */
#include "frmrecherch.h"

#include "editor/dialogues/validateurrecherche.h"
#include "editor/document/affichage.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace quillet {

FrmRecherch::FrmRecherch(const Recherche &recherche, QWidget *parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmRecherch"));
    setWindowTitle(QStringLiteral("Rechercher..."));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);

    Label1_ = new QLabel(QStringLiteral("Tapez ici le texte à trouver :"), this);
    Label1_->setObjectName(QStringLiteral("Label1"));
    Text1_ = new QLineEdit(this);
    Text1_->setObjectName(QStringLiteral("Text1"));
    preparerBoiteRecherche(*Text1_);
    Label1_->setBuddy(Text1_);
    chkCasse_ = new QCheckBox(QStringLiteral("Respecter la &casse"), this);
    chkCasse_->setObjectName(QStringLiteral("chkCasse"));
    chkTotal_ = new QCheckBox(QStringLiteral("Rechercher à partir du c&urseur"), this);
    chkTotal_->setObjectName(QStringLiteral("chkTotal"));
    cmdRecherch_ = new QPushButton(QStringLiteral("&Rechercher"), this);
    cmdRecherch_->setObjectName(QStringLiteral("cmdRecherch"));
    cmdRecherch_->setDefault(true);
    // Off until there is text; Text1_Change() turns it on. An empty previous text emits no
    // textChanged, so the button then stays as set here.
    cmdRecherch_->setEnabled(false);
    cmdAnnuler_ = new QPushButton(QStringLiteral("Annuler"), this);
    cmdAnnuler_->setObjectName(QStringLiteral("cmdAnnuler"));

    auto *boutons = new QVBoxLayout;
    boutons->addWidget(cmdRecherch_);
    boutons->addWidget(cmdAnnuler_);
    boutons->addStretch();
    auto *saisie = new QVBoxLayout;
    saisie->addWidget(Label1_);
    saisie->addWidget(Text1_);
    saisie->addWidget(chkCasse_);
    saisie->addWidget(chkTotal_);
    auto *tout = new QHBoxLayout(this);
    tout->addLayout(saisie, 1);
    tout->addLayout(boutons);
    tout->setSizeConstraint(QLayout::SetFixedSize);

    // Connected before the fields are filled below: setting a non-empty previous text must reach
    // Text1_Change() for the button to be enabled from the start.
    connect(Text1_, &QLineEdit::textChanged, this, &FrmRecherch::Text1_Change);
    connect(cmdRecherch_, &QPushButton::clicked, this, &FrmRecherch::cmdRecherch_Click);
    connect(cmdAnnuler_, &QPushButton::clicked, this, &FrmRecherch::cmdAnnuler_Click);

    // The settings as they stand, the previous text selected so that typing
    // replaces it.
    chkCasse_->setChecked(recherche.casse);
    chkTotal_->setChecked(recherche.curseur);
    Text1_->setText(versAffichage(recherche.texte));
    Text1_->selectAll();
    Text1_->setFocus(Qt::OtherFocusReason);

    // In the middle of the screen.
    adjustSize();
    // adjustSize() comes first because width() and height() are used here. On a 1920 by 1080
    // screen at 0,0, a 400 by 160 dialog goes to x = 760, y = 460. The position is relative to the
    // screen's own origin, which matters when there are several.
    const QScreen *ecran = parent ? parent->screen() : QGuiApplication::primaryScreen();
    if (ecran) {
        const QRect dispo = ecran->geometry();
        move(dispo.x() + (dispo.width() - width()) / 2,
             dispo.y() + (dispo.height() - height()) / 2);
    }
}

Recherche FrmRecherch::recherche() const {
    // The values follow the order text, from the cursor, case; the two booleans would swap without
    // any compile error.
    return {versCodes(Text1_->text()), chkTotal_->isChecked(), chkCasse_->isChecked()};
}

void FrmRecherch::Text1_Change() {
    cmdRecherch_->setEnabled(!Text1_->text().isEmpty());
}

void FrmRecherch::cmdRecherch_Click() {
    // Enter reaches the default button only while it is enabled.
    if (Text1_->text().isEmpty())
        return;
    annule_ = false;
    accept();
}

void FrmRecherch::cmdAnnuler_Click() {
    reject();
}

// QDialog sends Escape and the frame's close button here as well, so setting annule_ in this one
// place covers them along with Annuler.
void FrmRecherch::reject() {
    annule_ = true;
    QDialog::reject();
}

} // namespace quillet
