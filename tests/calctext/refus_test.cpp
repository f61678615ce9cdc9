// The program under bad input and faulty disks, run as a user runs it: each
// row gives the exit status, the reason on the error stream, and the bytes
// and permissions of every file of the folder before and after (only the
// output of a success changes). The disk faults are real: a file-size limit,
// a folder the user may not write (as root, the child takes the "nobody"
// user), a read-only file, a pipe, links.

#include "calcfile/codec.h"

#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Launches the calctext binary once per table row and checks that a refusal leaves the folder
// untouched. Each row gets a fresh folder with the same set of files; releve records it, lancer
// runs the program in a forked child under the row's Contraintes, and releve records it again. The
// one entry a row is allowed to change is compared on its own and taken out of both records, which
// must then be equal. Permissions have to be set before the first record and restored after the
// run.
constexpr uid_t Personne = 65534; // "nobody"

// Applied in the child only, between fork and execv, so the test process keeps its own limits and
// user.
struct Contraintes {
    rlim_t tailleMax = RLIM_INFINITY; // RLIMIT_FSIZE
    bool sansDroitSurDossier = false; // the output's folder is not the user's to write
};

// The state of one entry of a folder: its type, permissions and bytes.
struct Etat {
    fs::file_type type;
    mode_t droits;
    // The content of a regular file or the target of a link; empty for a folder or a pipe.
    std::string octets;
    // Needed for the final comparison of two whole maps, which compares their entries with it.
    bool operator==(const Etat &) const = default;
};

std::map<std::string, Etat> releve(const fs::path &dossier) {
    std::map<std::string, Etat> etats;
    for (const auto &entree : fs::directory_iterator(dossier)) {
        // Read with lstat, so a link reports its own mode and not that of the file it points to.
        struct stat info {};
        ::lstat(entree.path().c_str(), &info);
        // st_mode also holds the file type; the mask keeps the permission bits, so 0100644 becomes
        // 0644.
        Etat etat{entree.symlink_status().type(), info.st_mode & 07777, {}};
        // Only regular files are opened. Opening a pipe for reading would block for ever, as
        // nothing writes to it.
        if (etat.type == fs::file_type::regular) {
            std::ifstream flux(entree.path(), std::ios::binary);
            etat.octets.assign(std::istreambuf_iterator<char>(flux), {});
        } else if (etat.type == fs::file_type::symlink) {
            etat.octets = fs::read_symlink(entree.path()).string();
        }
        etats[entree.path().filename().string()] = etat;
    }
    return etats;
}

class CalctextRefus : public ::testing::Test {
protected:
    void SetUp() override {
        std::string modele = (fs::temp_directory_path() / "calctext-refus-XXXXXX").string();
        // mkdtemp replaces the X's in place, so it needs a writable string, and modele holds the
        // real path only after this call.
        ASSERT_NE(::mkdtemp(modele.data()), nullptr);
        racine = modele;
        // mkdtemp creates the folder with mode 0700; the child that has become "nobody" must be
        // able to pass through it.
        fs::permissions(racine, fs::perms(0755));
    }
    void TearDown() override {
        std::error_code e;
        // A row that stops early may leave a folder without write permission, in which nothing can
        // be deleted. Each folder gets its rights back before the iteration goes down into it, and
        // errors are collected in e instead of thrown.
        for (const auto &entree : fs::recursive_directory_iterator(racine, e))
            if (entree.is_directory(e))
                fs::permissions(entree.path(), fs::perms(0755), e);
        fs::remove_all(racine, e);
    }

    static void poser(const fs::path &chemin, std::string_view octets, mode_t mode = 0644) {
        std::ofstream(chemin, std::ios::binary) << octets;
        // Set after the temporary stream has closed: a 0444 file can still be filled, and the
        // result doesn't depend on the umask.
        fs::permissions(chemin, fs::perms(mode));
    }

