// calctext's importer, verifier and decouper commands.

#include "calcfile/codec.h"
#include "calcfile/decoupage.h"
#include "tests/calctext/dossiercommandes.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Exercises the commands that cut a text into parts, import Markdown or HTML, and check a text.
// Most tests place input files with poser, call the command inside the test process through
// lancer, then compare the exit code, the exact messages and what is left in the folder. Two
// helpers serve that last step: texte decodes a calculator file a command wrote, and etat takes a
// picture of the whole folder, to be compared before and after. The tests that need the importer
// are compiled only with AVEC_IMPORTATION, and one of them launches the real program in a child
// process instead.
class Importation : public DossierCommandes {
protected:
    // The text of a calculator file written by a command.
    std::string texte(const std::string &nom) const {
        // A file that can't be decoded gives its error between angle brackets, so a failed
        // comparison shows the reason instead of an empty text.
        const calcfile::Lecture l = calcfile::lireTI(lire(nom));
        return l.ok() ? l.contenu.texte : "<" + l.erreur + ">";
    }

    // Every entry of the folder: a file's bytes, a link's target, "<dossier>".
    std::map<std::string, std::string> etat() const {
        std::map<std::string, std::string> fichiers;
        for (const auto &e : fs::directory_iterator(dossier)) {
            const std::string nom = e.path().filename().string();
            // The link test comes first because is_directory follows links: a link to a folder
            // would otherwise be recorded as a folder and its target lost. Recording the target
            // also shows whether a command replaced a link by a file.
            fichiers[nom] = e.is_symlink()     ? "-> " + fs::read_symlink(e.path()).string()
                            : e.is_directory() ? "<dossier>"
                                               : lire(nom);
        }
        return fichiers;
    }
};

TEST_F(Importation, DecouperWritesThePartsAndOnRequestTheGroup) {
    std::string t;
    // Every 250 lines a chapter opens, so there are 8 chapters of 11 + 250 × 62 = 15,511 bytes,
    // 124,088 in all. Four chapters (62,044 bytes) fit in one file and five (77,555) do not, hence
    // exactly two parts when the cuts fall on chapters.
    for (int i = 0; i < 2000; ++i)
        t += (i % 250 == 0 ? "\fChapitre\r\n" : "") + std::string(60, 'a') + "\r\n";
    poser("long.txt", t);
    ASSERT_EQ(lancer({"decouper", "--groupe", chemin("long.txt"), chemin("cours")}), 0)
        << erreurs.str();
    EXPECT_EQ(presents(),
              (std::set<std::string>{"long.txt", "cours1.89t", "cours2.89t", "cours.89g"}));
    // The paths written are listed one a line on standard output, the parts in order and the group
    // last.
    EXPECT_EQ(sortie.str(), chemin("cours1.89t") + "\n" + chemin("cours2.89t") + "\n" +
                                chemin("cours.89g") + "\n");
    EXPECT_TRUE(texte("cours2.89t").starts_with("\fChapitre\r\n"));
    // The line break at the cut belongs to neither part, so it is put back between them. The final
    // one of the text stays in part 2, and nothing else may be lost or added.
    EXPECT_TRUE(texte("cours1.89t") + "\r\n" + texte("cours2.89t") == t);
    EXPECT_EQ(lire("cours.89g").substr(0, 8), "**TI89**");

    // A size asked for, a model asked for, a calculator file as input.
    ASSERT_EQ(lancer({"decouper", "--taille", "20000", "--modele", "92", chemin("cours1.89t"),
                      chemin("p")}),
              0)
        << erreurs.str();
    // One chapter a part.
    EXPECT_TRUE(presents().count("p4.92t"));
    // The input is now cours1.89t, which holds four chapters. Two of them make 31,022 bytes, over
    // the 20,000 asked for, so each gets its own part and the numbering stops at 4.
    EXPECT_FALSE(presents().count("p5.92t"));
    EXPECT_TRUE(texte("p4.92t").starts_with("\fChapitre\r\n"));
    EXPECT_EQ(lire("p1.92t").substr(0, 8), "**TI92**");
}

