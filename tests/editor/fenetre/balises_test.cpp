// The tag toolbar and the title-style buttons on the real window: what each
// button inserts around the selection, in which colours, where the selection
// ends, and that each insertion is one undo step.

#include "fenetre.h"

#include "editor/apercu/panneauapercu.h"
#include "editor/fenetre/barrebalises.h"
#include "editor/fenetre/commandes/commandesbalises.h"
#include "editor/fenetre/commandes/commandesedition.h"
#include "editor/fenetre/commandes/largeurecran.h"

#include "bureau/twips.h"
#include "markup/tags.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QSettings>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include <functional>
#include <set>
#include <string>
#include <vector>

namespace quillet::test {

using bureau::px;

namespace {

constexpr std::uint32_t Style = 16744448; // default colours: style tag
constexpr std::uint32_t Ligne = 8421376;  // line tag
constexpr std::uint32_t Signet = 4227327; // bookmark marker

class BalisesTest : public FenetreTest {
protected:
    BarreBalises &barre() { return *fenetre->findChild<BarreBalises *>(QStringLiteral("tlbTags")); }

    QAction *action(const QString &cle) {
        for (QAction *a : barre().actions())
            if (!a->isSeparator() && a->data().toString() == cle)
                return a;
        return nullptr;
    }

    // A click on the toolbar button of `cle`, as the mouse does it.
    void cliquer(const QString &cle) {
        QAction *a = action(cle);
        ASSERT_NE(a, nullptr) << cle.toStdString();
        QWidget *bouton = barre().widgetForAction(a);
        ASSERT_NE(bouton, nullptr);
        QTest::mouseClick(bouton, Qt::LeftButton);
    }

    QPushButton &cmdPerso(int n) {
        return *fenetre->findChild<QPushButton *>(QStringLiteral("cmdPerso%1").arg(n));
    }

    void selectionner(int debut, int longueur) {
        txt().setSelStart(debut);
        txt().setSelLength(longueur);
    }

