#include "editor/dialogues/frmenvoi.h"

#include "calcfile/format.h"
#include "charset/display.h"
#include "editor/dialogues/choixliaison.h"
#include "lien/tache.h"
#include "lien/variable.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace quillet {

FrmEnvoi::FrmEnvoi(Reglages &reglages, calcfile::TypeFichier type, calcfile::VariableTexte contenu,
                   QWidget *parent)
    : QDialog(parent), contenu_(std::move(contenu)), choix_(new ChoixLiaison(reglages, type, this)),
      lblEtat_(new QLabel(this)), barProgression_(new QProgressBar(this)),
      cmdEnvoyer_(new QPushButton(QStringLiteral("&Envoyer"), this)),
      cmdAnnuler_(new QPushButton(QStringLiteral("Annuler"), this)) {
    setObjectName(QStringLiteral("frmEnvoi"));
    setWindowTitle(QStringLiteral("Envoyer à la calculatrice"));

    // What goes over the link is the variable: the text and a few bytes
    // around it, as the status bar counts them. A text the link cannot carry
    // whole is said at once.
    const lien::Donnees donnees = lien::donneesTexte(contenu_.texte);
    total_ = qint64(donnees.octets.size());
    const QString nom = QString::fromStdString(charset::versUtf8(contenu_.dossier) + "\\" +
                                               charset::versUtf8(contenu_.variable));
    const std::size_t octets =
        donnees.ok() ? donnees.octets.size() : calcfile::tailleCalculatrice(contenu_.texte);
    auto *lblQuoi = new QLabel(QStringLiteral("Texte « %1 » : %2 octets")
                                   .arg(nom, QString::fromStdString(calcfile::nombre(octets))),
                               this);
    lblQuoi->setObjectName(QStringLiteral("lblQuoi"));
    lblQuoi->setTextFormat(Qt::PlainText);

    lblEtat_->setObjectName(QStringLiteral("lblEtat"));
    lblEtat_->setTextFormat(Qt::PlainText);
    lblEtat_->setWordWrap(true);
    reserverDeuxLignes(*lblEtat_);
    barProgression_->setObjectName(QStringLiteral("barProgression"));
    montrerOctets(*barProgression_, 0, total_);

    cmdEnvoyer_->setObjectName(QStringLiteral("cmdEnvoyer"));
    cmdEnvoyer_->setDefault(true);
    cmdAnnuler_->setObjectName(QStringLiteral("cmdAnnuler"));
    if (!donnees.ok()) {
        lblEtat_->setText(QString::fromStdString(donnees.erreur));
        cmdEnvoyer_->setEnabled(false);
        cmdAnnuler_->setDefault(true);
    }
    connect(cmdEnvoyer_, &QPushButton::clicked, this, &FrmEnvoi::envoyer);
    connect(cmdAnnuler_, &QPushButton::clicked, this, &FrmEnvoi::reject);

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

bool FrmEnvoi::enCours() const {
    return tache_ && tache_->enCours();
}

void FrmEnvoi::envoyer() {
    if (enCours() || !cmdEnvoyer_->isEnabled())
        return;
    choix_->retenir();
    delete tache_;
    tache_ = new lien::Tache({choix_->cable()}, this);
    connect(tache_, &lien::Tache::progression, this,
            [this](qint64 fait, qint64 total) { montrerOctets(*barProgression_, fait, total); });
    connect(tache_, &lien::Tache::terminee, this, &FrmEnvoi::fin);
    choix_->setEnabled(false);
    cmdEnvoyer_->setEnabled(false);
    montrerOctets(*barProgression_, 0, total_);
    lblEtat_->setText(QStringLiteral("Envoi en cours…"));
    tache_->envoyer(choix_->modele(), contenu_);
}

void FrmEnvoi::fin() {
    choix_->setEnabled(true);
    cmdEnvoyer_->setEnabled(true);
    cmdAnnuler_->setEnabled(true);
    const lien::Resultat &resultat = tache_->resultat();
    if (resultat.ok()) {
        lblEtat_->setText(QStringLiteral("Texte envoyé."));
        accept();
        return;
    }
    lblEtat_->setText(QString::fromStdString(resultat.erreur));
    if (fermer_)
        QDialog::reject();
}

void FrmEnvoi::reject() {
    if (enCours()) {
        // The dialog closes once the transfer has stopped.
        fermer_ = true;
        lblEtat_->setText(QStringLiteral("Annulation…"));
        cmdAnnuler_->setEnabled(false);
        tache_->annuler();
        return;
    }
    QDialog::reject();
}

void FrmEnvoi::closeEvent(QCloseEvent *evenement) {
    if (enCours()) {
        evenement->ignore();
        reject();
        return;
    }
    QDialog::closeEvent(evenement);
}

} // namespace quillet
