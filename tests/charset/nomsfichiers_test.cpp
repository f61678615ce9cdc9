// File names kept byte for byte in UTF-16, as both programs carry them: valid
// UTF-8 reads as its text, any other byte as U+DC80 + (byte - 0x80), and
// every byte string comes back whole. The extension check in any letter case.

#include "charset/nomsfichiers.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace charset {
namespace {

// The UTF-16 of valid UTF-8, as the standard decodes it.
std::u16string utf16(std::u32string_view texte) {
    std::u16string sortie;
    for (const char32_t c : texte) {
        if (c >= 0x10000) {
            sortie += static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10));
            sortie += static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF));
        } else {
            sortie += static_cast<char16_t>(c);
        }
    }
    return sortie;
}

std::string hexa(std::string_view octets) {
    std::string sortie;
    for (const char o : octets) {
        constexpr char chiffres[] = "0123456789abcdef";
        sortie += chiffres[static_cast<unsigned char>(o) >> 4];
        sortie += chiffres[static_cast<unsigned char>(o) & 0xF];
    }
    return sortie;
}

TEST(NomsFichiers, EveryByteStringComesBackWholeAndValidUtf8ReadsAsText) {
    const struct {
        std::string_view octets;
        std::u16string nom;
    } cas[] = {
        {"", u""},
        {"/t/a.9xt", u"/t/a.9xt"},
        {"/t/\xC3\xA9t\xC3\xA9.9xt", u"/t/été.9xt"},
        {"\xF0\x9F\x98\x80", utf16(U"\U0001F600")},        // outside the basic plane
        {"caf\xE9\xFF.9xt", u"caf\xDCE9\xDCFF.9xt"},       // Latin-1 and a stray byte
        {"\xC0\xAF", u"\xDCC0\xDCAF"},                     // overlong "/"
        {"\xED\xA0\x80", u"\xDCED\xDCA0\xDC80"},           // an encoded surrogate
        {"\xE2\x82", u"\xDCE2\xDC82"},                     // cut sequence
        {"\x80\xBF", u"\xDC80\xDCBF"},                     // continuation bytes alone
        {"\xF4\x90\x80\x80", u"\xDCF4\xDC90\xDC80\xDC80"}, // beyond U+10FFFF
        {"a\xC3\xA9\xE9z", u"aé\xDCE9z"},                  // valid and invalid side by side
        // A recovery copy's path: spaces, a line end, "%", bytes of no UTF-8.
        {"/tmp/a b\n%25/\xFF\xFE.txt", u"/tmp/a b\n%25/\xDCFF\xDCFE.txt"},
        // A kept byte right after a character outside the basic plane.
        {"\xF0\x90\x80\x80\x80", utf16(U"\U00010000") + u"\xDC80"},
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(hexa(c.octets));
        const std::u16string nom = nomDepuisOctets(c.octets);
        EXPECT_EQ(nom, c.nom);
        EXPECT_EQ(octetsDuNom(nom), c.octets);
    }
}

TEST(NomsFichiers, KeptBytesAreTheLoneLowSurrogatesOfTheirRange) {
    // U+10080 is the pair D800 DC80: its second half keeps no byte.
    const std::u16string nom = u"a\xDC80" + utf16(U"\U00010080") + u"\xDCFF\xDC7F\xDD00";
    const bool gardes[] = {false, true, false, false, true, false, false};
    ASSERT_EQ(nom.size(), std::size(gardes));
    for (std::size_t i = 0; i < nom.size(); ++i)
        EXPECT_EQ(octetGarde(nom, i), gardes[i]) << i;
    // Surrogates that keep no byte and pair with nothing have no UTF-8 of
    // their own: U+FFFD.
    EXPECT_EQ(octetsDuNom(u"\xDC7F"), "\xEF\xBF\xBD");
    EXPECT_EQ(octetsDuNom(u"\xD800x"), "\xEF\xBF\xBDx");
    EXPECT_EQ(octetsDuNom(nom), "a\x80\xF0\x90\x82\x80\xFF\xEF\xBF\xBD\xEF\xBF\xBD");
}

TEST(NomsFichiers, EndingInAnyLetterCase) {
    const struct {
        std::string_view nom, fin;
        bool finit;
    } cas[] = {
        {"cours.html", ".html", true}, {"COURS.HTML", ".html", true}, {"a.Md", ".md", true},
        {".md", ".md", true},          {"md", ".md", false},          {"a.mdx", ".md", false},
        {"", ".png", false},           {"a.png", "", true},
    };
    for (const auto &c : cas)
        EXPECT_EQ(finitPar(c.nom, c.fin), c.finit) << c.nom << " " << c.fin;
}

} // namespace
} // namespace charset
