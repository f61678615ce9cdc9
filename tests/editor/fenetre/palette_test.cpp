// The special-character palette on the real window: the four categories and
// their hidden buttons, F5 to F8 with the memory of the last button, the
// insertion on a press of any mouse button (once), Space, Escape; and the
// start of a character-map program.

#include "fenetre.h"

#include "editor/document/affichage.h"
#include "editor/fenetre/commandes/commandesbalises.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTest>

#include <string>

namespace quillet::test {

namespace {

class PaletteTest : public FenetreTest {
protected:
    QPushButton &bouton(int i) {
        return *fenetre->findChild<QPushButton *>(QStringLiteral("cmdSpechar%1").arg(i));
    }
    QComboBox &categories() {
        return *fenetre->findChild<QComboBox *>(QStringLiteral("cboCharcategory"));
    }
    void menu(const char *nom) {
        QAction *action = fenetre->findChild<QAction *>(QString::fromLatin1(nom));
        ASSERT_NE(action, nullptr) << nom;
        action->trigger();
    }
    void montrer() {
        fenetre->show();
        QApplication::setActiveWindow(fenetre.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(fenetre.get()));
    }
    // The codes the visible buttons show, in order, and how many are hidden.
    std::string codesVisibles(int &caches) {
        std::string codes;
        caches = 0;
        for (int i = 0; i < 60; ++i) {
            if (bouton(i).isHidden())
                ++caches;
            else
                codes += versCodes(bouton(i).text());
        }
        return codes;
    }
};

std::string plage(int de, int a) {
    std::string codes;
    for (int c = de; c <= a; ++c)
        codes += static_cast<char>(c);
    return codes;
}

TEST_F(PaletteTest, FourCategoriesWithTheirCodesAndHiddenButtons) {
    demarrer();
    EXPECT_EQ(categories().currentIndex(), 0) << "the palette starts on Math";
    EXPECT_EQ(categories().itemText(0), QStringLiteral("Math  (F5)"));
    EXPECT_EQ(categories().itemText(3), QStringLiteral("Divers  (F8)"));
    const struct {
        const char *menu;
        std::string codes;
    } cas[] = {
        {"mnuToolsSpecharMath", plage(28, 31) + plage(149, 159) + "\xa8" + plage(176, 180) +
                                    plage(188, 190) + "\xd7\xf7\xb7\xad\xaf\xb8"},
        {"mnuToolsSpecharGrec", plage(128, 137) + "\xb5" + plage(138, 148)},
        {"mnuToolsSpecharInternational", plage(192, 214) + plage(216, 246) + plage(248, 253)},
        {"mnuToolsSpecharDivers", plage(14, 27) + "\x7f" + plage(160, 167) + plage(169, 172) +
                                      "\xae\xb6" + plage(185, 187) + "\xbf\x7c"},
    };
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE(cas[k].menu);
        menu(cas[k].menu);
        EXPECT_EQ(categories().currentIndex(), k);
        int caches = 0;
        EXPECT_EQ(codesVisibles(caches), cas[k].codes);
        EXPECT_EQ(caches, 60 - int(cas[k].codes.size()));
        EXPECT_TRUE(bouton(0).isEnabled());
    }
    EXPECT_EQ(bouton(33).toolTip(), QStringLiteral("code 124 (0x7C)"));
}

// The window comes up with the focus in the text, not on the palette, and
// the sixth column of the grid is not cut by the frame.
TEST_F(PaletteTest, StartUpKeepsTheFocusInTheText) {
    demarrer();
    montrer();
    EXPECT_TRUE(txt().hasFocus());
    const QWidget *cadre = bouton(5).parentWidget();
    EXPECT_TRUE(cadre->contentsRect().contains(bouton(5).geometry()));
}

// A press of any mouse button inserts the character once, black, replacing
// the selection, with the caret after it; the release adds nothing.
TEST_F(PaletteTest, AnyMousePressInsertsOnce) {
    demarrer();
    montrer();
    for (const Qt::MouseButton souris : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
        SCOPED_TRACE(int(souris));
        txtRemplacer("#Uab");
        txt().setSelStart(2);
        txt().setSelLength(1);
        QTest::mousePress(&bouton(4), souris);
        EXPECT_EQ(txtCodes(), "#U\x95"
                              "b");
        QTest::mouseRelease(&bouton(4), souris);
        EXPECT_EQ(txtCodes(), "#U\x95"
                              "b")
            << "the release inserted again";
        EXPECT_EQ(txt().selStart(), 3);
        EXPECT_EQ(txt().selLength(), 0);
        EXPECT_EQ(txtColore().couleurs[2], 0u);
        EXPECT_TRUE(fenetre->document().annulable());
        EXPECT_TRUE(txt().hasFocus());
    }
    // A full click is one character; every press of a double click inserts,
    // whether its second press comes as a press and a double-click event or
    // as the double-click event alone (as here).
    txtRemplacer("");
    QTest::mouseClick(&bouton(0), Qt::LeftButton);
    EXPECT_EQ(txtCodes(), "\x1c");
    QTest::mouseClick(&bouton(1), Qt::LeftButton);
    QTest::mouseDClick(&bouton(1), Qt::LeftButton);
    EXPECT_EQ(txtCodes(), "\x1c\x1d\x1d");
    QTest::mousePress(&bouton(2), Qt::LeftButton);
    QTest::mouseDClick(&bouton(2), Qt::LeftButton); // after a press still down: nothing more
    QTest::mouseRelease(&bouton(2), Qt::LeftButton);
    EXPECT_EQ(txtCodes(), "\x1c\x1d\x1d\x1e");
}

// F6 on Grec moves the focus to the Grec button used last; F6 again refills
// and goes to the same button; a category never used focuses button 0.
TEST_F(PaletteTest, FocusReturnsToTheLastButtonOfEachCategory) {
    demarrer();
    montrer();
    menu("mnuToolsSpecharGrec");
    EXPECT_TRUE(bouton(0).hasFocus());
    QTest::mousePress(&bouton(17), Qt::LeftButton);
    QTest::mouseRelease(&bouton(17), Qt::LeftButton);
    EXPECT_EQ(txtCodes(), "\x90");
    EXPECT_TRUE(txt().hasFocus());
    menu("mnuToolsSpecharMath");
    EXPECT_TRUE(bouton(0).hasFocus());
    menu("mnuToolsSpecharGrec");
    EXPECT_TRUE(bouton(17).hasFocus());
    txt().setFocus();
    menu("mnuToolsSpecharGrec");
    EXPECT_TRUE(bouton(17).hasFocus()) << "F6 on Grec shown did not move the focus";
    // The keys themselves.
    QTest::keyClick(fenetre.get(), Qt::Key_F5);
    EXPECT_EQ(categories().currentIndex(), 0);
    QTest::keyClick(fenetre.get(), Qt::Key_F7);
    EXPECT_EQ(categories().currentIndex(), 2);
    EXPECT_TRUE(bouton(0).hasFocus());
}

// Space presses the focused button; Escape goes back to the text and
// inserts nothing.
TEST_F(PaletteTest, SpaceInsertsAndEscapeReturnsToTheText) {
    demarrer();
    montrer();
    menu("mnuToolsSpecharInternational");
    ASSERT_TRUE(bouton(0).hasFocus());
    QTest::keyClick(&bouton(0), Qt::Key_Escape);
    EXPECT_TRUE(txt().hasFocus());
    EXPECT_EQ(txtCodes(), "");
    menu("mnuToolsSpecharInternational");
    QTest::keyClick(&bouton(59), Qt::Key_Space);
    EXPECT_EQ(txtCodes(), "\xfd");
    EXPECT_TRUE(txt().hasFocus());
}

// ---------------------------------------------------------------------------
// Character map

class TableCaracteres : public PaletteTest {
protected:
    QByteArray chemin = qgetenv("PATH");
    void TearDown() override { qputenv("PATH", chemin); }

