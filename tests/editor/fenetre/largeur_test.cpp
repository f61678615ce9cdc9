// F9 and F12 on the real window: exactly 26 or 40 characters of the text
// area's font on a line, the markers at the ends of those columns, and the
// window's state (maximised, minimised) as a user expects.

#include "fenetre.h"

#include "editor/fenetre/commandes/largeurecran.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QStatusBar>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>

#include <cstdlib>

namespace quillet::test {

namespace {

class LargeurTest : public FenetreTest {
protected:
    void montrer() {
        demarrer();
        fenetre->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(fenetre.get()));
    }

    // How many visual lines the text's first line takes.
    int lignesVisuelles(const std::string &ligne) {
        txtRemplacer(ligne);
        QCoreApplication::processEvents();
        const QTextBlock bloc = txt().document()->firstBlock();
        txt().document()->documentLayout()->blockBoundingRect(bloc);
        return bloc.layout()->lineCount();
    }

    // Where, in the text area, column `n` ends on the first line.
    int finDeColonne(int n) {
        txtRemplacer(std::string(std::size_t(n), 'M'));
        QTextCursor curseur = txt().textCursor();
        curseur.setPosition(n);
        return txt().viewport()->mapTo(&txt(), txt().cursorRect(curseur).topLeft()).x();
    }

