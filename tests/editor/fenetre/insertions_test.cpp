// The markup widgets on their own, without a window or a text: what the tag
// toolbar, the title-style buttons and the palette ask to insert for each of
// their buttons, once per press.

#include "editor/document/reglages.h"
#include "editor/fenetre/barrebalises.h"
#include "editor/fenetre/boutonsstyles.h"
#include "editor/fenetre/palettecaracteres.h"

#include <QAction>
#include <QComboBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace quillet::test {

// Both halves are quoted so that an empty one can be seen: the pair of "#2" and nothing reads "#2"
// | "".
void PrintTo(const Encadrement &e, std::ostream *sortie) {
    *sortie << '"' << e.avant << "\" | \"" << e.apres << '"';
}

namespace {

// Every request a widget sends, in order.
struct Demandes {
    // A list and not the last request alone, so that a button that asks twice for one press fails
    // the comparison.
    std::vector<Encadrement> encadrements;
    int signets = 0;
    // The codes are appended one after the other: a character sent twice gives a string of two.
    std::string caracteres;
    int echappes = 0;
};

// ---------------------------------------------------------------------------
// Tag toolbar

class BarreTest : public ::testing::Test {
protected:
    BarreBalises barre;
    Demandes demandes;

    void SetUp() override {
        // The connection has no context object and captures the fixture. This holds because the
        // sender, barre, is a member of the same fixture and its connections end with it.
        QObject::connect(&barre, &BarreBalises::encadrement,
                         [this](const Encadrement &e) { demandes.encadrements.push_back(e); });
        QObject::connect(&barre, &BarreBalises::signet, [this] { ++demandes.signets; });
    }

    // Finds the action whose data is exactly cle, then clicks the widget that the toolbar made for
    // it, so the path from the mouse to the signal is tested and not just the action.
    void cliquer(const QString &cle) {
        for (QAction *action : barre.actions())
            if (action->data().toString() == cle) {
                QTest::mouseClick(barre.widgetForAction(action), Qt::LeftButton);
                return;
            }
        // A key with no button is reported here, otherwise a misspelt one would look like a button
        // that asks for nothing.
        ADD_FAILURE() << "no button " << cle.toStdString();
    }
};

TEST_F(BarreTest, EachButtonAsksForItsTagAroundTheSelection) {
    // The second half goes after the selection. "t1" closes with "#2" and not with its own tag,
    // whereas "t2" and the alignment and margin tags have nothing to close and leave it empty.
    const struct {
        const char *cle;
        Encadrement balise;
    } cas[] = {
        {"U", {"#U", "#U"}},  {"V", {"#V", "#V"}}, {"I", {"#I", "#I"}},  {"N", {"#N", "#N"}},
        {"S", {"#S", "#S"}},  {"E", {"#E", "#E"}}, {"t1", {"#1", "#2"}}, {"t2", {"#2", ""}},
        {"t3", {"#3", "#2"}}, {"W", {"#W", ""}},   {"L", {"&L", ""}},    {"C", {"&C", ""}},
        {"R", {"&R", ""}},    {"m10", {"&,", ""}}, {"m20", {"&;", ""}},  {"m30", {"&.", ""}},
        {"Expr", {"&E", ""}}, {"P", {"&P", ""}},   {"-", {"&-", ""}},    {"=", {"&=", ""}},
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(c.cle);
        demandes = {};
        cliquer(QString::fromLatin1(c.cle));
        EXPECT_EQ(demandes.encadrements, std::vector<Encadrement>{c.balise});
        EXPECT_EQ(demandes.signets, 0);
    }
}

TEST_F(BarreTest, TheBookmarkButtonAsksForTheToggleAndUnknownKeysForNothing) {
    cliquer(QStringLiteral("bp"));
    EXPECT_EQ(demandes.signets, 1);
    // These keys go straight to presser, since cliquer would fail on a key that no button carries.
    // "u" and "BP" differ from real keys only by their case.
    for (const char *cle : {"u", "BP", "", "&\\", "t4"})
        barre.presser(QString::fromLatin1(cle));
    // Still 1, from the click above: none of the five keys added a request.
    EXPECT_EQ(demandes.signets, 1);
    EXPECT_TRUE(demandes.encadrements.empty());
}

// ---------------------------------------------------------------------------
// Title styles

class StylesTest : public ::testing::Test {
protected:
    QTemporaryDir dossier;
    // Built from the path of dossier, which must therefore stay declared before it. The temporary
    // folder starts empty, so the first test below reads the default styles.
    Reglages reglages{dossier.filePath(QStringLiteral("reglages.ini"))};
    Demandes demandes;

