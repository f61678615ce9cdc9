#pragma once
// The editor's main window: the one document, its file commands, the size on
// the calculator, the two calculator name boxes, and the window's regions.

#include "editor/dialogues.h"
#include "editor/fichiercourant.h"

#include <QMainWindow>
#include <QString>

#include <array>
#include <cstdint>
#include <string>

class QAction;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolBar;
class Reglages;
class ZoneTexte;

class FrmMain : public QMainWindow {
    Q_OBJECT
public:
    // Start-up up to the palette: window placement from the settings, the
    // title-style buttons, the palette's first category. `demarrer` does the rest.
    FrmMain(Dialogues &dialogues, Reglages &reglages, QWidget *parent = nullptr);
    ~FrmMain() override;

    // The end of start-up: opens `argument` (the whole argument text) or
    // starts a new document, then checks the calculator font.
    void demarrer(const QString &argument);

    // File commands.
    void mnuFileNew_Click();
    void mnuFileOpen_Click();
    void mnuFileSave_Click();
    void mnuFileSaveas_Click();
    void mnuFileQuit_Click();
    void tlbFile_ButtonClick(const QString &cle);

    // The save-changes prompt; its outcome is `abandon()`.
    void demanderEnregistrer();
    bool abandon() const { return abandon_; }

    // Opening a file as the document; on failure the previous one stays.
    void ouvrirFichier(const QString &chemin);

    // Recolours every tag and bookmark marker of `boite`.
    void colorer(ZoneTexte &boite);

    // The change handling of the text area.
    void txt_Change();

    // Read access for the program's other parts and for tests.
    ZoneTexte &txt() { return *txt_; }
    ZoneTexte &txtTemp() { return *txtTemp_; }
    QLineEdit &txtFile() { return *txtFile_; }
    QLineEdit &txtPath() { return *txtPath_; }
    const FichierCourant &fichierCourant() const { return fichier_; }
    QString tailleAffichee() const;
    bool premierDialogue() const { return premierDialogue_; }
    bool termine() const { return termine_; }
    const std::string &texteAnnuler() const { return texteAnnuler_; }
    int curseurAnnuler() const { return curseurAnnuler_; }
    bool annulerPossible() const { return annulerPossible_; }

    // Path helpers: the folder part up to and including the last "/"; the
    // name before its first "."; the part after the last "/".
    static QString dossierDe(const QString &chemin);
    static QString sansExtension(const QString &nom);
    static QString nomDeFichier(const QString &chemin);

protected:
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *objet, QEvent *event) override;

private:
    void creerMenus();
    void creerRegions();
    void placerFenetre();
    void afficherStyles();
    void afficherPalette(int categorie);
    void verifierPolice();

    bool enregistrer();
    bool enregistrerSous();
    bool demanderNomVariable(const QString &proposition);
    bool quitter();
    void ecrireReglagesFenetre();

    bool ecrireTI();
    bool ecrireFichier(const QString &chemin, const std::string &octets);
    bool lireTI(const std::string &octets);
    bool lireTexte(const std::string &octets);

    void verifierNomBoite(QLineEdit &boite);
    void reinitialiserCouleur();
    QString dossierDialogue() const;
    std::array<std::uint32_t, 3> couleurs() const;

    Dialogues &dialogues_;
    Reglages &reglages_;

    FichierCourant fichier_;
    std::string texteActuel_;
    int curseurActuel_ = 0;
    std::string texteAnnuler_;
    int curseurAnnuler_ = 0;
    bool annulerPossible_ = false;
    bool bloquerChange_ = false;
    bool premierDialogue_ = false;
    bool abandon_ = false;
    bool termine_ = false;
    bool verificationNom_ = false;

    ZoneTexte *txt_ = nullptr;
    ZoneTexte *txtTemp_ = nullptr;
    QLineEdit *txtFile_ = nullptr;
    QLineEdit *txtPath_ = nullptr;
    QToolBar *tlbTags_ = nullptr;
    QToolBar *tlbFile_ = nullptr;
    std::array<QPushButton *, 4> cmdPerso_{};
    QGroupBox *fraSpechar_ = nullptr;
    QComboBox *cboCharcategory_ = nullptr;
    std::array<QPushButton *, 60> cmdSpechar_{};
    QLabel *credits_ = nullptr;
    QLabel *taille_ = nullptr;
};
