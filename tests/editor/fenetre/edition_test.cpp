// The Edit menu on the real window: its enable rule, the one-level undo that
// toggles, and the clipboard in its two forms (the plain text that other
// programs read, the codes and colours that the editor reads back), through
// the menu, the text area's own keys, its context menu and a drop.

#include "fenetre.h"

#include "editor/document/affichage.h"
#include "editor/document/pressepapiers.h"
#include "editor/fenetre/commandes/commandesedition.h"

#include <QAction>
#include <QClipboard>
#include <QDropEvent>
#include <QMenu>
#include <QMimeData>
#include <QTest>
#include <QTimer>

namespace quillet::test {

using Genre = DialoguesScript::Genre;
using Reponse = Dialogues::Reponse;

namespace {

constexpr std::uint32_t Rouge = 0x0000FF;

class EditionTest : public FenetreTest {
protected:
    void SetUp() override { QGuiApplication::clipboard()->clear(); }

    QAction *action(const char *nom) {
        return fenetre->findChild<QAction *>(QString::fromLatin1(nom));
    }

    // The Edit menu's entries that are enabled once the menu has opened.
    QStringList actives() {
        auto *menu = fenetre->findChild<QMenu *>(QStringLiteral("mnuEdit"));
        emit menu->aboutToShow();
        QStringList noms;
        for (const QAction *a : menu->actions())
            if (!a->isSeparator() && a->isEnabled())
                noms << a->objectName();
        return noms;
    }

    void montrer() {
        fenetre->show();
        QApplication::setActiveWindow(fenetre.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(fenetre.get()));
        txt().setFocus();
    }

