// The start: the source named by a command line, Qt's French texts, the
// terminal's answers, and the real program converting from its command line
// with no display.

#include "converter/demarrage.h"
#include "converter/dialoguesconsole.h"

#include "calcfile/codec.h"
#include "fichiers.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sstream>

#include <sys/stat.h>
#include <unistd.h>

namespace shuttle::test {
namespace {

TEST(SourceDeLigne, CompletesTheFirstWordWithTheCurrentFolderAndExtension) {
    const struct {
        const char *ligne, *dossier, *source;
    } cas[] = {
        {"a", "/p", "/p/a.9xt"},
        {"a", "/p.d", "/p.d/a.9xt"}, // a dot in the folder does not count
        {"a.v2t", "/p", "/p/a.v2t"},
        {"sous/e", "/p", "/p/sous/e.9xt"},
        {"/x/b.9xt", "/p", "/x/b.9xt"},
        {"/x.d/b", "/p", "/x.d/b.9xt"},
        {"/x/c d.9xt", "/p", "/x/c.9xt"}, // only the part before the space
        {" /x/b.9xt", "/p", "/x/b.9xt"},
        {"\"/x/b.9xt\"", "/p", "/p/\"/x/b.9xt\""}, // quotation marks stay
    };
    for (const auto &c : cas)
        EXPECT_EQ(sourceDeLigne(c.ligne, c.dossier), c.source) << c.ligne;
    EXPECT_EQ(ligneDeCommande({"/x/c", "d.9xt"}), "/x/c d.9xt");
}

// A file manager gives a path with spaces as one argument: the whole line
// counts when it names a file, the first word otherwise.
TEST(SourceDeLigne, TakesTheWholeLineWhenItNamesAFile) {
    QTemporaryDir dossier;
    ASSERT_TRUE(QDir(dossier.path()).mkdir(QStringLiteral("Mes documents")));
    const QString chemin = dossier.filePath(QStringLiteral("Mes documents/c d.9xt"));
    QFile fichier(chemin);
    ASSERT_TRUE(fichier.open(QIODevice::WriteOnly));
    fichier.close();
    EXPECT_EQ(sourceDeLigne(chemin, QStringLiteral("/p")), chemin);
    EXPECT_EQ(sourceDeLigne(QStringLiteral("Mes documents/c d.9xt"), dossier.path()),
              dossier.path() + QStringLiteral("/Mes documents/c d.9xt"));
    // A folder of that name is no file: the first word counts.
    EXPECT_EQ(sourceDeLigne(QStringLiteral("Mes documents"), dossier.path()),
              dossier.path() + QStringLiteral("/Mes.9xt"));
    EXPECT_EQ(sourceDeLigne(dossier.filePath(QStringLiteral("Mes documents/absent.9xt")),
                            QStringLiteral("/p")),
              dossier.filePath(QStringLiteral("Mes.9xt")));
}

// A name without an extension is looked for with ".9xt" first, then as it
// stands; a line with a space is taken whole when it names a file so.
TEST(SourceDeLigne, CompletesTheNameFirstThenTakesItAsItStands) {
    QTemporaryDir dossier;
    for (const char *nom : {"notes", "notes.9xt", "seul", "c d.9xt", "e f", "e"})
        ecrireFichier(dossier.filePath(nom), "x");
    const struct {
        const char *ligne, *source;
    } cas[] = {
        {"notes", "notes.9xt"},
        {"seul", "seul"},
        {"absent", "absent.9xt"},
        {"c d", "c d.9xt"},
        {"e f", "e f"},
        {"notes x", "notes.9xt"},
        {"e g", "e"},
        {"absent x", "absent.9xt"},
    };
    for (const auto &c : cas)
        EXPECT_EQ(sourceDeLigne(c.ligne, dossier.path()), dossier.filePath(c.source)) << c.ligne;
}

TEST(DialoguesConsole, ReadsYesFromOAndYAnswersInAnyCase) {
    const struct {
        const char *entree;
        Dialogues::Reponse reponse;
    } cas[] = {
        {"o\n", Dialogues::Reponse::Oui},      {"OUI\n", Dialogues::Reponse::Oui},
        {" Yes \n", Dialogues::Reponse::Oui},  {"y", Dialogues::Reponse::Oui},
        {"n\n", Dialogues::Reponse::Non},      {"\n", Dialogues::Reponse::Non},
        {"", Dialogues::Reponse::Non},         {"oui merci\n", Dialogues::Reponse::Non},
        {"non\no\n", Dialogues::Reponse::Non},
    };
    for (const auto &c : cas) {
        std::istringstream entree(c.entree);
        std::ostringstream erreurs;
        DialoguesConsole console(entree, erreurs, false);
        EXPECT_EQ(console.questionOuiNon("Écraser ?"), c.reponse) << '[' << c.entree << ']';
        EXPECT_EQ(erreurs.str().rfind("Écraser ? (o/n) ", 0), 0u) << erreurs.str();
    }
}

TEST(DialoguesConsole, MessagesGoToTheErrorStream) {
    std::istringstream entree;
    std::ostringstream erreurs;
    DialoguesConsole console(entree, erreurs, true);
    Dialogues &dialogues = console;
    dialogues.message("Le fichier x n'existe pas");
    EXPECT_EQ(erreurs.str(), "Shuttle : Le fichier x n'existe pas\n");
}

// The real program, started in a folder of its own with no display.
class LigneDeCommande : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dossier.isValid());
        ASSERT_TRUE(QDir(dossier.path()).mkpath("travail"));
    }

    struct Execution {
        int code = -1;
        QString erreurs;
        QString sortie;
    };

    // Runs `programme` from the folder "travail" with `arguments`; `reponse`
    // is its whole standard input (none: the input is closed at once).
    Execution lancer(const QStringList &arguments, const QByteArray &reponse = {},
                     const QString &programme = QStringLiteral(SHUTTLE_PROGRAMME)) {
        QProcess processus;
        QProcessEnvironment environnement = QProcessEnvironment::systemEnvironment();
        for (const char *variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            environnement.remove(QString::fromLatin1(variable));
        environnement.insert("HOME", dossier.path());
        for (const QString &nom : ajouts.keys())
            environnement.insert(nom, ajouts.value(nom));
        processus.setProcessEnvironment(environnement);
        processus.setWorkingDirectory(dossier.filePath("travail"));
        processus.start(programme, arguments);
        EXPECT_TRUE(processus.waitForStarted());
        processus.write(reponse);
        processus.closeWriteChannel();
        EXPECT_TRUE(processus.waitForFinished(60000));
        EXPECT_EQ(processus.exitStatus(), QProcess::NormalExit);
        return {processus.exitCode(), QString::fromUtf8(processus.readAllStandardError()),
                QString::fromUtf8(processus.readAllStandardOutput())};
    }

    QTemporaryDir dossier;
    // Variables set for the program, beyond the display-free environment.
    QProcessEnvironment ajouts;
};

