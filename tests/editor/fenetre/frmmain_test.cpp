// The main window's document lifecycle: size on the calculator, modified flag,
// the save-changes prompt, New, Quit, start-up, the name boxes, the menus.

#include "fenetre.h"

#include "editor/document/fichiers.h"
#include "editor/police.h"

#include <QAction>
#include <QApplication>
#include <QFontDatabase>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

namespace quillet::test {

using Genre = DialoguesScript::Genre;
using Reponse = Dialogues::Reponse;

namespace {

// The expected sizes fit one rule: the length of the text plus 7, less one for a form feed in it.
// The CR and LF between two lines count as two characters, so "ab\r\ncd" is 6 + 7 = 13.
struct CasTaille {
    const char *nom;
    std::string texte;
    // Octets as the status bar must show them, a number larger than the length of texte in these
    // cases, since it covers more than the characters.
    int taille;
};

class TailleTest : public FenetreTest, public ::testing::WithParamInterface<CasTaille> {};

TEST_P(TailleTest, StatusBarShowsTheSizeOnTheCalculator) {
    demarrer();
    txtRemplacer("x"); // a change, so that the empty text is a change too
    // The text is replaced in one go, so the label must follow changes made by the program as well
    // as keys typed by the user.
    txtRemplacer(GetParam().texte);
    EXPECT_EQ(fenetre->tailleAffichee(),
              QStringLiteral("Taille de la variable : %1 octets").arg(GetParam().taille));
}

// The two form feed cases belong together. At the start of a line, "\fTitre" gives 6 + 7 - 1 = 12;
// in the middle of a line, "a\fb" gives 3 + 7 - 1 = 9, so the place of the character does not
// alter the count. The empty text still costs 7.
INSTANTIATE_TEST_SUITE_P(Textes, TailleTest,
                         ::testing::Values(CasTaille{"vide", "", 7}, CasTaille{"abc", "abc", 10},
                                           CasTaille{"deuxLignes", "ab\r\ncd", 13},
                                           CasTaille{"signet", "\fTitre", 12},
                                           CasTaille{"douzeAuMilieu", "a\fb", 9}),
                         [](const auto &info) { return std::string(info.param.nom); });

class FrmMainTest : public FenetreTest {};

// The state that other tests take for granted: a current file equal to a default-built
// FichierCourant, the names "main" and "untitled", and no dialog used yet. A test that expects
// "untitled" after a cancelled or failed command relies on these values.
TEST_F(FrmMainTest, NewDocumentState) {
    demarrer();
    EXPECT_EQ(fenetre->windowTitle(), QStringLiteral("Quillet - [Sans titre]"));
    EXPECT_EQ(fichier(), FichierCourant{});
    EXPECT_EQ(fenetre->txtPath().text(), QStringLiteral("main"));
    EXPECT_EQ(fenetre->txtFile().text(), QStringLiteral("untitled"));
    EXPECT_TRUE(fenetre->fichiers().premierDialogue());
    EXPECT_EQ(fenetre->txtFile().toolTip(), QStringLiteral("nom de variable"));
    EXPECT_EQ(fenetre->txtPath().toolTip(), QStringLiteral("nom de dossier"));
}

TEST_F(FrmMainTest, ChangeHandlingKeepsTheUndoPointAndTheModifiedFlag) {
    demarrer();
    // Real key events rather than txtRemplacer, so that the text, the history and the modified
    // flag change along the path a user's typing takes.
    QTest::keyClicks(&txt(), QStringLiteral("ab"));
    EXPECT_TRUE(modifie());
    EXPECT_TRUE(fenetre->document().annulable());

    // Deleting every character leaves the document modified (it follows the
    // history), but New asks nothing about an empty text.
    QTest::keyClick(&txt(), Qt::Key_Backspace);
    // The second Backspace removes the last of the two letters. With one letter left, New would
    // have a modified text that is not empty and would put its question.
    QTest::keyClick(&txt(), Qt::Key_Backspace);
    EXPECT_TRUE(modifie());
    fenetre->fichiers().nouveau();
    EXPECT_EQ(dialogues.nombre(Genre::Question), 0);
}

// The modified flag alone does not bring up the prompt: a name changed over an empty text sets it,
// and Quit still ends at once. No answer is queued, and the count of questions must stay at zero.
TEST_F(FrmMainTest, NameBoxChangeMarksModifiedButAnEmptyTextAsksNothing) {
    demarrer();
    fenetre->txtFile().setText(QStringLiteral("chap1"));
    EXPECT_TRUE(modifie());
    fenetre->mnuFileQuit_Click();
    EXPECT_TRUE(fenetre->termine());
    EXPECT_EQ(dialogues.nombre(Genre::Question), 0);
}

// The save-changes prompt's three answers, through New on a document that
// has a file.
struct CasInvite {
    const char *nom;
    Reponse reponse;
    // True when the file on disk must hold the new text after the answer, false when it must still
    // hold the old bytes.
    bool enregistre;
    // True when New goes on and empties the document. The underscore is there because "continue"
    // is a C++ keyword.
    bool continue_;
};

class InviteTest : public FenetreTest, public ::testing::WithParamInterface<CasInvite> {};

TEST_P(InviteTest, SaveChangesPrompt) {
    const QString notes = chemin(QStringLiteral("notes.txt"));
    ecrire(notes, "avant\r\n");
    // Opening from a path gives the document a file, so that the answer Oui can save straight to
    // it. QuitYesWithoutFileAndCancelledSaveDialogKeepsRunning takes the other route, through the
    // save dialog.
    demarrer(notes);
    txtRemplacer("apres");
    dialogues.reponses.push_back(GetParam().reponse);

    fenetre->fichiers().nouveau();

    EXPECT_EQ(dialogues.textes(Genre::Question),
              QStringList{QStringLiteral("Enregistrer les modifications ?")});
    // "apres" is expected without a line end, although the file opened had one: the new text has
    // none after its last line, and saving adds none.
    EXPECT_EQ(lire(notes), GetParam().enregistre ? "apres" : "avant\r\n");
    if (GetParam().continue_) {
        EXPECT_EQ(txtCodes(), "");
        // Having gone on, New must also forget the path; otherwise the next Save would write the
        // new document over notes.txt.
        EXPECT_EQ(fichier().chemin, QString());
    } else {
        EXPECT_EQ(txtCodes(), "apres");
        EXPECT_EQ(fichier().chemin, notes);
        // A cancelled prompt leaves the flag set, so that the next New or Quit asks again.
        EXPECT_TRUE(modifie());
    }
}

// Saving and going on are separate results: Non goes on without writing, Annuler does neither. Oui
// goes on here because the save succeeds; FailedSaveKeepsTheOldFileAndTheModifiedFlag covers Oui
// with a save that fails.
INSTANTIATE_TEST_SUITE_P(Reponses, InviteTest,
                         ::testing::Values(CasInvite{"Oui", Reponse::Oui, true, true},
                                           CasInvite{"Non", Reponse::Non, false, true},
                                           CasInvite{"Annuler", Reponse::Annuler, false, false}),
                         [](const auto &info) { return std::string(info.param.nom); });

// A chain of two dialogs: Oui at the prompt leads to the save dialog because the document has no
// path, and cancelling that dialog must cancel Quit too. If Quit went on, the unsaved text would
// be lost.
TEST_F(FrmMainTest, QuitYesWithoutFileAndCancelledSaveDialogKeepsRunning) {
    demarrer();
    txtRemplacer("texte");
    dialogues.reponses.push_back(Reponse::Oui);
    // An empty entry stands for a save dialog closed without a file name.
    dialogues.fichiers.push_back({});
    fenetre->mnuFileQuit_Click();
    EXPECT_FALSE(fenetre->termine());
    EXPECT_TRUE(modifie());
    EXPECT_EQ(dialogues.nombre(Genre::Enregistrer), 1);
    EXPECT_TRUE(dialogues.toutRepondu());
}

TEST_F(FrmMainTest, QuitAnsweredNoEndsWithoutWriting) {
    demarrer();
    txtRemplacer("texte");
    dialogues.reponses.push_back(Reponse::Non);
    fenetre->mnuFileQuit_Click();
    EXPECT_TRUE(fenetre->termine());
    EXPECT_EQ(dialogues.nombre(Genre::Enregistrer), 0);
}

TEST_F(FrmMainTest, ClosingTheWindowRunsQuit) {
    demarrer();
    // Shown first, so that isVisible() below can tell a refused close from an accepted one.
    fenetre->show();
    txtRemplacer("texte");
    dialogues.reponses.push_back(Reponse::Annuler);
    // QWidget::close() returns false when the close event is refused. The answer Annuler must
    // therefore reach Qt as a refusal, not merely stop the save.
    EXPECT_FALSE(fenetre->close());
    EXPECT_TRUE(fenetre->isVisible());
    // The refused close left the text modified, so the second attempt asks again and needs an
    // answer of its own.
    dialogues.reponses.push_back(Reponse::Non);
    EXPECT_TRUE(fenetre->close());
    EXPECT_TRUE(fenetre->termine());
}

TEST_F(FrmMainTest, FileToolbarKeys) {
    demarrer();
    txtRemplacer("texte");
    fenetre->tlbFile_ButtonClick(QStringLiteral("New")); // keys compare exactly
    EXPECT_EQ(txtCodes(), "texte");
    // Queued after the "New" call above, which must not use an answer. The real key "new" finds a
    // modified text, asks, and Non lets it empty the document.
    dialogues.reponses.push_back(Reponse::Non);
    fenetre->tlbFile_ButtonClick(QStringLiteral("new"));
    EXPECT_EQ(txtCodes(), "");
    dialogues.fichiers.push_back({});
    fenetre->tlbFile_ButtonClick(QStringLiteral("open"));
    EXPECT_EQ(dialogues.nombre(Genre::Ouvrir), 1);
    dialogues.fichiers.push_back({});
    // New has left a document without a path, so "save" opens the Save As dialog; that is why the
    // count is of Enregistrer dialogs.
    fenetre->tlbFile_ButtonClick(QStringLiteral("save"));
    EXPECT_EQ(dialogues.nombre(Genre::Enregistrer), 1);
}

// The toolbar's three buttons are the File menu's own entries, with the
// toolbar's tooltips and no picture in the menu; a press runs its command
// once.
TEST_F(FrmMainTest, FileToolbarButtonsAreTheMenuEntries) {
    demarrer();
    auto *barre = fenetre->findChild<QToolBar *>(QStringLiteral("tlbFile"));
    ASSERT_NE(barre, nullptr);
    CommandesFichiers &fichiers = fenetre->fichiers();
    const QList<QAction *> attendues = {&fichiers.actionNouveau(), &fichiers.actionOuvrir(),
                                        &fichiers.actionEnregistrer()};
    // The lists hold pointers, so equality means the very same QAction objects in the same order,
    // not buttons with similar captions. What changes on an entry, such as its enabled state, then
    // shows in the menu and on the toolbar together.
    ASSERT_EQ(barre->actions(), attendues);
    const QStringList infobulles = {QStringLiteral("nouveau"), QStringLiteral("ouvrir"),
                                    QStringLiteral("enregistrer")};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(attendues[i]->toolTip(), infobulles[i]);
        // Together with the next check: the action does have a picture, which the toolbar shows,
        // but it is kept out of the menu.
        EXPECT_FALSE(attendues[i]->isIconVisibleInMenu());
        EXPECT_FALSE(attendues[i]->icon().isNull());
    }
    txtRemplacer("texte");
    dialogues.reponses.push_back(Reponse::Non);
    // The click goes through the button that Qt made for the action. Exactly one question proves
    // that the command ran once; a second connection from the toolbar to the same command could
    // run it twice.
    qobject_cast<QToolButton *>(barre->widgetForAction(attendues[0]))->click();
    EXPECT_EQ(dialogues.nombre(Genre::Question), 1);
    EXPECT_EQ(txtCodes(), "");
    dialogues.fichiers.push_back({});
    qobject_cast<QToolButton *>(barre->widgetForAction(attendues[1]))->click();
    EXPECT_EQ(dialogues.nombre(Genre::Ouvrir), 1);
}

TEST_F(FrmMainTest, StartUpWithAnUnopenablePath) {
    // The folder is missing as well as the file, so nothing at this path can be opened.
    const QString absent = chemin(QStringLiteral("absent dossier/essai.89t"));
    demarrer(absent);
    EXPECT_EQ(dialogues.textes(Genre::Message),
              QStringList{QStringLiteral("Erreur lors de l'ouverture du fichier : ") + absent +
                          QStringLiteral(" (Aucun fichier ou dossier de ce nom)")});
    EXPECT_EQ(fenetre->windowTitle(), QStringLiteral("Quillet - [Sans titre]"));
    EXPECT_EQ(txtCodes(), "");
    // The path that failed is not kept. If it were, Save would try to write there instead of
    // asking for a name, as the last step checks.
    EXPECT_EQ(fichier().chemin, QString());
    // The first Save goes through Save As.
    dialogues.fichiers.push_back({});
    fenetre->fichiers().enregistrer();
    EXPECT_EQ(dialogues.nombre(Genre::Enregistrer), 1);
}

TEST_F(FrmMainTest, FontCheckAtStartUp) {
    const QString message = QStringLiteral(
        "La police de caractères ZA89 Ziza Riza 12d16 (TI89fake.fon) est soit absente soit non "
        "reconnue par Windows. Si la police est bien présente dans le répertoire Windows\\Fonts, "
        "essayez de la réinstaller manuellement.\r\nCette police est nécessaire au bon "
        "fonctionnement du programme.");
    // Application fonts belong to the whole process, not to one window. The font has to be loaded
    // again below, or windows built later in this process would lack it too.
    QFontDatabase::removeAllApplicationFonts();
    {
        // The test builds its own windows instead of using the fixture's, so that the font check
        // runs once without the font and once with it. The inner block destroys the first window
        // before the font comes back.
        FrmMain sansPolice(dialogues, reglages);
        sansPolice.demarrer({});
        EXPECT_EQ(dialogues.textes(Genre::Message), QStringList{message});
    }
    // Clears the recorded message, so that the count of zero at the end speaks of the second
    // window alone.
    dialogues.oublier();
    ASSERT_TRUE(chargerPolice());
    FrmMain avecPolice(dialogues, reglages);
    avecPolice.demarrer({});
    EXPECT_EQ(dialogues.nombre(Genre::Message), 0);
}

TEST_F(FrmMainTest, ColourResetMakesTypedTextBlack) {
    demarrer();
    txtRemplacer("#U");
    // The caret stands just behind the coloured "#U", where a typed letter could take over the
    // colour of its neighbour.
    txt().setSelStart(2);
    QTest::keyClick(&txt(), Qt::Key_A);
    const TexteColore contenu = txtColore();
    ASSERT_EQ(contenu.codes, "#Ua");
    // The mark must still be coloured: without this check, a text with no colouring at all would
    // pass the next one.
    EXPECT_NE(contenu.couleurs[1], 0u);
    EXPECT_EQ(contenu.couleurs[2], 0u);
}

TEST_F(FrmMainTest, ResizeRule) {
    demarrer();
    // The window is 600 by 500 pixels. Integer division drops remainders, so the text is expected
    // to be 6410 / 15 = 427 wide and 5420 / 15 = 361 high, with its left edge at 2520 / 15 = 168.
    fenetre->resize(9000 / 15, 7500 / 15);
    fenetre->show();
    EXPECT_EQ(txt().width(), (9000 - 2590) / 15);
    EXPECT_EQ(txt().height(), (7500 - 2080) / 15);
    EXPECT_EQ(txt().x(), 2520 / 15);
    // Narrower or lower than the rule's limits: that side stays.
    fenetre->resize(2400 / 15, 7800 / 15);
    // At 160 pixels the window is narrower than the left edge of the text, and the rule would give
    // a negative width (2400 - 2590), so the old 427 stays. The height is worked out on its own
    // and still follows: 5720 / 15 = 381.
    EXPECT_EQ(txt().width(), (9000 - 2590) / 15);
    EXPECT_EQ(txt().height(), (7800 - 2080) / 15);
}

// Name boxes: Escape and the check on leaving a box.
class BoitesNomTest : public FenetreTest {
protected:
    // Focus events and hasFocus() depend on an active window, so the window is shown, activated
    // and waited for. A failed ASSERT in SetUp makes GoogleTest skip the test body, which keeps an
    // inactive window from showing up as a string of focus failures.
    void SetUp() override {
        demarrer();
        fenetre->show();
        QApplication::setActiveWindow(fenetre.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(fenetre.get()));
    }
};

TEST_F(BoitesNomTest, EscapeGivesTheFocusToTheText) {
    fenetre->txtFile().setFocus();
    QTest::keyClick(&fenetre->txtFile(), Qt::Key_Escape);
    EXPECT_TRUE(txt().hasFocus());
    EXPECT_EQ(dialogues.nombre(Genre::Message), 0);
}

struct CasBoite {
    const char *nom;
    // Chooses the box: true for the variable name, false for the folder name.
    bool fichier;
    QString texte;
    // The complaint expected; an empty string means that the name is accepted and the focus may
    // leave.
    QString message;
};

class VerifBoiteTest : public BoitesNomTest, public ::testing::WithParamInterface<CasBoite> {};

TEST_P(VerifBoiteTest, LeavingABoxChecksItsName) {
    QLineEdit &boite = GetParam().fichier ? fenetre->txtFile() : fenetre->txtPath();
    // The box needs the focus before it can lose it: setText alone does not leave the box, and the
    // check hangs on leaving.
    boite.setFocus();
    boite.setText(GetParam().texte);
    txt().setFocus();
    QTest::qWait(20); // the check comes once the focus has moved
    if (GetParam().message.isEmpty()) {
        EXPECT_EQ(dialogues.nombre(Genre::Message), 0);
        EXPECT_TRUE(txt().hasFocus());
    } else {
        EXPECT_EQ(dialogues.textes(Genre::Message), QStringList{GetParam().message});
        // After a complaint the focus is back in the box that was left, so the name can be
        // corrected at once.
        EXPECT_TRUE(boite.hasFocus());
    }
    // Holds for good and bad names alike: the check reports a name but does not trim, correct or
    // reset it.
    EXPECT_EQ(boite.text(), GetParam().texte);
}

// The complaints differ by cause: an empty name is a matter of length, a space is a wrong
// character, and a digit is wrong in first place, since "1a" is refused while "chap1" passes.
// Accented letters are accepted. The wording also tells the variable box from the folder box.
INSTANTIATE_TEST_SUITE_P(
    Noms, VerifBoiteTest,
    ::testing::Values(
        CasBoite{"fichierVide", true, QString(),
                 QStringLiteral("La longueur du nom de variable n'est pas correcte.")},
        CasBoite{"dossierEspace", false, QStringLiteral("ab cd"),
                 QStringLiteral("Un caractère du nom de répertoire n'est pas correct.")},
        CasBoite{"fichierChiffre", true, QStringLiteral("1a"),
                 QStringLiteral("Le premier caractère du nom de variable n'est pas correct.")},
        CasBoite{"fichierValide", true, QStringLiteral("chap1"), QString()},
        CasBoite{"dossierAccents", false, QStringLiteral("été"), QString()}),
    [](const auto &info) { return std::string(info.param.nom); });

// Records the focus events that a widget receives.
class TemoinFocus : public QObject {
public:
    // In order of arrival, so that the last entry tells whether the widget ended with or without
    // the focus.
    QList<QEvent::Type> evenements;

protected:
    // Returning false lets the event go on to the widget. Returning true would swallow it, and the
    // box would no longer react to the focus changes under observation.
    bool eventFilter(QObject *, QEvent *event) override {
        if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)
            evenements << event->type();
        return false;
    }
};

