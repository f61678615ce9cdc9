#pragma once
// The replace window: the text to find, its replacement, the find dialog's
// two options and "Reprendre au début". It stays open beside the text while
// the user works; its buttons ask the search commands to act, and they read
// the settings from it.

#include "editor/dialogues/frmrecherch.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace quillet {

class FrmRemplacer : public QDialog {
    Q_OBJECT
public:
    explicit FrmRemplacer(QWidget *parent = nullptr);

    // Shows the settings as they stand, the text to find selected so that
    // typing replaces it, and the focus in it.
    void afficher(const Recherche &recherche, const Remplacement &remplacement);

    // The settings as the window shows them.
    Recherche recherche() const;
    Remplacement remplacement() const;

signals:
    void suivant();   // "Suivant", Enter or F3
    void precedent(); // Shift+F3
    void remplacer();
    void remplacerTout();
    // The text to find or one of the search options changed.
    void rechercheChangee();

private:
    void Text1_Change();

    QLabel *Label1_ = nullptr;
    QLineEdit *Text1_ = nullptr;
    QLabel *Label2_ = nullptr;
    QLineEdit *Text2_ = nullptr;
    QCheckBox *chkCasse_ = nullptr;
    QCheckBox *chkTotal_ = nullptr;
    QCheckBox *chkReprendre_ = nullptr;
    QPushButton *cmdSuivant_ = nullptr;
    QPushButton *cmdRemplacer_ = nullptr;
    QPushButton *cmdRemplacerTout_ = nullptr;
    QPushButton *cmdFermer_ = nullptr;
};

} // namespace quillet
