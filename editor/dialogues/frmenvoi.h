#pragma once
// "Envoyer à la calculatrice": sends the open document as the variable its
// name boxes name, over the cable chosen, off the window's thread; a progress
// bar in bytes, Annuler stops the transfer. Closes itself once the calculator
// has acknowledged the whole text.

#include "calcfile/codec.h"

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

class FrmEnvoi : public QDialog {
    Q_OBJECT
public:
    // `contenu`: names in calculator codes, the editor text; `type` the
    // document's file type, which chooses the model.
    FrmEnvoi(Reglages &reglages, calcfile::TypeFichier type, calcfile::VariableTexte contenu,
             QWidget *parent = nullptr);
    ~FrmEnvoi() override;

    // Whether a transfer runs.
    bool enCours() const;

public slots:
    void envoyer();
    void reject() override; // Annuler: stops the transfer, or closes

protected:
    void closeEvent(QCloseEvent *evenement) override;

private:
    void fin();

    calcfile::VariableTexte contenu_;
    ChoixLiaison *choix_;
    QLabel *lblEtat_;
    QProgressBar *barProgression_;
    QPushButton *cmdEnvoyer_;
    QPushButton *cmdAnnuler_;
    lien::Tache *tache_ = nullptr;
    qint64 total_ = 0;    // bytes of the variable
    bool fermer_ = false; // close once the transfer has stopped
};

} // namespace quillet
