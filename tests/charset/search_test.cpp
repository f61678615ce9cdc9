/*
 * Exercises searching in texts of one-byte codes: the first match forwards, the last one
 * backwards, all matches, a whole-string match, and the next or previous match with an optional
 * wrap around the text. Some tables become one test per row through parameterised fixtures, others
 * are looped over inside a single test. Positions count from 0, except the start given to
 * chercherTexte, which counts from 1. Two rules recur in the tables: an empty search string
 * matches nothing, and a match may not cut a CR LF line end in two.
 */
#include "charset/search.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

using namespace charset;

// A folded code moves up by 32, so 'A' (65) gives 97 and 192 gives 224. Code 215 lies inside the
// accented range but must stay put: adding 32 would turn the multiplication sign into 247, the
// division sign. The range stops at 222, so 223 does not become 255.
TEST(Minuscule, SeulesLesMajusculesAsciiEtAccentueesPlient) {
    for (int code = 0; code < 256; ++code) {
        const bool plie =
            (code >= 'A' && code <= 'Z') || (code >= 192 && code <= 222 && code != 215);
        EXPECT_EQ(minuscule(static_cast<unsigned char>(code)), plie ? code + 32 : code)
            << "code " << code;
    }
}

struct CasRecherche {
    // Becomes the last part of the test's name through the lambda given to
    // INSTANTIATE_TEST_SUITE_P, so it must be unique in its table and hold only letters, digits or
    // underscores.
    const char *nom;
    std::string texte;
    std::string cherche;
    std::size_t debut; // 1-based
    bool casse;
    std::optional<std::size_t> attendu; // 0-based
};

// GoogleTest finds this overload through the argument's type and uses it to print the parameter;
// without it the report would show the raw bytes of the struct.
void PrintTo(const CasRecherche &c, std::ostream *os) {
    *os << c.nom;
}

class Recherche : public testing::TestWithParam<CasRecherche> {};

TEST_P(Recherche, TrouveLaPremiereOccurrenceDepuisLeDebut) {
    const auto &c = GetParam();
    EXPECT_EQ(chercherTexte(c.texte, c.cherche, c.debut, c.casse), c.attendu);
}

// Seven codes, with "abc" at 0 and at 4; the expected positions below rest on this layout.
const std::string Abc = "abc abc";
const std::string Accents = "\xC9t\xE9"; // E acute capital, t, e acute small

// The start is inclusive: 5 is index 4, where the second "abc" begins, and still finds it, while 2
// is index 1, past the first match, and gives 4. A start beyond the end finds nothing rather than
// failing. The OctetNul row gives explicit lengths, since a string built from the bare literal
// would stop at the zero byte.
INSTANTIATE_TEST_SUITE_P(
    Cas, Recherche,
    testing::Values(
        CasRecherche{"DepuisLeDebut", Abc, "abc", 1, false, 0},
        CasRecherche{"SuivantApresLaSelection", Abc, "abc", 4, false, 4},
        CasRecherche{"PlusRienApresLaDerniere", Abc, "abc", 8, false, std::nullopt},
        CasRecherche{"DepuisLeCurseurNeRevientPas", Abc, "abc", 2, false, 4},
        CasRecherche{"DepuisUneSelectionQuiEstUneOccurrence", Abc, "abc", 5, false, 4},
        CasRecherche{"FinJusteAuBout", Abc, "c", 7, false, 6},
        CasRecherche{"DebutAuDelaDeLaFin", Abc, "c", 9, false, std::nullopt},
        CasRecherche{"DebutTresLoin", Abc, "a", 1000, false, std::nullopt},
        CasRecherche{"PlusLongQueLeReste", Abc, "abcd", 1, false, std::nullopt},
        CasRecherche{"TexteVide", "", "a", 1, false, std::nullopt},
        CasRecherche{"RechercheVide", Abc, "", 1, false, std::nullopt},
        CasRecherche{"MajusculesSansCasse", "LE MOT", "mot", 1, false, 3},
        CasRecherche{"MajusculesAvecCasse", "LE MOT", "mot", 1, true, std::nullopt},
        CasRecherche{"EAccentSansCasse", Accents, "\xE9", 2, false, 2},
        CasRecherche{"EAccentMajusculeTrouvee", Accents, "\xE9t", 1, false, 0},
        CasRecherche{"EAccentAvecCasse", Accents, "\xE9t", 1, true, std::nullopt},
        CasRecherche{"MultiplierNePliePas", "\xF7", "\xD7", 1, false, std::nullopt},
        CasRecherche{"DiviserNePliePas", "\xD7", "\xF7", 1, false, std::nullopt},
        CasRecherche{"Code255NePliePas", "\xFF", "\x9F", 1, false, std::nullopt},
        CasRecherche{"Codes128A159NePlientPas", "\x9A", "\x8A", 1, false, std::nullopt},
        CasRecherche{"AQuAvecLeCrLf", "ab\r\ncd", "b\r\nc", 1, false, 1},
        CasRecherche{"SansLeCrLfPasDeCorrespondance", "ab\r\ncd", "bc", 1, false, std::nullopt},
        CasRecherche{"OctetNul", std::string("a\0b", 3), std::string("\0b", 2), 1, true, 1}),
    [](const auto &info) { return std::string(info.param.nom); });

