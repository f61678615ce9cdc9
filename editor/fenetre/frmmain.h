#pragma once
// The editor's main window: its regions, menus and start-up. The document
// itself (text, history, modified state, record, colours) is the `Document`; the commands of each
// area live in a file of their own:
//   frmmain_fichiers.cpp  files: New, Open, Save, Save As, Quit
//   frmmain_depot.cpp     opening a file dropped on the window
//   frmmain_balises.cpp   markup: tag toolbar, title styles, bookmarks, palette
//   frmmain_edition.cpp   edit: undo and redo, clipboard, screen width
//   commandesrecherche.cpp  Edit ▸ find, find next and previous, replace
//   frmmain_outils.cpp    options, help and About
//   frmmain_apercu.cpp    the calculator-screen preview
//   frmmain_orthographe.cpp  the spell check as one types, its menu entries
//   frmmain_recents.cpp   the recent files of the File menu
//   frmmain_impression.cpp printing, the PDF and HTML exports
//   frmmain_regions.cpp   building the window's regions and menus
//   frmmain_recuperation.cpp  the recovery copy of unsaved changes, and its offer
//   commandeexportparties.cpp  File ▸ Exporter en plusieurs parties…

#include "editor/dialogues.h"
#include "editor/document/document.h"
#include "editor/document/fichiercourant.h"
#include "editor/fenetre/encadrement.h"
#include "importation/correspondance.h"

#include <QMainWindow>
#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>

class QAction;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QTimer;
class QToolBar;
namespace orthographe {
class Correcteur;
}

namespace quillet {

class BarreBalises;
class CommandesImpression;
class CommandesRecherche;
class PanneauVerification;
class ConversionEnFond;
class PanneauApercu;
class Orthographe;
class Reglages;
class ZoneTexte;
class BarreBalises;
class BoutonsStyles;
class PaletteCaracteres;
class Recuperation;
struct TexteRecupere;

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

    // The save-changes prompt: true when the command that asked may go on
    // (nothing to save, saved, or the changes dropped).
    bool demanderEnregistrer();

    // Opening a file as the document; on failure the previous one stays.
    void ouvrirFichier(const QString &chemin);
    // When the window comes back to the front: a file that another program
    // changed since it was opened or saved may be opened again.
    void verifierFichierSurDisque();

    // Opening a file dropped on the window: Open without its dialog (the
    // save-changes prompt first). The drop itself only posts this call.
    void ouvrirDepot(const QString &chemin);

    // Markup commands. The tag toolbar, the title styles and the palette ask
    // for their insertions; each is one edit of the document.
    void mnuToolsInsertbp_Click();
    void mnuToolsSeebp_Click();
    void mnuToolsSpecharTable_Click();
    void encadrer(const Encadrement &encadrement);
    void insererCaractere(char code);
    BarreBalises &barreBalises() { return *tlbTags_; }
    BoutonsStyles &styles() { return *styles_; }
    PaletteCaracteres &palette() { return *palette_; }

    // Edit commands, and the screen-width check.
    void actualiserEdition();
    void mnuEditUndo_Click();
    void mnuEditRedo_Click();
    void mnuEditCut_Click();
    void mnuEditCopy_Click();
    void mnuEditPaste_Click();
    void mnuEditSuppr_Click();
    void mnuEditSelectall_Click();
    void mnuToolsVerif89_Click();
    void mnuToolsVerif92_Click();
    // Find, find next and previous, replace.
    CommandesRecherche &recherches() { return *recherches_; }

    // Options, help and About.
    void mnuToolsOptions_Click();
    void mnuHelpContent_Click();
    void mnuHelpAbout_Click();

    // The spell check: switched on and off (remembered), the suggestions and
    // the personal list from the text area's context menu.
    void mnuToolsOrthographe_Click();
    Orthographe &orthographe() { return *orthographe_; }
    QAction &mnuToolsOrthographe() { return *mnuToolsOrthographe_; }

    // The recent files: the File menu's list, newest first.
    QStringList fichiersRecents() const;
    QMenu &mnuFileRecent() { return *mnuFileRecent_; }
    void ouvrirRecent(const QString &chemin);

    // The link to the calculator (frmmain_liaison.cpp): the document sent
    // as the variable its boxes name; a text received opens as a new,
    // unsaved document.
    void mnuToolsEnvoyer_Click();
    void mnuToolsRecevoir_Click();

    // The calculator-screen preview.
    void mnuToolsApercu_Click();

    // Text from other writing tools (frmmain_import.cpp).
    void mnuEditPastetext_Click();
    void mnuFileImport_Click();
    void mnuFileExportparts_Click();
    void mnuToolsCheck_Click();
    PanneauVerification &verification() { return *verification_; }
    // The import or paste conversion running off the window's thread.
    ConversionEnFond &conversion();
    PanneauApercu &apercu() { return *apercu_; }
    // Printing and the PDF and HTML exports (frmmain_impression.cpp).
    CommandesImpression &impression() { return *impression_; }

    // The recovery copy (frmmain_recuperation.cpp): written a pause after
    // the changes, removed once they are saved or dropped. At start-up the
    // texts of windows that ended without their Quit are offered.
    void ecrireRecuperation();
    void proposerRecuperation();
    void restaurer(const TexteRecupere &texte);
    Recuperation &recuperation() { return *recuperation_; }
    QTimer &minuterieRecuperation() { return *minuterieRecuperation_; }
    QTimer &echeanceRecuperation() { return *echeanceRecuperation_; }
    // Starts another window of the program with these arguments: a second
    // text restored, or the file named at start-up, goes there.
    std::function<void(const QStringList &arguments)> lancerFenetre;