// Exit code 2 goes with a bad option value and adds the usage line; code 1 goes with a command
// that was well formed but can't be carried out, such as a line too long, an invalid variable name
// or a missing input.
TEST_F(Importation, DecouperRefusals) {
    // The second line can't fit in 50 bytes: its 100 characters are counted as 101 on the
    // calculator. The other rows reuse this file with a fault elsewhere.
    poser("t.txt", "ab\r\n" + std::string(100, 'x'));
    const struct {
        std::vector<std::string> arguments;
        int code;
        std::string message;
    } cas[] = {
        {{"decouper", "--taille", "50", chemin("t.txt"), chemin("c")},
         1,
         "calctext : La ligne 2 fait 101 octets sur la calculatrice, plus qu'une partie (50 au "
         "plus) : elle ne peut pas être coupée. (" +
             chemin("t.txt") + ")\n"},
        {{"decouper", "--taille", "65526", chemin("t.txt"), chemin("c")},
         2,
         "calctext : --taille attend un nombre d'octets de 1 à 65 525 : 65526\n"
         "usage : calctext --aide\n"},
        {{"decouper", "--taille", "12x", chemin("t.txt"), chemin("c")},
         2,
         "calctext : --taille attend un nombre d'octets de 1 à 65 525 : 12x\n"
         "usage : calctext --aide\n"},
        {{"decouper", "--modele", "93", chemin("t.txt"), chemin("c")},
         2,
         "calctext : --modele attend 89, 92p, 92 ou v200 : 93\nusage : calctext --aide\n"},
        {{"decouper", chemin("t.txt"), chemin("1c")},
         1,
         "calctext : Le premier caractère du nom de variable n'est pas correct. (" +
             chemin("t.txt") + ")\n"},
        {{"decouper", chemin("absent.txt"), chemin("c")},
         1,
         "calctext : Erreur lors de l'ouverture du fichier : " + chemin("absent.txt") +
             " (Aucun fichier ou dossier de ce nom)\n"},
    };
    for (const auto &c : cas) {
        EXPECT_EQ(lancer(c.arguments), c.code);
        // The whole stream is compared, not a fragment, so any extra warning or a missing line end
        // fails the row.
        EXPECT_EQ(erreurs.str(), c.message);
    }
    // Checked once after all rows, since no refusal may leave a part behind, whichever step it
    // came from.
    EXPECT_EQ(presents(), std::set<std::string>{"t.txt"});
}