    // Runs calctext in `dossier` under `contraintes`; its exit status, and
    // its error stream in `erreurs`.
    int lancer(const fs::path &dossier, const std::vector<std::string> &arguments,
               const Contraintes &contraintes, std::string &erreurs) {
        // Kept beside the row's folder, not in it, or it would appear as a change in the second
        // record.
        const fs::path journal = racine / "erreurs";
        const pid_t pid = ::fork();
        if (pid == 0) {
            // The rows use relative names, which resolve from here. Codes 120, 121 and 122 mark a
            // failure of the preparation itself, distinct from the 0 and 1 the rows expect.
            if (::chdir(dossier.c_str()) != 0)
                ::_exit(120);
            // Opened before the user is changed: "nobody" could not create a file in the root
            // folder, but a descriptor already open stays usable after setuid and execv.
            const int fd = ::open(journal.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
            ::dup2(fd, 2);
            const int nul = ::open("/dev/null", O_WRONLY);
            ::dup2(nul, 1);
            // The program itself must turn the limit into a reason.
            std::signal(SIGXFSZ, SIG_DFL);
            if (contraintes.tailleMax != RLIM_INFINITY) {
                // The limit outlives execv and so applies to the program.
                rlimit limite{contraintes.tailleMax, contraintes.tailleMax};
                ::setrlimit(RLIMIT_FSIZE, &limite);
            }
            // The group goes first, because after setuid the process no longer has the right to
            // change it. A user who isn't root can't do either; for that case the test takes away
            // the folder's write permission instead.
            if (contraintes.sansDroitSurDossier && ::geteuid() == 0 &&
                (::setgid(Personne) != 0 || ::setuid(Personne) != 0))
                ::_exit(121);
            std::vector<char *> argv{const_cast<char *>(CALCTEXT_BINAIRE)};
            for (const std::string &a : arguments)
                argv.push_back(const_cast<char *>(a.c_str()));
            argv.push_back(nullptr);
            ::execv(CALCTEXT_BINAIRE, argv.data());
            ::_exit(122);
        }
        int statut = 0;
        ::waitpid(pid, &statut, 0);
        std::ifstream flux(journal, std::ios::binary);
        erreurs.assign(std::istreambuf_iterator<char>(flux), {});
        // With the default action restored, a program that did not handle SIGXFSZ would be killed
        // and give more than 128, not the 1 that the size rows expect.
        return WIFEXITED(statut) ? WEXITSTATUS(statut) : 128 + WTERMSIG(statut);
    }

    fs::path racine;
};

// The page of an empty text, titled with the input's name ("vide").
const std::string PageVide =
    "<!DOCTYPE html>\n<html lang=\"fr\">\n<head>\n<meta charset=\"utf-8\">\n<title>vide</title>\n"
    "</head>\n<body style=\"font-family:'DejaVu Sans',sans-serif;max-width:48em;margin:2em "
    "auto;padding:0 1em;line-height:1.4\">\n<p style=\"white-space:pre-wrap\">\u200B</p></body>"
    "</html>";

TEST_F(CalctextRefus, EveryRefusalNamesItsReasonAndLeavesEveryFileAsItWas) {
    const std::string texte = "Bonjour\r\n";
    const std::string extrait = "Bonjour\n"; // as unpack writes it
    const std::string calc =
        calcfile::ecrireTI(calcfile::TypeFichier::TI92Plus, {"main", "a", texte}).octets;
    std::string grand;
    // Lines of 34 bytes are added until 5000 is reached, which gives 148 lines and 5,032 bytes,
    // well over the 2048 limit of the size rows.
    while (grand.size() < 5000)
        grand += "Une ligne de texte assez longue.\r\n";
    // The longest name common Linux file systems accept: a temporary file named by adding to the
    // output's name could not be created.
    const std::string nomLong = std::string(251, 'n') + ".txt"; // 255 bytes
    // The literal is split because a hexadecimal escape takes every hex digit that follows:
    // joined, \x07 would swallow the e of "ent".
    const std::string echappe = "abs\x1B]0;titre\x07"
                                "ent.9xt";

    struct Cas {
        const char *nom;
        std::vector<std::string> arguments;
        Contraintes contraintes;
        int statut;
        std::string message; // found on the error stream; "" : nothing said
        // Names the file that really changes: when the output is a link, it is the target, and the
        // link itself must stay as it was.
        std::string ecrit;   // the one entry that changes; "" : none
        std::string contenu; // its bytes afterwards
    };
    // Two rows combine a folder closed to the user with an old file they may write. Without a size
    // limit the output must succeed, though no new file can be created beside it; with the limit
    // it must fail and leave the old bytes intact.
    const Cas cas[] = {
        {"entree et sortie identiques",
         {"unpack", "a.9xt", "a.9xt"},
         {},
         1,
         "L'entrée et la sortie sont le même fichier : a.9xt",
         "",
         ""},
        {"pack sur lui-meme",
         {"pack", "a.9xt", "./a.9xt"},
         {},
         1,
         "L'entrée et la sortie sont le même fichier : ./a.9xt",
         "",
         ""},
        {"sortie liee a l'entree", {"unpack", "a.9xt", "lienA"}, {}, 1, "même fichier", "", ""},
        {"sortie en lecture seule",
         {"unpack", "a.9xt", "lecture-seule.txt"},
         {},
         1,
         "Erreur lors de l'écriture du fichier : lecture-seule.txt (Fichier en lecture seule)",
         "",
         ""},
        {"sortie tube",
         {"unpack", "a.9xt", "tube"},
         {},
         1,
         "(Ce n'est pas un fichier ordinaire)",
         "",
         ""},
        {"sortie dossier", {"unpack", "a.9xt", "sous"}, {}, 1, "(C'est un dossier)", "", ""},
        {"entree absente",
         {"unpack", "absent.9xt", "x.txt"},
         {},
         1,
         "Erreur lors de l'ouverture du fichier : absent.9xt (Aucun fichier ou dossier de ce nom)",
         "",
         ""},
        {"entree tube",
         {"pack", "tube", "x.89t"},
         {},
         1,
         "(Ce n'est pas un fichier ordinaire)",
         "",
         ""},
        {"chemin a caracteres de controle",
         {"unpack", echappe, "x.txt"},
         {},
         1,
         "abs\\x1B]0;titre\\x07ent.9xt",
         "",
         ""},
        {"limite de taille",
         {"pack", "grand.txt", "ancien.9xt"},
         {2048, false},
         1,
         "(Taille de fichier limite dépassée)",
         "",
         ""},
        {"limite de taille, dossier sans droit",
         {"pack", "grand.txt", "ancien.9xt"},
         {2048, true},
         1,
         "(Taille de fichier limite dépassée)",
         "",
         ""},
        {"sortie gardee", {"unpack", "a.9xt", "garde.txt"}, {}, 0, "", "garde.txt", extrait},
        {"sortie par un lien", {"unpack", "a.9xt", "lien.txt"}, {}, 0, "", "vrai.txt", extrait},
        {"nom de 255 octets", {"unpack", "a.9xt", nomLong}, {}, 0, "", nomLong, extrait},
        {"dossier sans droit",
         {"unpack", "a.9xt", "ancien.9xt"},
         {RLIM_INFINITY, true},
         0,
         "",
         "ancien.9xt",
         extrait},
        {"-- avant un nom qui commence par -",
         {"unpack", "--", "-x.9xt", "-y.txt"},
         {},
         0,
         "",
         "-y.txt",
         extrait},
        {"info et --", {"info", "--", "-x.9xt"}, {}, 0, "", "", ""},
        {"apercu sur lui-meme", {"apercu", "t.png", "t.png"}, {}, 1, "même fichier", "", ""},
        {"pdf sur l'entree", {"pdf", "a.9xt", "lienP.pdf"}, {}, 1, "même fichier", "", ""},
        {"html sur l'entree", {"html", "a.9xt", "lienH.html"}, {}, 1, "même fichier", "", ""},
        {"pdf en lecture seule",
         {"pdf", "a.9xt", "lecture-seule.pdf"},
         {},
         1,
         "Erreur lors de l'écriture du fichier : lecture-seule.pdf (Fichier en lecture seule)",
         "",
         ""},
        {"pdf dans un tube",
         {"pdf", "a.9xt", "tube.pdf"},
         {},
         1,
         "(Ce n'est pas un fichier ordinaire)",
         "",
         ""},
        {"html d'un tube",
         {"html", "tube", "x.html"},
         {},
         1,
         "(Ce n'est pas un fichier ordinaire)",
         "",
         ""},
        {"pdf dans un dossier", {"pdf", "a.9xt", "sous.pdf"}, {}, 1, "(C'est un dossier)", "", ""},
        {"pdf au-dela de la limite de taille",
         {"pdf", "grand.txt", "ancien.pdf"},
         {2048, false},
         1,
         "(Taille de fichier limite dépassée)",
         "",
         ""},
        {"html par un lien", {"html", "vide.txt", "lienV.html"}, {}, 0, "", "vrai.html", PageVide},
    };
    int numero = 0;
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.nom);
        const fs::path ici = racine / std::to_string(numero++);
        fs::create_directory(ici);
        fs::permissions(ici, fs::perms(0755));
        poser(ici / "a.9xt", calc);
        poser(ici / "-x.9xt", calc);
        poser(ici / "grand.txt", grand);
        poser(ici / "ancien.9xt", "ancien contenu");
        poser(ici / "t.png", "un texte");
        poser(ici / "lecture-seule.txt", "précieux", 0444);
        // The modes 0600 and 0640 differ from the usual 0644, so an output recreated with default
        // permissions would be noticed.
        poser(ici / "garde.txt", "à moi seul", 0600);
        poser(ici / "vrai.txt", "vrai", 0640);
        fs::create_symlink("vrai.txt", ici / "lien.txt");
        fs::create_symlink("a.9xt", ici / "lienA");
        fs::create_symlink("a.9xt", ici / "lienP.pdf");
        fs::create_symlink("a.9xt", ici / "lienH.html");
        poser(ici / "lecture-seule.pdf", "précieux", 0444);
        poser(ici / "ancien.pdf", "ancien contenu");
        poser(ici / "vide.txt", "");
        poser(ici / "vrai.html", "vrai", 0640);
        fs::create_symlink("vrai.html", ici / "lienV.html");
        fs::create_directory(ici / "sous.pdf");
        ASSERT_EQ(::mkfifo((ici / "tube.pdf").c_str(), 0644), 0);
        fs::create_directory(ici / "sous");
        ASSERT_EQ(::mkfifo((ici / "tube").c_str(), 0644), 0);
        if (c.contraintes.sansDroitSurDossier) {
            // As root, the old file is given to "nobody" while the folder stays root's, so the
            // child can write the one but not the other. For an ordinary user, mode 0555 on the
            // folder has the same effect.
            if (::geteuid() == 0)
                ASSERT_EQ(::chown((ici / "ancien.9xt").c_str(), Personne, Personne), 0);
            else
                fs::permissions(ici, fs::perms(0555));
        }
        // Taken last, once every file, link, pipe and owner is in place.
        std::map<std::string, Etat> avant = releve(ici);

