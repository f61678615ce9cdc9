#include "charset/utf8.h"

#include <gtest/gtest.h>

#include <string>

using namespace charset;

TEST(Utf8, DecodesEveryLengthAndEncodesItBack) {
    const struct {
        std::string octets;
        char32_t caractere;
    } cas[] = {
        {"A", U'A'},
        {"\x7F", U'\x7F'},
        {"é", U'é'},
        {"€", U'€'},
        {"\xEF\xBB\xBF", 0xFEFF},
        {"😀", 0x1F600},
        {"\xF4\x8F\xBF\xBF", 0x10FFFF},
    };
    for (const auto &c : cas) {
        std::size_t pos = 0;
        EXPECT_EQ(lireUtf8(c.octets, pos), c.caractere) << c.octets;
        EXPECT_EQ(pos, c.octets.size()) << c.octets;
        std::string encode;
        ajouterUtf8(encode, c.caractere);
        EXPECT_EQ(encode, c.octets);
        EXPECT_TRUE(estUtf8("x" + c.octets + "y"));
    }
}

TEST(Utf8, RefusesWhatIsNoValidSequence) {
    const char *refuses[] = {
        "\x80",             // stray continuation byte
        "a\xC3",            // truncated two-byte sequence
        "\xE2\x82",         // truncated three-byte sequence
        "\xF0\x9F\x98",     // truncated four-byte sequence
        "\xC0\xA1",         // overlong "!"
        "\xE0\x81\xA1",     // overlong on three bytes
        "\xF0\x80\x81\xA1", // overlong on four bytes
        "\xED\xA0\x80",     // UTF-16 surrogate
        "\xF4\x90\x80\x80", // beyond U+10FFFF
        "\xC3(",            // a lead byte without its continuation
        "\xFF",
    };
    for (const char *texte : refuses) {
        EXPECT_FALSE(estUtf8(texte)) << testing::PrintToString(std::string(texte));
    }
    std::size_t pos = 1;
    EXPECT_EQ(lireUtf8("a\xC3", pos), std::nullopt);
    EXPECT_EQ(pos, 1u);
    EXPECT_TRUE(estUtf8(""));
}
