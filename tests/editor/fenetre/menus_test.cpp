// The window's menus as the keyboard reaches them: within each menu (the menu
// bar's, every menu and submenu, whatever entries they hold when the window
// runs), no two entries share an access letter; the Edit menu shows the keys
// of the commands that the text area takes itself.

#include "fenetre.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include <map>

namespace quillet::test {

namespace {

// The access letter of an entry's text: the character after a single "&".
QChar lettreAcces(const QString &texte) {
    for (qsizetype i = 0; i + 1 < texte.size(); ++i) {
        if (texte[i] != u'&')
            continue;
        if (texte[i + 1] != u'&')
            return texte[i + 1].toCaseFolded();
        ++i; // "&&" is a plain "&"
    }
    return {};
}

// The letters taken twice in one menu, as "Fichier: R (Enregistrer sous, Fichiers récents)".
void doublons(const QString &nom, const QList<QAction *> &actions, QStringList &fautes) {
    std::map<QChar, QStringList> parLettre;
    for (const QAction *action : actions) {
        if (action->isSeparator() || !action->isVisible())
            continue;
        const QChar lettre = lettreAcces(action->text());
        if (!lettre.isNull())
            parLettre[lettre] << action->text();
        if (action->menu())
            doublons(action->text(), action->menu()->actions(), fautes);
    }
    for (const auto &[lettre, textes] : parLettre)
        if (textes.size() > 1)
            fautes << nom + QStringLiteral(" : ") + lettre + QStringLiteral(" (") +
                          textes.join(QStringLiteral(", ")) + u')';
}

class MenusTest : public FenetreTest {};

TEST_F(MenusTest, AccessLettersAreUniqueWithinEachMenu) {
    // Recent files fill their submenu with numbered entries.
    for (const char *nom : {"a.89t", "b.89t"}) {
        ecrire(chemin(QString::fromLatin1(nom)), fichierTI(calcfile::TypeFichier::TI89, "x"));
        reglages.ecrire(QStringLiteral("Settings"),
                        QStringLiteral("Recent%1").arg(nom[0] == 'a' ? 1 : 2),
                        chemin(QString::fromLatin1(nom)));
    }
    demarrer();
    fenetre->fichiers().menuRecents();
    QStringList fautes;
    doublons(QStringLiteral("barre de menus"), fenetre->menuBar()->actions(), fautes);
    EXPECT_TRUE(fautes.isEmpty()) << fautes.join(u'\n').toStdString();

    // Alt+F then R: Save As, as in every Windows-born editor.
    auto *fichierMenu = fenetre->findChild<QMenu *>(QStringLiteral("mnuFile"));
    ASSERT_NE(fichierMenu, nullptr);
    QString parR;
    for (const QAction *action : fichierMenu->actions())
        if (lettreAcces(action->text()) == u'r')
            parR = action->objectName();
    EXPECT_EQ(parR, QStringLiteral("mnuFileSaveas"));
}

TEST_F(MenusTest, EditMenuIsSpelledWithItsAccentAndShowsTheKeys) {
    demarrer();
    auto *edition = fenetre->findChild<QMenu *>(QStringLiteral("mnuEdit"));
    ASSERT_NE(edition, nullptr);
    EXPECT_EQ(edition->title(), QStringLiteral("&Édition"));
    const struct {
        const char *nom;
        QKeySequence touche;
    } attendues[] = {
        {"mnuEditCut", QKeySequence(Qt::CTRL | Qt::Key_X)},
        {"mnuEditCopy", QKeySequence(Qt::CTRL | Qt::Key_C)},
        {"mnuEditPaste", QKeySequence(Qt::CTRL | Qt::Key_V)},
        {"mnuEditSuppr", QKeySequence(Qt::Key_Delete)},
    };
    for (const auto &attendue : attendues) {
        const auto *action = fenetre->findChild<QAction *>(QString::fromLatin1(attendue.nom));
        ASSERT_NE(action, nullptr) << attendue.nom;
        EXPECT_EQ(action->shortcut(), attendue.touche) << attendue.nom;
    }
}

// The keys the menu shows still act once, where the focus is: in the text,
// on the text; in a name box, on the box.
TEST_F(MenusTest, ShownKeysActOnceWhereTheFocusIs) {
    demarrer();
    fenetre->show();
    QApplication::setActiveWindow(fenetre.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(fenetre.get()));
    txtRemplacer("abc");
    txt().setFocus();
    txt().setSelStart(0);
    txt().setSelLength(1);
    QTest::keyClick(&txt(), Qt::Key_Delete);
    EXPECT_EQ(txtCodes(), "bc");
    QLineEdit &boite = fenetre->txtFile();
    boite.setFocus();
    boite.setText(QStringLiteral("nom"));
    boite.setCursorPosition(0);
    QTest::keyClick(&boite, Qt::Key_Delete);
    EXPECT_EQ(boite.text(), QStringLiteral("om"));
    EXPECT_EQ(txtCodes(), "bc");
}

} // namespace

} // namespace quillet::test
