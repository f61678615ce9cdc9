#include "charset/search.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

using namespace charset;

TEST(Minuscule, SeulesLesMajusculesAsciiEtAccentueesPlient) {
    for (int code = 0; code < 256; ++code) {
        const bool plie =
            (code >= 'A' && code <= 'Z') || (code >= 192 && code <= 222 && code != 215);
        EXPECT_EQ(minuscule(static_cast<unsigned char>(code)), plie ? code + 32 : code)
            << "code " << code;
    }
}

struct CasRecherche {
    const char *nom;
    std::string texte;
    std::string cherche;
    std::size_t debut; // 1-based
    bool casse;
    std::optional<std::size_t> attendu; // 0-based
};

void PrintTo(const CasRecherche &c, std::ostream *os) {
    *os << c.nom;
}

class Recherche : public testing::TestWithParam<CasRecherche> {};

TEST_P(Recherche, TrouveLaPremiereOccurrenceDepuisLeDebut) {
    const auto &c = GetParam();
    EXPECT_EQ(chercherTexte(c.texte, c.cherche, c.debut, c.casse), c.attendu);
}

const std::string Abc = "abc abc";
const std::string Accents = "\xC9t\xE9"; // E acute capital, t, e acute small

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
