/*
 * Exercises the calculator link from end to end, against the double running as a separate process
 * at the other end of the emulator link. A test usually starts the double with options that set
 * its behaviour, checks that it is ready, and only then creates the link object, which is
 * therefore destroyed first. Sent data are judged by the files the double leaves in the fixture's
 * folder and by its journal, received data by the files calcfile::ecrireTI would write. The
 * fixture holds the machine-wide lock for the whole test, since a second user of the fixed link
 * names would mix its traffic with this one.
 */
#include "calcfile/codec.h"
#include "lien/erreurs.h"
#include "lien/liaison.h"
#include "lien/usb.h"
#include "lien/variable.h"
#include "tests/lien/doublure.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace fs = std::filesystem;
using calcfile::TypeFichier;

namespace {

// A text of exactly `octets` calculator bytes, with tags and bookmarks.
std::string texteDe(std::size_t octets) {
    // Whole lines are added while they fit, then single 'x' characters close the gap. The size is
    // measured anew on the whole text each time, in calculator bytes, which are not the same as
    // texte.size().
    std::string texte;
    const std::string ligne = "\r\n\x0c#UTitre#U &C ligne de texte ordinaire";
    while (calcfile::tailleCalculatrice(texte + ligne) <= octets)
        texte += ligne;
    while (calcfile::tailleCalculatrice(texte) < octets)
        texte += 'x';
    return texte;
}

// GoogleTest builds a new fixture for each test, so the lock is taken before SetUp cleans the link
// and released after TearDown. Objects local to a test, the double among them, are gone before
// either. Inside a test the bare name Liaison means this fixture, hence lien::Liaison for the
// class under test.
class Liaison : public ::testing::Test {
protected:
    lien::test::VerrouLiaison verrou; // first in, last out
    void SetUp() override {
        lien::test::nettoyerLiaisonEmulateur();
        // The process number keeps runs in parallel apart; the removal below clears what an
        // earlier process with the same number may have left.
        dossier = fs::temp_directory_path() / ("lien-" + std::to_string(::getpid()));
        fs::remove_all(dossier);
        fs::create_directories(dossier);
    }
    void TearDown() override { fs::remove_all(dossier); }

    // The emulator link, waiting two seconds for the calculator: enough for
    // the double on a loaded machine.
    static lien::Options virtuel(int delai = 20) { return {lien::Cable::Virtuel, 1, delai}; }

    // Puts --recus first, so that the double stores what it receives where recu() and rienRecu()
    // look. A double started without it leaves those two nothing to judge by.
    std::vector<std::string> arguments(std::vector<std::string> autres = {}) const {
        autres.insert(autres.begin(), {"--recus", (dossier / "recus").string()});
        return autres;
    }

    // What the double kept of folder\name.
    std::string recu(const std::string &dossierCalc, const std::string &nom) const {
        std::ifstream f(dossier / "recus" / dossierCalc / nom, std::ios::binary);
        // A marker instead of an empty string, so that a file that was never written differs from
        // one written empty.
        if (!f)
            return "<absent>";
        return {std::istreambuf_iterator<char>(f), {}};
    }

    // SetUp does not create recus, so its mere existence counts as something received.
    bool rienRecu() const { return !fs::exists(dossier / "recus"); }

    // A calculator file for the double to hold.
    std::string fichier(const std::string &nom, TypeFichier type,
                        const calcfile::VariableTexte &contenu) const {
        const fs::path chemin = dossier / nom;
        // The stream is a temporary: it is flushed and closed at the end of this statement, before
        // the double is given the path.
        std::ofstream(chemin, std::ios::binary) << calcfile::ecrireTI(type, contenu).octets;
        return chemin.string();
    }