// Every target of the parts and their group checked before anything is
// written, and then all written or none: the outcome and the bytes of every
// file of the folder before and after.
TEST_F(Importation, DecouperWritesEveryPartOrNone) {
    std::string t = "#W\r\n";
    // Each line is 92 bytes plus the digits of its number, so the text makes 47,394 bytes with the
    // #W line. At 30,000 bytes a part, that needs two parts, and with --groupe the targets are
    // cours1.89t, cours2.89t and cours.89g.
    for (int i = 0; i < 500; ++i)
        t += "ligne " + std::to_string(i) + " : " + std::string(40, 'a') + " " +
             std::string(40, 'b') + "\r\n";
    const std::string entree =
        calcfile::ecrireTI(calcfile::TypeFichier::TI89, {"main", "cours", t}).octets;
    const struct {
        const char *nom;
        std::string lu; // the input file
        // Runs once the input exists, because a hard link can't be made to a file that isn't there
        // yet.
        std::function<void()> preparer;
        int code;
        // The refused target is often the second part or the group, so a command that checked each
        // target only when its turn came would already have written cours1.89t.
        std::string refuse; // the file named in the refusal
        std::string raison;
    } cas[] = {
        {"l'entrée est la première partie", "cours1.89t", [] {}, 1, "cours1.89t",
         "C'est le fichier d'où vient le texte"},
        {"un lien symbolique vers l'entrée", "texte.89t",
         [&] { fs::create_symlink("texte.89t", chemin("cours2.89t")); }, 1, "cours2.89t",
         "C'est le fichier d'où vient le texte"},
        {"un lien physique vers l'entrée", "texte.89t",
         [&] { fs::create_hard_link(chemin("texte.89t"), chemin("cours.89g")); }, 1, "cours.89g",
         "C'est le fichier d'où vient le texte"},
        {"une partie en lecture seule", "texte.89t",
         [&] {
             poser("cours2.89t", "ancienne partie");
             fs::permissions(chemin("cours2.89t"), fs::perms::owner_read);
         },
         1, "cours2.89t", "Fichier en lecture seule"},
        {"un dossier à la place d'une partie", "texte.89t",
         [&] { fs::create_directory(chemin("cours2.89t")); }, 1, "cours2.89t", "C'est un dossier"},
        {"des fichiers sans rapport", "texte.89t",
         [&] {
             poser("cours2.89t", "sans rapport");
             poser("autre.89t", "à garder");
         },
         0, "", ""},
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(c.nom);
        // Each row starts from an empty folder, otherwise the links and read-only files of the row
        // before would change its outcome.
        fs::remove_all(dossier);
        fs::create_directories(dossier);
        poser(c.lu, entree);
        c.preparer();
        // Taken after preparer, so the obstacle itself is part of the state that must survive.
        const auto avant = etat();
        EXPECT_EQ(
            lancer({"decouper", "--groupe", "--taille", "30000", chemin(c.lu), chemin("cours")}),
            c.code);
        if (c.code != 0) {
            EXPECT_EQ(erreurs.str(),
                      "calctext : Erreur lors de l'écriture du fichier : " + chemin(c.refuse) +
                          " (" + c.raison + "). Aucun fichier n'a été écrit.\n");
            // Covers names as well as bytes: a leftover part, a temporary file or a replaced link
            // all show up as a difference.
            EXPECT_EQ(etat(), avant);
            continue;
        }
        auto apres = etat();
        // Only the targets may change. The old content of cours2.89t is replaced, while a
        // neighbour that is no target keeps its bytes, and so does the input.
        EXPECT_EQ(apres.at("autre.89t"), "à garder");
        EXPECT_EQ(apres.at(c.lu), entree);
        // Part 2 starts with the word wrap that the whole text has from its
        // first line: nothing of it is cut on the screen.
        EXPECT_TRUE(texte("cours2.89t").starts_with("#Wligne "))
            << texte("cours2.89t").substr(0, 20);
        // The two bytes of #W added at the head of part 2 are dropped before joining; what remains
        // must be the source text exactly.
        EXPECT_EQ(texte("cours1.89t") + "\r\n" + texte("cours2.89t").substr(2), t);
#ifdef AVEC_IMPORTATION
        // Exit code 0 means nothing to report, so the long lines of part 2 are not flagged as cut
        // by the screen. This relies on the #W carried over to it.
        EXPECT_EQ(lancer({"verifier", chemin("cours2.89t")}), 0) << sortie.str();
#endif
    }
}

// A full disk: the second part finds no room, the first is taken back.
TEST_F(Importation, DecouperOnAFullDiskWritesNothing) {
    const fs::path plein = dossier / "plein";
    fs::create_directory(plein);
    // Mounting needs privileges that an ordinary user lacks, so the test is skipped rather than
    // failed there.
    if (::mount("tmpfs", plein.c_str(), "tmpfs", 0, "size=80k") != 0)
        GTEST_SKIP() << "no tmpfs can be mounted here";
    std::string t;
    // 1500 lines of 62 bytes make 93,000 bytes. A first part of at most 65,525 bytes fits in the
    // 80k volume (81,920 bytes), but both parts together don't, so the failure comes only after
    // the first one has found its room.
    for (int i = 0; i < 1500; ++i)
        t += std::string(60, 'a') + "\r\n";
    // The source is placed outside the small volume, where it would use up the space meant for the
    // parts.
    poser("long.txt", t);
    EXPECT_EQ(lancer({"decouper", chemin("long.txt"), (plein / "cours").string()}), 1);
    EXPECT_EQ(erreurs.str(), "calctext : Erreur lors de l'écriture du fichier : " +
                                 (plein / "cours2.89t").string() +
                                 " (Plus de place sur le disque). Aucun fichier n'a été écrit.\n");
    // Looks for the first part and for temporary files alike. It has to come before the
    // unmounting, which would empty the folder from view anyway.
    EXPECT_TRUE(fs::is_empty(plein));
    ::umount(plein.c_str());
}

