// Bookmarks on the real window: the toggle (F2 and the toolbar's "bp"
// button) and the bookmark table (F4): its entries, its sizes, the jump, and
// its size choice kept in the settings however it closes.

#include "fenetre.h"

#include "editor/fenetre/barrebalises.h"
#include "editor/fenetre/commandes/commandesbalises.h"

#include "bureau/twips.h"
#include "editor/dialogues/frmbreakpoints.h"
#include "editor/document/document.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolBar>

#include <functional>
#include <string>

namespace quillet::test {

using bureau::px;
using bureau::rectTwips;
using bureau::twips;

namespace {

constexpr std::uint32_t Signet = 4227327; // default bookmark colour

QStringList titres(FrmBreakPoints &table) {
    QStringList liste;
    for (int i = 0; i < table.List1().count(); ++i)
        liste << table.List1().item(i)->text();
    return liste;
}

class SignetsTest : public FenetreTest {
protected:
    void selectionner(int debut, int longueur) {
        txt().setSelStart(debut);
        txt().setSelLength(longueur);
    }

    QString formatBp() {
        return QSettings(fichierReglages, QSettings::IniFormat)
            .value(QStringLiteral("Settings/FormatBp"))
            .toString();
    }

    // Opens the table with F4's command and runs `pendant` on it while it is
    // shown.
    void ouvrirTable(const std::function<void(FrmBreakPoints &)> &pendant) {
        bool vue = false;
        QTimer::singleShot(0, [&] {
            auto *table = qobject_cast<FrmBreakPoints *>(QApplication::activeModalWidget());
            if (!table)
                return;
            vue = true;
            pendant(*table);
            if (table->isVisible())
                table->reject();
        });
        fenetre->balises().mnuToolsSeebp_Click();
        EXPECT_TRUE(vue) << "the table was not shown";
    }
};

// A text with `n` bookmark lines.
std::string texteSignets(int n) {
    std::string texte;
    for (int i = 0; i < n; ++i)
        texte += "\x0c"
                 "titre " +
                 std::string(i < 10 ? "0" : "") + std::to_string(i) +
                 "\r\ntexte\r\n"; // 18 characters
    return texte;
}

// ---------------------------------------------------------------------------
// Toggle

struct CasBascule {
    const char *nom;
    std::string texte;
    int s, n;
    std::string resultat;
    int selStart, selLength;
};

TEST_F(SignetsTest, ToggleAddsOrRemovesTheMarkerOfTheCaretsLine) {
    const CasBascule cas[] = {
        {"further in, no marker", "ab\r\ncd", 5, 0,
         "ab\r\n\x0c"
         "cd",
         6, 0},
        {"further in, marker",
         "ab\r\n\x0c"
         "cd",
         6, 0, "ab\r\ncd", 5, 0},
        {"line start, no marker", "ab\r\ncd", 4, 0,
         "ab\r\n\x0c"
         "cd",
         5, 0},
        {"line start, marker",
         "ab\r\n\x0c"
         "cd",
         4, 0, "ab\r\ncd", 4, 0},
        {"text start, marker", "\x0cTitre", 0, 0, "Titre", 0, 0},
        {"first line", "Titre\r\nx", 3, 0, "\x0cTitre\r\nx", 4, 0},
        {"empty last line", "ab\r\n", 4, 0, "ab\r\n\x0c", 5, 0},
        {"empty text", "", 0, 0, "\x0c", 1, 0},
        {"selection", "ab\r\ncd ef", 5, 3,
         "ab\r\n\x0c"
         "cd ef",
         6, 3},
        {"selection, marker",
         "ab\r\n\x0c"
         "cd ef",
         6, 3, "ab\r\ncd ef", 5, 3},
        {"selection over lines", "ab\r\ncd\r\nef", 1, 7,
         "\x0c"
         "ab\r\ncd\r\nef",
         2, 7},
        {"mid-line code 12 is no marker",
         "a\x0c"
         "b",
         2, 0,
         "\x0c"
         "a\x0c"
         "b",
         3, 0},
    };
    demarrer();
    for (const CasBascule &c : cas) {
        SCOPED_TRACE(c.nom);
        txtRemplacer(c.texte);
        selectionner(c.s, c.n);
        fenetre->balises().mnuToolsInsertbp_Click();
        EXPECT_EQ(txtCodes(), c.resultat);
        EXPECT_EQ(txt().selStart(), c.selStart);
        EXPECT_EQ(txt().selLength(), c.selLength);
        EXPECT_TRUE(fenetre->document().annulable());
    }
}

// The inserted marker takes the bookmark colour (stored or default); after a
// removal, typing is black. The window takes the stored colours as it starts
// (and when Options closes with OK), so the stored one is written first.
TEST_F(SignetsTest, InsertedMarkerIsInTheBookmarkColour) {
    demarrer();
    txtRemplacer("ab");
    fenetre->balises().mnuToolsInsertbp_Click();
    EXPECT_EQ(txtColore().couleurs, (std::vector<std::uint32_t>{Signet, 0, 0}));

    reglages.ecrireCouleur(2, 0x123456);
    demarrer();
    txtRemplacer("ab");
    fenetre->balises().mnuToolsInsertbp_Click();
    EXPECT_EQ(txtColore().couleurs[0], 0x123456u);
}

// F2 and the toolbar's "bp" button run the same toggle.
TEST_F(SignetsTest, F2AndTheBookmarkButtonToggle) {
    demarrer();
    fenetre->show();
    QApplication::setActiveWindow(fenetre.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(fenetre.get()));
    txtRemplacer("ligne");
    txt().setFocus();
    selectionner(2, 0);
    QTest::keyClick(&txt(), Qt::Key_F2);
    EXPECT_EQ(txtCodes(), "\x0cligne");
    auto *barre = fenetre->findChild<BarreBalises *>(QStringLiteral("tlbTags"));
    for (QAction *action : barre->actions())
        if (action->data().toString() == QLatin1String("bp"))
            QTest::mouseClick(barre->widgetForAction(action), Qt::LeftButton);
    EXPECT_EQ(txtCodes(), "ligne");
    EXPECT_EQ(txt().selStart(), 2);
    EXPECT_TRUE(txt().hasFocus());
}

// ---------------------------------------------------------------------------
// The table

TEST_F(SignetsTest, EntriesAreTheTitlesWithoutTags) {
    demarrer();
    const std::string texte = "\x0c#UChapitre#U\r\n" // 0
                              "texte \x0c pas un signet\r\n"
                              "\x0c\r\n"         // 38: empty title
                              "\x0c&&L&C un\r\n" // 41
                              "\x0c#3#UDeux";    // 52, last line
    txtRemplacer(texte);
    FrmBreakPoints table(fenetre->document(), txt().selStart(), reglages, fenetre.get());
    EXPECT_EQ(titres(table), QStringList({QStringLiteral("Chapitre"), QString(),
                                          QStringLiteral("& un"), QStringLiteral("Deux")}));
    EXPECT_EQ(table.positions(), (std::vector<std::size_t>{0, 38, 41, 52}));
    EXPECT_EQ(table.windowTitle(), QStringLiteral("Quillet - Table des signets"));
    EXPECT_EQ(table.lblTitre().font().family(), QStringLiteral("ZA89 Ziza Riza 12d16"));
    EXPECT_EQ(table.List1().font().family(), QStringLiteral("ZA89 Ziza Riza 12d16"));
    EXPECT_EQ(table.List1().font().pointSizeF(), 10.5);
}

TEST_F(SignetsTest, EmptyTextHasNoEntries) {
    demarrer();
    FrmBreakPoints table(fenetre->document(), txt().selStart(), reglages, fenetre.get());
    EXPECT_EQ(table.List1().count(), 0);
    table.show();
    QTest::keyClick(&table.List1(), Qt::Key_Return);
    EXPECT_TRUE(table.isVisible());
}

// The window's size: TI-89 4150 x 5090 (5340 from 10 entries), TI-92
// 5000 x 7420 (7670 from 13 entries); "FormatBp" other than "92" is TI-89.
TEST_F(SignetsTest, SizesFollowTheFormatAndTheNumberOfEntries) {
    const struct {
        const char *format;
        int entrees;
        int largeur, hauteur;
    } cas[] = {
        {"89", 9, 5090, 4150},   {"89", 10, 5340, 4150}, {"89", 12, 5340, 4150},
        {"92", 12, 7420, 5000},  {"92", 13, 7670, 5000}, {"92", 9, 7420, 5000},
        {"92 ", 13, 5340, 4150}, {"092", 9, 5090, 4150}, {nullptr, 9, 5090, 4150},
    };
    demarrer();
    for (const auto &c : cas) {
        SCOPED_TRACE(std::string(c.format ? c.format : "(none)") + " " + std::to_string(c.entrees));
        QSettings(fichierReglages, QSettings::IniFormat).remove(QStringLiteral("Settings"));
        if (c.format)
            reglages.ecrire(QStringLiteral("Settings"), QStringLiteral("FormatBp"),
                            QString::fromLatin1(c.format));
        txtRemplacer(texteSignets(c.entrees));
        FrmBreakPoints table(fenetre->document(), txt().selStart(), reglages, fenetre.get());
        EXPECT_EQ(table.List1().count(), c.entrees);
        EXPECT_EQ(table.size(), QSize(px(c.largeur), px(c.hauteur)));
        EXPECT_EQ(table.Option92().isChecked(), c.largeur > 6000);
        // The layout rule: the list is W - 300 wide and H - 1900 high.
        EXPECT_EQ(table.List1().geometry(),
                  rectTwips(120, 600, twips(table.width()) - 300, twips(table.height()) - 1900));
    }
}

TEST_F(SignetsTest, ChoosingAnOptionResizesAtOnce) {
    demarrer();
    txtRemplacer(texteSignets(10));
    FrmBreakPoints table(fenetre->document(), txt().selStart(), reglages, fenetre.get());
    table.show();
    EXPECT_EQ(table.size(), QSize(px(5340), px(4150)));
    QTest::mouseClick(&table.Option92(), Qt::LeftButton);
    EXPECT_EQ(table.size(), QSize(px(7420), px(5000)));
    QTest::mouseClick(&table.Option89(), Qt::LeftButton);
    EXPECT_EQ(table.size(), QSize(px(5340), px(4150)));
}

// "FormatBp" is stored however the table closes.
TEST_F(SignetsTest, FormatIsStoredHoweverTheTableCloses) {
    const struct {
        const char *comment;
        std::function<void(FrmBreakPoints &)> fermer;
    } facons[] = {
        {"OK", [](FrmBreakPoints &t) { QTest::mouseClick(&t.cmdOk(), Qt::LeftButton); }},
        {"Escape", [](FrmBreakPoints &t) { QTest::keyClick(&t.List1(), Qt::Key_Escape); }},
        {"frame", [](FrmBreakPoints &t) { t.close(); }},
        {"jump", [](FrmBreakPoints &t) { QTest::keyClick(&t.List1(), Qt::Key_Return); }},
    };
    demarrer();
    txtRemplacer(texteSignets(3));
    for (const auto &facon : facons) {
        for (const bool ti92 : {true, false}) {
            SCOPED_TRACE(std::string(facon.comment) + (ti92 ? " 92" : " 89"));
            ouvrirTable([&](FrmBreakPoints &table) {
                (ti92 ? table.Option92() : table.Option89()).click();
                facon.fermer(table);
                EXPECT_FALSE(table.isVisible());
            });
            EXPECT_EQ(formatBp(), ti92 ? QStringLiteral("92") : QStringLiteral("89"));
        }
    }
}

// Opening: the entry of the caret's line (or the last one before it) is
// current. Enter jumps to it: the caret before its marker, nothing selected,
// the table closed, the focus back in the text.
TEST_F(SignetsTest, EnterJumpsToTheChosenBookmark) {
    demarrer();
    fenetre->show();
    QApplication::setActiveWindow(fenetre.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(fenetre.get()));
    txtRemplacer(texteSignets(30));
    const int position = 20 * 18;
    selectionner(position + 5, 3);
    ouvrirTable([&](FrmBreakPoints &table) {
        EXPECT_EQ(table.List1().currentRow(), 20);
        EXPECT_TRUE(table.List1().currentItem()->isSelected());
        QTest::keyClick(&table.List1(), Qt::Key_Up);
        QTest::keyClick(&table.List1(), Qt::Key_Return);
        EXPECT_FALSE(table.isVisible());
    });
    EXPECT_EQ(txt().selStart(), 19 * 18);
    EXPECT_EQ(txt().selLength(), 0);
    EXPECT_EQ(fenetre->focusWidget(), &txt());
}

TEST_F(SignetsTest, DoubleClickJumpsAndTheFirstLineIsPositionZero) {
    demarrer();
    txtRemplacer("\x0cPremier\r\nsuite\r\n\x0cSecond");
    selectionner(18, 0);
    ouvrirTable([&](FrmBreakPoints &table) {
        EXPECT_EQ(table.List1().currentRow(), 1);
        table.List1().doItemsLayout();
        QListWidgetItem *premier = table.List1().item(0);
        const QRect place = table.List1().visualItemRect(premier);
        // A double click: a press and release, then the second press.
        QTest::mouseClick(table.List1().viewport(), Qt::LeftButton, {}, place.center());
        QTest::mouseDClick(table.List1().viewport(), Qt::LeftButton, {}, place.center());
        EXPECT_FALSE(table.isVisible());
    });
    EXPECT_EQ(txt().selStart(), 0);
}

// Escape and OK close without moving the caret; Enter with no entry chosen
// does nothing.
TEST_F(SignetsTest, EscapeOkAndEnterWithoutAnEntryDoNotMove) {
    demarrer();
    txtRemplacer(texteSignets(3));
    selectionner(22, 2);
    ouvrirTable([](FrmBreakPoints &table) {
        table.List1().clearSelection();
        QTest::keyClick(&table.List1(), Qt::Key_Return);
        EXPECT_TRUE(table.isVisible()) << "Enter with no entry closed the table";
        QTest::keyClick(&table.List1(), Qt::Key_Escape);
        EXPECT_FALSE(table.isVisible());
    });
    EXPECT_EQ(txt().selStart(), 22);
    EXPECT_EQ(txt().selLength(), 2);
    ouvrirTable([](FrmBreakPoints &table) {
        QTest::mouseClick(&table.cmdOk(), Qt::LeftButton);
        EXPECT_FALSE(table.isVisible());
    });
    EXPECT_EQ(txt().selStart(), 22);
    EXPECT_EQ(txt().selLength(), 2);
}

// The caret before the first bookmark: the first entry is current.
TEST_F(SignetsTest, CaretBeforeEveryBookmarkMakesTheFirstCurrent) {
    demarrer();
    txtRemplacer("intro\r\n" + texteSignets(2));
    selectionner(1, 0);
    FrmBreakPoints table(fenetre->document(), txt().selStart(), reglages, fenetre.get());
    EXPECT_EQ(table.List1().currentRow(), 0);
}

// ---------------------------------------------------------------------------
// The table on a document alone: no window, no text area

class TableSeuleTest : public ::testing::Test {
protected:
    QTemporaryDir dossier;
    Reglages reglages{dossier.filePath(QStringLiteral("reglages.ini"))};
    Document document;
};

// The current entry follows the position it is given; a jump asks for the
// entry's position and closes the table, and the document is left as it was.
TEST_F(TableSeuleTest, BuiltFromTheDocumentItAsksForTheJump) {
    document.charger("intro\r\n\x0cUn\r\nsuite\r\n\x0c#UDeux#U"); // markers at 7 and 19
    const struct {
        int curseur;
        int courante;
    } cas[] = {{0, 0}, {7, 0}, {18, 0}, {19, 1}, {27, 1}, {-5, 0}, {1000, 1}};
    for (const auto &c : cas) {
        SCOPED_TRACE(c.curseur);
        FrmBreakPoints table(document, c.curseur, reglages);
        EXPECT_EQ(titres(table), QStringList({QStringLiteral("Un"), QStringLiteral("Deux")}));
        EXPECT_EQ(table.List1().currentRow(), c.courante);
    }

    FrmBreakPoints table(document, 0, reglages);
    std::vector<int> demandes;
    QObject::connect(&table, &FrmBreakPoints::allerA,
                     [&](int position) { demandes.push_back(position); });
    table.show();
    table.List1().setCurrentRow(1);
    QTest::keyClick(&table.List1(), Qt::Key_Return);
    EXPECT_EQ(demandes, std::vector<int>{19});
    EXPECT_FALSE(table.isVisible());
    EXPECT_EQ(document.codes(), "intro\r\n\x0cUn\r\nsuite\r\n\x0c#UDeux#U");
    EXPECT_FALSE(document.annulable());

    // Escape, OK, and Enter with no entry chosen ask for nothing.
    for (const int touche : {int(Qt::Key_Escape), int(Qt::Key_Return)}) {
        FrmBreakPoints autre(document, 0, reglages);
        QObject::connect(&autre, &FrmBreakPoints::allerA,
                         [&](int position) { demandes.push_back(position); });
        autre.show();
        autre.List1().clearSelection();
        QTest::keyClick(&autre.List1(), Qt::Key(touche));
    }
    FrmBreakPoints derniere(document, 0, reglages);
    QObject::connect(&derniere, &FrmBreakPoints::allerA,
                     [&](int position) { demandes.push_back(position); });
    derniere.show();
    QTest::mouseClick(&derniere.cmdOk(), Qt::LeftButton);
    EXPECT_EQ(demandes, std::vector<int>{19});
}

} // namespace

} // namespace quillet::test