TEST_F(LigneDeCommande, ConvertsAnAbsolutePathBesideItself) {
    const QString source = dossier.filePath("b.9xt");
    ecrireFichier(source, sourceTI92Plus());
    const Execution execution = lancer({source});
    EXPECT_EQ(execution.code, 0);
    EXPECT_TRUE(execution.erreurs.isEmpty()) << execution.erreurs.toStdString();

    const std::string avant = lireFichier(source);
    const std::string apres = lireFichier(dossier.filePath("b.v2t"));
    ASSERT_EQ(apres.size(), avant.size());
    EXPECT_EQ(apres.substr(0, 34), attenduV200(avant).substr(0, 34));
    EXPECT_EQ(apres.substr(49), avant.substr(49));
    EXPECT_TRUE(calcfile::checksumValide(apres));
}

TEST_F(LigneDeCommande, RelativeNamesAreTakenFromTheCurrentFolder) {
    // The program lives elsewhere (a folder whose name holds a dot), and a file
    // of the same name beside it must not be the one converted.
    ASSERT_TRUE(QDir(dossier.path()).mkpath("prog.d"));
    ASSERT_TRUE(QDir(dossier.path()).mkpath("travail/sous"));
    const QString copie = dossier.filePath("prog.d/shuttle");
    ASSERT_TRUE(QFile::copy(QStringLiteral(SHUTTLE_PROGRAMME), copie));
    ecrireFichier(dossier.filePath("prog.d/cours.9xt"), sourceTI92Plus());
    ecrireFichier(dossier.filePath("travail/cours.9xt"), sourceTI92Plus());
    ecrireFichier(dossier.filePath("travail/sous/a.9xt"), sourceTI92Plus());

    const struct {
        const char *ligne, *cible;
    } cas[] = {
        {"cours.9xt", "travail/cours.v2t"},
        {"sous/a", "travail/sous/a.v2t"}, // ".9xt" completed
        {"./sous/../cours", "travail/cours.v2t"},
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(c.ligne);
        QFile::remove(dossier.filePath(c.cible));
        const Execution execution = lancer({c.ligne}, {}, copie);
        EXPECT_EQ(execution.code, 0) << execution.erreurs.toStdString();
        EXPECT_TRUE(QFile::exists(dossier.filePath(c.cible)));
    }
    EXPECT_EQ(contenuDossier(dossier.filePath("prog.d")), QStringList({"cours.9xt", "shuttle"}));

    // A missing relative name is reported with the folder it was looked for in.
    const Execution absent = lancer({"absent"}, {}, copie);
    EXPECT_EQ(absent.code, 1);
    EXPECT_TRUE(absent.erreurs.contains("Le fichier " + dossier.filePath("travail/absent.9xt") +
                                        " n'existe pas"))
        << absent.erreurs.toStdString();
}