    void ecouter(BoutonsStyles &styles) {
        QObject::connect(&styles, &BoutonsStyles::encadrement,
                         [this](const Encadrement &e) { demandes.encadrements.push_back(e); });
    }
};

// A click reads the settings as they stand at the click, the captions only
// when told to.
TEST_F(StylesTest, EachButtonAsksForItsStyleFromTheSettings) {
    BoutonsStyles styles(reglages);
    ecouter(styles);
    styles.actualiser();
    for (int n = 0; n < 4; ++n)
        QTest::mouseClick(&styles.bouton(n), Qt::LeftButton);
    // The settings file has not been written yet, so these are the defaults, in button order.
    EXPECT_EQ(demandes.encadrements, (std::vector<Encadrement>{
                                         {"#W\r\n&C#3", "#2"},
                                         {"\x0c&L#3#U", "#U#2"},
                                         {"\x0c&,#U* ", "#U"},
                                         {"&.#N", "#N"},
                                     }));
    EXPECT_EQ(styles.bouton(1).text(), QStringLiteral("&Titre1"));

    reglages.ecrireNomStyle(2, QStringLiteral("&Chapitre"));
    // With an offset of 2, the last two of these four characters go after the selection, which
    // gives "#U" and "#U".
    reglages.ecrireTexteStyle(2, "#U#U");
    reglages.ecrireRetraitStyle(2, 2);
    // An empty style still sends a request, with both halves empty.
    reglages.ecrireTexteStyle(3, "");
    demandes = {};
    styles.bouton(2).click();
    styles.bouton(3).click();
    EXPECT_EQ(demandes.encadrements, (std::vector<Encadrement>{{"#U", "#U"}, {"", ""}}));
    // The click above already used the new text, yet the caption is the old one until actualiser
    // is called.
    EXPECT_EQ(styles.bouton(2).text(), QStringLiteral("T&itre2"));
    styles.actualiser();
    EXPECT_EQ(styles.bouton(2).text(), QStringLiteral("&Chapitre"));
    EXPECT_EQ(styles.bouton(2).toolTip(), QStringLiteral("#U#U"));
}

// The offset counts the characters that go after the selection, kept within
// the text; one that falls inside a line break keeps the break before it.
TEST_F(StylesTest, TheOffsetSplitsTheText) {
    // For "&C<>", of four characters, an offset of 2 cuts at position 2; -3 counts as 0 and 99 as
    // 4. For "a\r\nb", an offset of 2 would cut between \r and \n, so the cut moves to position 3
    // and only "b" goes after.
    const struct {
        const char *texte;
        int retrait;
        Encadrement attendu;
    } cas[] = {
        {"&C<>", 0, {"&C<>", ""}},     {"&C<>", 2, {"&C", "<>"}},  {"&C<>", 4, {"", "&C<>"}},
        {"&C<>", -3, {"&C<>", ""}},    {"&C<>", 99, {"", "&C<>"}}, {"a\r\nb", 2, {"a\r\n", "b"}},
        {"a\r\nb", 3, {"a", "\r\nb"}}, {"", 0, {"", ""}},
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(std::string(c.texte) + " " + std::to_string(c.retrait));
        EXPECT_EQ(BoutonsStyles::decouper(c.texte, c.retrait), c.attendu);
    }
}

// ---------------------------------------------------------------------------
// Palette

class PaletteSeuleTest : public ::testing::Test {
protected:
    PaletteCaracteres palette;
    Demandes demandes;

    void SetUp() override {
        QObject::connect(&palette, &PaletteCaracteres::caractere,
                         [this](char code) { demandes.caracteres += code; });
        QObject::connect(&palette, &PaletteCaracteres::echappe, [this] { ++demandes.echappes; });
        // Gives every test a known category to start from.
        palette.choisirCategorie(0);
    }
};

// A button of each category, first and last, by a press of each mouse
// button and by the keyboard: its code, once.
TEST_F(PaletteSeuleTest, EachButtonAsksForItsCharacterOnce) {
    // The button's index counts within its category: 29, 21, 59 and 33 are the last ones of
    // categories that show 30, 22, 60 and 34 buttons.
    const struct {
        int categorie;
        int bouton;
        char code;
    } cas[] = {
        {0, 0, '\x1c'}, {0, 29, '\xb8'}, {1, 10, '\xb5'}, {1, 21, '\x94'},
        {2, 0, '\xc0'}, {2, 59, '\xfd'}, {3, 14, '\x7f'}, {3, 33, '\x7c'},
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(std::to_string(c.categorie) + " " + std::to_string(c.bouton));
        palette.choisirCategorie(c.categorie);
        // Qt's buttons react by default to the left mouse button alone, so the right and middle
        // ones depend on the palette's own handling.
        for (const Qt::MouseButton souris : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
            demandes = {};
            QTest::mouseClick(&palette.bouton(c.bouton), souris);
            EXPECT_EQ(demandes.caracteres, std::string(1, c.code));
        }
        demandes = {};
        // Space is the key with which Qt presses the button that has the focus.
        QTest::keyClick(&palette.bouton(c.bouton), Qt::Key_Space);
        EXPECT_EQ(demandes.caracteres, std::string(1, c.code));
    }
    demandes = {};
    // The category is still 3, left by the last case, so button 5 is one of its visible buttons.
    // Escape must send its own signal and no character.
    QTest::keyClick(&palette.bouton(5), Qt::Key_Escape);
    EXPECT_EQ(demandes.caracteres, "");
    EXPECT_EQ(demandes.echappes, 1);
}

// The category's buttons, the others hidden.
TEST_F(PaletteSeuleTest, ACategoryShowsItsButtons) {
    const int visibles[] = {30, 22, 60, 34};
    for (int k = 0; k < 4; ++k) {
        palette.choisirCategorie(k);
        EXPECT_EQ(palette.categories().currentIndex(), k);
        int n = 0;
        // isHidden tells whether the button itself was hidden. isVisible would be false for all of
        // them here, because the palette is never shown.
        for (int i = 0; i < PaletteCaracteres::NombreBoutons; ++i)
            n += !palette.bouton(i).isHidden();
        EXPECT_EQ(n, visibles[k]) << k;
    }
}

} // namespace

} // namespace quillet::test
