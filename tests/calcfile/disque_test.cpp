// Writing and reading whole files on a real disk: what is replaced, what is
// refused with which reason, and that a refusal or a failure leaves every
// existing byte in place. The faults that need them run in a child process:
// a file-size limit, and a user who may not write the folder (when the tests
// run as root, the child takes the "nobody" user).

#include "calcfile/disque.h"
#include "calcfile/empreinte.h"
#include "calcfile/raisons.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <set>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace calcfile {
namespace {

namespace fs = std::filesystem;

constexpr uid_t Personne = 65534; // "nobody"

// What the child process may not do.
struct Contraintes {
    rlim_t tailleMax = RLIM_INFINITY; // RLIMIT_FSIZE
    bool sansDroitSurDossier = false; // the folder is not the writer's to write
};

// Runs `ecrire` in a child under `contraintes` and gives back what it returned.
std::string dansEnfant(const Contraintes &contraintes, const std::function<std::string()> &ecrire) {
    int tube[2];
    if (::pipe(tube) != 0)
        return "<pipe>";
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(tube[0]);
        if (contraintes.tailleMax != RLIM_INFINITY) {
            std::signal(SIGXFSZ, SIG_IGN);
            rlimit limite{contraintes.tailleMax, contraintes.tailleMax};
            ::setrlimit(RLIMIT_FSIZE, &limite);
        }
        if (contraintes.sansDroitSurDossier && ::geteuid() == 0 &&
            (::setgid(Personne) != 0 || ::setuid(Personne) != 0))
            ::_exit(2);
        const std::string raison = ecrire();
        const ssize_t ecrit = ::write(tube[1], raison.data(), raison.size());
        ::_exit(ecrit == static_cast<ssize_t>(raison.size()) ? 0 : 3);
    }
    ::close(tube[1]);
    std::string raison;
    char tampon[256];
    for (ssize_t lu; (lu = ::read(tube[0], tampon, sizeof tampon)) > 0;)
        raison.append(tampon, static_cast<std::size_t>(lu));
    ::close(tube[0]);
    int statut = 0;
    ::waitpid(pid, &statut, 0);
    if (!WIFEXITED(statut) || WEXITSTATUS(statut) != 0)
        return "<enfant : " + std::to_string(statut) + ">";
    return raison;
}

mode_t droits(const fs::path &chemin) {
    struct stat info;
    return ::lstat(chemin.c_str(), &info) == 0 ? info.st_mode & 07777 : 0;
}

class Disque : public ::testing::Test {
protected:
    void SetUp() override {
        std::string modele = (fs::temp_directory_path() / "calcfile-disque-XXXXXX").string();
        ASSERT_NE(::mkdtemp(modele.data()), nullptr);
        dossier = modele;
        // The child that takes the "nobody" user must reach the files.
        fs::permissions(dossier, fs::perms(0755));
        const mode_t masque = ::umask(0);
        ::umask(masque);
        droitsNeufs = 0666 & ~masque;
    }
    void TearDown() override {
        std::error_code e;
        for (const auto &entree : fs::recursive_directory_iterator(dossier, e))
            if (entree.is_directory(e))
                fs::permissions(entree.path(), fs::perms(0755), e);
        fs::remove_all(dossier, e);
    }

    static void poser(const fs::path &chemin, std::string_view octets, mode_t mode = 0644) {
        std::ofstream(chemin, std::ios::binary) << octets;
        fs::permissions(chemin, fs::perms(mode));
    }
    static std::string lire(const fs::path &chemin) {
        std::ifstream flux(chemin, std::ios::binary);
        if (!flux)
            return "<absent>";
        return {std::istreambuf_iterator<char>(flux), std::istreambuf_iterator<char>()};
    }
    static std::set<std::string> noms(const fs::path &ici) {
        std::set<std::string> trouves;
        for (const auto &entree : fs::directory_iterator(ici))
            trouves.insert(entree.path().filename().string());
        return trouves;
    }

    fs::path dossier;
    mode_t droitsNeufs = 0644;
};