    std::pair<int, int> selection() { return {txt().selStart(), txt().selLength()}; }
};

TEST_F(EditionTest, EnableRule) {
    demarrer();
    // An empty text, an empty clipboard, nothing in the history: nothing.
    EXPECT_EQ(actives(), QStringList{});

    txtRemplacer("abc");
    EXPECT_EQ(actives(),
              (QStringList{"mnuEditUndo", "mnuEditSelectall", "mnuEditFind", "mnuEditReplace"}));

    fenetre->edition().mnuEditSelectall_Click();
    EXPECT_EQ(selection(), std::make_pair(0, 3));
    EXPECT_EQ(actives(), (QStringList{"mnuEditUndo", "mnuEditCut", "mnuEditCopy", "mnuEditSuppr",
                                      "mnuEditFind", "mnuEditReplace"}))
        << "select all stays enabled with everything selected";

    txt().setSelLength(2);
    EXPECT_TRUE(actives().contains("mnuEditSelectall"));

    // A clipboard with text enables Paste; an empty text does not.
    QGuiApplication::clipboard()->setText(QString());
    EXPECT_FALSE(actives().contains("mnuEditPaste"));
    QGuiApplication::clipboard()->setText(QStringLiteral("x"));
    EXPECT_TRUE(actives().contains("mnuEditPaste"));
}

// Undo goes back a word at a time, Redo forward again, the caret where the
// step took place.
TEST_F(EditionTest, UndoGoesBackStepByStepAndRedoForward) {
    demarrer();
    QTest::keyClicks(&txt(), QStringLiteral("un deux"));
    fenetre->edition().mnuEditUndo_Click();
    EXPECT_EQ(txtCodes(), "un ");
    EXPECT_EQ(selection(), std::make_pair(3, 0));
    fenetre->edition().mnuEditUndo_Click();
    EXPECT_EQ(txtCodes(), "");
    fenetre->edition().mnuEditRedo_Click();
    EXPECT_EQ(txtCodes(), "un ");
    EXPECT_EQ(selection(), std::make_pair(3, 0));
    EXPECT_TRUE(modifie());
}

TEST_F(EditionTest, UndoAfterNewAndAfterAnOpen) {
    demarrer();
    txtRemplacer("quelque chose");
    dialogues.reponses.push_back(Reponse::Non);
    fenetre->fichiers().nouveau();
    fenetre->edition().mnuEditUndo_Click();
    EXPECT_EQ(txtCodes(), "");
    EXPECT_FALSE(modifie());

    // An opening leaves nothing to undo: the file's text stays, coloured.
    const std::string texte = "\f&LTitre\r\n#Uab#U fin";
    const QString cheminTI = chemin(QStringLiteral("essai.89t"));
    ecrire(cheminTI, fichierTI(calcfile::TypeFichier::TI89, texte));
    fenetre->fichiers().ouvrirFichier(cheminTI);
    ASSERT_EQ(txtCodes(), texte);
    fenetre->edition().mnuEditUndo_Click();
    EXPECT_EQ(txtCodes(), texte);
    EXPECT_FALSE(modifie());
    const auto couleurs = txtColore().couleurs;
    const auto attendues = fenetre->document().couleurs();
    EXPECT_EQ(couleurs[0], attendues[2]);  // the bookmark marker
    EXPECT_EQ(couleurs[1], attendues[1]);  // &L
    EXPECT_EQ(couleurs[10], attendues[0]); // #U
    EXPECT_EQ(couleurs[13], 0u);           // b
    EXPECT_EQ(couleurs[14], attendues[0]); // #U
}

// Typing after the program's own edit is a step of its own; the restored
// text shows its tags coloured.
TEST_F(EditionTest, UndoRecoloursTheRestoredText) {
    demarrer();
    txtRemplacer("#Uab#U");
    QTest::keyClick(&txt(), Qt::Key_End);
    QTest::keyClicks(&txt(), QStringLiteral("x"));
    EXPECT_EQ(txtCodes(), "#Uab#Ux");
    fenetre->edition().mnuEditUndo_Click();
    EXPECT_EQ(txtCodes(), "#Uab#U");
    EXPECT_EQ(txtColore().couleurs[0], fenetre->document().couleurs()[0]);
}

// Copy puts the plain text (display characters, the platform's line ends, no
// codes of colour) and the editor's own form; Paste elsewhere brings the tag
// back in its colour.
TEST_F(EditionTest, CopyAndPasteKeepColoursAndGiveOthersPlainText) {
    demarrer();
    txtRemplacer("x\r\nfin");
    fenetre->document().modifier({{1, 0, "#U"}});
    ASSERT_EQ(txtCodes(), "x#U\r\nfin");
    txt().setSelStart(1);
    txt().setSelLength(6); // "#U\r\nfi"
    fenetre->edition().mnuEditCopy_Click();
    const QMimeData *donnees = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(donnees, nullptr);
    EXPECT_EQ(donnees->text(), QStringLiteral("#U\nfi"));
    EXPECT_TRUE(donnees->hasFormat(QString::fromLatin1(TypeMimeQuillet)));

    txt().setSelStart(int(txtCodes().size()));
    fenetre->edition().mnuEditPaste_Click();
    EXPECT_EQ(txtCodes(), "x#U\r\nfin#U\r\nfi");
    EXPECT_EQ(selection(), std::make_pair(14, 0));
    const auto couleurs = txtColore().couleurs;
    // The pasted tag takes the colour of its kind, from the text.
    EXPECT_EQ(couleurs[8], fenetre->document().couleurs()[0]);
    EXPECT_EQ(couleurs[9], fenetre->document().couleurs()[0]);
    EXPECT_EQ(couleurs[12], 0u);
    // One undo step takes the paste back.
    fenetre->edition().mnuEditUndo_Click();
    EXPECT_EQ(txtCodes(), "x#U\r\nfin");
}

// Characters other than plain ASCII go out as their display characters.
TEST_F(EditionTest, PlainTextIsUnicode) {
    demarrer();
    txtRemplacer("\xE9t\xE9 \x80\r\n\x0c");
    fenetre->edition().mnuEditSelectall_Click();
    fenetre->edition().mnuEditCopy_Click();
    const QString texte = QGuiApplication::clipboard()->text();
    EXPECT_EQ(texte.left(4), QStringLiteral("été "));
    EXPECT_EQ(texte.at(5), u'\n');
    EXPECT_EQ(texte.size(), 7);
    EXPECT_EQ(versCodes(texte.left(5)), std::string("\xE9t\xE9 \x80"));
}

// Every code goes out as characters that other programs know (x̄ as "x" and
// a combining macron, no private-use point) and comes back as itself.
TEST_F(EditionTest, EveryCodeLeavesAsUnicodeAndComesBack) {
    demarrer();
    std::string codes;
    for (int code = 1; code <= 255; ++code)
        if (code != 10 && code != 13) // lone ones: the line-end rule
            codes += char(code);
    txtRemplacer(codes);
    fenetre->edition().mnuEditSelectall_Click();
    fenetre->edition().mnuEditCopy_Click();
    const QString texte = QGuiApplication::clipboard()->text();
    for (const QChar c : texte) {
        EXPECT_NE(c.category(), QChar::Other_PrivateUse) << std::hex << int(c.unicode());
        EXPECT_NE(c.category(), QChar::Other_NotAssigned) << std::hex << int(c.unicode());
    }
    EXPECT_TRUE(texte.contains(QStringLiteral("x\u0304")));
    // Pasted as another program's text.
    txtRemplacer("");
    QGuiApplication::clipboard()->setText(texte);
    fenetre->edition().mnuEditPaste_Click();
    EXPECT_EQ(txtCodes(), codes);
    // As other programs write x̄, and as earlier versions did.
    txtRemplacer("");
    QGuiApplication::clipboard()->setText(QStringLiteral("x\u0304 y\u0304 \uE09A a\u0304"));
    fenetre->edition().mnuEditPaste_Click();
    EXPECT_EQ(txtCodes(), "\x9A \x9B \x9A a?");
}

// Text from another program: its line ends become line breaks, characters no
// code shows are left out; Paste replaces the selection.
TEST_F(EditionTest, PasteFromElsewhere) {
    demarrer();
    txtRemplacer("un deux");
    txt().setSelStart(3);
    txt().setSelLength(4);
    QGuiApplication::clipboard()->setText(QStringLiteral("été\n中x"));
    fenetre->edition().mnuEditPaste_Click();
    EXPECT_EQ(txtCodes(), "un \xE9t\xE9\r\n?x"); // what has no code becomes "?"
    EXPECT_EQ(selection(), std::make_pair(10, 0));
}

// A damaged form of our own type (from another program) is not trusted: the
// plain text is pasted.
TEST_F(EditionTest, DamagedOwnFormFallsBackToPlainText) {
    demarrer();
    auto *donnees = new QMimeData;
    donnees->setText(QStringLiteral("ok"));
    donnees->setData(QString::fromLatin1(TypeMimeQuillet), QByteArray("abc"));
    QGuiApplication::clipboard()->setMimeData(donnees);
    fenetre->edition().mnuEditPaste_Click();
    EXPECT_EQ(txtCodes(), "ok");

    // Code 0 never enters a text.
    donnees = new QMimeData;
    donnees->setData(QString::fromLatin1(TypeMimeQuillet), QByteArray("a\0\0\0\0\0\0\0", 8));
    QGuiApplication::clipboard()->setMimeData(donnees);
    fenetre->edition().mnuEditPaste_Click();
    EXPECT_EQ(txtCodes(), "oka");
}

TEST_F(EditionTest, CutDeleteAndSelectAll) {
    demarrer();
    txtRemplacer("abcdef");
    txt().setSelStart(1);
    txt().setSelLength(2);
    fenetre->edition().mnuEditCut_Click();
    EXPECT_EQ(txtCodes(), "adef");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("bc"));
    txt().setSelStart(0);
    txt().setSelLength(1);
    fenetre->edition().mnuEditSuppr_Click();
    EXPECT_EQ(txtCodes(), "def");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("bc")) << "Delete copied";
    fenetre->edition().mnuEditUndo_Click();
    EXPECT_EQ(txtCodes(), "adef");
}

