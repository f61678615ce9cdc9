#pragma once
// The editor's main window: its regions, menus and start-up. The document
// itself (text, history, modified state, record, colours) is the `Document`;
// the commands of each area live in a file of their own, the window's or a
// class that owns its actions:
//   frmmain.cpp           start-up, the window's place, the name boxes, the
//                         resize rule
//   frmmain_regions.cpp   building the window's regions and menus
//   commandesfichiers.cpp files: New, Open, Save, Save As, the save-changes
//                         question, the recent files, a dropped file, a file
//                         changed on the disk
//   frmmain_fichiers.cpp  the window's part of them: Quit, the caption, the
//                         check when the window comes back to the front
//   frmmain_depot.cpp     the drags and drops of files on the window
//   commandesimport.cpp   text from other writing tools: File ▸ Importer, the
//                         formatted paste, the plain-text paste
//   commandeexportparties.cpp  File ▸ Exporter en plusieurs parties…
//   frmmain_impression.cpp, commandesimpression.cpp  printing, the PDF and
//                         HTML exports
//   commandesrecuperation.cpp  the recovery copy of unsaved changes, and its offer
//   commandesedition.cpp  edit: undo and redo, the clipboard, the text
//                         area's context menu
//   commandesrecherche.cpp  Edit ▸ find, find next and previous, replace
//   commandesbalises.cpp  markup: tag toolbar, title styles, bookmarks, palette
//   largeurecran.cpp      the screen width: F9, F12 and their markers
//   frmmain_apercu.cpp    the calculator-screen preview
//   commandeverification.cpp  the check pane
//   commandesorthographe.cpp  the spell check as one types, its menu entries
//   commandesliaison.cpp  the link to the calculator: Send, Receive
//   frmmain_outils.cpp    options, help and About

#include "editor/dialogues.h"
#include "editor/document/document.h"
#include "editor/document/fichiercourant.h"
#include "editor/fenetre/commandesfichiers.h"

#include <QMainWindow>
#include <QString>

#include <array>
#include <memory>

class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QToolBar;

namespace quillet {

class BarreBalises;
class CommandesBalises;
class CommandesEdition;
class CommandesImport;
class CommandeVerification;
class CommandesImpression;
class CommandesLiaison;
class CommandesOrthographe;
class CommandesRecuperation;
class CommandesRecherche;
class LargeurEcran;
class PanneauApercu;
class Reglages;
class ZoneTexte;
class BoutonsStyles;
class PaletteCaracteres;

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

    // The file commands (commandesfichiers.h), and the window's part of
    // them: Quit, and the file toolbar's buttons.
    CommandesFichiers &fichiers() { return *fichiers_; }
    void mnuFileQuit_Click();
    void tlbFile_ButtonClick(const QString &cle);

    // The markup regions, and their commands: the tag toolbar, the title
    // styles and the palette ask for insertions, each one edit of the
    // document; the bookmarks and the character map.
    CommandesBalises &balises() { return *balises_; }
    BarreBalises &barreBalises() { return *tlbTags_; }
    BoutonsStyles &styles() { return *styles_; }
    PaletteCaracteres &palette() { return *palette_; }

    // Edit commands, and the screen-width check.
    CommandesEdition &edition() { return *edition_; }
    LargeurEcran &largeurEcran() { return *largeurEcran_; }
    // Find, find next and previous, replace.
    CommandesRecherche &recherches() { return *recherches_; }

    // Options, help and About.
    void mnuToolsOptions_Click();
    void mnuHelpContent_Click();
    void mnuHelpAbout_Click();

    // The spell check: switched on and off (remembered), the suggestions and
    // the personal list from the text area's context menu.
    CommandesOrthographe &orthographe() { return *orthographe_; }

    // The link to the calculator (commandesliaison.h).
    CommandesLiaison &liaison() { return *liaison_; }

    // The calculator-screen preview.
    void mnuToolsApercu_Click();

    // Text from other writing tools: the import, the formatted paste.
    CommandesImport &importations() { return *importations_; }
    void mnuFileExportparts_Click();
    // The check pane.
    CommandeVerification &verification() { return *verification_; }
    PanneauApercu &apercu() { return *apercu_; }
    // Printing and the PDF and HTML exports (frmmain_impression.cpp).
    CommandesImpression &impression() { return *impression_; }

    // The recovery copy of the unsaved changes, and its offer at start-up.
    CommandesRecuperation &recuperation() { return *recuperation_; }

    // Read access for the program's other parts and for tests. The name
    // boxes are views of the record's calculator names.
    Document &document() { return *document_; }
    const FichierCourant &fichierCourant() const { return document_->fichier(); }
    ZoneTexte &txt() { return *txt_; }
    QLineEdit &txtFile() { return *txtFile_; }
    QLineEdit &txtPath() { return *txtPath_; }
    QString tailleAffichee() const;
    bool termine() const { return termine_; }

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
    void creerCommandes();
    void creerImpression(QMenu &fichier);
    void ecrireReglagesApercu();
    void appliquerRegleTaille();
    void placerNoms(int largeur);

    // Drops: whether the drag carries a file to open (then accepted as a
    // copy), and the drags over the children that would take a file as text.
    bool accepterDepot(QDropEvent *event);
    bool depotSurEnfant(QObject *objet, QEvent *event);

    bool quitter();
    void ecrireReglagesFenetre();

    FichierCourant &courant() { return document_->fichier(); }
    // The name boxes: each shows its name of the record, and what is typed
    // there goes to the record (Document::nommer). Leaving a box with a name
    // the calculator refuses says why, and the focus stays.
    QLineEdit *creerBoiteNom(const char *nom, const char *infobulle, Document::Nom quel);
    void afficherNoms();
    void verifierNomBoite(QLineEdit &boite);

    // The caption: the document's title and its modified mark.
    void afficherTitre();
    // The colours of the marks, from the settings, to the document.
    void appliquerCouleurs();

    Dialogues &dialogues_;
    Reglages &reglages_;
    std::unique_ptr<Document> document_;
    CommandesFichiers *fichiers_ = nullptr;
    CommandesLiaison *liaison_ = nullptr;
    CommandesRecuperation *recuperation_ = nullptr;

    bool termine_ = false;
    bool tropLong_ = false; // the text no longer fits a calculator file
    bool verificationNom_ = false;

    ZoneTexte *txt_ = nullptr;
    QLineEdit *txtFile_ = nullptr;
    QLineEdit *txtPath_ = nullptr;
    std::array<QLabel *, 2> lblNom_{}; // "Dossier :", "Variable :"
    BarreBalises *tlbTags_ = nullptr;
    QToolBar *tlbFile_ = nullptr;
    BoutonsStyles *styles_ = nullptr;
    PaletteCaracteres *palette_ = nullptr;
    QAction *mnuToolsApercu_ = nullptr;
    CommandesImport *importations_ = nullptr;
    CommandeVerification *verification_ = nullptr;
    QLabel *credits_ = nullptr;
    QLabel *taille_ = nullptr;
    PanneauApercu *apercu_ = nullptr;
    CommandesImpression *impression_ = nullptr;
    CommandesBalises *balises_ = nullptr;
    CommandesOrthographe *orthographe_ = nullptr;
    CommandesRecherche *recherches_ = nullptr;
    CommandesEdition *edition_ = nullptr;
    LargeurEcran *largeurEcran_ = nullptr;
};

} // namespace quillet