    QWidget *repere(int i) {
        return txt().findChild<QWidget *>(i == 0 ? QStringLiteral("lin89")
                                                 : QStringLiteral("lin92"));
    }
};

TEST_F(LargeurTest, ExactlyTwentySixAndFortyColumns) {
    montrer();
    const struct {
        const char *entree;
        int colonnes;
    } cas[] = {{"mnuToolsVerif89", 26}, {"mnuToolsVerif92", 40}, {"mnuToolsVerif89", 26}};
    for (const auto &c : cas) {
        SCOPED_TRACE(c.entree);
        fenetre->findChild<QAction *>(QString::fromLatin1(c.entree))->trigger();
        QCoreApplication::processEvents();
        EXPECT_EQ(lignesVisuelles(std::string(std::size_t(c.colonnes), 'W')), 1);
        EXPECT_EQ(lignesVisuelles(std::string(std::size_t(c.colonnes + 1), 'W')), 2);
        // Any character: the calculator font has one width.
        EXPECT_EQ(lignesVisuelles(std::string(std::size_t(c.colonnes), '\xB1')), 1);
        EXPECT_EQ(lignesVisuelles(std::string(std::size_t(c.colonnes + 1), 'i')), 2);
    }
}

// With the preview's dock open beside the text area, the window grows by the
// dock: the text area still holds exactly 26 or 40 columns.
TEST_F(LargeurTest, ColumnsAreExactWithThePreviewOpen) {
    montrer();
    fenetre->findChild<QAction *>(QStringLiteral("mnuToolsApercu"))->trigger();
    QCoreApplication::processEvents();
    for (int colonnes : {26, 40}) {
        SCOPED_TRACE(colonnes);
        fenetre
            ->findChild<QAction *>(colonnes == 26 ? QStringLiteral("mnuToolsVerif89")
                                                  : QStringLiteral("mnuToolsVerif92"))
            ->trigger();
        QCoreApplication::processEvents();
        EXPECT_EQ(lignesVisuelles(std::string(std::size_t(colonnes), 'W')), 1);
        EXPECT_EQ(lignesVisuelles(std::string(std::size_t(colonnes + 1), 'W')), 2);
    }
}

// Each triangle's tip is over the end of its column, and stays there when the
// window is resized.
TEST_F(LargeurTest, MarkersAtTheEndsOfTheColumns) {
    montrer();
    for (int largeur : {900, 700}) {
        fenetre->resize(largeur, fenetre->height());
        QCoreApplication::processEvents();
        const int colonnes[] = {26, 40};
        for (int i = 0; i < 2; ++i) {
            SCOPED_TRACE(colonnes[i]);
            QWidget *triangle = repere(i);
            ASSERT_NE(triangle, nullptr);
            EXPECT_NEAR(triangle->geometry().center().x(), finDeColonne(colonnes[i]), 1);
            // Above the text, inside the text area's frame.
            EXPECT_LE(triangle->geometry().bottom(), txt().viewport()->y());
        }
    }
    const auto *ti89 = txt().findChild<QLabel *>(QStringLiteral("Label1"));
    ASSERT_NE(ti89, nullptr);
    EXPECT_EQ(ti89->text(), QStringLiteral("TI-89"));
    EXPECT_EQ(ti89->toolTip(), QStringLiteral("F9 : 26 caractères de large"));
}

// The three captions of the band never run into one another, whatever the
// width: "Largeur de l'écran" stands clear of "TI-89" and "TI-92".
TEST_F(LargeurTest, CaptionsOfTheBandDoNotOverlap) {
    montrer();
    const char *const largeurs[] = {"mnuToolsVerif89", "mnuToolsVerif92", "900", "700"};
    for (const char *largeur : largeurs) {
        SCOPED_TRACE(largeur);
        if (QAction *action = fenetre->findChild<QAction *>(QString::fromLatin1(largeur)))
            action->trigger();
        else
            fenetre->resize(std::atoi(largeur), fenetre->height());
        QCoreApplication::processEvents();
        const auto *legende = txt().findChild<QLabel *>(QStringLiteral("lblLargeur"));
        ASSERT_NE(legende, nullptr);
        EXPECT_EQ(legende->text(), QStringLiteral("Largeur de l'écran"));
        EXPECT_GE(legende->x(), txt().frameWidth());
        // The caption's whole text is drawn.
        EXPECT_GE(legende->width(), legende->sizeHint().width());
        for (const char *modele : {"Label1", "Label2"}) {
            const auto *etiquette = txt().findChild<QLabel *>(QString::fromLatin1(modele));
            ASSERT_NE(etiquette, nullptr);
            EXPECT_FALSE(legende->geometry().intersects(etiquette->geometry())) << modele;
        }
    }
}

// Each name box has its caption, and both stay whole in the window at every
// width: where one row is too narrow, the variable's goes under the folder's
// and the text area starts below it.
TEST_F(LargeurTest, NameBoxesHaveCaptionsAndStayInView) {
    montrer();
    const char *const largeurs[] = {"defaut", "mnuToolsVerif92", "mnuToolsVerif89"};
    for (const char *largeur : largeurs) {
        SCOPED_TRACE(largeur);
        if (QAction *action = fenetre->findChild<QAction *>(QString::fromLatin1(largeur)))
            action->trigger();
        QCoreApplication::processEvents();
        const QRect centre = fenetre->centralWidget()->rect();
        const struct {
            const char *legende;
            const char *texte;
            QLineEdit &boite;
        } noms[] = {{"lblPath", "Dossier :", fenetre->txtPath()},
                    {"lblFile", "Variable :", fenetre->txtFile()}};
        for (const auto &nom : noms) {
            const auto *legende = fenetre->findChild<QLabel *>(QString::fromLatin1(nom.legende));
            ASSERT_NE(legende, nullptr);
            EXPECT_EQ(legende->text(), QString::fromUtf8(nom.texte));
            EXPECT_EQ(legende->buddy(), &nom.boite);
            EXPECT_TRUE(centre.contains(nom.boite.geometry())) << nom.legende;
            EXPECT_FALSE(legende->geometry().intersects(nom.boite.geometry()));
            EXPECT_LE(legende->geometry().right(), nom.boite.geometry().left());
            EXPECT_LE(nom.boite.geometry().bottom(), txt().geometry().top());
            // Eight characters show whole.
            nom.boite.setText(QStringLiteral("MMMMMMMM"));
            EXPECT_GE(nom.boite.width(),
                      nom.boite.fontMetrics().horizontalAdvance(nom.boite.text()));
        }
        EXPECT_FALSE(fenetre->txtPath().geometry().intersects(fenetre->txtFile().geometry()));
        // The text area reaches down to the status bar, not past it.
        EXPECT_LE(txt().mapTo(fenetre.get(), QPoint(0, txt().height())).y(),
                  fenetre->statusBar()->y());
    }
}

TEST_F(LargeurTest, MaximisedIsRestoredMinimisedIsLeftAlone) {
    montrer();
    const QSize avant = fenetre->size();
    fenetre->showMinimized();
    QCoreApplication::processEvents();
    if (fenetre->isMinimized()) {
        fenetre->largeurEcran().mnuToolsVerif89_Click();
        EXPECT_TRUE(fenetre->isMinimized());
        EXPECT_EQ(fenetre->size(), avant);
    }
    fenetre->showMaximized();
    QCoreApplication::processEvents();
    fenetre->largeurEcran().mnuToolsVerif89_Click();
    QCoreApplication::processEvents();
    EXPECT_FALSE(fenetre->isMaximized());
    // The normal height, not the screen's.
    EXPECT_EQ(fenetre->height(), avant.height());
    EXPECT_EQ(lignesVisuelles(std::string(26, 'W')), 1);
    EXPECT_EQ(lignesVisuelles(std::string(27, 'W')), 2);
}

} // namespace

} // namespace quillet::test
