/*
 * Carries the life of one transfer in a dialog: nouvelleTache makes the task and locks the
 * choices, and fermeApresTache unlocks them once it is over. A request to close during a transfer
 * only cancels the task and is remembered in fermer_; fermeApresTache then does the closing. A
 * derived dialog must therefore call it when its task ends, or the pending close never happens.
 */
#include "editor/dialogues/dialoguetransfert.h"

#include "editor/dialogues/choixliaison.h"
#include "lien/tache.h"

#include <QCloseEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

namespace quillet {

DialogueTransfert::DialogueTransfert(Reglages &reglages, calcfile::TypeFichier modele,
                                     QWidget *parent)
    : QDialog(parent), choix_(new ChoixLiaison(reglages, modele, this)), lblEtat_(new QLabel(this)),
      barProgression_(new QProgressBar(this)),
      cmdAnnuler_(new QPushButton(QStringLiteral("Annuler"), this)) {
    lblEtat_->setObjectName(QStringLiteral("lblEtat"));
    lblEtat_->setTextFormat(Qt::PlainText);
    lblEtat_->setWordWrap(true);
    reserverDeuxLignes(*lblEtat_);
    barProgression_->setObjectName(QStringLiteral("barProgression"));
    montrerOctets(*barProgression_, 0, 0);
    cmdAnnuler_->setObjectName(QStringLiteral("cmdAnnuler"));
    connect(cmdAnnuler_, &QPushButton::clicked, this, &DialogueTransfert::reject);
}

DialogueTransfert::~DialogueTransfert() = default;

bool DialogueTransfert::enCours() const {
    return tache_ && tache_->enCours();
}

lien::Tache &DialogueTransfert::nouvelleTache(const QString &etat, qint64 total) {
    choix_->retenir();
    // The earlier task goes away here, so a reference returned by a previous call is no longer
    // valid.
    delete tache_;
    tache_ = new lien::Tache({choix_->cable()}, this);
    connect(tache_, &lien::Tache::progression, this,
            [this](qint64 fait, qint64 tout) { montrerOctets(*barProgression_, fait, tout); });
    choix_->setEnabled(false);
    montrerOctets(*barProgression_, 0, total);
    lblEtat_->setText(etat);
    return *tache_;
}

bool DialogueTransfert::fermeApresTache() {
    choix_->setEnabled(true);
    cmdAnnuler_->setEnabled(true);
    if (!fermer_)
        return false;
    // Calls the base version by name, past the override that would turn the request into a
    // cancellation while a task runs.
    QDialog::reject();
    return true;
}

void DialogueTransfert::reject() {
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

void DialogueTransfert::closeEvent(QCloseEvent *evenement) {
    if (enCours()) {
        // Without this the window would close at once with the task still running.
        evenement->ignore();
        reject();
        return;
    }
    QDialog::closeEvent(evenement);
}

} // namespace quillet
