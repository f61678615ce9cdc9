#pragma once
// The find dialog: the text to look for and its two options. It is built anew
// for each search from the settings as they stand and gives them back only
// when confirmed; "Annuler", Escape and the window frame's close all cancel.

#include "editor/document/reglagesrecherche.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace quillet {

class FrmRecherch : public QDialog {
    Q_OBJECT
public:
    explicit FrmRecherch(const Recherche &recherche, QWidget *parent = nullptr);

    // Whether the dialog was closed without "Rechercher".
    bool annule() const { return annule_; }

    // The settings as the dialog shows them (as confirmed once it is closed
    // by "Rechercher").
    Recherche recherche() const;

    void Text1_Change();
    void cmdRecherch_Click();
    void cmdAnnuler_Click();

    // Any close but "Rechercher" (Escape, the window frame) cancels.
    void reject() override;

private:
    bool annule_ = false;
    QLabel *Label1_ = nullptr;
    QLineEdit *Text1_ = nullptr;
    QCheckBox *chkCasse_ = nullptr;
    QCheckBox *chkTotal_ = nullptr;
    QPushButton *cmdRecherch_ = nullptr;
    QPushButton *cmdAnnuler_ = nullptr;
};

} // namespace quillet