    // A stand-in program `nom` in a folder of its own, which notes its start.
    QString programme(const QString &nom) {
        const QString dossierProgrammes = dossier.filePath(QStringLiteral("bin"));
        QDir().mkpath(dossierProgrammes);
        QFile script(dossierProgrammes + '/' + nom);
        EXPECT_TRUE(script.open(QIODevice::WriteOnly));
        script.write("#!/bin/sh\necho \"$0 $#\" > \"${0%/*}/lance\"\n");
        script.close();
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return dossierProgrammes;
    }
};

TEST_F(TableCaracteres, StartsTheFirstCharacterMapFound) {
    demarrer();
    for (const QString &nom : {QStringLiteral("kcharselect"), QStringLiteral("gucharmap")}) {
        const QString dossierProgrammes = programme(nom);
        qputenv("PATH", dossierProgrammes.toLocal8Bit());
        fenetre->balises().mnuToolsSpecharTable_Click();
        const QString note = dossierProgrammes + QStringLiteral("/lance");
        EXPECT_TRUE(QTest::qWaitFor([&] { return lire(note).find('\n') != std::string::npos; }));
        EXPECT_EQ(QString::fromLocal8Bit(lire(note)).trimmed(),
                  dossierProgrammes + '/' + nom + QStringLiteral(" 0"));
        QFile::remove(note);
    }
    EXPECT_EQ(dialogues.nombre(DialoguesScript::Genre::Message), 0);
}

TEST_F(TableCaracteres, NoCharacterMapGivesTheMessage) {
    demarrer();
    qputenv("PATH", dossier.filePath(QStringLiteral("vide")).toLocal8Bit());
    txtRemplacer("abc");
    fenetre->balises().mnuToolsSpecharTable_Click();
    EXPECT_EQ(dialogues.textes(DialoguesScript::Genre::Message),
              QStringList{QStringLiteral(
                  "Aucune table des caractères n'a été trouvée (gucharmap, kcharselect).\r\n"
                  "Installez par exemple le paquet gucharmap.")});
    EXPECT_EQ(txtCodes(), "abc");
}

} // namespace

} // namespace quillet::test