// The complaint comes once the focus has left, and the box gets it back
// whole: its last focus event is a FocusIn, so its caret shows again.
TEST_F(BoitesNomTest, AComplaintGivesTheBoxBackItsCaret) {
    QLineEdit &boite = fenetre->txtFile();
    boite.setFocus();
    boite.setText(QStringLiteral("1a"));
    TemoinFocus temoin;
    // Installed after setFocus(), so the list starts with the box losing the focus and not with
    // the FocusIn that gave it.
    boite.installEventFilter(&temoin);
    // The click goes to the viewport, the child widget that receives the mouse events of a Qt
    // scroll area.
    QTest::mouseClick(txt().viewport(), Qt::LeftButton);
    QTest::qWait(20);
    // One message exactly: giving the focus back to the box must not set off a second check of the
    // same bad name.
    EXPECT_EQ(
        dialogues.textes(Genre::Message),
        QStringList{QStringLiteral("Le premier caractère du nom de variable n'est pas correct.")});
    EXPECT_TRUE(boite.hasFocus());
    // An ASSERT, because last() may not be called on an empty list.
    ASSERT_FALSE(temoin.evenements.isEmpty());
    EXPECT_EQ(temoin.evenements.last(), QEvent::FocusIn);
    boite.removeEventFilter(&temoin);
}

