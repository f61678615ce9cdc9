/*
 * Works out what a text will weigh on the calculator link when the dialog is built, and sends it
 * when Envoyer is pressed. A refusal known beforehand is shown at once and disables the button.
 * Otherwise envoyer gets a task from the base class and starts it, and the task's terminee signal
 * leads to fin, which closes the dialog on success or shows the error and allows another try.
 */
#include "editor/dialogues/frmenvoi.h"

#include "calcfile/format.h"
#include "editor/dialogues/choixliaison.h"
#include "lien/tache.h"
#include "lien/variable.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace quillet {

// The parameter is moved into contenu_, so the body must read the member and not contenu.
FrmEnvoi::FrmEnvoi(Reglages &reglages, calcfile::TypeFichier type, calcfile::VariableTexte contenu,
                   QWidget *parent)
    : DialogueTransfert(reglages, type, parent), contenu_(std::move(contenu)),
      cmdEnvoyer_(new QPushButton(QStringLiteral("&Envoyer"), this)) {
    setObjectName(QStringLiteral("frmEnvoi"));
    setWindowTitle(QStringLiteral("Envoyer à la calculatrice"));

    // What goes over the link is the variable: the text and a few bytes
    // around it, as the status bar counts them. A text the link cannot carry
    // whole, or names the calculator refuses, are said at once.
    const lien::Donnees donnees = lien::donneesTexte(contenu_.texte);
    total_ = qint64(donnees.octets.size());
    const QString nom =
        QString::fromStdString(lien::nomLisible(contenu_.dossier, contenu_.variable));
    // When the text could not be encoded for the link, the size shown comes from
    // tailleCalculatrice instead of the encoded bytes.
    const std::size_t octets =
        donnees.ok() ? donnees.octets.size() : calcfile::tailleCalculatrice(contenu_.texte);
    auto *lblQuoi = new QLabel(QStringLiteral("Texte « %1 » : %2 octets")
                                   .arg(nom, QString::fromStdString(calcfile::nombre(octets))),
                               this);
    lblQuoi->setObjectName(QStringLiteral("lblQuoi"));
    // Plain text keeps a character such as "<" in the name from being read as markup.
    lblQuoi->setTextFormat(Qt::PlainText);

    montrerOctets(*barProgression_, 0, total_);

    cmdEnvoyer_->setObjectName(QStringLiteral("cmdEnvoyer"));
    cmdEnvoyer_->setDefault(true);
    // The advice to export in parts is added only when the refusal is the encoding error itself; a
    // refused name would not be cured by cutting the text. Annuler then becomes the default
    // button, so Enter still has something to press.
    if (const std::string refus = lien::refusEnvoi(contenu_); !refus.empty()) {
        QString etat = QString::fromStdString(refus);
        // A text too long for the link goes in parts.
        if (!donnees.ok() && refus == donnees.erreur)
            etat += QStringLiteral("\nFichier > Exporter en plusieurs parties... le coupe en "
                                   "textes que la liaison transmet.");
        lblEtat_->setText(etat);
        cmdEnvoyer_->setEnabled(false);
        cmdAnnuler_->setDefault(true);
    }
    connect(cmdEnvoyer_, &QPushButton::clicked, this, &FrmEnvoi::envoyer);

    auto *boutons = new QHBoxLayout;
    boutons->addStretch();
    boutons->addWidget(cmdEnvoyer_);
    boutons->addWidget(cmdAnnuler_);
    auto *colonne = new QVBoxLayout(this);
    colonne->addWidget(lblQuoi);
    colonne->addWidget(choix_);
    colonne->addWidget(barProgression_);
    colonne->addWidget(lblEtat_);
    colonne->addLayout(boutons);
    setMinimumWidth(fontMetrics().averageCharWidth() * 60);
}

FrmEnvoi::~FrmEnvoi() = default;

// This is a public slot, so it checks the button's state itself: a refused text or a second call
// during a transfer starts nothing.
void FrmEnvoi::envoyer() {
    if (enCours() || !cmdEnvoyer_->isEnabled())
        return;
    lien::Tache &tache = nouvelleTache(QStringLiteral("Envoi en cours…"), total_);
    // Connected before the task starts, so that its end cannot be missed.
    connect(&tache, &lien::Tache::terminee, this, &FrmEnvoi::fin);
    cmdEnvoyer_->setEnabled(false);
    tache.envoyer(choix_->modele(), contenu_);
}

// The button comes back first so that a failed transfer can be tried again. Success returns early,
// so fermeApresTache is reached only after an error.
void FrmEnvoi::fin() {
    cmdEnvoyer_->setEnabled(true);
    const lien::Resultat &resultat = tache_->resultat();
    if (resultat.ok()) {
        lblEtat_->setText(QStringLiteral("Texte envoyé."));
        accept();
        return;
    }
    lblEtat_->setText(QString::fromStdString(resultat.erreur));
    fermeApresTache();
}

} // namespace quillet
