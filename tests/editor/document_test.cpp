// The document object: the change handling's guard and the one insertion
// routine through which the program's own edits become one undo step.

#include "fenetre.h"

#include "editor/document/document.h"

#include <QSignalSpy>
#include <QTest>

namespace {

constexpr std::uint32_t Rouge = 0x0000FF;
constexpr std::uint32_t Bleu = 0xFF0000;

TEST_F(FenetreTest, GuardKeepsTheChangeHandlingOutAndNestedGuardsRestore) {
    demarrer();
    Document &document = fenetre->document();
    txt().setText("abc");
    ASSERT_EQ(document.texteActuel(), "abc");
    {
        Document::Blocage exterieur(document);
        {
            Document::Blocage interieur(document);
            txt().setText("xyz");
        }
        EXPECT_TRUE(document.bloquerChange()) << "the inner guard cleared the outer one's flag";
        txt().setText("xyzt");
    }
    EXPECT_FALSE(document.bloquerChange());
    EXPECT_EQ(document.texteActuel(), "abc") << "a guarded change was recorded";
    txt().setText("fin");
    EXPECT_EQ(document.texteAnnuler(), "abc");
    EXPECT_EQ(document.texteActuel(), "fin");
}

// Wrapping a selection: the opening before it, the closing after it, both in
// their colour, the same characters selected again, and undo goes back to
// the text from before the insertion.
TEST_F(FenetreTest, InsertionAroundTheSelectionIsOneUndoStep) {
    demarrer();
    Document &document = fenetre->document();
    txt().setText("un deux");
    txt().setSelStart(3);
    txt().setSelLength(4);
    QSignalSpy tailles(&document, &Document::tailleChangee);
    document.inserer({{3, 0, enCouleur("#U", Rouge)}, {9, 0, enCouleur("#U", Rouge)}}, 5, 4);

    EXPECT_EQ(txt().text(), "un #Udeux#U");
    EXPECT_EQ(txt().selStart(), 5);
    EXPECT_EQ(txt().selLength(), 4);
    const TexteColore colore = txt().textColore();
    const std::vector<std::uint32_t> attendu = {0, 0, 0, Rouge, Rouge, 0, 0, 0, 0, Rouge, Rouge};
    EXPECT_EQ(colore.couleurs, attendu);
    EXPECT_EQ(document.texteAnnuler(), "un deux");
    EXPECT_EQ(document.texteActuel(), "un #Udeux#U");
    EXPECT_TRUE(document.fichier().modifie);
    ASSERT_FALSE(tailles.isEmpty());
    EXPECT_EQ(tailles.last().at(0).value<std::size_t>(), std::size_t(11 + 7));
    EXPECT_EQ(fenetre->tailleAffichee(), QStringLiteral("taille sur TI :  18 octets     "));
}

// Pieces that remove (the bookmark toggle taking a marker away) and replace
// (a palette character over a selection) go through the same routine.
TEST_F(FenetreTest, InsertionRemovesAndReplaces) {
    demarrer();
    Document &document = fenetre->document();
    txt().setText("\x0cTitre\r\nabc");
    document.inserer({{0, 1, {}}}, 0, 0);
    EXPECT_EQ(txt().text(), "Titre\r\nabc");
    EXPECT_EQ(document.texteAnnuler(), "\x0cTitre\r\nabc");

    txt().setSelStart(7);
    txt().setSelLength(3);
    document.inserer({{7, 3, enCouleur("\x80", 0)}}, 8, 0);
    EXPECT_EQ(txt().text(), "Titre\r\n\x80");
    EXPECT_EQ(txt().selStart(), 8);
    EXPECT_EQ(document.texteAnnuler(), "Titre\r\nabc");
}

// Typing after an insertion is black, even right after a coloured mark.
TEST_F(FenetreTest, TypingAfterAnInsertionIsBlack) {
    demarrer();
    fenetre->show();
    txt().setFocus();
    fenetre->document().inserer({{0, 0, enCouleur("&L", Bleu)}}, 2, 0);
    QTest::keyClick(&txt(), Qt::Key_A);
    EXPECT_EQ(txt().text(), "&La");
    EXPECT_EQ(txt().textColore().couleurs.back(), 0u);
}

} // namespace