// Alt alone reaches the menu bar: the box is not left, and Escape brings the
// focus back to it without a complaint.
TEST_F(BoitesNomTest, AltAloneDoesNotLeaveTheBox) {
    QLineEdit &boite = fenetre->txtPath();
    boite.setFocus();
    // A name that the check refuses, as "dossierEspace" shows. With a valid name, the absence of a
    // message would prove nothing.
    boite.setText(QStringLiteral("ab cd"));
    QTest::keyClick(&boite, Qt::Key_Alt, Qt::AltModifier);
    QTest::qWait(20);
    // Shows that the focus really went to the menu bar, so the count of zero below is not due to
    // Alt having had no effect.
    EXPECT_TRUE(fenetre->menuBar()->hasFocus());
    QTest::keyClick(fenetre->menuBar(), Qt::Key_Escape);
    QTest::qWait(20);
    EXPECT_EQ(dialogues.nombre(Genre::Message), 0);
    EXPECT_TRUE(boite.hasFocus());
}

// A letter composed with a dead key comes as an input method's commit, with
// no key press: typed right after a coloured mark it is black all the same.
TEST_F(BoitesNomTest, AComposedLetterTakesTheTypingColour) {
    txt().setFocus();
    txtRemplacer("&Ltitre #U");
    txt().setSelStart(10); // right after the coloured #U
    // The dead key's accent is shown as text being composed, without a commit, so it is not yet
    // part of the document.
    QInputMethodEvent morte(QStringLiteral("^"), {});
    QApplication::sendEvent(&txt(), &morte);
    QInputMethodEvent composee;
    // The commit ends the composition: this is what puts the letter into the text, and no key
    // event comes with it for a key handler to see.
    composee.setCommitString(QStringLiteral("ê"));
    QApplication::sendEvent(&txt(), &composee);
    const TexteColore contenu = txtColore();
    // Eleven codes: "#U" takes indexes 8 and 9, and the composed letter is the single code 0xEA at
    // index 10, which back() reads below.
    ASSERT_EQ(contenu.codes, "&Ltitre #U\xEA");
    EXPECT_EQ(contenu.couleurs.back(), 0u);
    EXPECT_NE(contenu.couleurs[9], 0u); // the mark keeps its colour
}