    fs::path dossier;
};

// The variable's data as the file holds them, from its size field to 0xE0.
std::string donneesDuFichier(TypeFichier type, const calcfile::VariableTexte &contenu) {
    const std::string octets = calcfile::ecrireTI(type, contenu).octets;
    // Drops the 86 bytes before the size field and the 2 after the type byte, 88 in all. The empty
    // text has 7 bytes of data, so its file has 95 and substr(86, 7) leaves the last two out.
    return octets.substr(86, octets.size() - 88);
}

// One transfer: nom is both the trace label and the variable's name, and modeleDouble must be the
// model that goes with type.
struct CasEnvoi {
    const char *nom;
    std::string texte;
    TypeFichier type;
    const char *modeleDouble;
};

TEST_F(Liaison, TheCalculatorReceivesTheFilesVariableByteForByte) {
    // The literals are cut after \x0c where a hexadecimal digit would follow: in one piece, the D
    // of "Deux" would be read as part of the escape. The two big texts sit exactly on the link's
    // limit.
    const std::vector<CasEnvoi> cas = {
        {"vide", "", TypeFichier::TI89, "89"},
        {"signets",
         "\x0c"
         "Titre\r\nTexte\r\n\x0c#UDeux#U\r\n&CFin",
         TypeFichier::TI89, "89"},
        {"plus",
         "\x0c"
         "Un\r\n\x0c"
         "Deux\r\n",
         TypeFichier::TI92Plus, "92p"},
        {"ti92", "Texte\r\n&CFin", TypeFichier::TI92, "92"},
        {"grand", texteDe(calcfile::MaxTexteLien), TypeFichier::TI89, "89"},
        {"grand92", texteDe(calcfile::MaxTexteLien), TypeFichier::TI92Plus, "92p"},
    };
    for (const CasEnvoi &c : cas) {
        SCOPED_TRACE(c.nom);
        // Without this, a file left by the previous case could hide that this one stored nothing.
        fs::remove_all(dossier / "recus");
        // A new double for each case, as the model is fixed when it starts. It is stopped at the
        // end of the loop body, before the next one cleans the link and opens its own side.
        lien::test::Doublure calc(arguments({"--modele", c.modeleDouble}));
        ASSERT_TRUE(calc.pret());
        const calcfile::VariableTexte contenu{"cours", c.nom, c.texte};
        lien::Liaison liaison(virtuel());
        std::size_t dernier = 0, total = 0;
        liaison.surProgression([&](std::size_t fait, std::size_t t) {
            // Progress may repeat a value but must not go back.
            EXPECT_GE(fait, dernier);
            dernier = fait;
            total = t;
        });
        const lien::Resultat resultat = liaison.envoyer(c.type, contenu);
        ASSERT_TRUE(resultat.ok()) << resultat.erreur << '\n' << calc.journal();
        EXPECT_EQ(recu("cours", c.nom), donneesDuFichier(c.type, contenu));
        EXPECT_EQ(dernier, total);
        // The total counts the data from size field to type byte, not the whole file. Since total
        // starts at 0 and even the empty text has 7 bytes, this also fails when no progress was
        // reported.
        EXPECT_EQ(total, donneesDuFichier(c.type, contenu).size());
    }
}

TEST_F(Liaison, ReceivingGivesBackTheSentTextAsTheFileOfItsModel) {
    // No model is asked of the double here: the file's model comes from the type given to
    // recevoir, not from the calculator.
    lien::test::Doublure calc(arguments());
    ASSERT_TRUE(calc.pret());
    lien::Liaison liaison(virtuel());
    // "Chapitre" and "Fin" begin with hexadecimal digits, so their literals are cut after \x0c
    // too.
    const std::vector<calcfile::VariableTexte> textes = {
        {"main", "vide", ""},
        {"cours", "signets",
         "\x0c"
         "Chapitre\r\n#Bgras#B\r\n\x0c"
         "Fin\r\n"},
        {"\xe9t\xe9", "\x80\x81",
         "Accents : \xe9\xe0\r\n"}, // names with calculator codes above 127
        {"cours", "grand", texteDe(calcfile::MaxTexteLien)},
    };
    // All four go through the same link object and stay in the double, so this also checks that
    // one transfer leaves the link usable for the next.
    for (const calcfile::VariableTexte &t : textes) {
        const lien::Resultat envoi = liaison.envoyer(TypeFichier::TI89, t);
        ASSERT_TRUE(envoi.ok()) << envoi.erreur;
    }
    const lien::Liste liste = liaison.lister();
    ASSERT_TRUE(liste.ok()) << liste.erreur;
    // The count catches extra or doubled entries, which the search below would miss; the search in
    // turn does not depend on the order of the list.
    EXPECT_EQ(liste.textes.size(), textes.size());
    for (const calcfile::VariableTexte &t : textes) {
        SCOPED_TRACE(t.variable);
        const lien::EntreeTexte attendue{t.dossier, t.variable,
                                         donneesDuFichier(TypeFichier::TI89, t).size()};
        EXPECT_NE(std::find(liste.textes.begin(), liste.textes.end(), attendue),
                  liste.textes.end());
        // The text was sent as a TI-89 one but must come back as a file of either model, equal to
        // what ecrireTI writes for that model from the original text.
        for (TypeFichier type : {TypeFichier::TI89, TypeFichier::TI92Plus}) {
            const lien::Reception r = liaison.recevoir(type, t.dossier, t.variable);
            ASSERT_TRUE(r.ok()) << r.erreur << '\n' << calc.journal();
            EXPECT_EQ(r.contenu.texte, t.texte);
            EXPECT_EQ(r.contenu.dossier, t.dossier);
            EXPECT_EQ(r.contenu.variable, t.variable);
            EXPECT_EQ(r.fichier, calcfile::ecrireTI(type, t).octets);
        }
    }
}

TEST_F(Liaison, ATextOverTheLinksLimitOrABadNameIsRefusedBeforeAnythingIsSent) {
    lien::test::Doublure calc(arguments());
    ASSERT_TRUE(calc.pret());
    lien::Liaison liaison(virtuel());
    struct Cas {
        calcfile::VariableTexte contenu;
        const char *message;
    };
    // Two texts too long, the first by a single byte, then three bad names: a digit in front, a
    // hyphen in the folder, an empty variable name.
    const std::vector<Cas> cas = {
        {{"main", "long", texteDe(calcfile::MaxTexteLien + 1)}, "65 526 octets"},
        {{"main", "long", texteDe(calcfile::MaxTexteEcrit)}, "65 525 au plus"},
        {{"main", "1a", "x"}, "Le premier caractère du nom de variable n'est pas correct."},
        {{"ma-in", "a", "x"}, "Un caractère du nom de répertoire n'est pas correct."},
        {{"main", "", "x"}, "La longueur du nom de variable n'est pas correcte."},
    };
    for (const Cas &c : cas) {
        const lien::Resultat r = liaison.envoyer(TypeFichier::TI89, c.contenu);
        EXPECT_NE(r.erreur.find(c.message), std::string::npos) << r.erreur;
    }
    // The double notes every packet it sees, and one double serves all five cases, so an empty
    // journal shows that none of them put anything on the link.
    EXPECT_TRUE(calc.journal().empty()) << calc.journal();
    EXPECT_TRUE(rienRecu());
}

TEST_F(Liaison, ARefusalSaysWhyAndNothingIsStored) {
    struct Cas {
        const char *code;
        const char *raison;
    };
    // Codes 1 and 2 must give the same reason. A new double is started for each code, since the
    // refusal is set on its command line.
    for (const Cas &c : {Cas{"3", "sa mémoire est pleine."},
                         Cas{"2", "une variable de ce nom y est verrouillée ou archivée."},
                         Cas{"1", "une variable de ce nom y est verrouillée ou archivée."},
                         Cas{"4", "elle n'est pas du modèle attendu"}}) {
        SCOPED_TRACE(c.code);
        lien::test::Doublure calc(arguments({"--refuser", c.code}));
        ASSERT_TRUE(calc.pret());
        lien::Liaison liaison(virtuel());
        const lien::Resultat r = liaison.envoyer(TypeFichier::TI89, {"main", "cours", "Texte"});
        // rfind with position 0 can only match at the start, so comparing with 0 means "begins
        // with". The tests below use the same form.
        EXPECT_EQ(r.erreur.rfind("La calculatrice a refusé le texte « main\\cours » : ", 0), 0u)
            << r.erreur;
        EXPECT_NE(r.erreur.find(c.raison), std::string::npos) << r.erreur;
        EXPECT_TRUE(rienRecu());
    }
}

TEST_F(Liaison, ASilentCalculatorIsReportedWithinSeconds) {
    // Covers the three operations on the mute double and the one with no double, each set to wait
    // two seconds, against a bound of twenty.
    const auto debut = std::chrono::steady_clock::now();
    {
        lien::test::Doublure calc(arguments({"--muet"}));
        ASSERT_TRUE(calc.pret());
        lien::Liaison liaison(virtuel());
        const lien::Resultat envoi = liaison.envoyer(TypeFichier::TI89, {"main", "a", "x"});
        // "ne répond pas" is for a calculator that has not answered at all; one that falls silent
        // after answering gets "ne répond plus", as in the next test.
        EXPECT_EQ(envoi.erreur.rfind("La calculatrice ne répond pas", 0), 0u) << envoi.erreur;
        const lien::Liste liste = liaison.lister();
        EXPECT_EQ(liste.erreur.rfind("La calculatrice ne répond pas", 0), 0u) << liste.erreur;
        const lien::Reception r = liaison.recevoir(TypeFichier::TI89, "main", "a");
        EXPECT_EQ(r.erreur.rfind("La calculatrice ne répond pas", 0), 0u) << r.erreur;
        EXPECT_TRUE(r.fichier.empty());
    }
    // Nobody at all on the other end.
    lien::Liaison liaison(virtuel());
    // The block above has ended, and with it the double: this send finds the link without a
    // partner and must give the same message as a mute one.
    const lien::Resultat envoi = liaison.envoyer(TypeFichier::TI89, {"main", "a", "x"});
    EXPECT_EQ(envoi.erreur.rfind("La calculatrice ne répond pas", 0), 0u) << envoi.erreur;
    EXPECT_LT(std::chrono::steady_clock::now() - debut, std::chrono::seconds(20));
    EXPECT_TRUE(rienRecu());
}

TEST_F(Liaison, ADropInTheMiddleFailsAndLeavesNothingHalfDone) {
    // Long enough for the cut to fall inside the data.
    const calcfile::VariableTexte texte{"main", "cours", texteDe(20000)};
    {
        // The block ends this double before the second one starts: a starting double removes the
        // pipes, so two at a time would break each other's link.
        lien::test::Doublure calc(arguments({"--couper"}));
        ASSERT_TRUE(calc.pret());
        lien::Liaison liaison(virtuel(10));
        const lien::Resultat r = liaison.envoyer(TypeFichier::TI89, texte);
        EXPECT_EQ(r.erreur.rfind("La calculatrice ne répond plus", 0), 0u) << r.erreur;
        EXPECT_TRUE(rienRecu()) << r.erreur;
    }
    // --variable takes folder\name=path and makes the double hold that file from the start, so
    // receiving needs no send before it.
    lien::test::Doublure calc(
        arguments({"--couper", "--variable",
                   "main\\cours=" + fichier("cours.89t", TypeFichier::TI89, texte)}));
    ASSERT_TRUE(calc.pret());
    lien::Liaison liaison(virtuel(10));
    const lien::Reception r = liaison.recevoir(TypeFichier::TI89, "main", "cours");
    EXPECT_EQ(r.erreur.rfind("La calculatrice ne répond plus", 0), 0u) << r.erreur;
    // On failure the part already received must not reach the caller, neither as a file nor as
    // text.
    EXPECT_TRUE(r.fichier.empty());
    EXPECT_TRUE(r.contenu.texte.empty());
}

TEST_F(Liaison, CancellingStopsTheTransfer) {
    const calcfile::VariableTexte texte{"main", "cours", texteDe(calcfile::MaxTexteLien)};
    const std::string variable = "main\\cours=" + fichier("c.89t", TypeFichier::TI89, texte);
    for (bool envoi : {true, false}) {
        SCOPED_TRACE(envoi ? "envoi" : "réception");
        // Each direction gets its own double: a cancelled transfer can leave bytes in the pipes,
        // and starting a double makes them anew.
        lien::test::Doublure calc(arguments({"--variable", variable}));
        ASSERT_TRUE(calc.pret());
        lien::Liaison liaison(virtuel());
        int appels = 0;
        liaison.surProgression([&](std::size_t fait, std::size_t total) {
            ++appels;
            // Cancels only while something is left to send or receive. A first report already at
            // the total would let the transfer succeed, and the message checks below would fail.
            if (fait < total)
                liaison.annuler();
        });
        if (envoi) {
            // Sent under another name than the variable the double already holds, so that finding
            // nothing in recus concerns this transfer alone.
            EXPECT_EQ(liaison.envoyer(TypeFichier::TI89, {"main", "autre", texte.texte}).erreur,
                      lien::Liaison::MessageAnnule);
            EXPECT_EQ(recu("main", "autre"), "<absent>");
        } else {
            const lien::Reception r = liaison.recevoir(TypeFichier::TI89, "main", "cours");
            EXPECT_EQ(r.erreur, lien::Liaison::MessageAnnule);
            EXPECT_TRUE(r.fichier.empty());
        }
        // Exactly one report: the transfer got as far as the data, and nothing was reported after
        // the cancel.
        EXPECT_EQ(appels, 1);
    }
    // Cancelled before it starts, an operation sends nothing; the next one
    // goes through.
    lien::test::Doublure calc(arguments());
    ASSERT_TRUE(calc.pret());
    lien::Liaison liaison(virtuel());
    // A cancel with nothing running is kept for the next operation and used up by it: the first
    // send fails, the second, on the same link object, succeeds.
    liaison.annuler();
    EXPECT_EQ(liaison.envoyer(TypeFichier::TI89, {"main", "petit", "x"}).erreur,
              lien::Liaison::MessageAnnule);
    EXPECT_EQ(recu("main", "petit"), "<absent>");
    EXPECT_TRUE(liaison.envoyer(TypeFichier::TI89, {"main", "petit", "x"}).ok());
    EXPECT_EQ(recu("main", "petit"), lien::donneesTexte("x").octets);
}

TEST_F(Liaison, CancellingFromAnotherThreadEndsTheWaitForASilentCalculator) {
    lien::test::Doublure calc(arguments({"--muet"}));
    ASSERT_TRUE(calc.pret());
    lien::Liaison liaison({lien::Cable::Virtuel, 1, 30});
    // The cancel comes from a second thread while this one is blocked in envoyer, about 300 ms
    // into a wait set to three seconds.
    std::thread fenetre([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        liaison.annuler();
    });
    const auto debut = std::chrono::steady_clock::now();
    const lien::Resultat r = liaison.envoyer(TypeFichier::TI89, {"main", "a", "x"});
    // Joined before the checks: destroying a thread that is still joinable ends the program.
    fenetre.join();
    // The message tells a cancel from a wait that ran out, which would say that the calculator
    // does not answer; the five-second bound alone could not.
    EXPECT_EQ(r.erreur, lien::Liaison::MessageAnnule);
    EXPECT_LT(std::chrono::steady_clock::now() - debut, std::chrono::seconds(5));
}

TEST_F(Liaison, AMissingTextIsSaid) {
    lien::test::Doublure calc(arguments());
    ASSERT_TRUE(calc.pret());
    lien::Liaison liaison(virtuel());
    const lien::Reception r = liaison.recevoir(TypeFichier::TI89, "main", "absent");
    EXPECT_EQ(r.erreur, "La calculatrice n'a pas de texte « main\\absent ».");
}

TEST_F(Liaison, NoCableIsSaidForEachKind) {
    // The expected messages hold only on a machine without such a cable, so the result would
    // otherwise depend on the hardware.
    if (!lien::peripheriquesUsb().empty())
        GTEST_SKIP() << "a calculator cable is plugged in";
    struct Cas {
        lien::Cable cable;
        const char *message;
    };
    // With Auto and no cable found, the message stays general instead of naming one kind. Sending
    // and listing must both report it.
    for (const Cas &c : {Cas{lien::Cable::Auto, "Aucun câble de calculatrice n'est branché"},
                         Cas{lien::Cable::SilverLink, "Aucun câble SilverLink n'est branché."},
                         Cas{lien::Cable::Usb, "Aucune TI-89 Titanium n'est branchée en USB."}}) {
        lien::Liaison liaison({c.cable, 1, 5});
        EXPECT_EQ(liaison.envoyer(TypeFichier::TI89, {"main", "a", "x"}).erreur.rfind(c.message, 0),
                  0u);
        EXPECT_EQ(liaison.lister().erreur.rfind(c.message, 0), 0u);
    }
}

} // namespace