// One write per row, each in a folder of its own: the reason (empty for a
// success), the bytes and permissions at the target afterwards, and the
// folder's names (no temporary file is ever left behind).
TEST_F(Disque, EachTargetIsWrittenOrRefusedWithItsReasonAndNothingIsLost) {
    const std::string nomLong(255, 'n');
    const std::string grand(100000, 'g');
    struct Cas {
        const char *nom;
        std::function<void(const fs::path &)> preparer;
        std::string cible; // written, in the row's folder
        std::string octets;
        Contraintes contraintes;
        std::string raison;
        std::string lu;             // at `verifie` afterwards
        std::string verifie;        // "" : the target itself
        mode_t droits;              // of `verifie` afterwards; 0: not checked
        std::set<std::string> noms; // the folder's names afterwards
    };
    const Cas cas[] = {
        {"nouveau fichier",
         [](const fs::path &) {},
         "t.9xt",
         "neuf",
         {},
         "",
         "neuf",
         "",
         droitsNeufs,
         {"t.9xt"}},
        {"remplace, droits gardes",
         [](const fs::path &d) { poser(d / "t.9xt", "ancien", 0640); },
         "t.9xt",
         "neuf",
         {},
         "",
         "neuf",
         "",
         0640,
         {"t.9xt"}},
        {"fichier en lecture seule",
         [](const fs::path &d) { poser(d / "t.9xt", "ancien", 0444); },
         "t.9xt",
         "neuf",
         {},
         std::string(FichierLectureSeule),
         "ancien",
         "",
         0444,
         {"t.9xt"}},
        {"lien symbolique suivi",
         [](const fs::path &d) {
             fs::create_directory(d / "sous");
             poser(d / "sous" / "vrai.9xt", "ancien", 0600);
             fs::create_symlink("sous/vrai.9xt", d / "lien.9xt");
         },
         "lien.9xt",
         "neuf",
         {},
         "",
         "neuf",
         "sous/vrai.9xt",
         0600,
         {"lien.9xt", "sous"}},
        {"lien vers un fichier a creer",
         [](const fs::path &d) { fs::create_symlink("nouveau.9xt", d / "lien.9xt"); },
         "lien.9xt",
         "neuf",
         {},
         "",
         "neuf",
         "nouveau.9xt",
         droitsNeufs,
         {"lien.9xt", "nouveau.9xt"}},
        {"boucle de liens",
         [](const fs::path &d) {
             fs::create_symlink("b", d / "a");
             fs::create_symlink("a", d / "b");
         },
         "a",
         "neuf",
         {},
         "Trop de niveaux de liens symboliques",
         "<absent>",
         "",
         0,
         {"a", "b"}},
        {"tube nomme",
         [](const fs::path &d) { ::mkfifo((d / "tube").c_str(), 0644); },
         "tube",
         "neuf",
         {},
         std::string(PasFichierOrdinaire),
         "",
         "",
         0644,
         {"tube"}},
        {"lien vers un tube que seul le systeme suit (/dev/stdout)",
         [](const fs::path &d) {
             int bouts[2];
             ASSERT_EQ(::pipe(bouts), 0);
             fs::create_symlink("/proc/self/fd/" + std::to_string(bouts[1]), d / "sortie");
         },
         "sortie",
         "neuf",
         {},
         std::string(PasFichierOrdinaire),
         "",
         "",
         0,
         {"sortie"}},
        {"dossier",
         [](const fs::path &d) { fs::create_directory(d / "x.9xt"); },
         "x.9xt",
         "neuf",
         {},
         "C'est un dossier",
         "",
         "",
         0,
         {"x.9xt"}},
        {"dossier absent",
         [](const fs::path &) {},
         "absent/t.9xt",
         "neuf",
         {},
         "Aucun fichier ou dossier de ce nom",
         "<absent>",
         "",
         0,
         {}},
        {"nom de 255 octets",
         [](const fs::path &) {},
         nomLong,
         "neuf",
         {},
         "",
         "neuf",
         "",
         droitsNeufs,
         {nomLong}},
        {"nom de 255 octets, remplace",
         [&](const fs::path &d) { poser(d / nomLong, "ancien", 0600); },
         nomLong,
         "neuf",
         {},
         "",
         "neuf",
         "",
         0600,
         {nomLong}},
        {"limite de taille",
         [](const fs::path &d) { poser(d / "t.9xt", "ancien"); },
         "t.9xt",
         grand,
         {4096, false},
         "Taille de fichier limite dépassée",
         "ancien",
         "",
         0644,
         {"t.9xt"}},
        {"dossier sans droit, fichier modifiable",
         [](const fs::path &d) { poser(d / "t.9xt", "ancien contenu bien plus long", 0664); },
         "t.9xt",
         "neuf",
         {RLIM_INFINITY, true},
         "",
         "neuf",
         "",
         0664,
         {"t.9xt"}},
        {"dossier sans droit, fichier plus long",
         [](const fs::path &d) { poser(d / "t.9xt", "a"); },
         "t.9xt",
         grand,
         {RLIM_INFINITY, true},
         "",
         grand,
         "",
         0644,
         {"t.9xt"}},
        {"dossier sans droit et limite de taille",
         [](const fs::path &d) { poser(d / "t.9xt", "ancien"); },
         "t.9xt",
         grand,
         {4096, true},
         "Taille de fichier limite dépassée",
         "ancien",
         "",
         0644,
         {"t.9xt"}},
        {"dossier sans droit, nouveau fichier",
         [](const fs::path &) {},
         "t.9xt",
         "neuf",
         {RLIM_INFINITY, true},
         "Permission refusée",
         "<absent>",
         "",
         0,
         {}},
    };
    int numero = 0;
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.nom);
        const fs::path ici = dossier / std::to_string(numero++);
        fs::create_directory(ici);
        fs::permissions(ici, fs::perms(0755));
        c.preparer(ici);
        const fs::path cible = ici / c.cible;
        const fs::path verifie = c.verifie.empty() ? cible : ici / c.verifie;
        struct stat avant {};
        const bool existait = ::stat(verifie.c_str(), &avant) == 0;
        if (c.contraintes.sansDroitSurDossier) {
            if (::geteuid() == 0) {
                if (existait) {
                    ASSERT_EQ(::chown(verifie.c_str(), Personne, Personne), 0);
                }
            } else {
                fs::permissions(ici, fs::perms(0555));
            }
        }

        const std::string octets = c.octets;
        const std::string raison =
            dansEnfant(c.contraintes, [&] { return ecrireFichier(cible, octets); });
        fs::permissions(ici, fs::perms(0755));

        EXPECT_EQ(raison, c.raison);
        if (c.lu.empty() && !c.raison.empty()) {
            EXPECT_FALSE(fs::is_regular_file(verifie)); // a pipe or a folder, untouched
        } else {
            EXPECT_EQ(lire(verifie), c.lu);
        }
        if (c.droits != 0) {
            EXPECT_EQ(droits(verifie), c.droits);
        }
        EXPECT_EQ(noms(ici), c.noms);
        if (c.cible == "lien.9xt") {
            EXPECT_TRUE(fs::is_symlink(cible)); // the link stays a link
        }
        if (c.contraintes.sansDroitSurDossier && existait && c.raison.empty()) {
            // Written in place: the same file, its owner kept.
            struct stat apres {};
            ASSERT_EQ(::stat(verifie.c_str(), &apres), 0);
            EXPECT_EQ(apres.st_ino, avant.st_ino);
        }
    }
}

