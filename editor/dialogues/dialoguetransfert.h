#pragma once
// What the dialogs that talk to the calculator share: the cable and model
// choice, a progress bar in bytes, a state line and Annuler. A transfer runs
// off the window's thread in a `lien::Tache`; Annuler, Échap or closing the
// dialog while one runs stops it, and the dialog closes once it has stopped.

#include "calcfile/format.h"

#include <QDialog>

class QLabel;
class QProgressBar;
class QPushButton;
namespace lien {
class Tache;
}

namespace quillet {

class ChoixLiaison;
class Reglages;

class DialogueTransfert : public QDialog {
    Q_OBJECT
public:
    // `modele`: the model shown first (see ChoixLiaison).
    DialogueTransfert(Reglages &reglages, calcfile::TypeFichier modele, QWidget *parent = nullptr);
    ~DialogueTransfert() override;

    // Whether a transfer runs.
    bool enCours() const;

public slots:
    void reject() override; // Annuler: stops the transfer, or closes

protected:
    void closeEvent(QCloseEvent *evenement) override;

    // A new transfer over the cable chosen (remembered), the choice locked
    // and the bar at 0 of `total` bytes (0: not known) while it runs.
    lien::Tache &nouvelleTache(const QString &etat, qint64 total);
    // After a transfer: the choice and Annuler free again. True when the
    // user asked to close meanwhile, and the dialog is now closed.
    bool fermeApresTache();

    ChoixLiaison *choix_;
    QLabel *lblEtat_;
    QProgressBar *barProgression_;
    QPushButton *cmdAnnuler_;
    lien::Tache *tache_ = nullptr;

private:
    bool fermer_ = false; // close once the transfer has stopped
};

} // namespace quillet
