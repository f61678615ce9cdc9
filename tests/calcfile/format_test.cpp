/*
 * Pins the byte-level rules between editor text, with CR LF line ends, and calculator text, where
 * lines are parted by a CR and each starts with a line-type byte. Several tests walk a table of
 * inputs and expected results; the conversions table serves both the round trip and the size on
 * the calculator, so a row changed there moves both. Checksums and sizes are compared with values
 * worked out by hand. File types are told by extension or by signature, and decoderTexte is held
 * to the result of versEditeur, zero removal and reglerFinsDeLigne run in turn.
 */
#include "calcfile/format.h"
#include "octets.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

namespace calcfile {
namespace {

using namespace std::string_literals;

struct CasConversion {
    std::string editeur;
    std::string calculatrice;
};

// Editor text and the calculator text it becomes; each also comes back whole.
const CasConversion conversions[] = {
    {"", " "},
    {"A\r\nB", " A\r B"},
    {"A\r\n\fB\r\nC", " A\r\fB\r C"},
    {"\fA", "\fA"},
    {"\fA\r\n\fB", "\fA\r\fB"},
    {"A\r\n", " A\r "},
    {"\r\n\r\n", " \r \r "},
    {"A\r\n\r\n\fB", " A\r \r\fB"},
};

// An empty text still has one line, so "" gives one type byte. In "A\r\n\fB" the LF goes and the
// \f itself serves as the type byte. Rows must hold no lone CR or LF, which would not come back
// whole.
TEST(Conversion, EditorTextToCalculatorTextAndBack) {
    for (const auto &cas : conversions) {
        SCOPED_TRACE(cas.editeur);
        EXPECT_EQ(versCalculatrice(cas.editeur), cas.calculatrice);
        EXPECT_EQ(versEditeur(cas.calculatrice), cas.editeur);
        EXPECT_EQ(tailleCalculatrice(cas.editeur), cas.calculatrice.size());
    }
    // A lone LF does not survive the way back, so just the predicted size is compared with the
    // real one.
    for (const std::string_view editeur : {"A\nB", "A\n\fB", "\n\f", "\f\n\n\f", "\n"})
        EXPECT_EQ(tailleCalculatrice(editeur), versCalculatrice(editeur).size()) << editeur;
}

TEST(Conversion, UnpairedLineEndsFollowTheLineTypeRule) {
    // A lone LF becomes a space, or disappears before a bookmark marker.
    EXPECT_EQ(versCalculatrice("A\nB"), " A B");
    EXPECT_EQ(versCalculatrice("A\n\fB"), " A\fB");
    // A lone CR stays; on the way back the byte after it is taken as a
    // line-type byte.
    EXPECT_EQ(versCalculatrice("A\rB"), " A\rB");
    // B is taken as the type byte of the second line and dropped; C is that line's text.
    EXPECT_EQ(versEditeur(" A\rBC"), "A\r\nC");
    EXPECT_EQ(versEditeur(" A\r"), "A\r\n");
    // The first CR ends a line and the second is eaten as a type byte; the third ends the next
    // line and B is eaten in turn, so two line ends remain.
    EXPECT_EQ(versEditeur(" A\r\r\rB"), "A\r\n\r\n");
    EXPECT_EQ(versEditeur(""), "");
    // Even a letter in first place is read as a type byte, so no text is left.
    EXPECT_EQ(versEditeur("X"), "");
}

// Every lone CR and lone LF becomes a line break; pairs stay; the count says
// how many changed. Whatever comes out goes through the calculator text and
// back unchanged.
TEST(ReglerFinsDeLigne, LoneCrAndLfBecomeLineBreaks) {
    const struct {
        std::string avant, apres;
        std::size_t seules;
    } cas[] = {
        {"", "", 0},
        {"abc", "abc", 0},
        {"a\r\nb\r\n", "a\r\nb\r\n", 0},
        {"a\rb", "a\r\nb", 1},
        {"a\nb", "a\r\nb", 1},
        {"a\rb\ncd", "a\r\nb\r\ncd", 2},
        {"\n\r", "\r\n\r\n", 2},
        {"\r\r\n", "\r\n\r\n", 1},
        {"\r\n\n", "\r\n\r\n", 1},
        {"\n\r\n\r", "\r\n\r\n\r\n", 2},
        {"x\r", "x\r\n", 1},
        {"\nx", "\r\nx", 1},
        {"\fA\n\fB", "\fA\r\n\fB", 1},
    };
    // The text is changed in place and the count returned. In "\r\r\n" the first CR is lone and
    // the second pairs with the LF, giving 1; in "\n\r\n\r" the middle pair stays and both ends
    // change, giving 2.
    for (const auto &c : cas) {
        std::string texte = c.avant;
        EXPECT_EQ(reglerFinsDeLigne(texte), c.seules) << testing::PrintToString(c.avant);
        EXPECT_EQ(texte, c.apres) << testing::PrintToString(c.avant);
        EXPECT_EQ(versEditeur(versCalculatrice(texte)), texte) << testing::PrintToString(c.avant);
    }
}

TEST(Checksum, CoversSizeCursorTextAndEndBytes) {
    // The sum adds the two bytes of the size (text length plus 4), the text bytes, 0x01 and 0xE0.
    // For one space: 0x00 + 0x05 + 0x20 + 0x01 + 0xE0 = 0x0106.
    EXPECT_EQ(checksum(" "), 0x0106);
    EXPECT_EQ(checksum(" A\r B"), 0x01BA);
    // Wraps modulo 65536: 300 bytes of 255, size 304 = 0x0130.
    const unsigned attendu = (300u * 255 + 0x01 + 0x30 + 0x01 + 0xE0) % 65536;
    EXPECT_EQ(checksum(std::string(300, '\xFF')), attendu);
    // 65531 bytes give a size of 65535, 0xFFFF, the largest that two bytes hold.
    EXPECT_EQ(checksum(std::string(65531, '\xFF')),
              (65531u * 255 + 0xFF + 0xFF + 0x01 + 0xE0) % 65536);
}

TEST(TailleSurTI, LengthPlusSevenLessBookmarks) {
    EXPECT_EQ(tailleSurTI(""), 7u);
    EXPECT_EQ(tailleSurTI("A\r\nB"), 11u);
    EXPECT_EQ(tailleSurTI("\fA\r\n\fB"), 11u);
    EXPECT_EQ(tailleSurTI("A\fB"), 9u); // any code 12 counts
}

TEST(TailleSurTI, IsTheVariableSizePlusTwoWhenBookmarksStartLines) {
    for (const auto &cas : conversions) {
        SCOPED_TRACE(cas.editeur);
        // CR LF in the editor and CR plus type byte on the calculator both take two bytes, but a
        // bookmark is itself the type byte, hence one less for each. For "\fA\r\n\fB": 6 + 7 - 2 =
        // 11, and 5 + 4 + 2 = 11.
        EXPECT_EQ(tailleSurTI(cas.editeur), cas.calculatrice.size() + 4 + 2);
    }
}

// Folders are not recognised: "C:/a.89t/b" gives "89t/b", which is no known type, hence Inconnu
// for that path in the next test.
TEST(Extension, TextAfterTheLastDot) {
    const struct {
        const char *nom, *extension;
    } cas[] = {
        {"", ""},           {"fichier", ""},         {"a.89T", "89T"},
        {"a.b.txt", "txt"}, {"C:/a.89t/b", "89t/b"}, {"C:\\a.b\\c", "b\\c"},
        {"fin.", ""},       {".cache", "cache"},
    };
    for (const auto &c : cas)
        EXPECT_EQ(extension(c.nom), c.extension) << c.nom;
}

TEST(Type, ByExtensionInAnyLetterCase) {
    const struct {
        const char *chemin;
        TypeFichier type;
    } cas[] = {
        {"X.89T", TypeFichier::TI89},        {"x.89t", TypeFichier::TI89},
        {"/d/x.9XT", TypeFichier::TI92Plus}, {"x.9xt", TypeFichier::TI92Plus},
        {"x.92T", TypeFichier::TI92},        {"X.TXT", TypeFichier::Texte},
        {"x.txt", TypeFichier::Texte},       {"C:/a.89t/b", TypeFichier::Inconnu},
        {"x.v2t", TypeFichier::V200},        {"X.V2T", TypeFichier::V200},
        {"x.89", TypeFichier::Inconnu},      {"x", TypeFichier::Inconnu},
        {"", TypeFichier::Inconnu},
    };
    for (const auto &c : cas)
        EXPECT_EQ(typeParExtension(c.chemin), c.type) << c.chemin;
}

// All eight bytes must match, at the very start and in the same case; the other rows, even the
// empty one, give Texte and not Inconnu. The s suffix keeps the bytes after a zero, where a plain
// literal would stop.
TEST(Type, BySignatureExactly) {
    const struct {
        std::string debut;
        TypeFichier type;
    } cas[] = {
        {"**TI89**", TypeFichier::TI89},
        {"**TI92P*\x01\x00main"s, TypeFichier::TI92Plus},
        {"**TI92**rest", TypeFichier::TI92},
        {"**ti92**", TypeFichier::Texte},
        {"**TI92*", TypeFichier::Texte},
        {"**TI92P", TypeFichier::Texte},
        {"", TypeFichier::Texte},
        {"Hello, world", TypeFichier::Texte},
        {"**TI92**"s.insert(0, 1, '\0'), TypeFichier::Texte},
    };
    for (const auto &c : cas)
        EXPECT_EQ(typeParSignature(c.debut), c.type) << c.debut;
}

// TI92Plus and V200 share a signature, so the bytes alone cannot part them: typeParSignature
// answers TI92Plus, and V200 is known by its extension.
TEST(Signature, OfEachType) {
    EXPECT_EQ(signature(TypeFichier::TI89), "**TI89**");
    EXPECT_EQ(signature(TypeFichier::TI92Plus), "**TI92P*");
    EXPECT_EQ(signature(TypeFichier::TI92), "**TI92**");
    EXPECT_EQ(signature(TypeFichier::V200), "**TI92P*");
    EXPECT_EQ(signature(TypeFichier::Texte), "");
    EXPECT_EQ(signature(TypeFichier::Inconnu), "");
}

// The one-pass decoding gives what the three steps it replaces give: the
// calculator text as editor text, code 0 left out, lone LF made line breaks.
TEST(DecoderTexte, GivesWhatTheThreeStepsGive) {
    // Zeros must go after versEditeur, since one may stand as a type byte. With " a\r\0c", erasing
    // first would leave c right after the CR, to be eaten as the type byte.
    const auto enTroisEtapes = [](std::string_view calculatrice) {
        std::string texte = versEditeur(calculatrice);
        const std::size_t zeros = std::erase(texte, '\0');
        const std::size_t seules = reglerFinsDeLigne(texte);
        return std::make_tuple(texte, zeros, seules);
    };
    std::vector<std::string> cas = {
        "",
        " ",
        "\f",
        " abc",
        "\fTitre\r\fSuite",
        " a\r b\r\fc\r",
        " a\n\nb",
        std::string(" a\0b\r\0c\0", 9),
        std::string("\0\0\r\n\r\r\r", 7),
        " \r",
        "\n\n",
        std::string(" ") + std::string(70000, '\n'), // every byte a lone LF: the text doubles
    };
    // Random texts over the bytes that matter, of every short length.
    std::uint32_t graine = 12345;
    // Listed one by one, the characters have no terminator after them, so sizeof gives exactly 7
    // choices.
    const char alphabet[] = {'\r', '\n', '\0', '\f', 'a', ' ', '\xE9'};
    for (int n = 0; n < 400; ++n) {
        std::string texte;
        for (int i = 0; i < n % 40; ++i) {
            // Unsigned arithmetic wraps by definition and the seed is fixed, so each run tries the
            // same texts. The high bits choose the character because the low bits of such a
            // generator repeat in short cycles.
            graine = graine * 1103515245u + 12345u;
            texte += alphabet[(graine >> 16) % sizeof alphabet];
        }
        cas.push_back(texte);
    }
    for (const std::string &calculatrice : cas) {
        const TexteDecode decode = decoderTexte(calculatrice);
        EXPECT_EQ(std::make_tuple(decode.texte, decode.zerosOtes, decode.finsDeLigne),
                  enTroisEtapes(calculatrice))
            << testing::PrintToString(calculatrice.substr(0, 40));
    }
}

} // namespace
} // namespace calcfile
