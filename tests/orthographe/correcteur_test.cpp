/*
 * Runs the spelling checker against the installed French dictionary, then against small or empty
 * dictionary folders made for one purpose. Test texts are written in UTF-8, turned into calculator
 * codes by codes(), checked with fautes or fautesTexte, and reduced to their words by textes().
 * Read-only tests share the checker from francais(). Tests that add or ignore words build their
 * own, so they cannot alter what the others see.
 */
#include "orthographe/correcteur.h"
#include "orthographe/motsperso.h"

#include "charset/display.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <thread>
#include <vector>

using orthographe::Correcteur;
using orthographe::Dictionnaire;
using orthographe::Mot;
using orthographe::trouverDictionnaire;

namespace {

// The system's French dictionary (hunspell-fr), loaded once: it takes a
// fifth of a second.
const Correcteur &francais() {
    // Built on the first call and kept until the process ends, so the loading cost is paid once
    // however many tests use it.
    static const Correcteur correcteur(trouverDictionnaire());
    return correcteur;
}

// Calculator codes of a UTF-8 text; control characters (line ends, the
// bookmark marker) are their own codes.
std::string codes(const char *utf8) {
    std::string resultat;
    // Each UTF-16 unit gives one byte, so positions are the same in the coded text and in the
    // QString. The result of depuisUnicode is used without a check, so test texts must stick to
    // characters that have a code.
    for (const QChar c : QString::fromUtf8(utf8))
        resultat += static_cast<char>(
            c.unicode() < 32 ? c.unicode() : charset::depuisUnicode(c.unicode()).value());
    return resultat;
}

// Drops positions and lengths so that tables can list plain words. Tests that care about positions
// read the Mot fields directly.
QStringList textes(const QList<Mot> &mots) {
    QStringList t;
    for (const Mot &m : mots)
        t << m.texte;
    return t;
}

// Finding the files and loading them are checked separately. A missing dictionary stops the test
// here with the name of the package to install.
TEST(Dictionnaire, LeDictionnaireFrancaisEstInstalle) {
    ASSERT_TRUE(trouverDictionnaire().trouve())
        << "paquet " << orthographe::PaquetDictionnaire << " absent";
    EXPECT_TRUE(francais().disponible());
}

struct Ligne {
    // Used as the suffix of the generated test name, so it must be unique and hold only ASCII
    // letters, digits and underscores.
    const char *nom;
    const char *texte;  // UTF-8, each character a calculator code
    QStringList fautes; // the words flagged, in order
};

// A wrong word with an elision is reported whole, as "l'intgrale", while an unknown hyphenated
// word is judged by its parts, so "peut-ettre" reports just "ettre". Text after "&E" or "&P" is
// not checked, and tags inside or against a word do not count as letters.
const std::vector<Ligne> &lignes() {
    // The marker is a separate literal in the "signet" row because a hexadecimal escape takes
    // every hex digit that follows, and the "C" of "Chapitre" is one.
    static const std::vector<Ligne> table = {
        {"phrase_juste", "Le théorème de Pythagore est démontré.", {}},
        {"faute_simple", "Le théorême de Pythagore", {"théorême"}},
        {"balise_collee_juste", "#Uthéorème#U et &Cintégrale", {}},
        {"balise_collee_fausse", "#Uthéorême#U", {"théorême"}},
        {"balise_dans_le_mot", "théo#Urème", {}},
        {"elision_juste", "l'intégrale, d'une fonction, qu'il faut, jusqu'à aujourd'hui", {}},
        {"elision_fausse", "l'intgrale", {"l'intgrale"}},
        {"elision_majuscule", "L'intégrale", {}},
        {"oe_de_la_calculatrice", "Le coeur et la soeur", {}},
        {"compose_connu", "peut-être, vice-versa, a-t-il dit", {}},
        {"compose_libre", "le théorème-clé", {}},
        {"compose_partie_fausse", "peut-ettre", {"ettre"}},
        {"variables_et_nombres", "x, y et 2x pour α et θ1 sur la TI-89", {}},
        {"expression_non_verifiee", "&Esinn(x)+cozz(x)", {}},
        {"image_non_verifiee", "&Pmonimaje", {}},
        {"signet",
         "\x0C"
         "Chapitre premeir",
         {"premeir"}},
        {"majuscules", "THÉORÈME FONDAMENTEL", {"FONDAMENTEL"}},
    };
    return table;
}

class Verification : public testing::TestWithParam<Ligne> {};

TEST_P(Verification, MotsSignalesEtAcceptes) {
    const Ligne &l = GetParam();
    const std::string ligne = codes(l.texte);
    EXPECT_EQ(textes(francais().fautes(ligne)), l.fautes);
    // The overload for displayed text must give the same list as the one for codes, positions and
    // lengths included, not just the same words.
    EXPECT_EQ(francais().fautes(QString::fromUtf8(l.texte)), francais().fautes(ligne));
}

// GoogleTest finds this function through the namespace of Ligne, so it must stay in the same one.
// Without it, a failure would show the raw bytes of the structure.
void PrintTo(const Ligne &l, std::ostream *os) {
    *os << l.texte;
}

INSTANTIATE_TEST_SUITE_P(Table, Verification, testing::ValuesIn(lignes()),
                         [](const auto &info) { return std::string(info.param.nom); });

// The word starts after "Un #U", at 5, and its range covers 8 letters plus the 2 characters of the
// inner "#U", hence 10. The reported text leaves that tag out.
TEST(Verification, LaFauteCouvreLeMotEtSaBaliseInterieure) {
    const auto fautes = francais().fautes(codes("Un #Uthéo#Urême#U ici"));
    ASSERT_EQ(fautes.size(), 1);
    EXPECT_EQ(fautes[0].position, 5);
    EXPECT_EQ(fautes[0].longueur, 10);
    EXPECT_EQ(fautes[0].texte, QStringLiteral("théorême"));
}

// Positions count from the start of the text, and each line end adds 2. The second line starts at
// 9, so its third-from-start word is at 12. That word ends at 20, and two line ends later "finn"
// starts at 24.
TEST(Verification, LeTexteEntierDonneDesPositionsDansLeTexte) {
    const auto fautes = francais().fautesTexte(codes("Bonjour\r\nLe théorême\r\n\r\nfinn"));
    ASSERT_EQ(fautes.size(), 2);
    EXPECT_EQ(fautes[0].position, 12);
    EXPECT_EQ(fautes[1].position, 24);
    EXPECT_EQ(fautes[1].texte, QStringLiteral("finn"));
}

TEST(Suggestions, ThéorêmeProposeThéorème) {
    const QStringList s = francais().suggestions(QStringLiteral("théorême"));
    ASSERT_FALSE(s.isEmpty());
    EXPECT_EQ(s.first(), QStringLiteral("théorème"));
    EXPECT_LE(s.size(), 5);
}

// Suggestions must be made of characters the calculator can show, since they are meant to go into
// its text. A dictionary's curly apostrophe or "œ" therefore has to come back as a plain
// apostrophe or "oe".
TEST(Suggestions, AuPlusCinqEtEnCaracteresDeLaCalculatrice) {
    struct Cas {
        QString mot;
        QString attendu;
    };
    const std::vector<Cas> table = {
        {QStringLiteral("l'intgrale"), QStringLiteral("l'intégrale")}, // not "l’intégrale"
        {QStringLiteral("oeuvr"), QStringLiteral("oeuvre")},           // not "œuvre"
        {QStringLiteral("Quillet"), QString()},
    };
    for (const Cas &c : table) {
        const QStringList s = francais().suggestions(c.mot);
        EXPECT_LE(s.size(), 5) << c.mot.toStdString();
        for (const QString &propose : s) {
            for (const QChar ch : propose)
                EXPECT_TRUE(charset::depuisUnicode(ch.unicode())) << propose.toStdString();
        }
        // An empty attendu means that no particular word is required. The limit of five and the
        // character check still apply to that row.
        if (!c.attendu.isEmpty()) {
            EXPECT_TRUE(s.contains(c.attendu)) << s.join(',').toStdString();
        }
    }
}

// Follows two words through two sessions on the same file: one is added, the other is ignored and
// then added later.
TEST(MotsPersonnels, UnMotAjouteResteAccepteApresUnRedemarrage) {
    QTemporaryDir dossier;
    const QString chemin = orthographe::cheminMotsPersonnels(dossier.filePath("Quillet.ini"));
    EXPECT_EQ(chemin, dossier.filePath("dictionnaire-personnel.txt"));
    const std::string ligne = codes("Quillet et Zorglub");
    {
        // The inner block destroys this checker before the next one is built, so whatever the
        // second one knows was read back from the file.
        Correcteur correcteur(trouverDictionnaire(), chemin);
        EXPECT_EQ(textes(correcteur.fautes(ligne)),
                  QStringList({QStringLiteral("Quillet"), QStringLiteral("Zorglub")}));
        // ajouter returns the reason for a failure, so an empty string means the word was saved.
        EXPECT_EQ(correcteur.ajouter(QStringLiteral("Quillet")), QString());
        correcteur.ignorer(QStringLiteral("Zorglub"));
        EXPECT_TRUE(correcteur.fautes(ligne).isEmpty());
    }
    // Added words come back; ignored ones were for that session only.
    Correcteur apres(trouverDictionnaire(), chemin);
    EXPECT_EQ(textes(apres.fautes(ligne)), QStringList{QStringLiteral("Zorglub")});
    EXPECT_EQ(apres.ajouter(QStringLiteral("Zorglub")), QString());
    // Adding a word in the second session must keep the one saved in the first.
    EXPECT_EQ(orthographe::lireMotsPersonnels(chemin),
              QSet<QString>({QStringLiteral("Quillet"), QStringLiteral("Zorglub")}));
}

TEST(MotsPersonnels, UneListeImpossibleAEcrireLeDitEtGardeLeMotPourLaSession) {
    QTemporaryDir dossier;
    // The list's folder is a file: nothing can be written below it.
    QFile bouchon(dossier.filePath("bouchon"));
    // If this file could not be created, the path below it might become writable and the test
    // would no longer exercise the failure.
    ASSERT_TRUE(bouchon.open(QIODevice::WriteOnly));
    bouchon.close();
    Correcteur correcteur(trouverDictionnaire(), dossier.filePath("bouchon/mots.txt"));
    const QString raison = correcteur.ajouter(QStringLiteral("Zorglub"));
    EXPECT_TRUE(raison.startsWith(QStringLiteral("Impossible d'écrire le dictionnaire personnel")))
        << raison.toStdString();
    // The failed save is reported, yet the word has already been taken into the checker's memory.
    EXPECT_TRUE(correcteur.correct(QStringLiteral("Zorglub")));
}

// Having no dictionary is a normal state, not an error: no word is flagged, the suggestion list is
// empty, and adding a word reports no problem.
TEST(SansDictionnaire, ToutEstAccepteEtRienNEstPropose) {
    QTemporaryDir vide;
    // Passing a list of folders replaces the default search, so a dictionary installed on the
    // machine does not interfere.
    const Dictionnaire aucun = trouverDictionnaire({vide.path()});
    EXPECT_FALSE(aucun.trouve());
    Correcteur correcteur(aucun);
    EXPECT_FALSE(correcteur.disponible());
    EXPECT_TRUE(correcteur.fautes(codes("Le théorême fautif")).isEmpty());
    EXPECT_TRUE(correcteur.suggestions(QStringLiteral("théorême")).isEmpty());
    EXPECT_EQ(correcteur.ajouter(QStringLiteral("mot")), QString());
}

TEST(Dictionnaire, UnDictionnaireEnIso88591EstLuDansSonCodage) {
    // The macro must expand to a string literal, because it is joined to "/latin1" at compile
    // time.
    Correcteur latin1(trouverDictionnaire({QStringLiteral(DONNEES_ORTHOGRAPHE "/latin1")}));
    ASSERT_TRUE(latin1.disponible());
    EXPECT_EQ(textes(latin1.fautes(codes("théorème intégrale théorême"))),
              QStringList{QStringLiteral("théorême")});
    EXPECT_TRUE(
        latin1.suggestions(QStringLiteral("théorême")).contains(QStringLiteral("théorème")));
    // A word with a letter the encoding lacks is not in this dictionary.
    EXPECT_FALSE(latin1.correct(QStringLiteral("œuvre")));
}

// The files are created empty, which is enough because the choice depends on their names and
// presence. They are created out of preference order, so creation order cannot explain the result.
TEST(Dictionnaire, LeFrancaisDeFrancePasseAvantLesAutres) {
    QTemporaryDir dossier;
    for (const char *nom : {"fr_CA", "fr_BE", "fr_FR", "fr"}) {
        for (const char *ext : {".aff", ".dic"}) {
            QFile f(dossier.filePath(QString::fromLatin1(nom) + QString::fromLatin1(ext)));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        }
    }
    const QString dossierFr = dossier.path();
    EXPECT_TRUE(trouverDictionnaire({dossierFr}).mots.endsWith("/fr_FR.dic"));
    // Removing one file of a pair is enough to rule the pair out: here the .aff of fr_FR remains,
    // and further down the .dic of fr does.
    QFile::remove(dossier.filePath("fr_FR.dic"));
    EXPECT_TRUE(trouverDictionnaire({dossierFr}).mots.endsWith("/fr.dic"));
    QFile::remove(dossier.filePath("fr.aff"));
    EXPECT_TRUE(trouverDictionnaire({dossierFr}).mots.endsWith("/fr_BE.dic"));
}

TEST(Concurrence, PlusieursFilsVerifientEnMemeTemps) {
    QTemporaryDir dossier;
    Correcteur correcteur(trouverDictionnaire(), dossier.filePath("mots.txt"));
    std::string texte;
    for (int k = 0; k < 200; ++k)
        texte += codes("Le théorême de l'intégrale, mot") + std::to_string(k % 7) + " motx\r\n";
    // Counted before any thread starts, as the reference that each thread must reach.
    const auto attendu = correcteur.fautesTexte(texte).size();
    std::vector<std::thread> fils;
    // Sized in advance so that each thread writes to its own element and the vector is not
    // reallocated while they run.
    std::vector<qsizetype> trouves(4);
    for (int f = 0; f < 4; ++f)
        fils.emplace_back([&, f] { trouves[f] = correcteur.fautesTexte(texte).size(); });
    // Changes the ignored words while the threads are reading. The word does not occur in the
    // text, so the expected count is the same whether a thread runs before or after this call.
    correcteur.ignorer(QStringLiteral("Zorglub"));
    // Every thread must be joined before its result is read, and before the checker and text it
    // refers to are destroyed.
    for (auto &f : fils)
        f.join();
    for (const auto n : trouves)
        EXPECT_EQ(n, attendu);
}

} // namespace