#ifdef AVEC_IMPORTATION
TEST_F(Importation, ImporterWritesTheModelOfTheExtensionOrOfTheOption) {
    poser("c.md", "# Chapitre\n\n- un\n- deux €\n");
    // The model comes from the output's extension, whatever its case (b.9XT), or from --modele
    // when the extension names none (d.bin). In c.92t both are given and agree.
    const struct {
        std::vector<std::string> options;
        const char *sortie;
        std::string_view signature;
    } cas[] = {
        {{}, "a.89t", "**TI89**"},
        {{}, "b.9XT", "**TI92P*"},
        {{"--modele", "92"}, "c.92t", "**TI92**"},
        {{"--modele", "89"}, "d.bin", "**TI89**"},
        {{}, "e.v2t", "**TI92P*"},
    };
    for (const auto &c : cas) {
        std::vector<std::string> args{"importer"};
        args.insert(args.end(), c.options.begin(), c.options.end());
        args.push_back(chemin("c.md"));
        args.push_back(chemin(c.sortie));
        ASSERT_EQ(lancer(args), 0) << erreurs.str();
        EXPECT_EQ(lire(c.sortie).substr(0, 8), c.signature) << c.sortie;
        // The euro sign has no counterpart in the calculator text and becomes a question mark. The
        // message below counts it, yet the exit code stays 0: a replacement is a warning.
        EXPECT_EQ(texte(c.sortie), "#W\r\n\f&L#3#UChapitre#U#2\r\n&,\x7F un\r\n&,\x7F deux ?");
        EXPECT_EQ(erreurs.str(),
                  "calctext : 1 caractère remplacé : € → ? (1) (" + chemin("c.md") + ")\n");
    }
    // The signature of e.v2t is the same as that of b.9XT, so bytes 18 to 33 of the header are
    // checked too.
    EXPECT_EQ(lire("e.v2t").substr(18, 16), "TextObject file ");

    ASSERT_EQ(lancer({"importer", "--folder", "cours", "--name", "intro", chemin("c.md"),
                      chemin("n.89t")}),
              0);
    // The two names are read back from inside the file: they come from the options, not from the
    // output's name, n.89t.
    const calcfile::Lecture l = calcfile::lireTI(lire("n.89t"));
    EXPECT_EQ(l.contenu.dossier, "cours");
    EXPECT_EQ(l.contenu.variable, "intro");

    // Plain text: UTF-8, LF.
    poser("p.html", "<p>caf\xC3\xA9</p><hr>");
    ASSERT_EQ(lancer({"importer", chemin("p.html"), chemin("p.txt")}), 0);
    // With a .txt output there is no calculator header, and line ends are LF where a calculator
    // file has CR LF. The markup, such as #W, is kept.
    EXPECT_EQ(lire("p.txt"), "#W\ncaf\xC3\xA9\n&-");
}

// A text through "calctext html" and back through "calctext importer" is the
// same text, byte for byte, whatever it holds.
TEST_F(Importation, HtmlExportComesBackThroughTheImporter) {
    std::string tousLesCodes;
    // The counter is an int because an unsigned char would wrap at 255 and never end the loop. CR
    // and LF are left out since they form line breaks, which the other texts cover; that leaves
    // 253 codes in one line.
    for (int c = 1; c < 256; ++c)
        if (c != '\r' && c != '\n')
            tousLesCodes += static_cast<char>(c);
    const std::string textes[] = {
        "\f&C#1petit#2\r\n\f\r\n&,\x7Fun\r\n&-x",
        "#W\r\n\f&L#3#UTitre#U#2\r\n\f&,#U* Partie#U suite\r\n\r\n",
        tousLesCodes,
    };
    for (const std::string &t : textes) {
        SCOPED_TRACE(t);
        const calcfile::Ecriture e =
            calcfile::ecrireTI(calcfile::TypeFichier::TI89, {"main", "t", t});
        ASSERT_TRUE(e.ok()) << e.erreur;
        poser("t.89t", e.octets);
        ASSERT_EQ(lancer({"html", chemin("t.89t"), chemin("t.html")}), 0) << erreurs.str();
        ASSERT_EQ(lancer({"importer", chemin("t.html"), chemin("retour.89t")}), 0) << erreurs.str();
        EXPECT_EQ(texte("retour.89t"), t);
        // Both outputs are removed so that the next text can't be compared with the result of this
        // one.
        fs::remove(chemin("retour.89t"));
        fs::remove(chemin("t.html"));
    }
}