TEST_F(BoitesNomTest, BoxesRefuseCharactersWithoutACalculatorCode) {
    // The box starts with "untitled"; it is emptied so that the result holds the typed characters
    // alone.
    fenetre->txtFile().clear();
    // The characters come one at a time, as typing would bring them, each in the text of a key
    // event with no known key code. The refused one in the middle must vanish without stopping the
    // "b" after it.
    for (const QString &caractere :
         {QStringLiteral("a"), QStringLiteral("中"), QStringLiteral("b")})
        QTest::sendKeyEvent(QTest::Click, &fenetre->txtFile(), Qt::Key_unknown, caractere,
                            Qt::NoModifier);
    EXPECT_EQ(fenetre->txtFile().text(), QStringLiteral("ab"));
}

// Every menu entry with its caption and shortcut; entries whose commands
// come later are there, disabled.
struct CasMenu {
    const char *nom;
    // UTF-8, because captions hold accented letters; the test reads it with fromUtf8, as
    // fromLatin1 would turn "é" into two characters. The ampersand marks the mnemonic letter and
    // is part of the comparison.
    const char *texte;
    // Empty for an entry without a shortcut, such as mnuToolsOptions; it then equals the empty
    // sequence of an action that was given none.
    QKeySequence raccourci;
};

// Every entry is there with its caption and shortcut; the Edit menu's entries
// follow its enable rule, all others are enabled.
TEST_F(FrmMainTest, MenusHoldEveryEntryWithItsShortcut) {
    demarrer();
    const CasMenu entrees[] = {
        {"mnuFileNew", "&Nouveau", QKeySequence(Qt::CTRL | Qt::Key_N)},
        {"mnuFileOpen", "&Ouvrir...", QKeySequence(Qt::CTRL | Qt::Key_O)},
        {"mnuFileSave", "&Enregistrer", QKeySequence(Qt::CTRL | Qt::Key_S)},
        {"mnuFileSaveas", "En&registrer sous...", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)},
        {"mnuFileQuit", "&Quitter", QKeySequence(Qt::CTRL | Qt::Key_Q)},
        {"mnuEditUndo", "&Annuler", QKeySequence(Qt::CTRL | Qt::Key_Z)},
        {"mnuEditRedo", "&Rétablir", QKeySequence(Qt::CTRL | Qt::Key_Y)},
        {"mnuEditCut", "Cou&per", QKeySequence(Qt::CTRL | Qt::Key_X)},
        {"mnuEditCopy", "&Copier", QKeySequence(Qt::CTRL | Qt::Key_C)},
        {"mnuEditPaste", "C&oller", QKeySequence(Qt::CTRL | Qt::Key_V)},
        {"mnuEditSuppr", "&Supprimer", QKeySequence(Qt::Key_Delete)},
        {"mnuEditSelectall", "&Tout sélectionner", QKeySequence(Qt::CTRL | Qt::Key_A)},
        {"mnuEditFind", "R&echercher...", QKeySequence(Qt::CTRL | Qt::Key_F)},
        {"mnuEditFindnext", "Rechercher le suiva&nt", QKeySequence(Qt::Key_F3)},
        {"mnuEditFindprev", "Rechercher le précé&dent", QKeySequence(Qt::SHIFT | Qt::Key_F3)},
        {"mnuToolsSpecharMath", "&Math", QKeySequence(Qt::Key_F5)},
        {"mnuToolsSpecharGrec", "&Grec", QKeySequence(Qt::Key_F6)},
        {"mnuToolsSpecharInternational", "&International", QKeySequence(Qt::Key_F7)},
        {"mnuToolsSpecharDivers", "&Divers", QKeySequence(Qt::Key_F8)},
        {"mnuToolsSpecharTable", "Voir la &table des caractères",
         QKeySequence(Qt::CTRL | Qt::Key_W)},
        {"mnuToolsInsertbp", "Insérer un &signet", QKeySequence(Qt::Key_F2)},
        {"mnuToolsSeebp", "Voir les si&gnets...", QKeySequence(Qt::Key_F4)},
        {"mnuToolsVerif89", "TI-&89", QKeySequence(Qt::Key_F9)},
        {"mnuToolsVerif92", "TI-9&2", QKeySequence(Qt::Key_F12)},
        {"mnuToolsApercu", "&Aperçu de l'écran", QKeySequence(Qt::Key_F11)},
        {"mnuToolsOrthographe", "Vérification or&thographique",
         QKeySequence(Qt::SHIFT | Qt::Key_F7)},
        {"mnuToolsOptions", "&Options...", {}},
        {"mnuHelpContent", "&Aide", QKeySequence(Qt::Key_F1)},
        {"mnuHelpAbout", "À &propos de Quillet", {}},
    };
    for (const CasMenu &entree : entrees) {
        SCOPED_TRACE(entree.nom);
        // Entries are found by object name anywhere below the window, so the test does not check
        // which menu holds them or in what order.
        const auto *action = fenetre->findChild<QAction *>(QString::fromLatin1(entree.nom));
        // Stops at the first missing entry, since the checks after it use the pointer; the trace
        // above says which one it was.
        ASSERT_NE(action, nullptr);
        EXPECT_EQ(action->text(), QString::fromUtf8(entree.texte));
        EXPECT_EQ(action->shortcut(), entree.raccourci);
        if (!QByteArray(entree.nom).startsWith("mnuEdit")) {
            EXPECT_TRUE(action->isEnabled());
        }
    }
}

