/*
 * Computes edits to tagged text and checks both the resulting string and where the selection
 * lands. The functions under test return a description of an edit, which an appliquer overload
 * carries out on a copy of the text to give an Etat for comparison. positionSaut is the exception,
 * since it returns a bare position. Positions count characters, with a line end counting as two
 * and a tag as two.
 */
#include "markup/insertion.h"
#include "markup/tags.h"

#include <gtest/gtest.h>

#include <string>

using namespace markup;

namespace {

// The document and its selection once an insertion is made the way the
// editor makes it: opening first, then closing at its position in the
// text that already holds the opening.
struct Etat {
    std::string texte;
    std::size_t selStart;
    std::size_t selLength;
    // Comparing all three members at once lets one EXPECT_EQ reject an edit with the right text
    // but a misplaced selection.
    bool operator==(const Etat &) const = default;
};

// PrintToString escapes the text, so line ends and the bookmark marker stay readable in a failure
// message.
void PrintTo(const Etat &e, std::ostream *os) {
    *os << testing::PrintToString(e.texte) << " sel " << e.selStart << "+" << e.selLength;
}

Etat appliquer(std::string texte, const Insertion &i) {
    texte.insert(i.positionOuverture, i.ouverture);
    // With "#U" around "def" in "abc def ghi", the opening goes in at 4 and the closing at 4 + 2 +
    // 3 = 9. Inserted first, the closing would land at 9 of the original text, between "g" and
    // "h".
    texte.insert(i.positionFermeture, i.fermeture);
    return {texte, i.selStart, i.selLength};
}

Etat appliquer(std::string texte, const Bascule &b) {
    // The toggle changes one character at the start of the line, and its selection is already
    // expressed in the text after that change.
    if (b.retrait) {
        texte.erase(b.debutLigne, 1);
    } else {
        texte.insert(b.debutLigne, 1, Signet);
    }
    return {texte, b.selStart, b.selLength};
}

} // namespace

// The selection moves right by the length of the opening and keeps its own length. "t1" is split
// into "#1" and "#2" around the selection, while "t2" has no closing part, so its whole text goes
// in front.
TEST(InsererBalise, AutourDeLaSelection) {
    struct Cas {
        const char *cle;
        std::size_t s, n;
        Etat attendu;
    } const cas[] = {
        {"U", 4, 3, {"abc #Udef#U ghi", 6, 3}},   {"U", 4, 0, {"abc #U#Udef ghi", 6, 0}},
        {"t1", 4, 3, {"abc #1def#2 ghi", 6, 3}},  {"t2", 4, 3, {"abc #2def ghi", 6, 3}},
        {"L", 5, 0, {"abc d&Lef ghi", 7, 0}},     {"L", 4, 3, {"abc &Ldef ghi", 6, 3}},
        {"E", 0, 11, {"#Eabc def ghi#E", 2, 11}}, {"S", 11, 0, {"abc def ghi#S#S", 13, 0}},
    };
    for (const auto &c : cas) {
        const BoutonBalise *b = boutonParCle(c.cle);
        // An assertion rather than an expectation, because the next statement dereferences the
        // pointer.
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(appliquer("abc def ghi", insererBalise(b->texte, b->fermeture, c.s, c.n)),
                  c.attendu)
            << c.cle << " s " << c.s << " n " << c.n;
    }
}

// The selection of 7 covers "b", "cd" and two line ends of two characters each. The closing tag
// therefore lands at 1 + 2 + 7 = 10, just before "ef".
TEST(InsererBalise, SelectionSurPlusieursLignes) {
    EXPECT_EQ(appliquer("ab\r\ncd\r\nef", insererBalise("#V#V", 2, 1, 7)),
              (Etat{"a#Vb\r\ncd\r\n#Vef", 3, 7}));
}

// The retrait counts back from the end of the style to the point where the selection sits. Style 0
// has 10 characters and a retrait of 2, so 8 go before the selection, which moves from 1 to 9.
// Values outside the style are brought back to its ends: 9 acts like 2 on "#W", and -3 like 0. A
// split that would separate CR from LF moves past the LF, hence the caret at 4 rather than 3.
TEST(InsererStyle, StylesParDefautEtRetraitsExtremes) {
    struct Cas {
        const char *nom;
        std::string document, style;
        int retrait;
        std::size_t s, n;
        Etat attendu;
    } const cas[] = {
        {"Style1LigneVide",
         "a\r\n\r\nb",
         defautTexte(1),
         defautRetrait(1),
         3,
         0,
         {"a\r\n\x0C&L#3#U#U#2\r\nb", 10, 0}},
        {"Style0AvecSelection",
         "xyz",
         defautTexte(0),
         defautRetrait(0),
         1,
         1,
         {"x#W\r\n&C#3y#2z", 9, 1}},
        {"Retrait0SansSelection", "xy", "#W", 0, 1, 0, {"x#Wy", 3, 0}},
        {"Retrait0AvecSelection", "xyz", "#W", 0, 1, 1, {"x#Wyz", 3, 1}},
        {"RetraitEgalALaLongueur", "xy", "#W", 2, 1, 0, {"x#Wy", 1, 0}},
        {"RetraitEgalALaLongueurAvecSelection", "xyz", "#W", 2, 1, 1, {"xy#Wz", 1, 1}},
        {"RetraitTropGrand", "xy", "#W", 9, 1, 0, {"x#Wy", 1, 0}},
        {"RetraitNegatif", "xy", "#W", -3, 1, 0, {"x#Wy", 3, 0}},
        {"TexteVide", "xyz", "", 0, 1, 1, {"xyz", 1, 1}},
        {"RetraitEntreCRetLF", "xy", "a\r\nb", 2, 1, 0, {"xa\r\nby", 4, 0}},
    };
    for (const auto &c : cas) {
        EXPECT_EQ(appliquer(c.document, insererStyle(c.style, c.retrait, c.s, c.n)), c.attendu)
            << c.nom;
    }
}

