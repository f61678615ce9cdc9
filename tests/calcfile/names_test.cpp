#include "calcfile/names.h"

#include <gtest/gtest.h>

namespace calcfile {
namespace {

const std::string Longueur = "La longueur";
const std::string Caractere = "Un caractère";
const std::string Premier = "Le premier charactère";

TEST(VerifNom, NamesAndTheFirstBrokenRule) {
    const struct {
        std::string nom;
        std::string plainte;
    } cas[] = {
        {"main", ""},
        {"untitled", ""},
        {"a1", ""},
        {"_x", ""},
        {"Z", ""},
        {"\xC0\xC9\xD6", ""}, // accented capitals
        {"\x80\x94", ""},     // first and last Greek letters
        {"\xD8\xF6\xF8", ""},
        {"a\xFE", ""},
        {"a\xFF", ""},
        {"abcdefgh", ""},
        {"1a", Premier},
        {"9", Premier},
        {"", Longueur},
        {"abcdefghi", Longueur},
        {"1abcdefgh", Longueur}, // length is tested before the first digit
        {"a b", Caractere},
        {"a-b", Caractere},
        {"a.b", Caractere},
        {"1 ", Caractere}, // characters are tested before the first digit
        {"a\xD7", Caractere},
        {"a\xF7", Caractere},
        {"a\x95", Caractere},
        {"a\xBF", Caractere},
        {"a\x7F", Caractere},
        {"a/", Caractere},
        {"a:", Caractere},
        {"a@", Caractere},
        {"a[", Caractere},
        {"a^", Caractere},
        {"a`", Caractere},
        {"a{", Caractere},
        {std::string("a\0", 2), Caractere},
        {"a\x0C", Caractere},
    };
    for (const auto &c : cas)
        EXPECT_EQ(verifNom(c.nom), c.plainte) << c.nom;
}

} // namespace
} // namespace calcfile
