// Several files written all or none, on a real disk: for each state of the
// targets, the outcome and the bytes of every file of the folder before and
// after.

#include "calcfile/disque.h"
#include "calcfile/lot.h"
#include "calcfile/raisons.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

namespace calcfile {
namespace {

namespace fs = std::filesystem;

// Every entry of a folder: a file's bytes, a link's target, "<dossier>".
std::map<std::string, std::string> etat(const fs::path &dossier) {
    std::map<std::string, std::string> fichiers;
    for (const auto &e : fs::directory_iterator(dossier)) {
        const std::string nom = e.path().filename().string();
        if (e.is_symlink())
            fichiers[nom] = "-> " + fs::read_symlink(e.path()).string();
        else if (e.is_directory())
            fichiers[nom] = "<dossier>";
        else
            fichiers[nom] = lireFichier(e.path()).value_or("<illisible>");
    }
    return fichiers;
}

class Lot : public ::testing::Test {
public:
    void SetUp() override {
        dossier = fs::temp_directory_path() /
                  ("lot-" + std::to_string(::getpid()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dossier);
        fs::create_directories(dossier);
    }
    void TearDown() override {
        fs::permissions(dossier, fs::perms::owner_all, fs::perm_options::add);
        fs::remove_all(dossier);
    }
    fs::path chemin(const std::string &nom) const { return dossier / nom; }
    void poser(const std::string &nom, const std::string &octets) const {
        ASSERT_TRUE(ecrireFichier(chemin(nom), octets).empty());
    }
    std::vector<FichierAEcrire> troisFichiers() const {
        return {{chemin("c1.89t"), "partie 1"},
                {chemin("c2.89t"), "partie 2"},
                {chemin("c.89g"), "groupe"}};
    }
    fs::path dossier;
};

TEST_F(Lot, EveryTargetIsCheckedFirstAndAllOrNothingIsWritten) {
    const std::string entree = "le texte d'origine, 1 000 lignes";
    const struct {
        const char *nom;
        std::function<void(Lot &)> preparer;
        std::string refuse; // the file refused, "" when all are written
        std::string raison;
        std::string lu = "entree.89t"; // the file the content comes from
    } cas[] = {
        {"tout est nouveau", [](Lot &) {}, "", ""},
        {"des fichiers sans rapport sont remplacés",
         [](Lot &l) {
             l.poser("c2.89t", "ancien c2");
             l.poser("c.89g", "ancien groupe");
         },
         "", ""},
        {"une partie est l'entrée", [&](Lot &l) { l.poser("c1.89t", entree); }, "c1.89t",
         "C'est le fichier d'où vient le texte", "c1.89t"},
        {"un lien symbolique vers l'entrée",
         [](Lot &l) { fs::create_symlink("entree.89t", l.chemin("c2.89t")); }, "c2.89t",
         "C'est le fichier d'où vient le texte"},
        {"un lien physique vers l'entrée",
         [](Lot &l) { fs::create_hard_link(l.chemin("entree.89t"), l.chemin("c.89g")); }, "c.89g",
         "C'est le fichier d'où vient le texte"},
        {"une partie en lecture seule",
         [](Lot &l) {
             l.poser("c2.89t", "ancien c2");
             fs::permissions(l.chemin("c2.89t"), fs::perms::owner_read | fs::perms::group_read);
         },
         "c2.89t", std::string(FichierLectureSeule)},
        {"un dossier à la place d'une partie",
         [](Lot &l) { fs::create_directory(l.chemin("c2.89t")); }, "c2.89t", raisonSysteme(EISDIR)},
        {"deux cibles qui sont un seul fichier",
         [](Lot &l) {
             l.poser("c1.89t", "ancien c1");
             fs::create_symlink("c1.89t", l.chemin("c2.89t"));
         },
         "c2.89t", "Un autre fichier de l'écriture est le même fichier"},
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(c.nom);
        fs::remove_all(dossier);
        fs::create_directories(dossier);
        poser("entree.89t", entree);
        c.preparer(*this);
        const auto avant = etat(dossier);
        const auto fichiers = troisFichiers();
        const RefusLot refus = ecrireLot(fichiers, {chemin(c.lu)});
        EXPECT_EQ(refus.raison, c.raison);
        EXPECT_EQ(refus.chemin, c.refuse.empty() ? fs::path() : chemin(c.refuse));
        auto attendu = avant;
        if (c.refuse.empty()) {
            for (const FichierAEcrire &f : fichiers)
                attendu[f.chemin.filename().string()] = f.octets;
        }
        EXPECT_EQ(etat(dossier), attendu);
        // The check alone says the same, and writes nothing.
        EXPECT_EQ(verifierLot(fichiers, {chemin(c.lu)}).raison, c.raison);
    }
}

TEST_F(Lot, TheFilesThatWouldBeReplacedAreNamedInOrder) {
    poser("c.89g", "g");
    fs::create_symlink("c.89g", chemin("c1.89t"));
    EXPECT_EQ(fichiersRemplaces(troisFichiers()),
              (std::vector<fs::path>{chemin("c1.89t"), chemin("c.89g")}));
}

// A full disk: the second file finds no room; nothing is written and the
// file that was there keeps its bytes. Needs the right to mount a tmpfs.
TEST_F(Lot, AFullDiskWritesNothing) {
    const fs::path plein = chemin("plein");
    fs::create_directory(plein);
    if (::mount("tmpfs", plein.c_str(), "tmpfs", 0, "size=64k") != 0)
        GTEST_SKIP() << "no tmpfs can be mounted here";
    ASSERT_TRUE(ecrireFichier(plein / "c2.89t", "ancien c2").empty());
    const auto avant = etat(plein);
    const RefusLot refus = ecrireLot(
        {{plein / "c1.89t", std::string(40000, 'a')}, {plein / "c2.89t", std::string(40000, 'b')}});
    EXPECT_EQ(refus.chemin, plein / "c2.89t");
    EXPECT_EQ(refus.raison, raisonSysteme(ENOSPC));
    EXPECT_EQ(etat(plein), avant);
    ::umount(plein.c_str());
}

// A renaming that fails half-way (the second target is a mount point): the
// files already put in place are taken back, the replaced one from its kept
// copy. Needs the right to mount.
TEST_F(Lot, AFailureHalfWayTakesBackWhatWasPutInPlace) {
    poser("c1.89t", "ancien c1");
    poser("c2.89t", "ancien c2");
    poser("ailleurs", "monté sur c2");
    if (::mount(chemin("ailleurs").c_str(), chemin("c2.89t").c_str(), nullptr, MS_BIND, nullptr) !=
        0)
        GTEST_SKIP() << "no bind mount here";
    const auto avant = etat(dossier);
    const RefusLot refus = ecrireLot(troisFichiers());
    ::umount(chemin("c2.89t").c_str());
    EXPECT_EQ(refus.chemin, chemin("c2.89t"));
    EXPECT_EQ(refus.raison, raisonSysteme(EBUSY));
    auto apres = etat(dossier);
    apres["c2.89t"] = avant.at("c2.89t"); // seen through the mount before
    EXPECT_EQ(apres, avant);
    EXPECT_EQ(lireFichier(chemin("c2.89t")), "ancien c2");
}

} // namespace
} // namespace calcfile
