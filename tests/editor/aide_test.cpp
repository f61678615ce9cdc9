// The help window (F1) and the About box: the manual's text as read from its
// file, the message when there is none, the keys, and the version text.

#include "fenetre.h"
#include "modale.h"

#include "editor/dialogues/frmabout.h"
#include "editor/dialogues/frmhelp.h"
#include "editor/donnees.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

namespace quillet::test {

namespace {

class AideTest : public FenetreTest {
protected:
    QPlainTextEdit *texte(FrmHelp &aide) {
        return aide.findChild<QPlainTextEdit *>(QStringLiteral("Text1"));
    }
};

// Lines end at CR LF, a lone CR or a lone LF; every line is shown with a line
// end after it, the last one too, also when the file does not end with one.
TEST(FrmHelp, ShowsEachLineOfTheFile) {
    QTemporaryDir dossier;
    struct Cas {
        QByteArray octets;
        QString attendu;
    };
    const Cas cas[] = {
        {"un\r\ndeux\r\n", "un\ndeux\n"},
        {"un\r\ndeux", "un\ndeux\n"},
        {"un\rdeux\ntrois", "un\ndeux\ntrois\n"},
        {"un\r\n\r\ndeux\n\n", "un\n\ndeux\n\n"},
        {"", ""},
        {"\xc3\xa9t\xc3\xa9 \xe2\x80\x94 \xce\xb1", "été — α\n"},
    };
    for (const Cas &c : cas) {
        const QString chemin = dossier.filePath(QStringLiteral("readme-fr.txt"));
        QFile fichier(chemin);
        ASSERT_TRUE(fichier.open(QIODevice::WriteOnly | QIODevice::Truncate));
        fichier.write(c.octets);
        fichier.close();
        FrmHelp aide(chemin);
        EXPECT_EQ(aide.texte(), c.attendu) << c.octets.toStdString();
    }
}

// No file (or a folder in its place): the window opens and names the path it
// tried.
TEST(FrmHelp, MissingFileNamesThePathTried) {
    QTemporaryDir dossier;
    const QString absent = dossier.filePath(QStringLiteral("readme-fr.txt"));
    EXPECT_EQ(FrmHelp(absent).texte(), "fichier introuvable : " + absent);
    ASSERT_TRUE(QDir(dossier.path()).mkdir(QStringLiteral("readme-fr.txt")));
    EXPECT_EQ(FrmHelp(absent).texte(), "fichier introuvable : " + absent);
}

// The data locator's path for a program without its manual is the one the
// message shows.
TEST(FrmHelp, MissingManualBesideAProgram) {
    QTemporaryDir programme;
    const QString chemin = cheminDonnee(FrmHelp::NomFichier, programme.path());
    EXPECT_EQ(FrmHelp(chemin).texte(),
              "fichier introuvable : " + programme.path() + "/readme-fr.txt");
}

// Escape and Enter close the window; the other keys move through the text,
// which cannot be changed.
TEST(FrmHelp, KeysScrollAndClose) {
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath(QStringLiteral("readme-fr.txt"));
    QFile fichier(chemin);
    ASSERT_TRUE(fichier.open(QIODevice::WriteOnly));
    for (int i = 0; i < 400; ++i)
        fichier.write(QByteArray("Ligne ") + QByteArray::number(i) + "\n");
    fichier.close();

    for (const Qt::Key fermeture : {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Enter}) {
        FrmHelp aide(chemin);
        aide.show();
        QPlainTextEdit *boite = aide.findChild<QPlainTextEdit *>(QStringLiteral("Text1"));
        ASSERT_NE(boite, nullptr);
        EXPECT_TRUE(boite->isReadOnly());
        QScrollBar *barre = boite->verticalScrollBar();
        EXPECT_EQ(barre->value(), 0);
        QTest::keyClick(boite, Qt::Key_PageDown);
        QTest::keyClick(boite, Qt::Key_PageDown);
        const int apresPages = barre->value();
        EXPECT_GT(apresPages, 0);
        QTest::keyClick(boite, Qt::Key_PageUp);
        EXPECT_LT(barre->value(), apresPages);
        QTest::keyClick(boite, Qt::Key_End, Qt::ControlModifier);
        EXPECT_EQ(barre->value(), barre->maximum());
        QTest::keyClicks(boite, "xyz");
        QTest::keyClick(boite, Qt::Key_Backspace);
        EXPECT_EQ(aide.texte().left(8), "Ligne 0\n");
        EXPECT_EQ(aide.texte().size(), QFile(chemin).size());
        QTest::keyClick(boite, Qt::Key_Home, Qt::ControlModifier);
        EXPECT_EQ(barre->value(), 0);
        EXPECT_TRUE(aide.isVisible());
        QTest::keyClick(boite, fermeture);
        EXPECT_FALSE(aide.isVisible()) << fermeture;
    }
}

// The text box fills the window at any size.
TEST(FrmHelp, TextBoxFollowsTheWindowsSize) {
    FrmHelp aide(QStringLiteral("/absent/readme-fr.txt"));
    aide.show();
    auto *boite = aide.findChild<QPlainTextEdit *>(QStringLiteral("Text1"));
    ASSERT_NE(boite, nullptr);
    for (const QSize taille : {QSize(645, 504), QSize(900, 700), QSize(300, 200)}) {
        aide.resize(taille);
        QApplication::processEvents();
        EXPECT_EQ(boite->geometry(), aide.rect()) << taille.width();
    }
}

// F1 in the main window opens the manual that lies beside the program.
TEST_F(AideTest, F1ShowsTheManual) {
    demarrer();
    fenetre->show();
    fenetre->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(fenetre.get()));
    const QString chemin = QCoreApplication::applicationDirPath() + "/readme-fr.txt";
    ASSERT_TRUE(QFile::exists(chemin)) << "the build copies the manual beside the programs";
    bool vue = false;
    quandModale<FrmHelp>([&](FrmHelp *aide) {
        vue = true;
        EXPECT_EQ(aide->windowTitle(), "Aide de Quillet");
        EXPECT_TRUE(aide->isModal());
        EXPECT_EQ(aide->texte(), FrmHelp::lireAide(chemin));
        EXPECT_TRUE(aide->texte().contains("Quillet"));
        EXPECT_TRUE(aide->texte().contains("Shuttle"));
        EXPECT_TRUE(aide->texte().contains("calctext"));
        QTest::keyClick(aide->findChild<QPlainTextEdit *>(QStringLiteral("Text1")), Qt::Key_Escape);
    });
    QTest::keyClick(&txt(), Qt::Key_F1);
    EXPECT_TRUE(vue);
}

TEST(FrmAbout, VersionInTheDesignedForm) {
    struct Cas {
        int majeur, mineur, revision;
        QString attendu;
    };
    for (const Cas &c : {Cas{2, 1, 31, "Version 2.1031"}, Cas{1, 0, 0, "Version 1.0000"},
                         Cas{1, 12, 7, "Version 1.12007"}, Cas{3, 4, 1234, "Version 3.41234"}})
        EXPECT_EQ(FrmAbout::texteVersion(c.majeur, c.mineur, c.revision), c.attendu);
}

// The box shows the build's own version numbers, and OK, Enter and Escape
// close it.
TEST_F(AideTest, AboutBoxShowsTheBuildsVersion) {
    const QStringList parties = QStringLiteral(QUILLET_VERSION).split('.');
    ASSERT_GE(parties.size(), 2);
    const QString attendu = FrmAbout::texteVersion(
        parties.value(0).toInt(), parties.value(1).toInt(), parties.value(2, "0").toInt());
    demarrer();
    int vues = 0;
    const std::function<void(FrmAbout *)> fermetures[] = {
        [](FrmAbout *a) { a->findChild<QPushButton *>(QStringLiteral("cmdOK"))->click(); },
        [](FrmAbout *a) { QTest::keyClick(a, Qt::Key_Return); },
        [](FrmAbout *a) { QTest::keyClick(a, Qt::Key_Escape); },
    };
    for (const auto &fermer : fermetures) {
        quandModale<FrmAbout>([&](FrmAbout *a) {
            ++vues;
            EXPECT_EQ(a->windowTitle(), "À propos de Quillet");
            EXPECT_EQ(a->version(), attendu);
            EXPECT_EQ(
                a->findChild<QLabel *>(QStringLiteral("lblDescription"))->text(),
                "Création de textes visualisables sur TI-89, TI-92 et TI-92 Plus avec Pagelume.");
            fermer(a);
            EXPECT_FALSE(a->isVisible());
        });
        fenetre->mnuHelpAbout_Click();
    }
    EXPECT_EQ(vues, 3);
}

} // namespace

} // namespace quillet::test