TEST(InsererStyle, LeTexteSelectionneResteSelectionne) {
    const Insertion i = insererStyle(defautTexte(2), defautRetrait(2), 2, 3);
    EXPECT_EQ(i.ouverture, "\x0C&,#U* ");
    EXPECT_EQ(i.fermeture, "#U");
    const Etat e = appliquer("ab<sel>cd", i);
    EXPECT_EQ(e.texte.substr(e.selStart, e.selLength), "<se");
}

// The marker goes to the start of the line holding the selection's start, even when the selection
// spans several lines. Removing a marker at or after the selection's start must not move that
// start left: a caret on the marker at 4 stays at 4. A marker inside the selection shortens it,
// from 3 to 2 in "SelectionDepuisLeMarqueurJusquALaFin". Out-of-range input is clipped to the text
// first, so 5+4 on "ab" becomes 2+0, then 3+0.
TEST(BasculerSignet, AjouteOuRetireLeMarqueurEnDebutDeLigne) {
    const std::string m(1, Signet);
    struct Cas {
        const char *nom;
        std::string texte;
        std::size_t s, n;
        Etat attendu;
    } const cas[] = {
        {"MilieuDeLigneSansMarqueur", "ab\r\ncdef", 6, 2, {"ab\r\n" + m + "cdef", 7, 2}},
        {"MilieuDeLigneAvecMarqueur", "ab\r\n" + m + "cdef", 7, 2, {"ab\r\ncdef", 6, 2}},
        {"DebutDeLigneAvecMarqueur", "ab\r\n" + m + "cd", 4, 0, {"ab\r\ncd", 4, 0}},
        {"DebutDuTexteAvecMarqueur", m + "ab", 0, 0, {"ab", 0, 0}},
        {"DebutDuTexteSansMarqueur", "ab", 0, 1, {m + "ab", 1, 1}},
        {"FinDeLigneAvantCrLf", "ab\r\ncd", 2, 0, {m + "ab\r\ncd", 3, 0}},
        {"DerniereLigneVide", "ab\r\n", 4, 0, {"ab\r\n" + m, 5, 0}},
        {"TexteVide", "", 0, 0, {m, 1, 0}},
        {"MarqueurEnMilieuDeLigneIgnore", "a" + m + "b", 2, 0, {m + "a" + m + "b", 3, 0}},
        {"SelectionSurPlusieursLignes", "ab\r\ncd\r\nef", 1, 6, {m + "ab\r\ncd\r\nef", 2, 6}},
        {"SelectionDepuisLeMarqueurJusquALaFin", m + "ab", 0, 3, {"ab", 0, 2}},
        {"SelectionAuDelaDuTexte", "ab", 5, 4, {m + "ab", 3, 0}},
    };
    for (const auto &c : cas) {
        EXPECT_EQ(appliquer(c.texte, basculerSignet(c.texte, c.s, c.n)), c.attendu) << c.nom;
    }
}

TEST(BasculerSignet, DeuxFoisRendLeTexteEtLaSelection) {
    const std::string texte = "ligne un\r\nligne deux\r\n";
    // The bound is inclusive so that the caret after the last line end, on an empty last line, is
    // tried too.
    for (std::size_t s = 0; s <= texte.size(); ++s) {
        const Etat une = appliquer(texte, basculerSignet(texte, s, 1));
        const Etat deux = appliquer(une.texte, basculerSignet(une.texte, une.selStart, 1));
        // One character is requested at every position, but none remains at the end of the text,
        // where the expected length is 0.
        const std::size_t attendu = std::min<std::size_t>(1, texte.size() - s);
        EXPECT_EQ(deux, (Etat{texte, s, attendu})) << "s " << s;
    }
}

// The jump happens when nothing but complete style tags separates the caret from the end of its
// line: from 12, "#U#2" leads to 16. It is all or nothing, so with " fin" after the tags the caret
// stays at 12 instead of stopping at 14. A line tag such as "&L" or a lone "#" also prevents it.
TEST(PositionSaut, ApresLesBalisesDeStyleQuiFinissentLaLigne) {
    const struct {
        const char *texte;
        std::size_t caret;
        std::size_t attendu;
    } cas[] = {
        // Titre1 typed: the caret before its closing tags.
        {"\x0C&L#3#UCours#U#2", 12, 16},
        {"\x0C&L#3#UCours#U#2\r\nsuite", 12, 16},
        {"&.#NTitre#N", 9, 11},
        // Text after the tags, or something else than style tags: at the caret.
        {"\x0C&L#3#UCours#U#2 fin", 12, 12},
        {"Cours#U&L", 5, 5},
        {"Cours#", 5, 5},
        {"Cours#Z", 5, 5},
        {"Cours##U", 5, 5},
        // Nothing after the caret on its line, or the caret at the end.
        {"Cours\r\n#U", 5, 5},
        {"Cours", 5, 5},
        {"", 0, 0},
    };
    for (const auto &c : cas)
        EXPECT_EQ(positionSaut(c.texte, c.caret), c.attendu) << testing::PrintToString(c.texte);
}
