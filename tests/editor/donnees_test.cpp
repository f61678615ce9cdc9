// Where the editor looks for its data files: beside the program in the build
// tree, in <prefix>/share/quillet/ once installed, and which path it names
// when the file is nowhere.
#include "editor/donnees.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace quillet::test {

namespace {

void creer(const QString &chemin) {
    QDir().mkpath(QFileInfo(chemin).path());
    QFile fichier(chemin);
    ASSERT_TRUE(fichier.open(QIODevice::WriteOnly));
}

TEST(Donnees, FoundBesideTheProgramFirstThenInTheInstalledFolder) {
    struct Cas {
        const char *nom;
        bool aCote;           // the file beside the program (build tree)
        bool installe;        // the file in <prefix>/share/quillet
        bool dossierInstalle; // the folder <prefix>/share/quillet exists
        const char *attendu;  // relative to the prefix
    };
    const Cas cas[] = {
        {"build tree", true, false, false, "bin/readme-fr.txt"},
        {"installed", false, true, true, "share/quillet/readme-fr.txt"},
        {"both: the build tree's copy wins", true, true, true, "bin/readme-fr.txt"},
        {"nowhere, build tree", false, false, false, "bin/readme-fr.txt"},
        {"nowhere, installed data folder", false, false, true, "share/quillet/readme-fr.txt"},
    };
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.nom);
        QTemporaryDir prefixe;
        ASSERT_TRUE(prefixe.isValid());
        const QDir racine(prefixe.path());
        QDir().mkpath(racine.filePath("bin"));
        if (c.dossierInstalle) {
            QDir().mkpath(racine.filePath("share/quillet"));
        }
        if (c.aCote) {
            creer(racine.filePath("bin/readme-fr.txt"));
        }
        if (c.installe) {
            creer(racine.filePath("share/quillet/readme-fr.txt"));
        }
        EXPECT_EQ(cheminDonnee("readme-fr.txt", racine.filePath("bin")),
                  racine.filePath(c.attendu));
    }
}

TEST(Donnees, ThePathIsAbsoluteAndClean) {
    QTemporaryDir prefixe;
    const QDir racine(prefixe.path());
    creer(racine.filePath("share/quillet/ZA89.ttf"));
    QDir().mkpath(racine.filePath("bin"));
    const QString chemin = cheminDonnee("ZA89.ttf", racine.filePath("bin/../bin/"));
    EXPECT_EQ(chemin, racine.filePath("share/quillet/ZA89.ttf"));
    EXPECT_FALSE(chemin.contains(".."));
}

TEST(Donnees, TheRunningTestFindsTheBuildTreeCopies) {
    // The build copies the font beside the programs, the tests included.
    EXPECT_TRUE(QFileInfo::exists(cheminDonnee("ZA89.ttf")));
    EXPECT_EQ(QFileInfo(cheminDonnee("ZA89.ttf")).path(),
              QDir::cleanPath(QCoreApplication::applicationDirPath()));
}

} // namespace

} // namespace quillet::test