TEST_F(LigneDeCommande, AVoyage200FileGoesBackToTheTI92Plus) {
    // What a file manager asks of the program for a .v2t: the way back, not a
    // conversion onto itself.
    const std::string v200 = attenduV200(sourceTI92Plus());
    for (const char *nom : {"retour.v2t", "RETOUR.V2T"}) {
        SCOPED_TRACE(nom);
        QDir(dossier.filePath("travail")).removeRecursively();
        QDir(dossier.path()).mkpath("travail");
        ecrireFichier(dossier.filePath("travail/") + nom, v200);
        const Execution execution = lancer({nom});
        EXPECT_EQ(execution.code, 0) << execution.erreurs.toStdString();
        const QStringList contenu = contenuDossier(dossier.filePath("travail"));
        ASSERT_EQ(contenu.size(), 2) << contenu.join(' ').toStdString();
        const QString cible = contenu.filter(".9xt", Qt::CaseInsensitive).value(0);
        const std::string apres = lireFichier(dossier.filePath("travail/") + cible);
        EXPECT_EQ(apres.substr(0, 8), "**TI92P*");
        EXPECT_EQ(apres.substr(58), v200.substr(58));
        EXPECT_EQ(lireFichier(dossier.filePath("travail/") + nom), v200);
    }
}

// The desktop entry passes --message: the person who opened a file with the
// program learns what became of it. A script's conversion stays silent.
TEST_F(LigneDeCommande, MessageOptionSaysWhereTheNewFileIs) {
    const QString source = dossier.filePath("travail/cours du jour.9xt");
    ecrireFichier(source, sourceTI92Plus());
    Execution execution = lancer({"--message", source});
    EXPECT_EQ(execution.code, 0) << execution.erreurs.toStdString();
    const QString cible = dossier.filePath("travail/cours du jour.v2t");
    EXPECT_EQ(execution.erreurs, "Conversion terminée : Conversion de " + source + " vers " +
                                     cible + " terminée avec succès\n");
    QFile::remove(cible);
    execution = lancer({source});
    EXPECT_EQ(execution.code, 0);
    EXPECT_TRUE(execution.erreurs.isEmpty()) << execution.erreurs.toStdString();
    EXPECT_TRUE(QFile::exists(cible));
    // A refusal says only the refusal.
    execution = lancer({"--message", dossier.filePath("absent.9xt")});
    EXPECT_EQ(execution.code, 1);
    EXPECT_FALSE(execution.erreurs.contains("succès")) << execution.erreurs.toStdString();

    QStringList arguments = {"--message", "a b.9xt"};
    EXPECT_TRUE(retirerOptionMessage(arguments));
    EXPECT_EQ(arguments, QStringList("a b.9xt"));
    EXPECT_FALSE(retirerOptionMessage(arguments));
}

