// The table of near characters shared by every way in, and the report that
// lists each change.
#include "charset/substitution.h"

#include <gtest/gtest.h>

#include <string>

namespace charset {
namespace {

// Feeds one code point at a time into the same string, so that a combining macron can act on the
// letter appended before it: x then U+0304 leaves the single code 9A.
std::string convertir(std::u32string_view texte, Substitutions &substitutions) {
    std::string codes;
    for (const char32_t c : texte)
        ajouterCaractere(codes, c, substitutions);
    return codes;
}

// A change is counted per input character, whatever it yields: "œŒﬁ" gives six letters but three
// changes, and the invisible characters, which yield nothing, still count. A letter joined with
// its macron counts as none. A macron at the start, or after a letter that has no such code,
// becomes "?".
TEST(Substitution, EachCharacterBecomesItsCodeOrItsNearestOnes) {
    const struct {
        const char *nom;
        std::u32string texte;
        std::string codes;
        std::size_t changes;
    } cas[] = {
        {"ASCII", U"abc 1+2", "abc 1+2", 0},
        {"accents et grec du tableau", U"éàΣπ", "\xE9\xE0\x8E\x8C", 0},
        {"guillemets français et points de suspension gardés", U"«…»", "\xAB\xA0\xBB", 0},
        {"apostrophes", U"’‘‚", "'''", 3},
        {"guillemets anglais", U"“”„", "\"\"\"", 3},
        {"tirets", U"—–‐", "---", 3},
        {"ligatures", U"œŒﬁ", "oeOEfi", 3},
        {"espaces", U"\u00A0\u202F\u2009\u3000", "    ", 4},
        {"controles", U"\t\x01\x85", "   ", 3},
        {"invisibles ôtés", U"a\u00AD\u200Bb\uFEFF", "ab", 3},
        {"sans voisin", U"€😀", "??", 2},
        {"figure du code 0", U"\u2400", "?", 1},
        {"substitut isolé", U"\xD800", "?", 1},
        {"x et macron : la moyenne", U"x\u0304 = y\u0304", "\x9A = \x9B", 0},
        {"point privé de la police", U"\uE09A", "\x9A", 0},
        {"macron sans lettre", U"\u0304a\u0304", "?a?", 2},
    };
    // A fresh report for each row, since the counts add up from call to call.
    for (const auto &c : cas) {
        Substitutions substitutions;
        EXPECT_EQ(convertir(c.texte, substitutions), c.codes) << c.nom;
        EXPECT_EQ(substitutions.total(), c.changes) << c.nom;
    }
}

TEST(Substitution, TheReportCountsEachCharacterInOrderOfFirstAppearance) {
    Substitutions substitutions;
    // Only the report matters here. It holds six distinct characters and eight changes, three of
    // them for the apostrophe; the accented letters have codes and are not listed.
    convertir(U"l’élève ; “citation” — œuvre ; l’€ ’", substitutions);
    ASSERT_EQ(substitutions.liste().size(), 6u);
    EXPECT_EQ(substitutions.liste()[0].caractere, U'’');
    EXPECT_EQ(substitutions.liste()[0].fois, 3u);
    EXPECT_EQ(substitutions.total(), 8u);
    EXPECT_EQ(phrase(substitutions), "8 caractères remplacés : ’ → ' (3), “ → \" (1), ” → \" "
                                     "(1), — → - (1), œ → oe (1), € → ? (1)");
    // The limit applies to the entries listed, not to the total: with 2 an ellipsis marks the
    // rest, with 0 the list and its colon disappear.
    EXPECT_EQ(phrase(substitutions, 2), "8 caractères remplacés : ’ → ' (3), “ → \" (1), …");
    EXPECT_EQ(phrase(substitutions, 0), "8 caractères remplacés");

    // Merging adds to an entry already present and appends a new one: œ, fifth in the list, goes
    // from 1 to 2, the no-break space comes last, and the total goes from 8 to 10.
    Substitutions autres;
    convertir(U"œ\u00A0", autres);
    substitutions.ajouter(autres);
    EXPECT_EQ(substitutions.total(), 10u);
    EXPECT_EQ(substitutions.liste()[4].fois, 2u);
    EXPECT_EQ(ligne(substitutions.liste().back()), "espace insécable → espace (1)");
}

TEST(Substitution, CharactersThatDoNotShowAreNamed) {
    const struct {
        char32_t caractere;
        const char *nom;
    } cas[] = {
        {U'’', "’"},      {0x00A0, "espace insécable"}, {U'\t', "tabulation"},
        {0x07, "U+0007"}, {0xD800, "U+D800"},           {0x1F600, "😀"},
    };
    // A character without a French name here or a visible form falls back to U+ and at least four
    // hexadecimal digits.
    for (const auto &c : cas)
        EXPECT_EQ(nomCaractere(c.caractere), c.nom);
    // An empty report gives an empty phrase, not a count of zero.
    Substitutions vide;
    EXPECT_EQ(phrase(vide), "");
    Substitutions grand;
    // Notes many occurrences at once, which shows the thousands grouping in both the total and the
    // entry.
    grand.noter(U'’', "'", 1234);
    EXPECT_EQ(phrase(grand), "1 234 caractères remplacés : ’ → ' (1 234)");
}

} // namespace
} // namespace charset