        std::string erreurs;
        EXPECT_EQ(lancer(ici, c.arguments, c.contraintes, erreurs), c.statut) << erreurs;
        fs::permissions(ici, fs::perms(0755));
        if (c.message.empty()) {
            EXPECT_EQ(erreurs, "");
        } else {
            EXPECT_NE(erreurs.find(c.message), std::string::npos) << erreurs;
            // One line, and nothing that a terminal would take as a command.
            EXPECT_EQ(erreurs.find('\x1B'), std::string::npos) << erreurs;
            EXPECT_EQ(std::count(erreurs.begin(), erreurs.end(), '\n'), 1) << erreurs;
        }

        std::map<std::string, Etat> apres = releve(ici);
        if (!c.ecrit.empty()) {
            // Has to stop the test here: the [] below would insert an empty entry for a missing
            // name.
            ASSERT_TRUE(apres.contains(c.ecrit));
            EXPECT_EQ(apres[c.ecrit].octets, c.contenu);
            EXPECT_EQ(apres[c.ecrit].type, fs::file_type::regular);
            // An output such as -y.txt did not exist before, so it has no earlier permissions to
            // keep.
            if (avant.contains(c.ecrit)) {
                EXPECT_EQ(apres[c.ecrit].droits, avant[c.ecrit].droits); // permissions kept
            }
            avant.erase(c.ecrit);
            apres.erase(c.ecrit);
        }
        EXPECT_EQ(apres, avant); // nothing else changed, no temporary file left
    }
}

} // namespace