TEST_F(Disque, AReadTakesOnlyRegularFilesAndSaysWhyNot) {
    poser(dossier / "cent", std::string(100, 'a'));
    ::mkfifo((dossier / "tube").c_str(), 0644);
    fs::create_directory(dossier / "sous");
    const struct {
        const char *nom;
        std::size_t limite;
        std::optional<std::string> octets;
        std::string raison;
    } cas[] = {
        {"cent", 10, std::string(10, 'a'), ""},
        {"cent", 1000, std::string(100, 'a'), ""},
        {"cent", std::numeric_limits<std::size_t>::max(), std::string(100, 'a'), ""},
        {"tube", 10, std::nullopt, std::string(PasFichierOrdinaire)}, // opened without waiting
        {"sous", 10, std::nullopt, "C'est un dossier"},
        {"absent", 10, std::nullopt, "Aucun fichier ou dossier de ce nom"},
    };
    for (const auto &c : cas) {
        std::string raison;
        EXPECT_EQ(lireFichier(dossier / c.nom, c.limite, &raison), c.octets) << c.nom;
        EXPECT_EQ(raison, c.raison) << c.nom;
    }
}

// The read takes the file in one call sized from its length; a file longer
// than that (a system file that says 0 bytes) or than any step is read whole
// all the same, up to the limit.
TEST_F(Disque, AReadTakesTheWholeFileWhateverItSaysOfItsSize) {
    std::string grand(200000, 'x');
    for (std::size_t i = 0; i < grand.size(); i += 997)
        grand[i] = static_cast<char>(i % 251);
    poser(dossier / "grand", grand);
    poser(dossier / "vide", "");
    EXPECT_EQ(lireFichier(dossier / "grand"), grand);
    EXPECT_EQ(lireFichier(dossier / "grand", 65626), grand.substr(0, 65626));
    EXPECT_EQ(lireFichier(dossier / "grand", grand.size()), grand);
    EXPECT_EQ(lireFichier(dossier / "vide"), "");
    // Said to be 0 bytes long, and yet not empty.
    const std::optional<std::string> etat = lireFichier("/proc/self/status");
    ASSERT_TRUE(etat.has_value());
    EXPECT_NE(etat->find("Name:"), std::string::npos);
}

