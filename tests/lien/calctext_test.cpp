/*
 * Drives the calctext commands end to end over the emulated cable and checks exit codes, exact
 * messages, and what reached the other side. A test writes calculator files into its folder,
 * starts a calculator double with options such as a refusal code or a cut, waits until it is
 * ready, then runs one command line. What arrived is read back from the "recus" folder the double
 * writes, and an empty journal shows that no exchange took place. The fixture holds the emulator
 * link for the whole test, so tests that share it cannot mix their packets.
 */
#include "calcfile/codec.h"
#include "calcfile/decoupage.h"
#include "calcfile/disque.h"
#include "calcfile/groupe.h"
#include "calcfile/textebrut.h"
#include "lien/variable.h"
#include "tests/calctext/dossiercommandes.h"
#include "tests/lien/doublure.h"
#include "tools/calctext/commandes.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace fs = std::filesystem;
using calcfile::TypeFichier;

namespace {

// The command fixture, with the emulator link held and cleaned first.
class CalctextLiaison : public DossierCommandes {
protected:
    lien::test::VerrouLiaison verrou; // before the test's own set-up, released after it
    // The lock is a member, so it is already held here: the cleaning cannot pull the link from
    // under another holder. It must also come before any double is started, since it would clear a
    // link in use.
    void SetUp() override {
        lien::test::nettoyerLiaisonEmulateur();
        DossierCommandes::SetUp();
    }

    using DossierCommandes::poser;
    // A calculator file of `type` holding `contenu`; its path.
    std::string poser(const std::string &nom, TypeFichier type,
                      const calcfile::VariableTexte &contenu) const {
        // This call has two arguments and goes to the base fixture's version, which the overload
        // here would hide without the using declaration above.
        poser(nom, calcfile::ecrireTI(type, contenu).octets);
        return chemin(nom);
    }

    // What the double kept of a received variable: the bytes from the size field to the final type
    // byte, without the four bytes that precede them in the packet. The double renames its file
    // into place before its last acknowledgement, so a successful sending leaves a complete file
    // to read. A missing file gives "<absent>", which makes the comparison fail with a readable
    // value.
    std::string recu(const std::string &d, const std::string &v) const {
        return calcfile::lireFichier(dossier / "recus" / d / v).value_or("<absent>");
    }

