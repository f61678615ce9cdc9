#include "markup/scan.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace markup;

namespace markup {

void PrintTo(const Marque &m, std::ostream *os) {
    *os << "{" << m.position << ", " << m.longueur << ", " << static_cast<int>(m.genre) << "}";
}

void PrintTo(const EntreeSignet &e, std::ostream *os) {
    *os << "{" << testing::PrintToString(e.titre) << ", " << e.position << "}";
}

} // namespace markup

namespace {

constexpr Genre S = Genre::Style;
constexpr Genre L = Genre::Ligne;
constexpr Genre B = Genre::Signet;

} // namespace

struct CasMarques {
    const char *nom;
    std::string texte;
    std::vector<Marque> attendues;
};

void PrintTo(const CasMarques &c, std::ostream *os) {
    *os << c.nom;
}

class Marques : public testing::TestWithParam<CasMarques> {};

TEST_P(Marques, ColorieLesBalisesEtLesMarqueurs) {
    EXPECT_EQ(marques(GetParam().texte), GetParam().attendues);
}

INSTANTIATE_TEST_SUITE_P(
    Cas, Marques,
    testing::Values(
        CasMarques{"Vide", "", {}}, CasMarques{"EtSeul", "&", {}},
        CasMarques{"MarqueurSeul", "\x0C", {{0, 1, B}}},
        CasMarques{"EtAvantBaliseDeLigne", "&&L", {{1, 2, L}}},
        CasMarques{"DieseAvantBaliseDeStyle", "##U", {{1, 2, S}}},
        CasMarques{"EtAvantBaliseDeStyle", "&#U", {{1, 2, S}}},
        CasMarques{"DeuxStyles", "#U#U", {{0, 2, S}, {2, 2, S}}},
        CasMarques{"StylesQuiSeTouchent", "#3#U", {{0, 2, S}, {2, 2, S}}},
        CasMarques{"MinusculesEtChiffreQuatre", "&l #u #4 & L #0", {}},
        CasMarques{"SigneEnFinDeTexte", "ab#", {}}, CasMarques{"SigneAvantCr", "&\r\n#\r\n", {}},
        CasMarques{"BaliseAntislash", "x&\\", {{1, 2, L}}},
        CasMarques{"ToutesLesLettresDeLigne",
                   "&L&C&R&\\&,&;&.&E&P&-&=",
                   {{0, 2, L},
                    {2, 2, L},
                    {4, 2, L},
                    {6, 2, L},
                    {8, 2, L},
                    {10, 2, L},
                    {12, 2, L},
                    {14, 2, L},
                    {16, 2, L},
                    {18, 2, L},
                    {20, 2, L}}},
        CasMarques{"MarqueurEnMilieuDeLigne", "a\x0C", {}},
        CasMarques{"MarqueurApresCrLf", "a\r\n\x0C", {{3, 1, B}}},
        CasMarques{"MarqueurApresLfSeul", "a\n\x0C", {{2, 1, B}}},
        CasMarques{"MarqueurApresCrSeul", "a\r\x0C", {}},
        CasMarques{"DeuxMarqueursDeSuite", "\x0C\x0C", {{0, 1, B}}},
        CasMarques{"BaliseDansUnTitre", "\x0C&L#3#U", {{0, 1, B}, {1, 2, L}, {3, 2, S}, {5, 2, S}}},
        CasMarques{"EtPuisMarqueur", "&\x0C", {}},
        CasMarques{
            "StyleParDefautZero", "#W\r\n&C#3#2", {{0, 2, S}, {4, 2, L}, {6, 2, S}, {8, 2, S}}}),
    [](const auto &info) { return std::string(info.param.nom); });

TEST(SupprBalises, GardeLeTexteOrdinaireEtLesMarqueurs) {
    struct Cas {
        std::string chaine, attendu;
    } const cas[] = {
        {"", ""},
        {"#UChapitre#U", "Chapitre"},
        {"&&L", "&"},
        {"##U#", "##"},
        {"&L#3#Utitre#U#2", "titre"},
        {"\x0C&Lx", "\x0Cx"},
        {"&l#u#4", "&l#u#4"},
        {"a&", "a&"},
        {"&\\&\\", ""},
        {"#1\r\n#2", "\r\n"},
    };
    for (const auto &c : cas) {
        EXPECT_EQ(supprBalises(c.chaine), c.attendu) << testing::PrintToString(c.chaine);
    }
}