// A read stopped at its limit still says how large the file is, so that a
// refusal can name the file's size and not the bytes read; a file read to its
// end is what was read (a system file that says 0 bytes included).
TEST_F(Disque, AReadSaysTheWholeSizeOfTheFilePastItsLimit) {
    poser(dossier / "cent", std::string(100, 'a'));
    // Twelve million bytes that take no room: a sparse file.
    {
        const int fd = ::open((dossier / "enorme").c_str(), O_WRONLY | O_CREAT, 0644);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(::ftruncate(fd, 12157895), 0);
        ::close(fd);
    }
    const struct {
        const char *nom;
        std::size_t limite;
        std::size_t lus;
        std::uint64_t taille;
    } cas[] = {
        {"cent", 10, 10, 100},
        {"cent", 100, 100, 100},
        {"cent", 101, 100, 100},
        {"enorme", (std::size_t{8} << 20) + 1, (std::size_t{8} << 20) + 1, 12157895},
    };
    for (const auto &c : cas) {
        std::uint64_t taille = 0;
        const std::optional<std::string> octets =
            lireFichier(dossier / c.nom, c.limite, nullptr, &taille);
        ASSERT_TRUE(octets.has_value()) << c.nom;
        EXPECT_EQ(octets->size(), c.lus) << c.nom;
        EXPECT_EQ(taille, c.taille) << c.nom << ' ' << c.limite;
    }
    std::uint64_t taille = 0;
    const std::optional<std::string> etat =
        lireFichier("/proc/self/status", 1 << 20, nullptr, &taille);
    ASSERT_TRUE(etat.has_value());
    EXPECT_EQ(taille, etat->size());
}

// The check before a write refuses exactly what the write refuses before
// touching anything, so that a program can ask it before asking the user
// whether to replace a file; a target it lets pass may still fail later.
TEST_F(Disque, TheTargetCheckRefusesWhatTheWriteRefuses) {
    poser(dossier / "ordinaire", "ancien");
    poser(dossier / "seul", "ancien", 0444);
    fs::create_symlink("seul", dossier / "lien-seul");
    fs::create_symlink("nulle-part", dossier / "lien-pendant");
    fs::create_symlink("boucle", dossier / "boucle");
    ::mkfifo((dossier / "tube").c_str(), 0644);
    fs::create_directory(dossier / "sous");
    const std::string boucle = "Trop de niveaux de liens symboliques";
    const std::string absent = "Aucun fichier ou dossier de ce nom";
    const struct {
        std::string nom;
        std::string refus;    // of the check
        std::string ecriture; // of the write that follows
    } cas[] = {
        {"nouveau", "", ""},
        {"caf\xE9\xFF", "", ""}, // a name that is no UTF-8
        {"ordinaire", "", ""},
        {"lien-pendant", "", ""},
        {"seul", std::string(FichierLectureSeule), std::string(FichierLectureSeule)},
        {"lien-seul", std::string(FichierLectureSeule), std::string(FichierLectureSeule)},
        {"boucle", boucle, boucle},
        {"tube", std::string(PasFichierOrdinaire), std::string(PasFichierOrdinaire)},
        {"sous", "C'est un dossier", "C'est un dossier"},
        {"ordinaire/x", "Un élément du chemin n'est pas un dossier",
         "Un élément du chemin n'est pas un dossier"},
        {"absent/x", "", absent},
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(cheminLisible(c.nom));
        const fs::path chemin = dossier / c.nom;
        EXPECT_EQ(cibleRefusee(chemin), c.refus);
        EXPECT_EQ(ecrireFichier(chemin, "neuf"), c.ecriture);
    }
    EXPECT_EQ(cibleRefusee(""), absent);
    EXPECT_EQ(lire(dossier / "caf\xE9\xFF"), "neuf");
    EXPECT_EQ(lire(dossier / "nulle-part"), "neuf");
    EXPECT_EQ(lire(dossier / "seul"), "ancien");
}