    // Options for a double that stores what it receives under the test's own folder. `autres` is
    // taken by value because the two words are inserted in front of it; an option and its value
    // have to stay next to each other.
    std::vector<std::string> double_(std::vector<std::string> autres = {}) const {
        autres.insert(autres.begin(), {"--recus", chemin("recus")});
        return autres;
    }
};

TEST_F(CalctextLiaison, SendsEveryFileAndExitsZeroOnlyWhenAllWereAcknowledged) {
    const calcfile::VariableTexte a{"cours", "chap1", "Un\r\nDeux"};
    const calcfile::VariableTexte b{"main", "notes",
                                    "\x0c"
                                    "Signet\r\n"};
    const std::string fa = poser("a.89t", TypeFichier::TI89, a);
    // A TI-92 Plus file is sent to a double in its default TI-89 role, so this also covers a file
    // type that differs from the model answering.
    const std::string fb = poser("b.9xt", TypeFichier::TI92Plus, b);
    {
        // The inner block ends this double before the next one is started with other options on
        // the same link.
        lien::test::Doublure calc(double_());
        ASSERT_TRUE(calc.pret());
        ASSERT_EQ(lancer({"envoyer", "--cable", "virtuel", fa, fb}), calctext::Succes)
            << erreurs.str();
        EXPECT_EQ(recu("cours", "chap1"), lien::donneesTexte(a.texte).octets);
        EXPECT_EQ(recu("main", "notes"), lien::donneesTexte(b.texte).octets);
        EXPECT_EQ(erreurs.str(), ""); // no progress when the error stream is no terminal
    }
    // Without this, the files of the first sending would still be there and the last check of the
    // test would prove nothing.
    fs::remove_all(chemin("recus"));
    // The double answers the first request to send with a skip packet carrying code 3, which the
    // command reports as a full memory. The sending stops there, so the second file is listed as
    // not sent although it was never offered.
    lien::test::Doublure calc(double_({"--refuser", "3"}));
    ASSERT_TRUE(calc.pret());
    EXPECT_EQ(lancer({"envoyer", "--cable", "virtuel", fa, fb}), calctext::Refus);
    EXPECT_EQ(erreurs.str(), "calctext : La calculatrice a refusé le texte « cours\\chap1 » : sa "
                             "mémoire est pleine. (" +
                                 fa + ")\ncalctext : non envoyés : " + fa + ", " + fb + "\n");
    // The double refuses before the point where it creates folders, so even an empty one would be
    // a failure.
    EXPECT_FALSE(fs::exists(chemin("recus")));
}

TEST_F(CalctextLiaison, AGroupFileGoesOutWhole) {
    std::string texte;
    for (int i = 0; i < 2200; ++i)
        texte += (i % 500 == 0 ? "\fChapitre\r\n" : "") + std::string(60, 'a') + "\r\n";
    const calcfile::Decoupage d = calcfile::decouper(texte, "cours");
    // Fatal, because the expected output below names exactly three texts.
    ASSERT_EQ(d.parties.size(), 3u);
    std::vector<calcfile::VariableTexte> textes;
    for (const calcfile::Partie &p : d.parties)
        textes.push_back({"main", p.variable, p.texte});
    ASSERT_TRUE(calcfile::ecrireFichier(chemin("cours.89g"),
                                        calcfile::ecrireGroupe(TypeFichier::TI89, textes).octets)
                    .empty());
    lien::test::Doublure calc(double_());
    ASSERT_TRUE(calc.pret());
    ASSERT_EQ(lancer({"envoyer", "--cable", "virtuel", chemin("cours.89g")}), calctext::Succes)
        << erreurs.str();
    // Compared with == inside EXPECT_TRUE so that a failure prints the variable's name and not
    // tens of thousands of bytes.
    for (const calcfile::VariableTexte &t : textes)
        EXPECT_TRUE(recu("main", t.variable) == lien::donneesTexte(t.texte).octets) << t.variable;
    // One line for each text, in the group's order, with the group's path repeated.
    EXPECT_EQ(sortie.str(), "Envoyé : " + chemin("cours.89g") + " -> main\\cours1\n" +
                                "Envoyé : " + chemin("cours.89g") + " -> main\\cours2\n" +
                                "Envoyé : " + chemin("cours.89g") + " -> main\\cours3\n");
}

TEST_F(CalctextLiaison, FilesThatCannotGoAreRefusedBeforeAnythingIsSent) {
    lien::test::Doublure calc(double_());
    ASSERT_TRUE(calc.pret());
    // Put first in the calls that mix files: were files sent as they are read, this one would
    // leave before the bad one is found.
    const std::string bon = poser("bon.89t", TypeFichier::TI89, {"main", "a", "x"});
    // A text of exactly MaxTexteLien bytes is already expected to be refused.
    const std::string grand = poser("grand.89t", TypeFichier::TI89,
                                    {"main", "b", std::string(calcfile::MaxTexteLien, 'x')});
    ASSERT_TRUE(calcfile::ecrireFichier(chemin("brut.txt"), "texte").empty());
    EXPECT_EQ(lancer({"envoyer", "--cable", "virtuel", bon, chemin("brut.txt")}), calctext::Refus);
    EXPECT_NE(erreurs.str().find("n'est pas un fichier texte de calculatrice"), std::string::npos);
    EXPECT_EQ(lancer({"envoyer", "--cable", "virtuel", bon, chemin("absent.89t")}),
              calctext::Refus);
    EXPECT_EQ(lancer({"envoyer", "--cable", "virtuel", grand}), calctext::Refus);
    EXPECT_NE(erreurs.str().find("Texte trop long pour la liaison : 65 526 octets"),
              std::string::npos)
        << erreurs.str();
    // The way out is named.
    EXPECT_NE(erreurs.str().find(" (" + grand +
                                 ")\ncalctext : « calctext decouper » le coupe en textes que la "
                                 "liaison transmet.\n"),
              std::string::npos)
        << erreurs.str();
    // Checked once after all the calls: the double notes the packets it reads and those it sends,
    // so even a readiness check would show here.
    EXPECT_TRUE(calc.journal().empty()) << calc.journal();
}

// Files that cannot all go: every text is checked first, each one that
// cannot go is named once with its reason, nothing reaches the calculator and
// no file changes.
TEST_F(CalctextLiaison, EveryTextIsCheckedBeforeAnyGoesAndEachRefusalIsNamedOnce) {
    const auto groupe = [](const std::vector<calcfile::VariableTexte> &textes) {
        return calcfile::ecrireGroupe(TypeFichier::TI89, textes).octets;
    };
    // The first byte of `motif` in `octets` changed: the data no longer match
    // their checksum.
    const auto abimer = [](std::string octets, const std::string &motif) {
        // Flipping the lowest bit turns 'B' (0x42) into 'C' (0x43), so lengths and layout stay
        // valid and the sum is off by one. `motif` has to occur in `octets`, and its first
        // occurrence has to be in the text, not in a name or header.
        octets[octets.find(motif)] ^= 0x01;
        return octets;
    };
    // Each text repeats its own letter, so a search for "BBBB" can only hit the second one.
    const std::vector<calcfile::VariableTexte> troisBons = {
        {"main", "t1", "AAAA"}, {"main", "t2", "BBBB"}, {"main", "t3", "CCCC"}};
    std::vector<calcfile::VariableTexte> troisiemeMalNomme = troisBons;
    // A name may not begin with a digit. The group is still written with it, which leaves the
    // refusal to the sending command.
    troisiemeMalNomme[2].variable = "3t";
    const std::string bon = calcfile::ecrireTI(TypeFichier::TI89, {"main", "seul", "XYZW"}).octets;
    const std::string nomMauvais = "Le premier caractère du nom de variable n'est pas correct.";
    const std::string somme = "Somme de contrôle incorrecte : le fichier est abîmé (ouvrez-le "
                              "dans Quillet, vérifiez le texte et enregistrez-le à nouveau)";
    // The expected lines hold bare file names because the test folder's path is known only at run
    // time. They follow the order of the arguments, and good files such as c.89t are not named.
    const struct {
        const char *nom;
        std::vector<std::pair<std::string, std::string>> fichiers; // name, bytes
        std::vector<std::string> refus;                            // each line, the paths as names
    } cas[] = {
        {"troisième nom mauvais",
         {{"g.89g", groupe(troisiemeMalNomme)}},
         {nomMauvais + " (g.89g : main\\3t)"}},
        {"somme du deuxième texte",
         {{"a.89t", bon}, {"g.89g", abimer(groupe(troisBons), "BBBB")}},
         {somme + " (g.89g : main\\t2)"}},
        {"somme d'un fichier seul",
         {{"a.89t", abimer(bon, "XYZW")}, {"b.89t", bon}},
         {somme + " (a.89t)"}},
        {"plusieurs",
         {{"a.89t", abimer(bon, "XYZW")},
          {"g.89g", groupe(troisiemeMalNomme)},
          {"c.89t", bon},
          {"d.txt", "texte"}},
         {somme + " (a.89t)", nomMauvais + " (g.89g : main\\3t)",
          "Ce fichier n'est pas un fichier texte de calculatrice : d.txt"}},
    };
    lien::test::Doublure calc(double_());
    ASSERT_TRUE(calc.pret());
    for (const auto &c : cas) {
        SCOPED_TRACE(c.nom);
        std::vector<std::string> arguments = {"envoyer", "--cable", "virtuel"};
        for (const auto &[nom, octets] : c.fichiers) {
            // Names come back from case to case with other bytes (a.89t is good in the second,
            // damaged in the third), so each case writes its files again.
            poser(nom, octets);
            arguments.push_back(chemin(nom));
        }
        EXPECT_EQ(lancer(arguments), calctext::Refus);
        std::string attendu;
        for (std::string ligne : c.refus) {
            for (const auto &[nom, octets] : c.fichiers) {
                // Only the first occurrence is replaced, so no file name of a case may be part of
                // another: "a.89t" would also match inside "aa.89t".
                if (const std::size_t ici = ligne.find(nom); ici != std::string::npos)
                    ligne.replace(ici, nom.size(), chemin(nom));
            }
            attendu += "calctext : " + ligne + "\n";
        }
        // An exact comparison inside a loop: it holds only if each run of the command starts with
        // empty output streams.
        EXPECT_EQ(erreurs.str(), attendu + "calctext : Rien n'a été envoyé.\n");
        EXPECT_EQ(sortie.str(), "");
        for (const auto &[nom, octets] : c.fichiers)
            EXPECT_TRUE(lire(nom) == octets) << nom;
    }
    EXPECT_TRUE(calc.journal().empty()) << calc.journal();
    EXPECT_FALSE(fs::exists(chemin("recus")));
}

// A refusal or a cut link in the middle of a sending names each text that
// did not arrive whole once, the one under way included: a group's texts
// together after its name.
TEST_F(CalctextLiaison, TheTextsNotSentAreNamedOnceEach) {
    std::vector<calcfile::VariableTexte> textes = {
        {"main", "t1", "AAAA"}, {"main", "t2", "BBBB"}, {"main", "t3", "CCCC"}};
    poser("g.89g", calcfile::ecrireGroupe(TypeFichier::TI89, textes).octets);
    const std::string seul = poser("s.89t", TypeFichier::TI89, {"main", "seul", "x"});
    const struct {
        const char *option;
        std::string raison;
    } cas[] = {
        {"--refuser", "La calculatrice a refusé le texte « main\\t1 » : sa mémoire est pleine."},
        {"--couper", "La calculatrice ne répond plus : "},
    };
    // A new double for each case, since one that has cut the link stays silent from then on.
    for (const auto &c : cas) {
        SCOPED_TRACE(c.option);
        std::vector<std::string> options = {c.option};
        // "--refuser" needs a code after it, "--couper" stands alone. The std::string makes this
        // compare characters; two plain literals would be compared as pointers.
        if (c.option == std::string("--refuser"))
            options.push_back("3");
        lien::test::Doublure calc(double_(options));
        ASSERT_TRUE(calc.pret());
        EXPECT_EQ(lancer({"envoyer", "--cable", "virtuel", chemin("g.89g"), seul}),
                  calctext::Refus);
        // Only the start is compared, because the cut link's message goes on after the colon with
        // a detail that is not fixed here.
        EXPECT_EQ(erreurs.str().rfind("calctext : " + c.raison, 0), 0u) << erreurs.str();
        // With "--couper" the double has already let main\t1 come and goes silent halfway through
        // its data, yet that text still counts as not sent.
        EXPECT_TRUE(erreurs.str().ends_with("\ncalctext : non envoyés : " + chemin("g.89g") +
                                            " (main\\t1, main\\t2, main\\t3), " + seul + "\n"))
            << erreurs.str();
        EXPECT_EQ(sortie.str(), "");
    }
}

TEST_F(CalctextLiaison, ReceivesIntoACalculatorFileOrPlainTextAndLists) {
    // The byte 0xE9 is "é" in the calculator's character set and becomes two UTF-8 bytes in plain
    // text. The "#U" marks must come through unchanged.
    const calcfile::VariableTexte texte{"cours", "chap1", "Caf\xe9\r\n#Ugras#U\r\n"};
    // The double is given the variable from a calculator file, from which it keeps only the data
    // between the header and the checksum.
    lien::test::Doublure calc(
        double_({"--variable", "cours\\chap1=" + poser("c.89t", TypeFichier::TI89, texte)}));
    ASSERT_TRUE(calc.pret());
    ASSERT_EQ(lancer({"liste", "--cable", "virtuel"}), calctext::Succes) << erreurs.str();
    // The double also lists "main", which is empty here and must add no line. The size shown is
    // that of the stored data, not of the text alone.
    EXPECT_EQ(sortie.str(), "cours\\chap1\t" +
                                std::to_string(lien::donneesTexte(texte.texte).octets.size()) +
                                "\n");
    // The double speaks as a TI-89 or a TI-92 Plus: a TI-92 file is received
    // from a TI-89.
    for (const char *nom : {"r.89t", "r.9XT", "r.92t"}) {
        ASSERT_EQ(lancer({"recevoir", "--cable", "virtuel", "--modele",
                          std::string(nom) == "r.92t" ? "89" : "92p", "cours\\chap1", chemin(nom)}),
                  calctext::Succes)
            << nom << " " << erreurs.str();
        EXPECT_EQ(lire(nom), calcfile::ecrireTI(calcfile::typeParExtension(nom), texte).octets);
    }
    ASSERT_EQ(lancer({"recevoir", "--cable", "virtuel", "cours\\chap1", chemin("r.txt")}),
              calctext::Succes);
    EXPECT_EQ(lire("r.txt"), "Café\n#Ugras#U\n"); // a new plain text: LF line ends
    // On standard output, the text alone.
    ASSERT_EQ(lancer({"recevoir", "--cable", "virtuel", "cours\\chap1", "-"}), calctext::Succes);
    EXPECT_EQ(sortie.str(), "Café\n#Ugras#U\n");

    // Nothing is written when the text is not there.
    EXPECT_EQ(lancer({"recevoir", "--cable", "virtuel", "cours\\autre", chemin("x.89t")}),
              calctext::Refus);
    // The double answers a request for an unknown name with a skip packet, code 1, and the command
    // turns it into this message.
    EXPECT_EQ(erreurs.str(), "calctext : La calculatrice n'a pas de texte « cours\\autre ».\n");
    EXPECT_FALSE(fs::exists(chemin("x.89t")));
}

TEST_F(CalctextLiaison, UsageErrors) {
    // No double is running: these are rejected from the arguments alone. Among them are an option
    // without its value, an option given twice, "--modele" on a sending although receiving accepts
    // it, and a text name without its folder.
    const std::vector<std::vector<std::string>> cas = {
        {"envoyer"},
        {"envoyer", "--cable", "serie", "a.89t"},
        {"envoyer", "--cable"},
        {"envoyer", "--port", "9", "a.89t"},
        {"envoyer", "--cable", "usb", "--cable", "usb", "a.89t"},
        {"envoyer", "--modele", "89", "a.89t"},
        {"recevoir", "cours\\chap1"},
        {"recevoir", "chap1", "sortie.txt"},
        {"recevoir", "--modele", "93", "a\\b", "sortie.txt"},
        {"liste", "fichier"},
    };
    for (const auto &arguments : cas)
        EXPECT_EQ(lancer(arguments), calctext::Usage) << arguments[0] << " " << arguments[1];
    // The command line is well formed here and only the folder's name is bad, so the code is Refus
    // and not Usage. With no double started, the message also shows that the name is checked
    // before the link is needed.
    EXPECT_EQ(lancer({"recevoir", "--cable", "virtuel", "1a\\b", chemin("s.txt")}),
              calctext::Refus);
    EXPECT_EQ(erreurs.str(),
              "calctext : Le premier caractère du nom de répertoire n'est pas correct. : « 1a »\n");
}

} // namespace
