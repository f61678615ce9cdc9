// Find and replace over a Document alone, without any window: next and
// previous with and without going on from the other end, the case rule, one
// match at a time and all at once (each one step of the history), the run's
// origin, and positions that count a line end's CR and LF.

#include "editor/document/document.h"
#include "editor/document/remplaceur.h"

#include "tests/editor/document/casremplacer.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace quillet::test {

namespace {

using Sens = Remplaceur::Sens;
using Selection = Remplaceur::Selection;

using Reglage = ReglageRemplacement;

void regler(Remplaceur &remplaceur, const Reglage &r) {
    remplaceur.setRecherche({r.cherche, r.curseur, r.casse});
    remplaceur.setRemplacement({r.par, r.reprendre});
}

// What one search gives: a position (nothing: not found) and whether the
// search went on from the other end.
struct Vu {
    std::optional<std::size_t> position;
    bool reprise = false;
    bool operator==(const Vu &) const = default;
};

std::ostream &operator<<(std::ostream &flux, const Vu &vu) {
    if (!vu.position)
        return flux << "introuvable";
    return flux << *vu.position << (vu.reprise ? " (reprise)" : "");
}

// Searches one after another, each from the match the last one selected, as
// the window does.
TEST(Remplaceur, NextAndPreviousGoOnFromTheOtherEndOnlyWithTheOption) {
    struct Cas {
        const char *nom;
        std::string texte;
        Reglage reglage;
        Selection depart;
        std::vector<Sens> sens;
        std::vector<Vu> attendus;
    };
    const Vu rien{};
    const Cas table[] = {
        {"forward from the top, then stop at the end",
         "abc x abc",
         {"abc"},
         {5, 0},
         {Sens::Avant, Sens::Avant, Sens::Avant},
         {{0}, {6}, rien}},
        {"forward, wrapping",
         "abc x abc",
         {"abc", "", false, false, true},
         {5, 0},
         {Sens::Avant, Sens::Avant, Sens::Avant},
         {{0}, {6}, {0, true}}},
        {"the first search from the cursor",
         "abc x abc",
         {"abc", "", false, true},
         {4, 0},
         {Sens::Avant, Sens::Avant},
         {{6}, rien}},
        {"backwards, no wrap",
         "abc x abc",
         {"abc"},
         {9, 0},
         {Sens::Arriere, Sens::Arriere, Sens::Arriere},
         {{6}, {0}, rien}},
        {"backwards, wrapping to the end",
         "abc x abc",
         {"abc", "", false, false, true},
         {2, 0},
         {Sens::Arriere, Sens::Arriere},
         {{6, true}, {0}}},
        {"a line end counts two",
         "ab\r\nab\r\nab",
         {"ab"},
         {0, 0},
         {Sens::Avant, Sens::Avant, Sens::Avant, Sens::Arriere},
         {{0}, {4}, {8}, {4}}},
        {"across a line end", "ab\r\ncd", {"b\r\nc"}, {0, 0}, {Sens::Avant}, {{1}}},
        {"case ignored", "ABC abc", {"abc"}, {0, 0}, {Sens::Avant, Sens::Avant}, {{0}, {4}}},
        {"case kept",
         "ABC abc",
         {"abc", "", true},
         {0, 0},
         {Sens::Avant, Sens::Avant},
         {{4}, rien}},
        {"accented letters, case ignored", "\xc9 \xe9", {"\xe9"}, {0, 0}, {Sens::Avant}, {{0}}},
        {"accented letters, case kept",
         "\xc9 \xe9",
         {"\xe9", "", true},
         {0, 0},
         {Sens::Avant},
         {{2}}},
        {"nothing to find", "abc", {""}, {0, 0}, {Sens::Avant, Sens::Arriere}, {rien, rien}},
    };
    for (const Cas &c : table) {
        SCOPED_TRACE(c.nom);
        Document document;
        document.charger(c.texte);
        Remplaceur remplaceur(document);
        regler(remplaceur, c.reglage);
        Selection selection = c.depart;
        std::vector<Vu> vus;
        for (Sens sens : c.sens) {
            const auto trouve = remplaceur.suivant(selection, sens);
            vus.push_back(trouve ? Vu{trouve->position, trouve->reprise} : Vu{});
            if (trouve)
                selection = {trouve->position, c.reglage.cherche.size()};
        }
        EXPECT_EQ(vus, c.attendus);
        EXPECT_EQ(document.codes(), c.texte) << "a search changes nothing";
        EXPECT_EQ(remplaceur.premiere(), c.reglage.cherche.empty())
            << "only an empty text to find leaves the run unstarted";
    }
}

// "Remplacer" pressed again and again: a selected match is replaced and the
// next one selected; a selection that is no match only looks for the next.
TEST(Remplaceur, OneMatchAtATime) {
    std::vector<CasRemplacer> table = casRemplacer();
    table.push_back({"a lone line feed in the replacement is a line end",
                     "a b",
                     {1, 1},
                     {" ", "\n"},
                     1,
                     "a\r\nb",
                     {3, 0},
                     1});
    table.push_back({"nothing to find", "abc", {0, 3}, {"", "Z"}, 2, "abc", {0, 3}, 0});
    for (const CasRemplacer &c : table) {
        SCOPED_TRACE(c.nom);
        Document document;
        document.charger(c.texte);
        Remplaceur remplaceur(document);
        regler(remplaceur, c.reglage);
        Selection selection{std::size_t(c.depart.first), std::size_t(c.depart.second)};
        int introuvables = 0;
        for (int i = 0; i < c.appuis; ++i) {
            const Remplaceur::Resultat resultat = remplaceur.remplacer(selection);
            if (resultat.curseur)
                selection = {*resultat.curseur, 0};
            if (resultat.trouve)
                selection = {resultat.trouve->position, c.reglage.cherche.size()};
            else if (!c.reglage.cherche.empty())
                ++introuvables;
        }
        EXPECT_EQ(document.codes(), c.attendu);
        EXPECT_EQ(selection.debut, std::size_t(c.fin.first));
        EXPECT_EQ(selection.longueur, std::size_t(c.fin.second));
        EXPECT_EQ(introuvables, c.introuvables);
    }
}

// Each replacement is a step of its own: undo takes back the last only.
TEST(Remplaceur, EachReplacementIsOneUndoStep) {
    Document document;
    document.charger("un deux un");
    Remplaceur remplaceur(document);
    regler(remplaceur, {"un", "trois"});
    const auto premier = remplaceur.remplacer({0, 2});
    ASSERT_TRUE(premier.trouve);
    remplaceur.remplacer({premier.trouve->position, 2});
    EXPECT_EQ(document.codes(), "trois deux trois");
    document.annuler();
    EXPECT_EQ(document.codes(), "trois deux un");
    document.annuler();
    EXPECT_EQ(document.codes(), "un deux un");
    EXPECT_FALSE(document.annulable());
}

// The origin: where the run's first search started. A replacement before it
// moves it with the text; once the run has gone on from the start, the
// replacements stop there.
TEST(Remplaceur, TheRunStopsAtItsOrigin) {
    Document document;
    document.charger("a x a");
    Remplaceur remplaceur(document);
    regler(remplaceur, {"a", "bb", false, true, true});
    // On the "x", no match: the first search, from the cursor.
    auto resultat = remplaceur.remplacer({2, 1});
    EXPECT_FALSE(resultat.curseur);
    EXPECT_EQ(remplaceur.origine(), 2u);
    ASSERT_TRUE(resultat.trouve);
    EXPECT_EQ(resultat.trouve->position, 4u);
    // The last "a", then on from the start to the first.
    resultat = remplaceur.remplacer({4, 1});
    ASSERT_TRUE(resultat.trouve);
    EXPECT_EQ(resultat.trouve->position, 0u);
    EXPECT_TRUE(resultat.trouve->reprise);
    // One character more before the origin: it follows.
    resultat = remplaceur.remplacer({0, 1});
    EXPECT_EQ(document.codes(), "bb x bb");
    EXPECT_EQ(remplaceur.origine(), 3u);
    EXPECT_EQ(resultat.curseur, 2u);
    EXPECT_FALSE(resultat.trouve) << "back at the origin";
    // A new text to find starts a new run.
    remplaceur.recommencer();
    EXPECT_TRUE(remplaceur.premiere());
}

// Every match at once: the count, the caret after the last replacement, one
// step of the history; the next search starts a new run.
TEST(Remplaceur, ReplaceAllIsOneUndoStep) {
    struct Cas {
        const char *nom;
        std::string texte;
        Selection selection;
        Reglage reglage;
        std::string attendu;
        std::size_t nombre;
        std::size_t curseur;
    };
    const Cas table[] = {
        {"every match, case ignored", "abc ABC abc", {0, 0}, {"abc", "Z"}, "Z Z Z", 3, 5},
        {"case kept", "abc ABC abc", {0, 0}, {"abc", "Z", true}, "Z ABC Z", 2, 7},
        {"from the cursor", "abc ABC abc", {4, 0}, {"abc", "Z", false, true}, "abc Z Z", 2, 7},
        {"from the cursor but wrapping: the whole text",
         "abc ABC abc",
         {4, 0},
         {"abc", "Z", false, true, true},
         "Z Z Z",
         3,
         5},
        {"the replacement holds the text: each match once",
         "aaa",
         {0, 0},
         {"a", "aa"},
         "aaaaaa",
         3,
         6},
        {"a longer replacement", "a-a", {0, 0}, {"a", "xyz"}, "xyz-xyz", 2, 7},
        {"replaced by nothing", "a-a-", {0, 0}, {"-", ""}, "aa", 2, 2},
        {"across a line end", "ab\r\nab", {0, 0}, {"b\r\na", "-"}, "a-b", 1, 2},
        {"a lone line feed becomes a line end", "a b c", {0, 0}, {" ", "\n"}, "a\r\nb\r\nc", 2, 6},
        {"from the cursor past a line end, counted two",
         "x\r\nab ab",
         {4, 0},
         {"ab", "Z", false, true},
         "x\r\nab Z",
         1,
         7},
    };
    for (const Cas &c : table) {
        SCOPED_TRACE(c.nom);
        Document document;
        document.charger(c.texte);
        Remplaceur remplaceur(document);
        regler(remplaceur, c.reglage);
        remplaceur.suivant(c.selection);
        const Remplaceur::Total total = remplaceur.toutRemplacer(c.selection);
        EXPECT_EQ(document.codes(), c.attendu);
        EXPECT_EQ(total.nombre, c.nombre);
        EXPECT_EQ(total.curseur, c.curseur);
        EXPECT_TRUE(remplaceur.premiere());
        document.annuler();
        EXPECT_EQ(document.codes(), c.texte) << "one undo takes all back";
        EXPECT_FALSE(document.annulable());
    }
}

// Nothing to find, or no match: the text and its history stay as they were.
TEST(Remplaceur, ReplaceAllWithoutMatch) {
    const Reglage reglages[] = {{"", "Z"}, {"q", "Z"}, {"ABC", "Z", true}};
    for (const Reglage &reglage : reglages) {
        SCOPED_TRACE(reglage.cherche);
        Document document;
        document.charger("abc");
        Remplaceur remplaceur(document);
        regler(remplaceur, reglage);
        const Remplaceur::Total total = remplaceur.toutRemplacer({1, 0});
        EXPECT_EQ(total.nombre, 0u);
        EXPECT_EQ(total.curseur, 1u);
        EXPECT_EQ(document.codes(), "abc");
        EXPECT_FALSE(document.annulable());
        EXPECT_FALSE(document.modifie());
    }
}

} // namespace

} // namespace quillet::test