// Adding to the end of a file: the same refusals as a whole write, and a
// failure (a size limit, as a full disk) leaves the file as it was.
TEST_F(Disque, AnAdditionGoesAtTheEndOrLeavesTheFileAsItWas) {
    const struct {
        const char *nom;
        std::function<void(const fs::path &)> preparer;
        std::string ajout;
        rlim_t tailleMax;
        std::string raison;
        std::string lu; // afterwards, at "f"
    } cas[] = {
        {"nouveau", [](const fs::path &) {}, "neuf\n", RLIM_INFINITY, "", "neuf\n"},
        {"existant", [](const fs::path &f) { poser(f, "ancien\n"); }, "neuf\n", RLIM_INFINITY, "",
         "ancien\nneuf\n"},
        {"par un lien",
         [](const fs::path &f) {
             poser(f.parent_path() / "vrai", "ancien\n");
             fs::create_symlink("vrai", f);
         },
         "neuf\n", RLIM_INFINITY, "", "ancien\nneuf\n"},
        {"lecture seule", [](const fs::path &f) { poser(f, "ancien\n", 0444); }, "neuf\n",
         RLIM_INFINITY, std::string(FichierLectureSeule), "ancien\n"},
        {"tube", [](const fs::path &f) { ::mkfifo(f.c_str(), 0644); }, "neuf\n", RLIM_INFINITY,
         std::string(PasFichierOrdinaire), "<absent>"},
        {"plein", [](const fs::path &f) { poser(f, std::string(1000, 'a')); },
         std::string(5000, 'b'), 4096, "Taille de fichier limite dépassée", std::string(1000, 'a')},
    };
    int numero = 0;
    for (const auto &c : cas) {
        SCOPED_TRACE(c.nom);
        const fs::path ici = dossier / std::to_string(numero++);
        fs::create_directory(ici);
        const fs::path f = ici / "f";
        c.preparer(f);
        const std::string ajout = c.ajout;
        EXPECT_EQ(dansEnfant({c.tailleMax, false}, [&] { return ajouterAuFichier(f, ajout); }),
                  c.raison);
        if (fs::is_fifo(f)) {
            EXPECT_EQ(c.lu, "<absent>");
        } else {
            EXPECT_EQ(lire(f), c.lu);
        }
        EXPECT_EQ(noms(ici).size(), fs::exists(ici / "vrai") ? 2u : 1u);
    }
    EXPECT_TRUE(fs::is_symlink(dossier / "2" / "f")); // the link stays a link
}

TEST_F(Disque, TheSameFileThroughLinksIsTheSameFile) {
    poser(dossier / "a", "a");
    poser(dossier / "b", "b");
    fs::create_symlink("a", dossier / "lien");
    fs::create_hard_link(dossier / "a", dossier / "dur");
    EXPECT_TRUE(memeFichier(dossier / "a", dossier / "a"));
    EXPECT_TRUE(memeFichier(dossier / "a", dossier / "lien"));
    EXPECT_TRUE(memeFichier(dossier / "dur", dossier / "lien"));
    EXPECT_TRUE(memeFichier(dossier / "a", dossier / "." / "a"));
    EXPECT_FALSE(memeFichier(dossier / "a", dossier / "b"));
    EXPECT_FALSE(memeFichier(dossier / "a", dossier / "absent"));
}