    // Read access for the program's other parts and for tests.
    Document &document() { return *document_; }
    const FichierCourant &fichierCourant() const { return document_->fichier(); }
    ZoneTexte &txt() { return *txt_; }
    QLineEdit &txtFile() { return *txtFile_; }
    QLineEdit &txtPath() { return *txtPath_; }
    QString tailleAffichee() const;
    bool premierDialogue() const { return premierDialogue_; }
    bool termine() const { return termine_; }

    // Path helpers: the folder part up to and including the last "/"; the
    // name before its first "."; the part after the last "/".
    static QString dossierDe(const QString &chemin);
    static QString sansExtension(const QString &nom);
    static QString nomDeFichier(const QString &chemin);

protected:
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *objet, QEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    void creerMenus();
    void creerRegions();
    void placerFenetre();
    void verifierPolice();
    void creerApercu();
    void creerVerification();
    void creerOrthographe();
    void creerImpression(QMenu &fichier);
    void completerMenuTexte(QMenu &menu, const QPoint &position);
    void noterRecent(const QString &chemin);
    void actualiserRecents();
    // Clipboard HTML (not the editor's own form) pasted as markup; false when
    // there is none.
    bool collerFormate();
    importation::Titres titresImport() const;
    void annoncerImport(const importation::Resultat &resultat, const QString &sinon);
    void ecrireReglagesApercu();
    void appliquerRegleTaille();
    void placerNoms(int largeur);

    // Drops: whether the drag carries a file to open (then accepted as a
    // copy), and the drags over the children that would take a file as text.
    bool accepterDepot(QDropEvent *event);
    bool depotSurEnfant(QObject *objet, QEvent *event);

    bool enregistrer();
    bool proposerTexteBrut(std::size_t longueur);
    bool confirmerEcrasement();
    void annoncerFinsDeLigne(std::size_t seules, const QString &suite);
    bool enregistrerSous();
    bool demanderNomVariable(const QString &proposition);
    bool quitter();
    void ecrireReglagesFenetre();

    // Edit (frmmain_edition.cpp).
    void preparerEdition();
    // The link to the calculator (frmmain_liaison.cpp).
    void preparerLiaison();
    void preparerRecuperation();
    void ajusterLargeur(int colonnes);
    void placerReperes();

    FichierCourant &courant() { return document_->fichier(); }
    void verifierNomBoite(QLineEdit &boite);
    QString dossierDialogue() const;

    // The caption: the document's title and its modified mark.
    void afficherTitre();
    // The colours of the marks, from the settings, to the document.
    void appliquerCouleurs();
    // A program's own edit, then the selection and the focus to the text.
    void inserer(std::initializer_list<Document::Morceau> morceaux, int selStart, int selLength);
    // The caret to a calculator position, by way of the end of the text so
    // that the view shows it from below.
    void placerDepuisLaFin(int position);
    // The same, and the focus to the text.
    void allerA(int position);

    Dialogues &dialogues_;
    Reglages &reglages_;
    std::unique_ptr<Document> document_;
    std::unique_ptr<Recuperation> recuperation_;
    QTimer *minuterieRecuperation_ = nullptr;
    QTimer *echeanceRecuperation_ = nullptr; // typing without a pause waits no longer

    bool premierDialogue_ = false;
    bool termine_ = false;
    bool verificationDisque_ = false;
    bool tropLong_ = false;                  // the text no longer fits a calculator file
    calcfile::Empreinte empreinteRefusee_{}; // a change on the disk already declined
    bool verificationNom_ = false;

    ZoneTexte *txt_ = nullptr;
    QLineEdit *txtFile_ = nullptr;
    QLineEdit *txtPath_ = nullptr;
    std::array<QLabel *, 2> lblNom_{}; // "Dossier :", "Variable :"
    BarreBalises *tlbTags_ = nullptr;
    QToolBar *tlbFile_ = nullptr;
    BoutonsStyles *styles_ = nullptr;
    PaletteCaracteres *palette_ = nullptr;
    QLabel *lblLargeur_ = nullptr;
    std::array<QLabel *, 2> lblModele_{}; // "TI-89", "TI-92"
    std::array<QWidget *, 2> repere_{};   // the width markers under them
    QMenu *mnuEdit_ = nullptr;
    // The Edit menu's entries, in its order.
    QAction *mnuEditUndo_ = nullptr;
    QAction *mnuEditRedo_ = nullptr;
    QAction *mnuEditCut_ = nullptr;
    QAction *mnuEditCopy_ = nullptr;
    QAction *mnuEditPaste_ = nullptr;
    QAction *mnuEditSuppr_ = nullptr;
    QAction *mnuEditSelectall_ = nullptr;
    QAction *mnuToolsApercu_ = nullptr;
    QAction *mnuEditPastetext_ = nullptr;
    QAction *mnuToolsCheck_ = nullptr;
    PanneauVerification *verification_ = nullptr;
    ConversionEnFond *conversion_ = nullptr;
    QAction *mnuToolsEnvoyer_ = nullptr;
    QAction *mnuToolsRecevoir_ = nullptr;
    QLabel *credits_ = nullptr;
    QLabel *taille_ = nullptr;
    PanneauApercu *apercu_ = nullptr;
    CommandesImpression *impression_ = nullptr;
    std::shared_ptr<orthographe::Correcteur> correcteur_;
    Orthographe *orthographe_ = nullptr;
    QAction *mnuToolsOrthographe_ = nullptr;
    QMenu *mnuFileRecent_ = nullptr;
    CommandesRecherche *recherches_ = nullptr;
};

} // namespace quillet
