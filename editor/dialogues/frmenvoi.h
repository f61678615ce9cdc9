#pragma once
// "Envoyer à la calculatrice": sends the open document as the variable its
// name boxes name, over the cable chosen, off the window's thread; a progress
// bar in bytes, Annuler stops the transfer. Closes itself once the calculator
// has acknowledged the whole text.

#include "calcfile/codec.h"
#include "editor/dialogues/dialoguetransfert.h"

class QPushButton;

namespace quillet {

class FrmEnvoi : public DialogueTransfert {
    Q_OBJECT
public:
    // `contenu`: names in calculator codes, the editor text; `type` the
    // document's file type, which chooses the model.
    FrmEnvoi(Reglages &reglages, calcfile::TypeFichier type, calcfile::VariableTexte contenu,
             QWidget *parent = nullptr);
    ~FrmEnvoi() override;

public slots:
    void envoyer();

private:
    void fin();

    calcfile::VariableTexte contenu_;
    QPushButton *cmdEnvoyer_;
    qint64 total_ = 0; // bytes of the variable
};

} // namespace quillet