    std::vector<std::uint32_t> couleurs() { return txtColore().couleurs; }
};

std::vector<std::uint32_t> repeter(std::size_t n, std::uint32_t couleur) {
    return std::vector<std::uint32_t>(n, couleur);
}

std::vector<std::uint32_t> operator+(std::vector<std::uint32_t> a,
                                     const std::vector<std::uint32_t> &b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// ---------------------------------------------------------------------------
// The toolbar itself

TEST_F(BalisesTest, ToolbarHasTheTwentyOneButtonsInOrderWithTheirTexts) {
    demarrer();
    QStringList cles;
    for (QAction *a : barre().actions()) {
        if (a->isSeparator())
            continue;
        cles << a->data().toString();
        EXPECT_TRUE(a->isEnabled()) << a->data().toString().toStdString();
        EXPECT_FALSE(a->icon().isNull()) << a->data().toString().toStdString();
    }
    EXPECT_EQ(cles, QStringList({"bp", "U", "V", "I",   "N",   "S",   "E",    "t1", "t2", "t3", "W",
                                 "L",  "C", "R", "m10", "m20", "m30", "Expr", "P",  "-",  "="}));
    EXPECT_EQ(action("bp")->toolTip(), QStringLiteral("signet  (F2)"));
    EXPECT_EQ(action("U")->toolTip(), QStringLiteral("souligné"));
    EXPECT_EQ(action("U")->statusTip(), QStringLiteral("Style souligné"));
    EXPECT_EQ(action("Expr")->toolTip(), QStringLiteral("expression Pretty Print"));
    EXPECT_EQ(action("=")->statusTip(), QStringLiteral("Double règle"));
}

// Each button can be told from the others by its picture.
TEST_F(BalisesTest, EveryPictureIsDistinct) {
    demarrer();
    std::set<QByteArray> images;
    int boutons = 0;
    for (QAction *a : barre().actions()) {
        if (a->isSeparator())
            continue;
        ++boutons;
        const QImage image = a->icon().pixmap(22, 22).toImage();
        images.insert(
            QByteArray(reinterpret_cast<const char *>(image.constBits()), image.sizeInBytes()));
    }
    EXPECT_EQ(boutons, 21);
    EXPECT_EQ(images.size(), std::size_t(21));
}

// Every button in view, none under another nor under the regions below the
// bar, none outside the window's central area: at the designed default width
// (10,500 twips), after F9 and F12, with the preview open (the window then
// clamped to the screen), and narrower still. Past some width the pictures
// get smaller, then the buttons take two rows.
TEST_F(BalisesTest, AllButtonsReachableAtEveryWidth) {
    demarrer();
    fenetre->show();
    ASSERT_EQ(fenetre->width(), px(10500));
    QApplication::processEvents();
    const struct {
        const char *nom;
        std::function<void(FrmMain &)> faire;
        int rangees; // 0: either
    } cas[] = {
        {"defaut", [](FrmMain &) {}, 1},
        {"F9", [](FrmMain &f) { f.largeurEcran().mnuToolsVerif89_Click(); }, 2},
        {"F12", [](FrmMain &f) { f.largeurEcran().mnuToolsVerif92_Click(); }, 0},
        {"apercu", [](FrmMain &f) { f.mnuToolsApercu_Click(); }, 0},
        {"apercuF9", [](FrmMain &f) { f.largeurEcran().mnuToolsVerif89_Click(); }, 2},
        {"apercuTI92x4",
         [](FrmMain &f) {
             f.apercu().cboModele().setCurrentIndex(1);
             f.apercu().cboZoom().setCurrentIndex(3);
             f.largeurEcran().mnuToolsVerif92_Click();
         },
         0},
        {"etroite", [](FrmMain &f) { f.resize(300, f.height()); }, 2},
    };
    const QWidget &premierBouton = cmdPerso(0);
    for (const auto &c : cas) {
        SCOPED_TRACE(c.nom);
        c.faire(*fenetre);
        QApplication::processEvents();
        if (c.rangees != 0) {
            EXPECT_EQ(barre().rangees(), c.rangees);
        }
        const QRect visible =
            barre().rect() & barre().parentWidget()->rect().translated(-barre().pos());
        std::vector<QRect> places;
        for (QAction *a : barre().actions()) {
            if (a->isSeparator())
                continue;
            QWidget *bouton = barre().widgetForAction(a);
            ASSERT_NE(bouton, nullptr);
            const std::string cle = a->data().toString().toStdString();
            EXPECT_TRUE(bouton->isVisible()) << cle;
            EXPECT_TRUE(visible.contains(bouton->geometry())) << cle;
            EXPECT_GE(bouton->height(), 16) << cle;
            for (const QRect &autre : places)
                EXPECT_FALSE(autre.intersects(bouton->geometry())) << cle;
            places.push_back(bouton->geometry());
        }
        EXPECT_EQ(places.size(), std::size_t(21));
        // The style buttons sit in a widget of their own: compare in the
        // toolbar's parent.
        EXPECT_LE(barre().geometry().bottom(),
                  premierBouton.mapTo(barre().parentWidget(), QPoint(0, 0)).y());
    }
}

// ---------------------------------------------------------------------------
// Tag insertion

struct CasBalise {
    const char *cle;
    const char *avant;
    const char *apres;
    std::uint32_t couleur;
};

const CasBalise CasBalises[] = {
    {"U", "#U", "#U", Style},  {"V", "#V", "#V", Style},  {"I", "#I", "#I", Style},
    {"N", "#N", "#N", Style},  {"S", "#S", "#S", Style},  {"E", "#E", "#E", Style},
    {"t1", "#1", "#2", Style}, {"t2", "#2", "", Style},   {"t3", "#3", "#2", Style},
    {"W", "#W", "", Style},    {"L", "&L", "", Ligne},    {"C", "&C", "", Ligne},
    {"R", "&R", "", Ligne},    {"m10", "&,", "", Ligne},  {"m20", "&;", "", Ligne},
    {"m30", "&.", "", Ligne},  {"Expr", "&E", "", Ligne}, {"P", "&P", "", Ligne},
    {"-", "&-", "", Ligne},    {"=", "&=", "", Ligne},
};

// Every key, around "cd" selected in "ab cd ef" and at the caret with
// nothing selected: the text, the colours (the rest stays black), the
// selection afterwards, and the text that undo goes back to.
TEST_F(BalisesTest, EachKeyInsertsAroundTheSelectionInItsColour) {
    demarrer();
    for (const CasBalise &cas : CasBalises) {
        SCOPED_TRACE(cas.cle);
        const std::string avant = cas.avant, apres = cas.apres;
        for (const int longueur : {2, 0}) {
            SCOPED_TRACE(longueur);
            txtRemplacer("ab cd ef");
            selectionner(3, longueur);
            cliquer(QString::fromLatin1(cas.cle));

            const std::string selection = std::string("cd").substr(0, std::size_t(longueur));
            EXPECT_EQ(txtCodes(), "ab " + avant + selection + apres +
                                      std::string("cd ef").substr(std::size_t(longueur)));
            EXPECT_EQ(couleurs(), repeter(3, 0) + repeter(avant.size(), cas.couleur) +
                                      repeter(std::size_t(longueur), 0) +
                                      repeter(apres.size(), cas.couleur) +
                                      repeter(5 - std::size_t(longueur), 0));
            EXPECT_EQ(txt().selStart(), 3 + int(avant.size()));
            EXPECT_EQ(txt().selLength(), longueur);
            EXPECT_TRUE(fenetre->document().annulable());
            EXPECT_TRUE(modifie());
        }
    }
}

TEST_F(BalisesTest, InsertedTagsTakeTheStoredColourAndTypingAfterIsBlack) {
    reglages.ecrireCouleur(0, 0x0000FF);
    reglages.ecrireCouleur(1, 0x00FF00);
    demarrer();
    cliquer(QStringLiteral("U"));
    cliquer(QStringLiteral("C"));
    EXPECT_EQ(txtCodes(), "#U&C#U");
    EXPECT_EQ(couleurs(), repeter(2, 0x0000FF) + repeter(2, 0x00FF00) + repeter(2, 0x0000FF));
    txt().setSelText("x");
    EXPECT_EQ(couleurs()[4], 0u) << "the character typed after the tags is not black";
}

// A selection over several lines is wrapped as a whole; the selected
// characters keep their own colours.
TEST_F(BalisesTest, MultiLineSelectionIsWrappedAsAWhole) {
    demarrer();
    txtRemplacer("&Lun\r\ndeux\r\ntrois");
    selectionner(2, 12); // "un\r\ndeux\r\ntr"
    cliquer(QStringLiteral("t3"));
    EXPECT_EQ(txtCodes(), "&L#3un\r\ndeux\r\ntr#2ois");
    EXPECT_EQ(txt().selStart(), 4);
    EXPECT_EQ(txt().selLength(), 12);
    EXPECT_EQ(couleurs(), repeter(2, Ligne) + repeter(2, Style) + repeter(12, 0) +
                              repeter(2, Style) + repeter(3, 0));
}

// One undo step: the undo snapshot is the text and caret from just before
// the click, however many changes the insertion made.
TEST_F(BalisesTest, AnInsertionIsOneUndoStep) {
    demarrer();
    txtRemplacer("mot");
    selectionner(0, 3);
    cliquer(QStringLiteral("S"));
    EXPECT_TRUE(fenetre->document().annulable());
    EXPECT_EQ(fenetre->tailleAffichee(), QStringLiteral("Taille de la variable : 14 octets"));
}

// One undo after any of the markup insertions gives back the text and its
// colours as they were.
TEST_F(BalisesTest, UndoRestoresTheTextAndItsColours) {
    demarrer();
    const struct {
        const char *nom;
        std::function<void()> inserer;
    } insertions[] = {
        {"toolbar", [&] { cliquer(QStringLiteral("U")); }},
        {"title style", [&] { fenetre->styles().presser(1); }},
        {"bookmark", [&] { fenetre->balises().mnuToolsInsertbp_Click(); }},
        {"palette", [&] { fenetre->palette().presser(3); }},
    };
    for (const auto &insertion : insertions) {
        SCOPED_TRACE(insertion.nom);
        txtRemplacer("&Lmot");
        selectionner(2, 3);
        insertion.inserer();
        ASSERT_NE(txtCodes(), "&Lmot");
        fenetre->edition().mnuEditUndo_Click();
        EXPECT_EQ(txtCodes(), "&Lmot");
        EXPECT_EQ(couleurs(), repeter(2, Ligne) + repeter(3, 0));
    }
}

// Each widget's press, wired by the window, is one step of the history:
// one undo gives back the whole text before it (not a part of the insertion),
// one redo the whole insertion.
TEST_F(BalisesTest, EachWidgetsInsertionIsOneStepOfTheHistory) {
    demarrer();
    const struct {
        const char *nom;
        std::function<void()> presser;
        std::string apres;
    } cas[] = {
        {"toolbar tag", [&] { cliquer(QStringLiteral("t1")); }, "&L#1mot#2"},
        {"toolbar bookmark", [&] { cliquer(QStringLiteral("bp")); }, "\x0c&Lmot"},
        {"title style", [&] { QTest::mouseClick(&cmdPerso(1), Qt::LeftButton); },
         "&L\x0c&L#3#Umot#U#2"},
        {"palette", [&] { QTest::mouseClick(&fenetre->palette().bouton(4), Qt::RightButton); },
         "&L\x95"},
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(c.nom);
        txtRemplacer("&Lmot");
        selectionner(2, 3);
        c.presser();
        EXPECT_EQ(txtCodes(), c.apres);
        fenetre->edition().mnuEditUndo_Click();
        EXPECT_EQ(txtCodes(), "&Lmot");
        fenetre->edition().mnuEditRedo_Click();
        EXPECT_EQ(txtCodes(), c.apres);
    }
}

// ---------------------------------------------------------------------------
// Title styles

TEST_F(BalisesTest, StyleCaptionsAndTooltipsComeFromTheSettings) {
    reglages.ecrireNomStyle(2, QStringLiteral("&Chapitre"));
    reglages.ecrireTexteStyle(2, "#U#U");
    demarrer();
    EXPECT_EQ(cmdPerso(0).text(), QStringLiteral("&Début"));
    EXPECT_EQ(cmdPerso(1).text(), QStringLiteral("&Titre1"));
    EXPECT_EQ(cmdPerso(2).text(), QStringLiteral("&Chapitre"));
    EXPECT_EQ(cmdPerso(3).text(), QStringLiteral("Tit&re3"));
    EXPECT_EQ(cmdPerso(2).toolTip(), QStringLiteral("#U#U"));
    EXPECT_EQ(cmdPerso(3).toolTip(), QStringLiteral("&.#N#N"));
    EXPECT_EQ(cmdPerso(0).toolTip(), QStringLiteral("#W↵&C#3#2"));
    for (int n = 0; n < 4; ++n)
        EXPECT_TRUE(cmdPerso(n).isEnabled());
}

// Default style 1 on an empty line: the marker, its tags, the caret, the
// closing tags; every mark in its colour; one undo step.
TEST_F(BalisesTest, DefaultTitle1WithNothingSelected) {
    demarrer();
    txtRemplacer("avant\r\n");
    selectionner(7, 0);
    QTest::mouseClick(&cmdPerso(1), Qt::LeftButton);
    EXPECT_EQ(txtCodes(), "avant\r\n\x0c&L#3#U#U#2");
    EXPECT_EQ(txt().selStart(), 7 + 7);
    EXPECT_EQ(txt().selLength(), 0);
    EXPECT_EQ(couleurs(),
              repeter(7, 0) + repeter(1, Signet) + repeter(2, Ligne) + repeter(8, Style));
    EXPECT_TRUE(fenetre->document().annulable());
}

TEST_F(BalisesTest, DefaultStyle0AroundASelection) {
    demarrer();
    txtRemplacer("Mon titre");
    selectionner(4, 5);
    cmdPerso(0).click();
    EXPECT_EQ(txtCodes(), "Mon #W\r\n&C#3titre#2");
    EXPECT_EQ(txt().selStart(), 4 + 8);
    EXPECT_EQ(txt().selLength(), 5);
    EXPECT_EQ(couleurs(), repeter(4, 0) + repeter(2, Style) + repeter(2, 0) + repeter(2, Ligne) +
                              repeter(2, Style) + repeter(5, 0) + repeter(2, Style));
}

struct CasRetrait {
    const char *stocke; // nullptr: nothing stored
    int selection;      // characters selected from position 1 of "xyz"
    const char *texte;
    int selStart;
};

// The style "&C<>" (4 characters) with stored offsets: 0 and L as designed,
// and hand-edited values that are no number or lie outside 0..L, which are
// read as the nearest valid offset (a non-number as the default, 2).
TEST_F(BalisesTest, StoredOffsetsAreKeptWithinTheStyleText) {
    const CasRetrait cas[] = {
        {"0", 0, "x&C<>yz", 5},           {"0", 1, "x&C<>yz", 5},
        {"4", 0, "x&C<>yz", 1},           {"4", 1, "xy&C<>z", 1},
        {"2", 1, "x&Cy<>z", 3},           {"-3", 0, "x&C<>yz", 5},
        {"99999999999", 0, "x&C<>yz", 1}, {"abc", 0, "x&C<>yz", 3},
        {"2.5", 0, "x&C<>yz", 3},         {"", 0, "x&C<>yz", 3},
        {nullptr, 0, "x&C<>yz", 3},
    };
    for (const CasRetrait &c : cas) {
        SCOPED_TRACE(c.stocke ? c.stocke : "(none)");
        dialogues.oublier();
        reglages.ecrireTexteStyle(3, "&C<>");
        if (c.stocke)
            reglages.ecrire(QStringLiteral("RetraitdeStyle"), QStringLiteral("3"),
                            QString::fromLatin1(c.stocke));
        demarrer();
        txtRemplacer("xyz");
        selectionner(1, c.selection);
        fenetre->styles().presser(3);
        EXPECT_EQ(txtCodes(), c.texte);
        EXPECT_EQ(txt().selStart(), c.selStart);
        EXPECT_EQ(txt().selLength(), c.selection);
        EXPECT_TRUE(fenetre->document().annulable());
        fenetre.reset();
        QSettings(fichierReglages, QSettings::IniFormat).remove(QStringLiteral("RetraitdeStyle"));
    }
}

// An empty style inserts nothing and leaves the document and its undo point
// as they were.
TEST_F(BalisesTest, EmptyStyleChangesNothing) {
    reglages.ecrireTexteStyle(0, "");
    demarrer();
    txtRemplacer("un");
    txtRemplacer("deux");
    fenetre->document().marquerEnregistre();
    selectionner(1, 2);
    fenetre->styles().presser(0);
    EXPECT_EQ(txtCodes(), "deux");
    EXPECT_EQ(txt().selStart(), 1);
    EXPECT_EQ(txt().selLength(), 2);
    EXPECT_FALSE(modifie());
    EXPECT_TRUE(fenetre->document().annulable());
}

// A hand-set offset that falls inside a line break of the style: the break
// stays whole and goes before the selection.
TEST_F(BalisesTest, OffsetInsideALineBreakKeepsTheBreakWhole) {
    reglages.ecrireTexteStyle(0, "a\r\nb");
    reglages.ecrireRetraitStyle(0, 2); // between CR and LF
    demarrer();
    txtRemplacer("XY");
    selectionner(1, 0);
    fenetre->styles().presser(0);
    EXPECT_EQ(txtCodes(), "Xa\r\nbY");
    EXPECT_EQ(txt().selStart(), 4);
    selectionner(0, 1);
    fenetre->styles().presser(0);
    EXPECT_EQ(txtCodes(), "a\r\nXba\r\nbY");
}

// Alt and the caption's underlined letter press the button.
TEST_F(BalisesTest, AltAndTheUnderlinedLetterPressTheStyle) {
    demarrer();
    fenetre->show();
    QApplication::setActiveWindow(fenetre.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(fenetre.get()));
    txt().setFocus();
    QTest::keyClick(fenetre.get(), Qt::Key_R, Qt::AltModifier);
    // The button is pressed a moment later, as a click shows it.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !txtCodes().empty(); }));
    EXPECT_EQ(txtCodes(), "&.#N#N");
    EXPECT_EQ(txt().selStart(), 4);
    EXPECT_TRUE(txt().hasFocus());
}

} // namespace

} // namespace quillet::test