// A file manager passes "c d.9xt" as one argument: that file is converted,
// not "c.9xt" beside it. A line that names no file keeps its first word.
TEST_F(LigneDeCommande, PathWithASpaceIsTakenWholeWhenItNamesAFile) {
    ecrireFichier(dossier.filePath("c.9xt"), sourceTI92Plus());
    ecrireFichier(dossier.filePath("c d.9xt"), sourceTI92Plus());
    Execution execution = lancer({dossier.filePath("c d.9xt")});
    EXPECT_EQ(execution.code, 0) << execution.erreurs.toStdString();
    EXPECT_TRUE(QFile::exists(dossier.filePath("c d.v2t")));
    EXPECT_FALSE(QFile::exists(dossier.filePath("c.v2t")));

    execution = lancer({dossier.filePath("c.9xt"), QStringLiteral("en plus")});
    EXPECT_EQ(execution.code, 0) << execution.erreurs.toStdString();
    EXPECT_TRUE(QFile::exists(dossier.filePath("c.v2t")));
}

TEST_F(LigneDeCommande, MissingSourceFailsWithItsMessage) {
    const QString absent = dossier.filePath("absent");
    const Execution execution = lancer({absent});
    EXPECT_EQ(execution.code, 1);
    EXPECT_TRUE(execution.erreurs.contains("Le fichier " + absent + ".9xt n'existe pas"))
        << execution.erreurs.toStdString();
    EXPECT_FALSE(QFile::exists(dossier.filePath("absent.v2t")));
}

TEST_F(LigneDeCommande, ShortSourceIsRefused) {
    ecrireFichier(dossier.filePath("court.9xt"), "**TI92P*");
    const Execution execution = lancer({dossier.filePath("court.9xt")});
    EXPECT_EQ(execution.code, 1);
    EXPECT_TRUE(execution.erreurs.contains("trop court")) << execution.erreurs.toStdString();
    EXPECT_FALSE(QFile::exists(dossier.filePath("court.v2t")));
}

TEST_F(LigneDeCommande, ExistingTargetFollowsTheTerminalsAnswer) {
    const QString source = dossier.filePath("e.9xt");
    const QString cible = dossier.filePath("e.v2t");
    ecrireFichier(source, sourceTI92Plus());
    const struct {
        QByteArray reponse;
        int code;
        bool remplace;
    } cas[] = {
        {"n\n", 2, false},
        {"", 2, false}, // no answer at all
        {"\n", 2, false},
        {"o\n", 0, true},
    };
    for (const auto &c : cas) {
        ecrireFichier(cible, "ancien");
        const Execution execution = lancer({source}, c.reponse);
        EXPECT_EQ(execution.code, c.code) << c.reponse.toStdString();
        EXPECT_TRUE(execution.erreurs.contains(cible + " existe déjà. Voulez-vous l'écraser ?"));
        const std::string attendu = c.remplace ? lireFichier(source).substr(49) : "ancien";
        EXPECT_EQ(lireFichier(cible).substr(c.remplace ? 49 : 0), attendu);
    }
    EXPECT_EQ(contenuDossier(dossier.path()), QStringList({"e.9xt", "e.v2t", "travail"}));
}

TEST_F(LigneDeCommande, HelpAndVersionAnswerOnTheStandardOutput) {
    const struct {
        const char *option, *debut;
    } cas[] = {
        {"--help", "Utilisation : shuttle [--message] [FICHIER]\n"},
        {"-h", "Utilisation : shuttle [--message] [FICHIER]\n"},
        {"--version", "Shuttle " SHUTTLE_VERSION "\n"},
    };
    for (const char *plateforme : {"", "xcb"}) {
        ajouts.insert("QT_QPA_PLATFORM", plateforme);
        for (const auto &c : cas) {
            SCOPED_TRACE(c.option);
            const Execution execution = lancer({c.option});
            EXPECT_EQ(execution.code, 0);
            EXPECT_TRUE(execution.sortie.startsWith(QString::fromUtf8(c.debut)))
                << execution.sortie.toStdString();
            EXPECT_TRUE(execution.erreurs.isEmpty()) << execution.erreurs.toStdString();
        }
    }
    EXPECT_TRUE(contenuDossier(dossier.filePath("travail")).isEmpty());
}

