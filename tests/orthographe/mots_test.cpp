/*
 * Checks how a line is cut into the words worth spell-checking, with the position and length of
 * each. The table is run through both forms of motsDeLigne, on calculator codes and on displayed
 * text, which must agree. Two more tests cover the parts of hyphenated words and a character that
 * has no code.
 */
#include "orthographe/mots.h"

#include "charset/display.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

using orthographe::Mot;
using orthographe::motsDeLigne;

namespace {

struct MotAttendu {
    const char *texte; // UTF-8
    qsizetype position;
    // Counts the characters covered in the line, tags included, so it can exceed the length of
    // texte: "théo#Urème" has 8 letters but covers 10.
    qsizetype longueur;
};

struct Cas {
    const char *nom;
    std::string ligne; // calculator codes
    std::vector<MotAttendu> mots;
};

// Code 233 shows "é", 128 "α", 12 opens a bookmark line.
const std::vector<Cas> &cas() {
    // Some literals are split after "\x80" because the "1" or "b" that follows would be read as
    // part of the escape. Single letters and groups holding a digit or a Greek letter give no
    // word, so "TI-89" is skipped whole. Quotes around a word and a trailing hyphen are left out
    // of it, while an inner apostrophe or hyphen stays.
    static const std::vector<Cas> table = {
        {"mots_simples", "Le chat dort", {{"Le", 0, 2}, {"chat", 3, 4}, {"dort", 8, 4}}},
        {"code_accentue", "th\xE9or\xE8me", {{"théorème", 0, 8}}},
        {"balise_collee", "#Uth\xE9or\xE8me#U", {{"théorème", 2, 8}}},
        {"balise_dans_le_mot", "th\xE9o#Ur\xE8me", {{"théorème", 0, 10}}},
        {"balise_de_ligne", "&Ltitre", {{"titre", 2, 5}}},
        {"pas_une_balise", "&lmot", {{"lmot", 1, 4}}},
        {"signet", "\x0CTitre du chapitre", {{"Titre", 1, 5}, {"du", 7, 2}, {"chapitre", 10, 8}}},
        {"apostrophe_elision", "l'int\xE9grale", {{"l'intégrale", 0, 11}}},
        {"apostrophes_guillemets", "'bonjour'", {{"bonjour", 1, 7}}},
        {"trait_union", "peut-\xEAtre", {{"peut-être", 0, 9}}},
        {"lettres_seules_et_chiffres", "x + y = 2x", {}},
        {"modele_avec_chiffres", "la TI-89", {{"la", 0, 2}}},
        {"lettre_grecque",
         "angle \x80"
         "1 et \x80"
         "b",
         {{"angle", 0, 5}, {"et", 9, 2}}},
        {"expression", "Voici &Eintegrale mal ecrite", {{"Voici", 0, 5}}},
        {"image", "&Cfigure &Pimagee", {{"figure", 2, 6}}},
        {"trait_en_fin", "demi- mot", {{"demi", 0, 4}, {"mot", 6, 3}}},
    };
    return table;
}

class MotsDeLigne : public testing::TestWithParam<Cas> {};

TEST_P(MotsDeLigne, CodesEtAffichageDonnentLesMemesMots) {
    const Cas &c = GetParam();
    const QList<Mot> trouves = motsDeLigne(c.ligne);
    // Stops here on a wrong count, since the loop below indexes trouves by the size of the
    // expected list.
    ASSERT_EQ(trouves.size(), static_cast<qsizetype>(c.mots.size()));
    for (std::size_t k = 0; k < c.mots.size(); ++k) {
        const Mot &m = trouves[static_cast<qsizetype>(k)];
        EXPECT_EQ(m.texte, QString::fromUtf8(c.mots[k].texte)) << k;
        EXPECT_EQ(m.position, c.mots[k].position) << k;
        EXPECT_EQ(m.longueur, c.mots[k].longueur) << k;
    }
    // The line as the text area shows it: one character per code.
    QString affiche;
    // The cast to unsigned char matters where char is signed: code 233 would otherwise be passed
    // on as a negative number.
    for (const char code : c.ligne)
        affiche += QChar(charset::versUnicode(static_cast<unsigned char>(code)));
    EXPECT_EQ(motsDeLigne(affiche), trouves);
}

void PrintTo(const Cas &c, std::ostream *os) {
    *os << c.nom;
}

INSTANTIATE_TEST_SUITE_P(Table, MotsDeLigne, testing::ValuesIn(cas()),
                         [](const auto &info) { return std::string(info.param.nom); });

// Hyphens separate the parts but an apostrophe does not, so "l'arc" stays in one piece. Part
// positions count from the start of the line, not of the word: the last word starts at 10, and its
// part "ciel" at 19.
TEST(MotsDeLigne, UnMotComposeGardeSesParties) {
    const QList<Mot> mots = motsDeLigne(std::string("a-t-il vu l'arc-en-ciel"));
    ASSERT_EQ(mots.size(), 3);
    // "a" and "t" are single letters: only "il" is worth checking alone.
    ASSERT_EQ(mots[0].parties.size(), 1u);
    EXPECT_EQ(mots[0].parties[0].texte, QStringLiteral("il"));
    EXPECT_EQ(mots[0].parties[0].position, 4);
    ASSERT_EQ(mots[2].parties.size(), 3u);
    EXPECT_EQ(mots[2].parties[0].texte, QStringLiteral("l'arc"));
    EXPECT_EQ(mots[2].parties[2].position, 19);
    EXPECT_EQ(mots[2].parties[2].longueur, 4);
}

// This needs the form that takes displayed text, as a string of codes could not hold the
// character. It still occupies one position, so "prix" covers 0 to 3 and "total" starts at 5.
TEST(MotsDeLigne, UnCaractereSansCodeSepareLesMots) {
    // "€" has no calculator code: it is no letter of a word.
    const QList<Mot> mots = motsDeLigne(QStringLiteral("prix€total"));
    ASSERT_EQ(mots.size(), 2);
    EXPECT_EQ(mots[0].texte, QStringLiteral("prix"));
    EXPECT_EQ(mots[1].position, 5);
}

} // namespace