TEST_F(FrmMainTest, NewShortcutRunsNew) {
    demarrer();
    fenetre->show();
    QApplication::setActiveWindow(fenetre.get());
    // Qt matches a window's shortcuts while that window is active, so the key press has to wait
    // for the activation.
    ASSERT_TRUE(QTest::qWaitForWindowActive(fenetre.get()));
    txtRemplacer("texte");
    dialogues.reponses.push_back(Reponse::Non);
    // Sent to the window itself, not to the text, so it is the shortcut of the menu entry that
    // must pick it up.
    QTest::keyClick(fenetre.get(), Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(txtCodes(), "");
}

TEST(Chemins, Helpers) {
    // The folder keeps its final slash, so a file name can be appended directly; a bare name has
    // no folder and gives an empty string.
    EXPECT_EQ(dossierDe(QStringLiteral("/home/a/b.89t")), QStringLiteral("/home/a/"));
    EXPECT_EQ(dossierDe(QStringLiteral("b.89t")), QString());
    EXPECT_EQ(dossierDe(QString()), QString());
    EXPECT_EQ(nomDeFichier(QStringLiteral("/home/a/b.89t")), QStringLiteral("b.89t"));
    EXPECT_EQ(nomDeFichier(QStringLiteral("b")), QStringLiteral("b"));
    // The cut is at the first dot, not the last: "essai.old.89T" becomes "essai" and not
    // "essai.old". A name without a dot comes back whole.
    EXPECT_EQ(sansExtension(QStringLiteral("essai.old.89T")), QStringLiteral("essai"));
    EXPECT_EQ(sansExtension(QStringLiteral("Sans titre")), QStringLiteral("Sans titre"));
    EXPECT_EQ(sansExtension(QString()), QString());
}

} // namespace

} // namespace quillet::test
