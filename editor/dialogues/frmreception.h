#pragma once
// "Recevoir de la calculatrice": lists the text variables of the calculator
// (folder, name, size) as it opens, again on Lister, and fetches the one chosen, off the window's
// thread; a progress bar in bytes, Annuler stops the transfer. Accepted once the text has come
// whole: reception() holds it.

#include "calcfile/format.h"
#include "editor/dialogues/dialoguetransfert.h"
#include "lien/liaison.h"

class QPushButton;
class QTreeWidget;

namespace quillet {

class FrmReception : public DialogueTransfert {
    Q_OBJECT
public:
    FrmReception(Reglages &reglages, calcfile::TypeFichier type, QWidget *parent = nullptr);
    ~FrmReception() override;

    // The text received, and the model it was asked for.
    const lien::Reception &reception() const;
    calcfile::TypeFichier modele() const;

public slots:
    void lister();
    void recevoir();

protected:
    void showEvent(QShowEvent *evenement) override;

private:
    // `total`: the bytes expected, 0 when not known.
    void demarrer(const QString &etat, qint64 total = 0);
    void listeRecue();
    void texteRecu();
    bool arrete(); // true when the dialog closed

    QTreeWidget *lstTextes_;
    QPushButton *cmdLister_;
    QPushButton *cmdRecevoir_;
    std::vector<lien::EntreeTexte> textes_;
    lien::Reception reception_;
    calcfile::TypeFichier modele_ = calcfile::TypeFichier::TI89;
    bool listeDemandee_ = false; // the first listing, when the dialog shows
};

} // namespace quillet