TEST_F(Importation, ImporterRefusals) {
    poser("c.md", "# Titre\n");
    std::string long_;
    for (int i = 0; i < 2000; ++i)
        long_ += std::string(60, 'a') + "\n\n";
    poser("long.md", long_);
    // Only exit codes are checked here. The file c.txt is never created, yet its row expects 2 and
    // not the 1 of absent.md: the extension is judged before the file is opened.
    const struct {
        std::vector<std::string> arguments;
        int code;
    } cas[] = {
        {{"importer", chemin("c.txt"), chemin("x.89t")}, 2},                  // not Markdown/HTML
        {{"importer", chemin("c.md"), chemin("x.bin")}, 2},                   // no model
        {{"importer", "--modele", "92", chemin("c.md"), chemin("x.89t")}, 2}, // two models
        {{"importer", "--modele", "83", chemin("c.md"), chemin("x.89t")}, 2},
        {{"importer", "--name", "1a", chemin("c.md"), chemin("x.89t")}, 1},
        {{"importer", chemin("long.md"), chemin("x.89t")}, 1}, // too long for a file
        {{"importer", chemin("absent.md"), chemin("x.89t")}, 1},
    };
    // The last argument but one is the input path, shown to tell the rows apart.
    for (const auto &c : cas)
        EXPECT_EQ(lancer(c.arguments), c.code) << c.arguments[c.arguments.size() - 2];
    EXPECT_EQ(presents(), (std::set<std::string>{"c.md", "long.md"}));
    // An output that is the input through a symbolic or a hard link: refused,
    // the input whole.
    fs::create_symlink("c.md", chemin("lien.89t"));
    // The .txt name sends this case through the plain text output, while lien.89t goes through the
    // calculator format; both must notice that the input would be overwritten.
    fs::create_hard_link(chemin("c.md"), chemin("dur.txt"));
    for (const char *sortieLiee : {"lien.89t", "dur.txt"}) {
        EXPECT_EQ(lancer({"importer", chemin("c.md"), chemin(sortieLiee)}), 1);
        EXPECT_EQ(erreurs.str(), "calctext : L'entrée et la sortie sont le même fichier : " +
                                     chemin(sortieLiee) + "\n");
        EXPECT_EQ(lire("c.md"), "# Titre\n");
    }
    // A long text goes to plain text, with a word about cutting it.
    ASSERT_EQ(lancer({"importer", chemin("long.md"), chemin("long.txt")}), 0);
    // This is advice, not a failure: the exit code is 0 because plain text has no such size limit,
    // although the same input was refused above for x.89t.
    EXPECT_EQ(erreurs.str(), "calctext : le texte dépasse ce qu'un fichier de calculatrice "
                             "contient (65 531 octets) : calctext decouper le coupe en parties\n");
}