// The word a double click takes, narrowed to leave the tags at its edges:
// "&&L" is "&" and a letter, "##U" a "#" and a tag, by the same rule as the
// colouring.
TEST(SansBalisesAuxBords, LaisseLesBalisesAuxBordsDuMot) {
    struct Cas {
        std::string ligne;
        Etendue mot, attendu;
    } const cas[] = {
        {"&CAttention", {1, 11}, {2, 11}},
        {"#Umot#U", {1, 5}, {2, 5}},
        {"#3#UTitre#U#2", {0, 13}, {4, 9}},
        {"#3#UTitre", {3, 9}, {4, 9}},
        {"mot#U#2", {0, 7}, {0, 3}},
        {"Attention", {0, 9}, {0, 9}},
        {"&l#u", {0, 4}, {0, 4}},     // no tags: lower-case letters are text
        {"&&Lettre", {1, 8}, {3, 8}}, // "&L" after a plain "&"
        {"#U", {1, 2}, {2, 2}},       // all tag: empty
        {"mot", {0, 4}, {0, 4}},     // a bookmark marker stays
        {"mot", {1, 9}, {1, 3}},      // past the line: to its end
    };
    for (const auto &c : cas) {
        EXPECT_EQ(sansBalisesAuxBords(c.ligne, c.mot), c.attendu)
            << testing::PrintToString(c.ligne) << " " << c.mot.debut << "-" << c.mot.fin;
    }
}

struct CasSignets {
    const char *nom;
    std::string texte;
    std::vector<EntreeSignet> attendues;
};

void PrintTo(const CasSignets &c, std::ostream *os) {
    *os << c.nom;
}

class Signets : public testing::TestWithParam<CasSignets> {};

TEST_P(Signets, ListeLesTitresSansBalises) {
    EXPECT_EQ(signets(GetParam().texte), GetParam().attendues);
}

INSTANTIATE_TEST_SUITE_P(
    Cas, Signets,
    testing::Values(CasSignets{"Vide", "", {}}, CasSignets{"SansSignet", "a\r\nb", {}},
                    CasSignets{
                        "TexteQuiCommenceParLeMarqueur", "\x0CTitre\r\nsuite", {{"Titre", 0}}},
                    CasSignets{"MarqueurSeul", "\x0C", {{"", 0}}},
                    CasSignets{"TitreVide", "\x0C\r\nx", {{"", 0}}},
                    CasSignets{"SurLaDerniereLigneVide", "ab\r\n\x0C", {{"", 4}}},
                    CasSignets{"TitreJusquALaFinDuTexte",
                               "ab\r\n\x0C"
                               "fin",
                               {{"fin", 4}}},
                    CasSignets{"BalisesRetirees", "x\r\n\x0C#UChapitre#U\r\ny", {{"Chapitre", 3}}},
                    CasSignets{"EtAvantBalise", "\x0C&&Lt", {{"&t", 0}}},
                    CasSignets{"MarqueurEnMilieuDeLigne",
                               "a\x0C"
                               "b\r\n",
                               {}},
                    CasSignets{"DansLOrdre",
                               "\x0C"
                               "a\r\nb\r\n\x0C"
                               "c\r\n\x0C",
                               {{"a", 0}, {"c", 7}, {"", 11}}},
                    CasSignets{"SigneEnFinDeTitre", "\x0Cx#\r\n#U", {{"x#", 0}}},
                    CasSignets{"BaliseCoupeeParLaFinDeLigne", "\x0C&\r\nL", {{"&", 0}}},
                    CasSignets{"CrSeulDansLeTitre",
                               "\x0C"
                               "a\rb\r\nc",
                               {{"a\rb", 0}}},
                    CasSignets{"LfSeulDansLeTitre",
                               "\x0C"
                               "a\nb\r\nc",
                               {{"a\nb", 0}}},
                    CasSignets{"LfSeulAvantUnAutreSignet",
                               "\x0C"
                               "a\n\x0C"
                               "b\r\n",
                               {{"a", 0}, {"b", 3}}},
                    CasSignets{"DeuxMarqueurs", "\x0C\x0Cx", {{"\x0Cx", 0}}},
                    CasSignets{"StyleParDefautUn", "\x0C&L#3#U#U#2", {{"", 0}}},
                    CasSignets{"StyleParDefautDeux", "\x0C&,#U* #U", {{"* ", 0}}}),
    [](const auto &info) { return std::string(info.param.nom); });

// The largest calculator text, a marker on every line and a tag every few
// characters: every character belongs to at most one title.
TEST(Signets, GrandTexteDeMarqueursSansCrLf) {
    const std::string ligne = "\n\x0C#Ux&L";
    std::string texte;
    while (texte.size() + ligne.size() <= 65531) {
        texte += ligne;
    }
    const auto entrees = signets(texte);
    EXPECT_EQ(entrees.size(), texte.size() / ligne.size());
    std::size_t total = 0;
    for (const auto &e : entrees) {
        total += e.titre.size();
        EXPECT_EQ(e.titre, "x");
    }
    EXPECT_LE(total, texte.size());
    EXPECT_EQ(marques(texte).size(), 3 * entrees.size());
}
