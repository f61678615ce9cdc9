// The spell check on the real window: misspelt words underlined once the
// background check is back, the switch in the Tools menu remembered, the
// context menu's suggestions, "Ajouter au dictionnaire" and "Ignorer".

#include "fenetre.h"

#include "editor/document/orthographe.h"
#include "editor/fenetre/commandes/commandesorthographe.h"

#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QMenu>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QTimer>

#include <functional>

namespace quillet::test {

namespace {

class OrthographeTest : public FenetreTest {
protected:
    // Waits for the background check to come back.
    void attendre() {
        QElapsedTimer montre;
        montre.start();
        while (!fenetre->orthographe().verificateur().auRepos() && montre.elapsed() < 10000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        ASSERT_TRUE(fenetre->orthographe().verificateur().auRepos());
    }

    // The underlined ranges of line `n`, as (start, length) pairs.
    std::vector<std::pair<int, int>> soulignes(int n) {
        std::vector<std::pair<int, int>> plages;
        const QTextBlock bloc = fenetre->document().texte().findBlockByNumber(n);
        for (const QTextLayout::FormatRange &f : bloc.layout()->formats())
            if (f.format.underlineStyle() == QTextCharFormat::WaveUnderline)
                plages.emplace_back(f.start, f.length);
        return plages;
    }

    void ouvrirTexte(const std::string &codes) {
        ecrire(chemin("cours.txt"), codes);
        demarrer(chemin("cours.txt"));
        attendre();
    }

    // Opens the text area's context menu over document position `position`
    // and runs `action` on it once shown; the menu is closed afterwards.
    void menuTexte(int position, std::function<void(QMenu &)> action) {
        QTextCursor curseur(&fenetre->document().texte());
        curseur.setPosition(position);
        const QPoint point = txt().cursorRect(curseur).center() + QPoint(2, 0);
        QTimer::singleShot(0, [action] {
            auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            if (!menu) {
                ADD_FAILURE() << "no context menu";
                return;
            }
            action(*menu);
            menu->close();
        });
        emit txt().customContextMenuRequested(point);
    }

    static QAction *entree(QMenu &menu, const QString &texte) {
        for (QAction *a : menu.actions())
            if (a->text() == texte)
                return a;
        return nullptr;
    }
};

TEST_F(OrthographeTest, LesMotsFautifsSontSoulignesEtLesBalisesSautees) {
    // "théorême" (codes 233, 234), a word glued to a tag, an apostrophe.
    ouvrirTexte("Le th\xE9or\xEAme de l'int\xE9grale\r\n#Uzorglub#U est #Ujuste#U");
    EXPECT_EQ(soulignes(0), (std::vector<std::pair<int, int>>{{3, 8}}));
    EXPECT_EQ(soulignes(1), (std::vector<std::pair<int, int>>{{2, 7}}));
}

TEST_F(OrthographeTest, UneFrappeRevoitSaLigne) {
    ouvrirTexte("Un mot juste");
    EXPECT_TRUE(soulignes(0).empty());
    txt().setSelStart(12);
    txt().setSelText(" fauxx");
    attendre();
    EXPECT_EQ(soulignes(0), (std::vector<std::pair<int, int>>{{13, 5}}));
    // Undo takes the word away, and its underline with it.
    txt().annuler();
    attendre();
    EXPECT_TRUE(soulignes(0).empty());
}

TEST_F(OrthographeTest, LeCommutateurEstRetenuEtOteLesSoulignes) {
    ouvrirTexte("zorglub");
    QAction &commutateur = fenetre->orthographe().mnuToolsOrthographe();
    ASSERT_TRUE(commutateur.isEnabled());
    EXPECT_TRUE(commutateur.isChecked()); // on by default
    EXPECT_EQ(soulignes(0).size(), 1u);
    commutateur.trigger();
    EXPECT_FALSE(commutateur.isChecked());
    EXPECT_TRUE(soulignes(0).empty());
    EXPECT_EQ(reglages.lire("Settings", "Orthographe", {}), QStringLiteral("0"));

    // A new session starts with it off; switched on, the words come back.
    fenetre.reset();
    demarrer(chemin("cours.txt"));
    EXPECT_FALSE(fenetre->orthographe().mnuToolsOrthographe().isChecked());
    attendre();
    EXPECT_TRUE(soulignes(0).empty());
    fenetre->orthographe().mnuToolsOrthographe().trigger();
    attendre();
    EXPECT_EQ(soulignes(0).size(), 1u);
}

TEST_F(OrthographeTest, UneSuggestionRemplaceLeMotEnUneEtape) {
    ouvrirTexte("Le th\xE9or\xEAme");
    QStringList proposes;
    menuTexte(5, [&](QMenu &menu) {
        const auto actions = menu.actions();
        ASSERT_FALSE(actions.isEmpty());
        EXPECT_EQ(actions.first()->text(), QStringLiteral("théorème"));
        EXPECT_TRUE(entree(menu, QStringLiteral("Ajouter au dictionnaire")));
        EXPECT_TRUE(entree(menu, QStringLiteral("Ignorer")));
        actions.first()->trigger();
    });
    EXPECT_EQ(txtCodes().substr(0, 11), "Le th\xE9or\xE8me");
    attendre();
    EXPECT_TRUE(soulignes(0).empty());
    txt().annuler();
    EXPECT_EQ(txtCodes().substr(0, 11), "Le th\xE9or\xEAme");
}

TEST_F(OrthographeTest, AjouterEtIgnorerAcceptentLeMot) {
    ouvrirTexte("Quillet zorglub");
    ASSERT_EQ(soulignes(0).size(), 2u);
    menuTexte(2, [&](QMenu &menu) {
        entree(menu, QStringLiteral("Ajouter au dictionnaire"))->trigger();
    });
    attendre();
    EXPECT_EQ(soulignes(0), (std::vector<std::pair<int, int>>{{8, 7}}));
    menuTexte(10, [&](QMenu &menu) { entree(menu, QStringLiteral("Ignorer"))->trigger(); });
    attendre();
    EXPECT_TRUE(soulignes(0).empty());

    // The added word stays in the personal list beside the settings; the
    // ignored one was for the session.
    fenetre.reset();
    demarrer(chemin("cours.txt"));
    attendre();
    EXPECT_EQ(soulignes(0), (std::vector<std::pair<int, int>>{{8, 7}}));
}

TEST_F(OrthographeTest, UnMotJusteNAjouteRienAuMenu) {
    ouvrirTexte("Bonjour");
    menuTexte(2, [&](QMenu &menu) {
        EXPECT_FALSE(entree(menu, QStringLiteral("Ignorer")));
        EXPECT_TRUE(entree(menu, QStringLiteral("&Tout sélectionner")));
    });
}

} // namespace

} // namespace quillet::test
