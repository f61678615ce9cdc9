// The recent files: the list's rule (newest first, eight, each file once, a
// damaged setting cleaned), and the File menu's entries on the real window.

#include "fenetre.h"

#include "editor/document/fichiersrecents.h"

#include <QAction>
#include <QMenu>

namespace quillet::test {

using Genre = DialoguesScript::Genre;

namespace {

// Ten files are added to a list that holds eight: f1 and f2 drop off the end, leaving f10 down to
// f3.
TEST(FichiersRecents, OrdreLimiteEtDoublons) {
    FichiersRecents r;
    for (int i = 1; i <= 10; ++i)
        r.ajouter(QStringLiteral("/cours/f%1.89t").arg(i));
    ASSERT_EQ(r.chemins().size(), 8);
    EXPECT_EQ(r.chemins().first(), QStringLiteral("/cours/f10.89t"));
    EXPECT_EQ(r.chemins().last(), QStringLiteral("/cours/f3.89t"));
    // The path is cleaned before it is compared, so "/cours/./f5.89t" is the f5 already listed. It
    // moves to the front instead of being added, and nothing drops off: the size stays 8.
    r.ajouter(QStringLiteral("/cours/./f5.89t"));
    EXPECT_EQ(r.chemins().first(), QStringLiteral("/cours/f5.89t"));
    EXPECT_EQ(r.chemins().size(), 8);
    EXPECT_EQ(r.chemins().count(QStringLiteral("/cours/f5.89t")), 1);
    // retirer tells whether the file was in the list, hence true and then false for the same path.
    EXPECT_TRUE(r.retirer(QStringLiteral("/cours/f5.89t")));
    EXPECT_FALSE(r.retirer(QStringLiteral("/cours/f5.89t")));
    EXPECT_EQ(r.chemins().size(), 7);
}

// The constructor cleans what it is given. Of five entries, the relative path, the empty one and
// the second "/a.89t" go, "/b//c.9xt" becomes "/b/c.9xt", and the order is kept.
TEST(FichiersRecents, UnReglageAbimeEstNettoye) {
    const FichiersRecents r({QStringLiteral("relatif.89t"), QString(), QStringLiteral("/a.89t"),
                             QStringLiteral("/a.89t"), QStringLiteral("/b//c.9xt")});
    EXPECT_EQ(r.chemins(), QStringList({QStringLiteral("/a.89t"), QStringLiteral("/b/c.9xt")}));
}

class RecentsTest : public FenetreTest {
protected:
    // The texts of the menu's entries in the order shown, each with its number and mnemonic, such
    // as "&1 c.txt".
    QStringList libelles() {
        QStringList l;
        for (const QAction *a : fenetre->fichiers().menuRecents().actions())
            l << a->text();
        return l;
    }
};

TEST_F(RecentsTest, OuvertsEtEnregistresLesPlusRecentsDAbordEtRetenus) {
    for (const char *nom : {"a.txt", "b.txt", "c.txt"})
        ecrire(chemin(nom), "x");
    demarrer();
    // With nothing opened yet, the submenu is disabled.
    EXPECT_FALSE(fenetre->fichiers().menuRecents().isEnabled());
    fenetre->fichiers().ouvrirFichier(chemin("a.txt"));
    fenetre->fichiers().ouvrirFichier(chemin("b.txt"));
    // Opening a.txt again moves it up without a second entry: the list goes from b, a to a, b, and
    // c.txt then comes in front.
    fenetre->fichiers().ouvrirFichier(chemin("a.txt"));
    fenetre->fichiers().ouvrirFichier(chemin("c.txt"));
    EXPECT_EQ(libelles(), QStringList({"&1 c.txt", "&2 a.txt", "&3 b.txt"}));
    // The label has only the file's name, so the tooltip gives its folder.
    EXPECT_EQ(fenetre->fichiers().menuRecents().actions().first()->toolTip(), dossier.path());

    // Opened again, a file comes first; the list outlives the session.
    fenetre->fichiers().ouvrirFichier(chemin("b.txt"));
    // The first window is destroyed before another starts, so the list seen next can only come
    // from what was stored.
    fenetre.reset();
    demarrer();
    EXPECT_EQ(libelles(), QStringList({"&1 b.txt", "&2 c.txt", "&3 a.txt"}));

    // An entry opens its file.
    fenetre->fichiers().menuRecents().actions().at(2)->trigger();
    // The third entry was a.txt; choosing it opens the file and also brings it to the front.
    EXPECT_EQ(fichier().chemin, chemin("a.txt"));
    EXPECT_EQ(libelles().first(), QStringLiteral("&1 a.txt"));
}

TEST_F(RecentsTest, HuitAuPlus) {
    demarrer();
    for (int i = 1; i <= 9; ++i) {
        const QString nom = chemin(QStringLiteral("f%1.txt").arg(i));
        // The files must exist, because each one is really opened. The ninth pushes out f1, so f2
        // is the last entry left.
        ecrire(nom, "x");
        fenetre->fichiers().ouvrirFichier(nom);
    }
    const QStringList l = libelles();
    ASSERT_EQ(l.size(), 8);
    EXPECT_EQ(l.first(), QStringLiteral("&1 f9.txt"));
    EXPECT_EQ(l.last(), QStringLiteral("&8 f2.txt"));
}

TEST_F(RecentsTest, UnFichierDisparuEstRetireAvecUnMessage) {
    ecrire(chemin("a.txt"), "a");
    ecrire(chemin("b.txt"), "b");
    demarrer();
    fenetre->fichiers().ouvrirFichier(chemin("a.txt"));
    fenetre->fichiers().ouvrirFichier(chemin("b.txt"));
    // Removed only after both openings, so that its entry is still in the menu. b.txt was opened
    // last and is first, which puts a.txt at index 1.
    QFile::remove(chemin("a.txt"));
    fenetre->fichiers().menuRecents().actions().at(1)->trigger();
    EXPECT_EQ(dialogues.textes(Genre::Message),
              QStringList{QStringLiteral("Le fichier ") + chemin("a.txt") +
                          QStringLiteral(" n'existe plus : il est retiré des fichiers récents.")});
    // The remaining entry is numbered from 1.
    EXPECT_EQ(libelles(), QStringList{QStringLiteral("&1 b.txt")});
    EXPECT_EQ(fichier().chemin, chemin("b.txt")); // the open document stays
}

} // namespace

} // namespace quillet::test