// A terminal over SSH may name the X platform, or a display, that cannot be
// reached: the command line converts on the console all the same.
TEST_F(LigneDeCommande, ConvertsOnTheConsoleWhenNoDisplayAnswers) {
    const QString source = dossier.filePath("travail/x.9xt");
    ecrireFichier(source, sourceTI92Plus());
    const struct {
        const char *plateforme, *affichage;
        QStringList avant; // arguments before the file name
    } cas[] = {
        {"xcb", "", {}},
        {"xcb", ":97", {}},
        {"", ":97", {}},
        {"", "", {"-platform", "xcb"}},
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(std::string(c.plateforme) + " " + c.affichage);
        QFile::remove(dossier.filePath("travail/x.v2t"));
        ajouts.insert("QT_QPA_PLATFORM", c.plateforme);
        ajouts.insert("DISPLAY", c.affichage);
        const Execution execution = lancer(c.avant + QStringList("x"));
        EXPECT_EQ(execution.code, 0) << execution.erreurs.toStdString();
        EXPECT_EQ(lireFichier(dossier.filePath("travail/x.v2t")).substr(49),
                  lireFichier(source).substr(49));
    }
}

// Each refusal on the command line: its exit status, its reason, and every
// file as it was.
TEST_F(LigneDeCommande, RefusalsLeaveEveryFileAsItWas) {
    const std::string bon = sourceTI92Plus();
    const struct {
        const char *nom;
        std::string source;
        int code;
        const char *message;
    } cas[] = {
        {"ti89", calcfile::ecrireTI(calcfile::TypeFichier::TI89, {"main", "a", "A"}).octets, 1,
         "Shuttle : Ce fichier est un fichier TI-89, pas un fichier TI-92 Plus.\n"},
        {"coupe", bon.substr(0, bon.size() - 1), 1,
         "Shuttle : Fichier tronqué : la somme de contrôle qui termine le fichier manque.\n"},
        {"court", "**TI92P*", 1, " est trop court pour être un fichier texte de calculatrice.\n"},
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(c.nom);
        const QString travail = dossier.filePath("travail");
        ecrireFichier(travail + '/' + c.nom + ".9xt", c.source);
        ecrireFichier(travail + '/' + c.nom + ".v2t", "bonne cible");
        const auto avant = instantane(travail);
        const Execution execution = lancer({c.nom}, "o\n");
        EXPECT_EQ(execution.code, c.code);
        EXPECT_TRUE(execution.erreurs.contains(QString::fromUtf8(c.message)))
            << execution.erreurs.toStdString();
        EXPECT_FALSE(execution.erreurs.contains("existe déjà"));
        EXPECT_EQ(instantane(travail), avant);
    }
}

// "shuttle notes" beside "notes" and "notes.9xt" converts "notes.9xt".
TEST_F(LigneDeCommande, ANameWithoutExtensionGetsItFirst) {
    ecrireFichier(dossier.filePath("travail/notes"), "des notes");
    ecrireFichier(dossier.filePath("travail/notes.9xt"), sourceTI92Plus());
    const Execution execution = lancer({"notes"});
    EXPECT_EQ(execution.code, 0) << execution.erreurs.toStdString();
    EXPECT_TRUE(QFile::exists(dossier.filePath("travail/notes.v2t")));
    EXPECT_EQ(lireFichier(dossier.filePath("travail/notes")), "des notes");
}

// A name that is not valid UTF-8, passed as the shell passes it.
TEST_F(LigneDeCommande, ANameThatIsNotUtf8IsConverted) {
    const QByteArray travail = QFile::encodeName(dossier.filePath("travail"));
    const QByteArray source = travail + "/caf\xE9\xFF.9xt";
    const QByteArray cible = travail + "/caf\xE9\xFF.v2t";
    const std::string octets = sourceTI92Plus();
    ecrireFichier(dossier.filePath("travail/tmp"), octets);
    ASSERT_EQ(::rename((travail + "/tmp").constData(), source.constData()), 0);
    const Execution execution = lancer(
        {"-c", "exec \"$0\" \"$(printf 'caf\\351\\377')\"", QStringLiteral(SHUTTLE_PROGRAMME)}, {},
        QStringLiteral("/bin/sh"));
    EXPECT_EQ(execution.code, 0) << execution.erreurs.toStdString();
    struct stat info {};
    EXPECT_EQ(::stat(cible.constData(), &info), 0);
    EXPECT_EQ(static_cast<std::size_t>(info.st_size), octets.size());
    ::unlink(source.constData());
    ::unlink(cible.constData());
}

TEST_F(LigneDeCommande, NoDisplayAndNoFileSaysHowToUseIt) {
    const Execution execution = lancer({});
    EXPECT_EQ(execution.code, 1);
    EXPECT_TRUE(execution.erreurs.contains("Aucun affichage")) << execution.erreurs.toStdString();
}

} // namespace
} // namespace shuttle::test
