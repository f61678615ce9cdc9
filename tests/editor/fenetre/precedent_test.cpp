// Maj+F3 finds the search text backwards from the selection's start, with the
// case rule, without wrapping; the File menu's new keys.

#include "fenetre.h"

#include "editor/fenetre/commandes/commandesrecherche.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include <optional>

namespace quillet::test {

using Genre = DialoguesScript::Genre;

namespace {

class PrecedentTest : public FenetreTest {};

// Runs the menu's handler directly and places the caret by hand before each search, so the cases
// do not depend on one another.
TEST_F(PrecedentTest, VersLeDebutSansRevenirALaFin) {
    demarrer();
    txtRemplacer("abc ABC abc");
    auto *precedent = fenetre->findChild<QAction *>(QStringLiteral("mnuEditFindprev"));
    ASSERT_TRUE(precedent);
    EXPECT_EQ(precedent->shortcut(), QKeySequence(Qt::SHIFT | Qt::Key_F3));
    // The search text as a confirmed find leaves it: "abc", case ignored.
    auto *suivant = fenetre->findChild<QAction *>(QStringLiteral("mnuEditFindnext"));
    Remplaceur &remplaceur = fenetre->recherches().remplaceur();
    // The third value is the case rule; the loop below sets it again for each case.
    remplaceur.setRecherche({"abc", false, false});
    txt().setSelStart(11);
    // The words start at 0, 4 and 8 in a text of 11 characters. A match must end at or before the
    // start position: from 11 the word at 8 counts, from 8 the next one back is "ABC" at 4. When
    // case must match, "ABC" is passed over and the search from 8 goes on to 0.
    const struct {
        int debut;
        bool casse;
        std::optional<int> trouve;
    } cas[] = {{11, false, 8}, {8, false, 4}, {4, false, 0}, {11, true, 8}, {8, true, 0}};
    for (const auto &c : cas) {
        remplaceur.setRecherche({"abc", false, c.casse});
        txt().setSelStart(c.debut);
        fenetre->recherches().mnuEditFindprev_Click();
        // trouve is dereferenced without a test, so every case in the table needs a position; a
        // search that finds nothing is checked after the loop instead.
        EXPECT_EQ(txt().selStart(), *c.trouve) << c.debut;
        EXPECT_EQ(txt().selLength(), 3) << c.debut;
    }
    // Nothing before the first: the message, the selection stays.
    txt().setSelStart(0);
    // The first word is selected, so nothing lies before the start. A search that wrapped would
    // select the word at 8.
    txt().setSelLength(3);
    fenetre->recherches().mnuEditFindprev_Click();
    // The whole list of messages is compared, which also shows that the five searches above gave
    // none.
    EXPECT_EQ(dialogues.textes(Genre::Message),
              QStringList{QStringLiteral("Texte introuvable dans la zone de recherche.")});
    EXPECT_EQ(txt().selStart(), 0);
    EXPECT_EQ(txt().selLength(), 3);
    EXPECT_TRUE(suivant);
}

TEST_F(PrecedentTest, ChaqueEntreeDeMenuAvecUnRaccourciLeMontre) {
    demarrer();
    const struct {
        const char *nom;
        QKeySequence touches;
    } cas[] = {{"mnuFileQuit", QKeySequence(Qt::CTRL | Qt::Key_Q)},
               {"mnuFileSaveas", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)},
               {"mnuEditFindnext", QKeySequence(Qt::Key_F3)},
               {"mnuEditFindprev", QKeySequence(Qt::SHIFT | Qt::Key_F3)}};
    for (const auto &c : cas) {
        auto *action = fenetre->findChild<QAction *>(QString::fromLatin1(c.nom));
        // Stops the test at a missing action, since the next line uses the pointer.
        ASSERT_TRUE(action) << c.nom;
        EXPECT_EQ(action->shortcut(), c.touches) << c.nom;
    }
}

} // namespace

} // namespace quillet::test
