/*
 * Carries a print choice between three forms: strings in the settings, a ChoixImpression value and
 * the widgets of a panel. Reading and writing use the same section, keys and strings, so a stored
 * choice comes back as it was. The panel takes its starting state from a choice and builds a new
 * one from its widgets on request. The dialog wraps that panel and stores nothing itself: after
 * OK, the choice is still to be read from the panel.
 */
#include "editor/dialogues/optionsimpression.h"

#include "bureau/titreentier.h"

#include "editor/document/reglages.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace quillet {

namespace {

const QString Section = QStringLiteral("Impression");

} // namespace

// Starts from the struct's defaults and changes a field only on an exact, case-sensitive match, so
// a missing or unknown value falls back to the default: "Modele" at "92" gives TI92, while "89",
// "ti92" or nothing gives TI89.
ChoixImpression lireChoixImpression(const Reglages &reglages) {
    ChoixImpression c;
    if (reglages.lire(Section, QStringLiteral("MiseEnPage"), {}) == QLatin1String("ecrans"))
        c.disposition = exportation::Disposition::Ecrans;
    if (reglages.lire(Section, QStringLiteral("Modele"), {}) == QLatin1String("92"))
        c.modele = apercu::Modele::TI92;
    if (reglages.lire(Section, QStringLiteral("Papier"), {}) == QLatin1String("Letter"))
        c.papier = QPageSize::Letter;
    return c;
}

// Writes the three keys even when they hold defaults; otherwise going back from "ecrans" to the
// document would leave the old value to be read again.
void ecrireChoixImpression(Reglages &reglages, const ChoixImpression &choix) {
    reglages.ecrire(Section, QStringLiteral("MiseEnPage"),
                    choix.disposition == exportation::Disposition::Ecrans
                        ? QStringLiteral("ecrans")
                        : QStringLiteral("document"));
    reglages.ecrire(Section, QStringLiteral("Modele"),
                    choix.modele == apercu::Modele::TI92 ? QStringLiteral("92")
                                                         : QStringLiteral("89"));
    reglages.ecrire(Section, QStringLiteral("Papier"),
                    choix.papier == QPageSize::Letter ? QStringLiteral("Letter")
                                                      : QStringLiteral("A4"));
}

PanneauImpression::PanneauImpression(const ChoixImpression &choix, bool avecPapier, QWidget *parent)
    : QWidget(parent), papierSansChoix_(choix.papier) {
    setObjectName(QStringLiteral("PanneauImpression"));
    // QPrintDialog takes the label of an option tab from the widget's window title.
    setWindowTitle(QStringLiteral("Texte"));
    auto *disposition = new QGroupBox(QStringLiteral("Mise en page"), this);
    // The two buttons share the group box as parent, which makes them exclusive: checking one
    // unchecks the other, so choix() needs to look at ecrans_ alone.
    ecrans_ = new QRadioButton(QStringLiteral("É&crans de la calculatrice"), disposition);
    ecrans_->setObjectName(QStringLiteral("optEcrans"));
    ecrans_->setToolTip(
        QStringLiteral("Le texte tel que la calculatrice le montre, écran après écran"));
    document_ = new QRadioButton(QStringLiteral("&Document"), disposition);
    document_->setObjectName(QStringLiteral("optDocument"));
    document_->setToolTip(
        QStringLiteral("Le texte mis en page : titres, styles, listes, numéros de page"));
    (choix.disposition == exportation::Disposition::Ecrans ? ecrans_ : document_)->setChecked(true);
    auto *boutons = new QVBoxLayout(disposition);
    boutons->addWidget(ecrans_);
    boutons->addWidget(document_);

    auto *formulaire = new QFormLayout;
    modele_ = new QComboBox(this);
    modele_->setObjectName(QStringLiteral("cboModele"));
    // The order of the items is tied to choix(), which reads index 1 as TI92.
    modele_->addItems({QStringLiteral("TI-89"), QStringLiteral("TI-92 et TI-92 Plus")});
    modele_->setCurrentIndex(choix.modele == apercu::Modele::TI92 ? 1 : 0);
    formulaire->addRow(QStringLiteral("Ca&lculatrice :"), modele_);
    // The model matters only to the screens.
    auto suivre = [this] { modele_->setEnabled(ecrans_->isChecked()); };
    // toggled fires when the button is checked and when it is unchecked, so this one connection
    // covers both layouts. The initial check came before the connection, hence the direct call
    // that follows.
    connect(ecrans_, &QRadioButton::toggled, this, suivre);
    suivre();
    if (avecPapier) {
        papier_ = new QComboBox(this);
        papier_->setObjectName(QStringLiteral("cboPapier"));
        papier_->addItems({QStringLiteral("A4"), QStringLiteral("Letter (US)")});
        // A paper other than Letter shows as A4, and choix() then returns A4.
        papier_->setCurrentIndex(choix.papier == QPageSize::Letter ? 1 : 0);
        formulaire->addRow(QStringLiteral("&Papier :"), papier_);
    }
    auto *colonne = new QVBoxLayout(this);
    colonne->addWidget(disposition);
    colonne->addLayout(formulaire);
    colonne->addStretch();
}

ChoixImpression PanneauImpression::choix() const {
    ChoixImpression c;
    c.disposition = ecrans_->isChecked() ? exportation::Disposition::Ecrans
                                         : exportation::Disposition::Document;
    // A disabled list keeps its index, so the model survives a choice of Document.
    c.modele = modele_->currentIndex() == 1 ? apercu::Modele::TI92 : apercu::Modele::TI89;
    // Without a paper list, the size given to the constructor comes back unchanged, whatever it
    // is.
    c.papier = !papier_                       ? papierSansChoix_
               : papier_->currentIndex() == 1 ? QPageSize::Letter
                                              : QPageSize::A4;
    return c;
}

FrmImpression::FrmImpression(const QString &titre, const ChoixImpression &choix, QWidget *parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("FrmImpression"));
    setWindowTitle(titre);
    panneau_ = new PanneauImpression(choix, true, this);
    auto *boutons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    boutons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("OK"));
    boutons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Annuler"));
    connect(boutons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(boutons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto *colonne = new QVBoxLayout(this);
    colonne->addWidget(panneau_);
    colonne->addWidget(boutons);
    bureau::titreEntier(*this);
}

} // namespace quillet