// The mark of a file changes with a write of ours, another program's that
// keeps the length, and a file put in its place; reading the file and
// following a link to it change nothing.
TEST_F(Disque, TheMarkOfAFileTellsAnyChange) {
    const fs::path chemin = dossier / "t.9xt";
    EXPECT_FALSE(empreinte(chemin).existe);
    poser(chemin, "ancien");
    const Empreinte lue = empreinte(chemin);
    ASSERT_TRUE(lue.existe);
    EXPECT_EQ(lireFichier(chemin), "ancien");
    EXPECT_EQ(empreinte(chemin), lue);
    fs::create_symlink("t.9xt", dossier / "lien");
    EXPECT_EQ(empreinte(dossier / "lien"), lue);

    // Another program rewrites it with the same length, a moment later (the
    // clock of file times ticks in milliseconds: the moment is set).
    std::fstream(chemin, std::ios::in | std::ios::out | std::ios::binary) << "ANCIEN";
    fs::last_write_time(chemin, fs::last_write_time(chemin) + std::chrono::seconds(2));
    const Empreinte changee = empreinte(chemin);
    EXPECT_NE(changee, lue);
    ASSERT_EQ(ecrireFichier(chemin, "neuf"), "");
    const Empreinte ecrite = empreinte(chemin);
    EXPECT_NE(ecrite, changee);
    poser(dossier / "autre", "neuf");
    fs::rename(dossier / "autre", chemin); // another file put in its place
    EXPECT_NE(empreinte(chemin), ecrite);
    fs::remove(chemin);
    EXPECT_FALSE(empreinte(chemin).existe);
}

TEST(Raisons, SystemErrorsInFrench) {
    EXPECT_EQ(raisonSysteme(EACCES), "Permission refusée");
    EXPECT_EQ(raisonSysteme(ENOENT), "Aucun fichier ou dossier de ce nom");
    EXPECT_EQ(raisonSysteme(ENOSPC), "Plus de place sur le disque");
    EXPECT_EQ(raisonSysteme(EROFS), "Système de fichiers en lecture seule");
    EXPECT_EQ(raisonSysteme(99999), "Erreur système n° 99999");
}

TEST(Raisons, OneSentenceForAFileThatFails) {
    const struct {
        OperationFichier operation;
        std::string chemin, raison, phrase;
    } cas[] = {
        {OperationFichier::Ouverture, "absent.9xt", "Aucun fichier ou dossier de ce nom",
         "Erreur lors de l'ouverture du fichier : absent.9xt (Aucun fichier ou dossier de ce "
         "nom)"},
        {OperationFichier::Lecture, "/tmp/a b.v2t", "Erreur d'entrée-sortie",
         "Erreur lors de la lecture du fichier : /tmp/a b.v2t (Erreur d'entrée-sortie)"},
        {OperationFichier::Ecriture, "été.pdf", "Fichier en lecture seule",
         "Erreur lors de l'écriture du fichier : été.pdf (Fichier en lecture seule)"},
        // Without a reason, no empty parenthesis.
        {OperationFichier::Ouverture, "page.docx", "",
         "Erreur lors de l'ouverture du fichier : page.docx"},
        // The path as given, even one that holds a parenthesis or nothing.
        {OperationFichier::Ecriture, "x (1).txt", "Permission refusée",
         "Erreur lors de l'écriture du fichier : x (1).txt (Permission refusée)"},
        {OperationFichier::Ecriture, "", "", "Erreur lors de l'écriture du fichier : "},
    };
    for (const auto &c : cas)
        EXPECT_EQ(erreurFichier(c.operation, c.chemin, c.raison), c.phrase);
}

TEST(Raisons, PathsAreShownWithoutWhatCouldDriveATerminal) {
    const struct {
        std::string chemin, lisible;
    } cas[] = {
        {"/tmp/notes.9xt", "/tmp/notes.9xt"},
        {"café été.txt", "café été.txt"},
        {"a\x1B[31mb", "a\\x1B[31mb"},
        {"ligne\nsuite\r", "ligne\\x0Asuite\\x0D"},
        {"tab\tdel\x7F", "tab\\x09del\\x7F"},
        {"csi\xC2\x9B"
         "2J",
         "csi\\xC2\\x9B2J"},                      // a C1 control in UTF-8
        {"caf\xE9\xFF.9xt", "caf\\xE9\\xFF.9xt"}, // no UTF-8
        {"a\\x1B", "a\\\\x1B"},                   // a backslash stays readable
        {"ok α ≤ ␊", "ok α ≤ ␊"},
    };
    for (const auto &c : cas)
        EXPECT_EQ(cheminLisible(c.chemin), c.lisible) << c.lisible;
}

} // namespace
} // namespace calcfile
