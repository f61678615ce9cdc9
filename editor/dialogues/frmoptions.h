#pragma once
// The options dialog "Quillet - Options": the default folder of the file
// dialogs, the four title styles (name, text, where the cursor lands) and the
// colours of the three kinds of marks. It is built from the settings each time
// it opens; OK stores every value (all sixteen keys, changed or not), Annuler,
// Escape and the window's close button store nothing. Applying the stored
// values to the main window is the caller's work once exec() has accepted.

#include "editor/dialogues/boitecodes.h"

#include <QColor>
#include <QDialog>
#include <QString>

#include <array>
#include <memory>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QStackedWidget;
class QTabWidget;

namespace quillet {

class Dialogues;
class Reglages;

class FrmOptions : public QDialog {
    Q_OBJECT
public:
    // The styles' text boxes come from `boites`.
    FrmOptions(Reglages &reglages, Dialogues &dialogues, const FabriqueBoiteCodes &boites,
               QWidget *parent = nullptr);

    // "Dossier par défaut": a folder chooser opening in the folder shown; the
    // chosen folder is shown and is what OK stores.
    void cmdDossier_Click();
    QString dossier() const { return dossier_; }

    // "Styles". Choosing a style shows its text box; "Renommer" edits its
    // name in place of the button ("OK" / "Annuler" of the rename, or Enter /
    // Escape in the name box); "Styles par défaut" puts the default names,
    // texts and cursor places back in the dialog.
    void lstStyles_Click();
    void cmdRename_Click();
    void cmdOkRename_Click();
    void cmdCancelRename_Click();
    void cmdInitStyles_Click();
    bool renommage() const { return renommage_; }

    // "Couleurs": the colour dialog opening on the colour of label n; the
    // default colours.
    void cmdColor_Click(int n);
    void cmdInitColors_Click();
    QColor couleur(int n) const { return couleurs_.at(static_cast<std::size_t>(n)); }

    // OK: stores everything and closes the dialog accepted; when the store
    // cannot be written, says so and stays open.
    void cmdOk_Click();

protected:
    void keyPressEvent(QKeyEvent *evenement) override;

private:
    QWidget *creerPageDossier();
    QWidget *creerPageStyles(const FabriqueBoiteCodes &boites);
    QWidget *creerPageCouleurs();
    void chargerStyle(int n, const QString &nom, const std::string &texte, int retrait);
    void afficherCouleur(int n, const QColor &couleur);
    void quitterRenommage();

    Reglages &reglages_;
    Dialogues &dialogues_;

    QString dossier_;
    bool renommage_ = false;
    std::array<QColor, 3> couleurs_;

    QTabWidget *tbsOptions_ = nullptr;
    QLineEdit *txtDossier_ = nullptr;
    QListWidget *lstStyles_ = nullptr;
    QStackedWidget *pilePerso_ = nullptr;
    std::array<std::unique_ptr<BoiteCodes>, 4> txtPerso_;
    QPushButton *cmdRename_ = nullptr;
    QLineEdit *txtRenommer_ = nullptr;
    QPushButton *cmdInitStyles_ = nullptr;
    QPushButton *cmdOkRename_ = nullptr;
    QPushButton *cmdCancelRename_ = nullptr;
    std::array<QLabel *, 3> lblColor_{};
    QPushButton *cmdOK_ = nullptr;
    QPushButton *cmdCancel_ = nullptr;
};

} // namespace quillet