// The program itself, as a terminal without a display runs it: code and
// preformatted text in HTML, and inline HTML in Markdown, import as plain
// text.
TEST_F(Importation, CodeImportsWithoutADisplay) {
    poser("page.html", "<h1>Algorithme</h1><pre>\nPour i de 1 a n\n  s &lt;- s + i</pre>"
                       "<p><code>f(x)</code>, <tt>t</tt>, <kbd>k</kbd>, <samp>s</samp></p>");
    poser("cours.md", "Voir <code>f(x)</code> et <pre>p</pre>\n\n    retrait\n");
    // Works in a child process so that the display variables are removed for the program alone,
    // not for the tests that follow. Standard output is discarded, and the error stream is left as
    // it is.
    auto executer = [](std::vector<std::string> arguments) {
        const pid_t pid = ::fork();
        if (pid == 0) {
            ::unsetenv("DISPLAY");
            ::unsetenv("WAYLAND_DISPLAY");
            ::unsetenv("QT_QPA_PLATFORM");
            ::dup2(::open("/dev/null", O_WRONLY), 1);
            // The pointers borrow the strings of arguments, which is the lambda's own copy and
            // lives until execv replaces the process. The list must end with a null pointer.
            std::vector<char *> argv{const_cast<char *>(CALCTEXT_BINAIRE)};
            for (std::string &a : arguments)
                argv.push_back(a.data());
            argv.push_back(nullptr);
            ::execv(CALCTEXT_BINAIRE, argv.data());
            ::_exit(122);
        }
        int statut = 0;
        ::waitpid(pid, &statut, 0);
        // A death by signal becomes 128 plus its number, for instance 134 for signal 6, so a crash
        // can't pass for one of the expected codes.
        return WIFEXITED(statut) ? WEXITSTATUS(statut) : 128 + WTERMSIG(statut);
    };
    const struct {
        std::vector<std::string> arguments;
        int statut;
        // Null when the command writes no file. When it is set but texte is empty, only the
        // presence of the file is checked.
        const char *ecrit;
        std::string texte;
    } cas[] = {
        {{"importer", chemin("page.html"), chemin("page.89t")},
         0,
         "page.89t",
         "#W\r\n\f&L#3#UAlgorithme#U#2\r\nPour i de 1 a n\r\n  s <- s + i\r\nf(x), t, k, s"},
        {{"importer", chemin("cours.md"), chemin("cours.89t")},
         0,
         "cours.89t",
         // A <pre> ends the paragraph it is written in, as in a browser.
         "#W\r\nVoir f(x) et\r\np\r\nretrait"},
        {{"verifier", chemin("page.html")}, 0, nullptr, {}},
        {{"decouper", chemin("page.html"), chemin("partie")}, 0, "partie1.89t", {}},
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(c.arguments[0]);
        EXPECT_EQ(executer(c.arguments), c.statut);
        if (c.ecrit && !c.texte.empty()) {
            EXPECT_EQ(texte(c.ecrit), c.texte);
        } else if (c.ecrit) {
            EXPECT_TRUE(presents().count(c.ecrit));
        }
    }
}

TEST_F(Importation, VerifierListsWhatToReportAndSaysItByItsExitCode) {
    poser("propre.txt", "&CBonjour");
    // One fault a line: a form feed with no title, 30 letters too wide for the TI-89 screen, and a
    // #U never closed. The second disappears with the v200 model, whose screen is wider.
    poser("t.txt", "\f\r\n" + std::string(30, 'a') + "\r\n#Ufin");
    // The same 30 letters in a TI-92 Plus file: without --modele the file's own model decides, and
    // asking for 89 brings the report back.
    poser("t.9xt",
          calcfile::ecrireTI(calcfile::TypeFichier::TI92Plus, {"main", "t", std::string(30, 'a')})
              .octets);
    const struct {
        std::vector<std::string> arguments;
        int code;
        std::string sortie;
    } cas[] = {
        {{"verifier", chemin("propre.txt")}, 0, "Rien à signaler.\n"},
        {{"verifier", chemin("t.txt")},
         1,
         "Ligne 1 : Signet sans titre\n"
         "Ligne 2 : Ligne coupée par l'écran de la TI-89\n"
         "Ligne 3 : Balise #U laissée ouverte jusqu'à la fin du texte\n"},
        {{"verifier", "--modele", "v200", chemin("t.txt")},
         1,
         "Ligne 1 : Signet sans titre\n"
         "Ligne 3 : Balise #U laissée ouverte jusqu'à la fin du texte\n"},
        {{"verifier", chemin("t.9xt")}, 0, "Rien à signaler.\n"}, // the file's own screen
        {{"verifier", "--modele", "89", chemin("t.9xt")},
         1,
         "Ligne 1 : Ligne coupée par l'écran de la TI-89\n"},
    };
    for (const auto &c : cas) {
        EXPECT_EQ(lancer(c.arguments), c.code) << erreurs.str();
        EXPECT_EQ(sortie.str(), c.sortie);
    }
    // A missing file shares code 1 with a text that has something to report, whereas a wrong model
    // gives 2.
    EXPECT_EQ(lancer({"verifier", chemin("absent.txt")}), 1);
    EXPECT_EQ(lancer({"verifier", "--modele", "83", chemin("t.txt")}), 2);
}
#endif

} // namespace