struct CasArriere {
    const char *nom;
    std::string texte;
    std::string cherche;
    // Larger than the text is allowed: 1000 on "abc abc" acts as the end of the text.
    std::size_t fin; // 0-based: the occurrence ends at or before it
    bool casse;
    std::optional<std::size_t> attendu;
};

void PrintTo(const CasArriere &c, std::ostream *os) {
    *os << c.nom;
}

class RechercheArriere : public testing::TestWithParam<CasArriere> {};

TEST_P(RechercheArriere, TrouveLaDerniereOccurrenceAvantLaFin) {
    const auto &c = GetParam();
    EXPECT_EQ(chercherTexteArriere(c.texte, c.cherche, c.fin, c.casse), c.attendu);
}

// The bound applies to the end of a match, not its start. In "abc abc" the second match covers 4
// to 6 and ends at 7, so a bound of 7 gives 4, while 6 would cut it and falls back to 0. With a
// bound of 2 even the first match, which ends at 3, is excluded.
INSTANTIATE_TEST_SUITE_P(
    Cas, RechercheArriere,
    testing::Values(CasArriere{"DepuisLaFin", Abc, "abc", 7, false, 4},
                    CasArriere{"AvantLaSelection", Abc, "abc", 4, false, 0},
                    CasArriere{"UneOccurrenceCoupeeNeComptePas", Abc, "abc", 6, false, 0},
                    CasArriere{"RienAvantLaPremiere", Abc, "abc", 2, false, std::nullopt},
                    CasArriere{"FinAuDelaDuTexte", Abc, "c", 1000, false, 6},
                    CasArriere{"RechercheVide", Abc, "", 7, false, std::nullopt},
                    CasArriere{"SansCasse", "MOT mot", "Mot", 7, false, 4},
                    CasArriere{"AvecCasse", "MOT mot", "MOT", 7, true, 0},
                    CasArriere{"AccentsSansCasse", Accents, "\xC9", 3, false, 2}),
    [](const auto &info) { return std::string(info.param.nom); });

// The start counts from 0 here, unlike in chercherTexte. The scan resumes after the end of each
// match, so "aa" in "aaaa" gives 0 and 2, not 1. Matches differing only by case all count when
// case is ignored.
TEST(Occurrences, ToutesSansChevauchementDepuisLeDebut) {
    struct Cas {
        std::string texte;
        std::string cherche;
        std::size_t debut;
        bool casse;
        std::vector<std::size_t> attendu;
    };
    const std::vector<Cas> table = {
        {Abc, "abc", 0, false, {0, 4}},   {Abc, "abc", 1, false, {4}},
        {"aaaa", "aa", 0, false, {0, 2}}, {"Le LE le", "le", 0, false, {0, 3, 6}},
        {"Le LE le", "le", 0, true, {6}}, {"ab\r\nab", "b\r\na", 0, false, {1}},
        {Abc, "", 0, false, {}},          {Abc, "x", 0, false, {}},
        {Abc, "a", 99, false, {}},
    };
    for (const Cas &c : table)
        EXPECT_EQ(occurrences(c.texte, c.cherche, c.debut, c.casse), c.attendu)
            << c.texte << " / " << c.cherche;
}

// Half a line end is no match: replacing it would leave a lone CR or LF.
TEST(Occurrences, NeCoupentPasUneFinDeLigne) {
    struct Cas {
        std::string texte;
        std::string cherche;
        std::vector<std::size_t> attendu;
    };
    // A CR or LF matches by itself only when it is not part of a pair. In "a\r\nb\r" the CR at 1
    // belongs to a line end and the one at 4 stands alone, so only 4 is found. In "x\r\r\nx" the
    // match "x\r" ends between two CRs, which splits no pair, because the LF belongs to the second
    // CR.
    const std::vector<Cas> table = {
        {"a\r\nb", "\r", {}},     {"a\r\nb", "\n", {}},        {"a\r\nb", "\r\n", {1}},
        {"a\r\nb\r", "\r", {4}},  {"\n\r\n", "\n", {0}},       {"a\r\n\r\nb", "\n\r", {}},
        {"x\r\r\nx", "x\r", {0}}, {"ab\r\nab", "b\r\na", {1}},
    };
    for (const Cas &c : table)
        EXPECT_EQ(occurrences(c.texte, c.cherche, 0, true), c.attendu) << c.cherche.size();
}

// The lengths must agree, so a piece that merely begins with the searched text is refused. Two
// empty strings do not correspond either.
TEST(Correspond, LaSelectionEntiereEstUneOccurrence) {
    struct Cas {
        std::string morceau;
        std::string cherche;
        bool casse;
        bool attendu;
    };
    const std::vector<Cas> table = {
        {"abc", "abc", true, true},
        {"ABC", "abc", false, true},
        {"ABC", "abc", true, false},
        {"abcd", "abc", false, false},
        {"ab", "abc", false, false},
        {"", "", false, false},
        {"\xC9t\xE9", "\xE9T\xC9", false, true},
        {"a\r\nb", "A\r\nB", false, true},
    };
    for (const Cas &c : table)
        EXPECT_EQ(correspond(c.morceau, c.cherche, c.casse), c.attendu)
            << c.morceau << " / " << c.cherche;
}

