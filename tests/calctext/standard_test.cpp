// "-" as a file: standard input where a command reads, standard output where
// it writes, in every command; the real program on real pipes and on a full
// disk.

#include "calcfile/codec.h"
#include "calcfile/textebrut.h"
#include "tests/calctext/dossiercommandes.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <sys/wait.h>

namespace {

using calcfile::TypeFichier;

class Standard : public DossierCommandes {
protected:
    std::string poserTI(const std::string &nom, const calcfile::VariableTexte &contenu) {
        poser(nom, calcfile::ecrireTI(calcfile::typeParExtension(nom), contenu).octets);
        return chemin(nom);
    }
};

// Each command, its file given as "-": what goes in, what comes out on
// standard output, and the files it leaves (never one named "-").
TEST_F(Standard, EveryCommandTakesDashForStandardInputOrOutput) {
    const std::string cours = poserTI("cours.89t", {"main", "cours", "Th\xE9or\xE8me\r\n&Ctitre"});
    const std::string fichierCours = lire("cours.89t");
    const struct {
        const char *nom;
        std::vector<std::string> arguments; // "F" stands for cours.89t
        std::string entree;
        std::string sortie; // empty: checked otherwise
    } cas[] = {
        {"extraire vers la sortie", {"extraire", "F", "-"}, "", "Théorème\n&Ctitre"},
        {"extraire octet par octet",
         {"extraire", "--octets", "F", "-"},
         "",
         "Th\xE9or\xE8me\n&Ctitre"},
        {"extraire depuis l'entrée", {"extraire", "-", "-"}, fichierCours, "Théorème\n&Ctitre"},
        {"decrire l'entrée", {"decrire", "-"}, fichierCours, ""},
#ifdef AVEC_IMPORTATION
        {"verifier l'entrée", {"verifier", "-"}, "Bonjour\n", "Rien à signaler.\n"},
#endif
    };
    poser("F.md", "# Titre\n\nUn *mot*.\n");
    for (const auto &c : cas) {
        SCOPED_TRACE(c.nom);
        std::vector<std::string> arguments = c.arguments;
        for (std::string &a : arguments) {
            if (a == "F")
                a = cours;
            else if (a == "F.md")
                a = chemin("F.md");
        }
        ASSERT_EQ(lancerAvecEntree(arguments, c.entree), calctext::Succes) << erreurs.str();
        if (!c.sortie.empty()) {
            EXPECT_EQ(sortie.str(), c.sortie);
        }
        EXPECT_EQ(presents(), (std::set<std::string>{"cours.89t", "F.md"}));
    }
#ifdef AVEC_IMPORTATION
    // importer writes plain text on standard output, as into a .txt file.
    ASSERT_EQ(lancer({"importer", chemin("F.md"), chemin("F.txt")}), calctext::Succes);
    ASSERT_EQ(lancer({"importer", chemin("F.md"), "-"}), calctext::Succes) << erreurs.str();
    EXPECT_EQ(sortie.str(), lire("F.txt"));
    // With a model, the calculator file itself.
    ASSERT_EQ(lancer({"importer", chemin("F.md"), chemin("F.92t")}), calctext::Succes);
    ASSERT_EQ(lancer({"importer", "--modele", "92", chemin("F.md"), "-"}), calctext::Succes);
    EXPECT_TRUE(sortie.str() == lire("F.92t"));
#endif
#ifdef AVEC_EXPORTATION
    // The web page on standard output, as into its file; the PDF too.
    ASSERT_EQ(lancer({"html", cours, chemin("cours.html")}), calctext::Succes) << erreurs.str();
    ASSERT_EQ(lancer({"html", cours, "-"}), calctext::Succes) << erreurs.str();
    EXPECT_TRUE(sortie.str() == lire("cours.html"));
    ASSERT_EQ(lancer({"pdf", cours, "-"}), calctext::Succes) << erreurs.str();
    EXPECT_TRUE(sortie.str().starts_with("%PDF-"));
#endif
#ifdef AVEC_APERCU
    ASSERT_EQ(lancer({"apercu", cours, "-"}), calctext::Succes) << erreurs.str();
    EXPECT_TRUE(sortie.str().starts_with("\x89PNG\r\n"));
#endif
    ASSERT_EQ(lancerAvecEntree({"decrire", "-"}, fichierCours), calctext::Succes);
    EXPECT_NE(sortie.str().find("Variable : cours\n"), std::string::npos) << sortie.str();

    // creer reads a plain text from standard input.
    ASSERT_EQ(lancerAvecEntree({"creer", "--variable", "notes", "-", chemin("n.9xt")},
                               "Caf\xC3\xA9\r\nligne"),
              calctext::Succes)
        << erreurs.str();
    EXPECT_EQ(calcfile::lireTI(lire("n.9xt")).contenu.texte, "Caf\xE9\r\nligne");
}

// Standard input is read up to the bound of the command, and no further: a
// longer one is refused, and said to be longer than the bound.
TEST_F(Standard, ATooLongStandardInputIsRefused) {
    const std::string enorme(calcfile::MaxOctetsTexteLong + 10, 'a');
    EXPECT_EQ(lancerAvecEntree({"creer", "-", chemin("x.89t")}, enorme), calctext::Refus);
    EXPECT_EQ(erreurs.str(),
              "calctext : Entrée standard trop volumineuse : plus de 8 388 608 octets.\n");
    EXPECT_TRUE(presents().empty());
}

// The program itself, on pipes: the text to the terminal's stream, a full
// disk said with its reason and exit status 1.
TEST_F(Standard, TheProgramWritesToItsStandardOutputAndSaysAFullDisk) {
    const std::string cours = poserTI("cours.89t", {"main", "cours", "Un\r\nDeux\r\n"});
    const std::string commande = std::string(CALCTEXT_BINAIRE) + " extraire '" + cours + "' -";
    FILE *tube = ::popen(commande.c_str(), "r");
    ASSERT_NE(tube, nullptr);
    std::string lu;
    char tampon[256];
    for (std::size_t n; (n = std::fread(tampon, 1, sizeof tampon, tube)) > 0;)
        lu.append(tampon, n);
    const int statut = ::pclose(tube);
    EXPECT_TRUE(WIFEXITED(statut) && WEXITSTATUS(statut) == 0);
    EXPECT_EQ(lu, "Un\nDeux\n");

    const std::string plein = commande + " >/dev/full 2>'" + chemin("erreurs") + "'";
    const int brut = std::system(plein.c_str());
    EXPECT_TRUE(WIFEXITED(brut) && WEXITSTATUS(brut) == calctext::Refus);
    EXPECT_EQ(lire("erreurs"), "calctext : Erreur lors de l'écriture du fichier : - (Plus de "
                               "place sur le disque)\n");

    // Standard input from a pipe.
    const std::string depuisTube =
        "printf 'a\\nb' | " + std::string(CALCTEXT_BINAIRE) + " creer - '" + chemin("t.92t") + "'";
    ASSERT_EQ(std::system(depuisTube.c_str()), 0);
    EXPECT_EQ(calcfile::lireTI(lire("t.92t")).contenu.texte, "a\r\nb");
}

} // namespace
