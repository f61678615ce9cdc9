/*
 * Checks which calculator names verifNom accepts and which complaint it gives first, then how
 * phraseNom turns a complaint into a full French sentence. The complaint is a short fragment,
 * empty when the name is good.
 */
#include "calcfile/names.h"

#include <gtest/gtest.h>

namespace calcfile {
namespace {

// These fragments are both what verifNom must return, letter for letter, and what phraseNom takes
// in, so a new wording has to change on both sides.
const std::string Longueur = "La longueur";
const std::string Caractere = "Un caractère";
const std::string Premier = "Le premier caractère";

// Names take 1 to 8 bytes. Many refused rows sit just outside an accepted range: / and : around
// the digits, @ and [ around the capitals, \x95 after the last Greek letter.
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

// The ending agrees with the complaint: "La longueur" is feminine and takes "correcte", the other
// two "correct".
TEST(PhraseNom, LaPlainteEntiereAccordeeEtNommantCeQuiEstVerifie) {
    const struct {
        std::string plainte;
        bool variable;
        std::string phrase;
    } cas[] = {
        {Longueur, true, "La longueur du nom de variable n'est pas correcte."},
        {Caractere, true, "Un caractère du nom de variable n'est pas correct."},
        {Premier, true, "Le premier caractère du nom de variable n'est pas correct."},
        {Longueur, false, "La longueur du nom de répertoire n'est pas correcte."},
        {Caractere, false, "Un caractère du nom de répertoire n'est pas correct."},
    };
    for (const auto &c : cas)
        EXPECT_EQ(phraseNom(c.plainte, c.variable), c.phrase);
}

} // namespace
} // namespace calcfile
