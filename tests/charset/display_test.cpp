#include "charset/display.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

using namespace charset;

TEST(Affichage, ChaqueCodeDistinctEtAllerRetour) {
    std::set<char16_t> vus;
    for (int code = 0; code < 256; ++code) {
        const auto c = static_cast<unsigned char>(code);
        const char16_t u = versUnicode(c);
        EXPECT_TRUE(vus.insert(u).second) << "code " << code << " shares its character";
        EXPECT_FALSE(u >= 0xD800 && u <= 0xDFFF) << "code " << code;
        EXPECT_EQ(depuisUnicode(u), c) << "code " << code;
    }
}

TEST(Affichage, QuelquesCorrespondances) {
    EXPECT_EQ(versUnicode('A'), u'A');
    EXPECT_EQ(versUnicode(12), u'\u240C');  // bookmark marker: visible stand-in
    EXPECT_EQ(versUnicode(13), u'\u240D');  // lone CR drawn with its own glyph
    EXPECT_EQ(versUnicode(128), u'\u03B1'); // alpha
    EXPECT_EQ(versUnicode(233), u'\u00E9'); // e acute
    EXPECT_EQ(depuisUnicode(u'\n'), std::nullopt);
    EXPECT_EQ(depuisUnicode(u'\u20AC'), std::nullopt); // euro sign: no code
}

TEST(Affichage, Utf8AllerRetourDesCentCinquanteSixCodes) {
    std::string tous;
    for (int code = 0; code < 256; ++code) {
        tous += static_cast<char>(code);
    }
    const std::string utf8 = versUtf8(tous);
    EXPECT_EQ(depuisUtf8(utf8), tous);
    EXPECT_EQ(versUtf8("\xE9t\xE9"), "\xC3\xA9t\xC3\xA9");
    EXPECT_EQ(depuisUtf8(""), std::string());
}

TEST(Affichage, Utf8RefuseCeQuiNeCorrespondAAucunCode) {
    const char *refuses[] = {
        "a\xC3",            // truncated two-byte sequence
        "\x80",             // stray continuation byte
        "\xC0\xA1",         // overlong "!"
        "\xE0\x81\xA1",     // overlong "!" on three bytes
        "\xED\xA0\x80",     // UTF-16 surrogate
        "\xE2\x82",         // truncated three-byte sequence
        "\xF0\x9F\x98\x80", // outside the BMP
        "\xE2\x82\xAC",     // euro sign: valid, but no code shows it
        "x\n",              // a bare LF is not a character of the table
        "\xFF",             // never valid in UTF-8
    };
    for (const char *texte : refuses) {
        EXPECT_EQ(depuisUtf8(texte), std::nullopt) << testing::PrintToString(std::string(texte));
    }
}

// What leaves for other programs: no private-use point, which only this
// program's font draws, and the same code when it comes back.
TEST(Affichage, EchangeSansPointPriveEtAllerRetour) {
    for (int code = 1; code < 256; ++code) {
        const auto c = static_cast<unsigned char>(code);
        for (const char16_t u : versEchange(c))
            EXPECT_FALSE(u >= 0xE000 && u <= 0xF8FF) << "code " << code << ": " << int(u);
        EXPECT_EQ(depuisUtf8(versUtf8Echange(std::string(1, char(c)))), std::string(1, char(c)))
            << "code " << code;
    }
    EXPECT_EQ(versUtf8Echange("\x9A = \x9B"), "x\u0304 = \u0233");
}

TEST(Affichage, UneLettreEtUnMacronSontLaMoyenne) {
    EXPECT_EQ(depuisUtf8("x\u0304 y\u0304 \uE09A"), "\x9A \x9B \x9A");
    EXPECT_EQ(depuisUtf8("\u0304"), std::nullopt); // nothing to put it over
    EXPECT_EQ(depuisUtf8("a\u0304"), std::nullopt);
    EXPECT_EQ(avecMacron('x'), 154);
    EXPECT_EQ(avecMacron('X'), std::nullopt);
}