// Cut and Delete are each one step of the history, with the line break their
// removal makes of a CR and an LF; the caret stays where the selection was.
TEST_F(EditionTest, CutAndDeleteAreOneStepEach) {
    demarrer();
    for (const bool couper : {true, false}) {
        SCOPED_TRACE(couper);
        txtRemplacer("a\rX\nb");
        txt().setSelStart(2);
        txt().setSelLength(1);
        if (couper)
            fenetre->edition().mnuEditCut_Click();
        else
            fenetre->edition().mnuEditSuppr_Click();
        EXPECT_EQ(txtCodes(), "a\r\nb");
        EXPECT_EQ(txt().document()->blockCount(), 2);
        EXPECT_EQ(txt().selStart(), 3);
        fenetre->edition().mnuEditUndo_Click();
        EXPECT_EQ(txtCodes(), "a\rX\nb");
        fenetre->edition().mnuEditRedo_Click();
        EXPECT_EQ(txtCodes(), "a\r\nb");
    }
}

// The text area's own keys run the window's commands: the clipboard gets both
// forms, Ctrl+Z undoes and Ctrl+Y redoes, and a disabled entry's key does nothing.
TEST_F(EditionTest, TextAreaKeysRunTheCommands) {
    demarrer();
    montrer();
    QTest::keyClicks(&txt(), QStringLiteral("ab"));
    QTest::keyClick(&txt(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(txtCodes(), "");
    QTest::keyClick(&txt(), Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(txtCodes(), "ab");

    QTest::keyClick(&txt(), Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(selection(), std::make_pair(0, 2));
    QTest::keyClick(&txt(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_TRUE(
        QGuiApplication::clipboard()->mimeData()->hasFormat(QString::fromLatin1(TypeMimeQuillet)));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("ab"));

    struct Cas {
        const char *nom;
        Qt::Key touche;
        Qt::KeyboardModifiers modificateurs;
        std::string attendu;
        QString pressePapiers;
    };
    const Cas cas[] = {
        {"Ctrl+X", Qt::Key_X, Qt::ControlModifier, "", "ab"},
        {"Shift+Delete", Qt::Key_Delete, Qt::ShiftModifier, "", "ab"},
        {"Ctrl+V", Qt::Key_V, Qt::ControlModifier, "abab", "ab"},
        {"Shift+Insert", Qt::Key_Insert, Qt::ShiftModifier, "abab", "ab"},
    };
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.nom);
        txtRemplacer("ab");
        fenetre->edition().mnuEditSelectall_Click();
        fenetre->edition().mnuEditCopy_Click();
        if (c.attendu != "")
            txt().setSelStart(2);
        QTest::keyClick(&txt(), c.touche, c.modificateurs);
        EXPECT_EQ(txtCodes(), c.attendu);
        EXPECT_EQ(QGuiApplication::clipboard()->text(), c.pressePapiers);
    }

    // Nothing selected: Ctrl+X and Ctrl+C leave the clipboard alone.
    txtRemplacer("xy");
    QGuiApplication::clipboard()->setText(QStringLiteral("garde"));
    QTest::keyClick(&txt(), Qt::Key_X, Qt::ControlModifier);
    QTest::keyClick(&txt(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("garde"));
    EXPECT_EQ(txtCodes(), "xy");
}

// The right-click menu offers the Edit menu's entries, in French and under
// the same rule; "Rétablir" follows "Annuler" now that the history goes both
// ways (nothing to redo here).
TEST_F(EditionTest, ContextMenu) {
    demarrer();
    montrer();
    txtRemplacer("abc");
    txt().setSelStart(1);
    QStringList entrees;
    QTimer::singleShot(0, [&entrees] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu) {
            ADD_FAILURE() << "no context menu";
            return;
        }
        for (const QAction *a : menu->actions())
            entrees << (a->isSeparator() ? QStringLiteral("-")
                                         : a->text() + (a->isEnabled() ? "" : " (off)"));
        for (QAction *a : menu->actions())
            if (a->objectName() == QLatin1String("mnuEditSelectall"))
                a->trigger();
        menu->close();
    });
    emit txt().customContextMenuRequested(QPoint(5, 5));
    EXPECT_EQ(entrees,
              (QStringList{"&Annuler", "&Rétablir (off)", "-", "Cou&per (off)", "&Copier (off)",
                           "C&oller (off)", "&Supprimer (off)", "-", "&Tout sélectionner"}));
    EXPECT_EQ(selection(), std::make_pair(0, 3));
}

// A drop is a paste at the drop point, and the whole drop is one undo step.
// The colours that come with the editor's own form are not taken any more:
// the dropped tag shows its kind's colour, as the text gives it.
TEST_F(EditionTest, DropIsOnePaste) {
    demarrer();
    montrer();
    txtRemplacer("fin");
    std::unique_ptr<QMimeData> donnees(versMime(enCouleur("#U", Rouge)));
    const QPoint point = txt().cursorRect(txt().textCursor()).center();
    QDragEnterEvent entree(point, Qt::CopyAction, donnees.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(txt().viewport(), &entree);
    QDragMoveEvent deplacement(point, Qt::CopyAction, donnees.get(), Qt::LeftButton,
                               Qt::NoModifier);
    QApplication::sendEvent(txt().viewport(), &deplacement);
    QDropEvent depot(point, Qt::CopyAction, donnees.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(txt().viewport(), &depot);
    EXPECT_EQ(txtCodes(), "#Ufin");
    EXPECT_EQ(txtColore().couleurs[0], reglages.couleur(0));
    EXPECT_NE(txtColore().couleurs[0], Rouge);
    fenetre->edition().mnuEditUndo_Click();
    EXPECT_EQ(txtCodes(), "fin");
}

} // namespace

namespace {} // namespace

} // namespace quillet::test