// Row type shared by the forward and backward suites. When no match is expected, reprise is not
// compared.
struct CasSuivant {
    const char *nom;
    std::string texte;
    std::string cherche;
    std::size_t depuis; // 0-based: forwards the start, backwards the end
    bool casse;
    // Allows a second pass from the other end of the text when the first finds nothing.
    bool reprendre;
    std::optional<std::size_t> attendu;
    bool reprise;
    // Upper bound for the end of a match found after wrapping; the default sets no bound. Only the
    // forward test passes it on.
    std::size_t finReprise = std::string_view::npos;
};

void PrintTo(const CasSuivant &c, std::ostream *os) {
    *os << c.nom;
}

class Suivant : public testing::TestWithParam<CasSuivant> {};

TEST_P(Suivant, VersLaFinPuisDepuisLeDebut) {
    const auto &c = GetParam();
    const auto trouve =
        chercherSuivant(c.texte, c.cherche, c.depuis, c.casse, c.reprendre, c.finReprise);
    // Must be an ASSERT: it stops the test before *c.attendu is read when just one side holds a
    // value.
    ASSERT_EQ(trouve.has_value(), c.attendu.has_value());
    if (trouve) {
        EXPECT_EQ(trouve->position, *c.attendu);
        EXPECT_EQ(trouve->reprise, c.reprise);
    }
}

// Fifteen codes, with "abc" at 0, 6 and 12.
const std::string Trois = "abc x abc x abc";

// From 13 no "abc" remains ahead, so the result is nothing without wrapping, and 0 with reprise
// set when wrapping is allowed. The wrap may return to the match just left: in "un abc", from 4,
// it gives 3. The bounded rows differ by one: the match at 0 ends at 3, so a bound of 2 refuses it
// and 3 accepts it.
INSTANTIATE_TEST_SUITE_P(
    Cas, Suivant,
    testing::Values(
        CasSuivant{"Suivante", Trois, "abc", 1, false, false, 6, false},
        CasSuivant{"DerniereSansReprise", Trois, "abc", 13, false, false, std::nullopt, false},
        CasSuivant{"DerniereAvecReprise", Trois, "abc", 13, false, true, 0, true},
        CasSuivant{"RepriseSurLaMemeSeule", "un abc", "abc", 4, false, true, 3, true},
        CasSuivant{"RepriseBorneeAvantLeRemplacement", "abc abc", "abc", 7, false, true,
                   std::nullopt, false, 2},
        CasSuivant{"RepriseBorneeQuiTrouve", "abc abc", "abc", 7, false, true, 0, true, 3},
        CasSuivant{"RienDuTout", Trois, "zz", 0, false, true, std::nullopt, false},
        CasSuivant{"CasseDansLaReprise", "ABC abc", "ABC", 1, true, true, 0, true},
        CasSuivant{"SansCasseNePasseAucune", "ABC abc", "ABC", 1, false, true, 4, false},
        CasSuivant{"PasDeMoitieDeFinDeLigne", "a\r\nb", "\n", 0, true, true, std::nullopt, false}),
    [](const auto &info) { return std::string(info.param.nom); });

// A separate fixture although the row type is the same: GoogleTest runs every TEST_P of a fixture
// on all its tables, so sharing Suivant would feed forward rows to the backward search.
class Precedent : public testing::TestWithParam<CasSuivant> {};

TEST_P(Precedent, VersLeDebutPuisDepuisLaFin) {
    const auto &c = GetParam();
    const auto trouve = chercherPrecedent(c.texte, c.cherche, c.depuis, c.casse, c.reprendre);
    ASSERT_EQ(trouve.has_value(), c.attendu.has_value());
    if (trouve) {
        EXPECT_EQ(trouve->position, *c.attendu);
        EXPECT_EQ(trouve->reprise, c.reprise);
    }
}

// Here depuis bounds the end of the match: from 12 the nearest one is at 6, ending at 9. From 2
// none fits, and the wrap takes the last one, at 12.
INSTANTIATE_TEST_SUITE_P(
    Cas, Precedent,
    testing::Values(CasSuivant{"Precedente", Trois, "abc", 12, false, false, 6, false},
                    CasSuivant{"PremiereSansReprise", Trois, "abc", 2, false, false, std::nullopt,
                               false},
                    CasSuivant{"PremiereAvecReprise", Trois, "abc", 2, false, true, 12, true},
                    CasSuivant{"RienDuTout", Trois, "zz", 15, false, true, std::nullopt, false},
                    CasSuivant{"PasDeMoitieDeFinDeLigne", "a\r\nb\r\n", "\r", 6, true, true,
                               std::nullopt, false}),
    [](const auto &info) { return std::string(info.param.nom); });
