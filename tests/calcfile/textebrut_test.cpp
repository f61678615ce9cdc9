/*
 * Checks how plain text files are read into editor text, one byte per character with CR LF line
 * ends, and written back. lireTexteBrut picks the form from the bytes, maps characters to
 * calculator codes, leaves out zeros, settles line ends and returns the text with counts of what
 * it changed; ecrireTexteBrut takes such a text with a form and a kind of line end. By default a
 * last line without an end gets one and the text must fit a calculator file; with Portee::Entiere
 * neither holds and a larger bound applies. The round-trip tests feed one function's result to the
 * other.
 */
#include "calcfile/textebrut.h"
#include "octets.h"

#include <gtest/gtest.h>

namespace calcfile {
namespace {

using namespace std::string_literals;

std::string repete(std::string_view motif, std::size_t fois) {
    std::string s;
    for (std::size_t i = 0; i < fois; ++i)
        s += motif;
    return s;
}

// One bad sequence sends the whole file to Octets: in "\xC3\xA9 et \xE9" the first two bytes would
// be é, yet both are kept as they are. Pure ASCII is Octets too, as either reading gives the same
// bytes, but a byte order mark before it gives Utf8Bom.
TEST(LireTexteBrut, TheEncodingFollowsWhatTheFileHolds) {
    const struct {
        const char *nom;
        // The row with the mark before "abc" splits its literal because a hex escape takes in
        // every hex digit that follows, and a, b and c are hex digits.
        std::string fichier, texte;
        FormeTexte forme;
    } cas[] = {
        {"UTF-8, accents", "Théorème de Pythagore\na² + b² = c²\n",
         "Th\xE9or\xE8me de Pythagore\r\na\xB2 + b\xB2 = c\xB2\r\n", FormeTexte::Utf8},
        {"UTF-8, grec et maths", "α β π Σ ≤ ≠ √ ∞ ∫",
         "\x80 \x81 \x8C \x8E \x9C \x9D \xA8 \xBE \xBD\r\n", FormeTexte::Utf8},
        {"UTF-8, caracteres de controle", "é\tfin\x7F", "\xE9\tfin\x7F\r\n", FormeTexte::Utf8},
        {"UTF-8, figures des codes de controle", "␌Titre ␉ ◆", "\fTitre \t \x7F\r\n",
         FormeTexte::Utf8},
        {"ASCII pur", "abc\r\ndef\t~", "abc\r\ndef\t~\r\n", FormeTexte::Octets},
        {"octets 128 a 255", test::codes(128, 255), test::codes(128, 255) + "\r\n",
         FormeTexte::Octets},
        {"Latin-1", "caf\xE9\n", "caf\xE9\r\n", FormeTexte::Octets},
        {"marque d'ordre seule", "\xEF\xBB\xBF", "", FormeTexte::Utf8Bom},
        {"marque d'ordre et ASCII",
         "\xEF\xBB\xBF"
         "abc",
         "abc\r\n", FormeTexte::Utf8Bom},
        {"marque d'ordre et accents", "\xEF\xBB\xBF\xC3\xA9t\xC3\xA9", "\xE9t\xE9\r\n",
         FormeTexte::Utf8Bom},
        {"UTF-8 invalide", "\xC3\xA9 et \xE9", "\xC3\xA9 et \xE9\r\n", FormeTexte::Octets},
        {"UTF-8 tronque", "fin\xC3", "fin\xC3\r\n", FormeTexte::Octets},
        {"forme longue", "\xC0\xA1", "\xC0\xA1\r\n", FormeTexte::Octets},
        {"substitut UTF-16", "\xED\xA0\x80", "\xED\xA0\x80\r\n", FormeTexte::Octets},
    };
    for (const auto &c : cas) {
        const auto lecture = lireTexteBrut(c.fichier);
        // ASSERT_TRUE leaves the whole test, so the rows after a refused file are not tried.
        ASSERT_TRUE(lecture.ok()) << c.nom << ": " << lecture.erreur;
        EXPECT_EQ(lecture.texte, c.texte) << c.nom;
        EXPECT_EQ(lecture.forme, c.forme) << c.nom;
        EXPECT_EQ(lecture.zerosOtes, 0u) << c.nom;
    }
}

// A character that no code shows no longer refuses the file: it becomes its
// nearest calculator characters, or "?", and the change is listed.
TEST(LireTexteBrut, ACharacterThatNoCodeShowsIsReplacedAndListed) {
    const struct {
        const char *nom;
        // rapport gives the total, then each replaced character with its own count, in order of
        // first appearance: the row of spaces has 2 + 1 = 3. It is empty when nothing was
        // replaced, as for « and …, which have codes of their own.
        std::string fichier, texte, rapport;
    } cas[] = {
        {"apostrophe seule", "l’élève", "l'\xE9l\xE8ve\r\n", "1 caractère remplacé : ’ → ' (1)"},
        {"typographie", "l’élève ; “citation” — œuvre ; 5 €\n",
         "l'\xE9l\xE8ve ; \"citation\" - oeuvre ; 5 ?\r\n",
         "6 caractères remplacés : ’ → ' (1), “ → \" (1), ” → \" (1), — → - (1), œ → oe (1), "
         "€ → ? (1)"},
        {"guillemets et points de suspension gardés", "« oui » …", "\xAB oui \xBB \xA0\r\n", ""},
        {"espaces insécables", "a\u00A0:\u202F;\u00A0b", "a : ; b\r\n",
         "3 caractères remplacés : espace insécable → espace (2), espace fine insécable → espace "
         "(1)"},
        {"hors du plan de base, sur plusieurs lignes", "a\r\nb\rc\n😀 é 😀",
         "a\r\nb\r\nc\r\n? \xE9 ?\r\n", "2 caractères remplacés : 😀 → ? (2)"},
        {"marque d'ordre au milieu", "\xEF\xBB\xBFun\xEF\xBB\xBF", "un\r\n",
         "1 caractère remplacé : indicateur d'ordre des octets → ôté (1)"},
    };
    // A byte order mark is dropped without a word at the start of the file; further on it is a
    // character like another, replaced by nothing and listed as "ôté".
    for (const auto &c : cas) {
        const auto lecture = lireTexteBrut(c.fichier);
        ASSERT_TRUE(lecture.ok()) << c.nom << ": " << lecture.erreur;
        EXPECT_EQ(lecture.texte, c.texte) << c.nom;
        EXPECT_EQ(charset::phrase(lecture.substitutions), c.rapport) << c.nom;
    }
}

TEST(LireTexteBrut, ByteForByteOnRequest) {
    // The second argument turns detection off: the UTF-8 bytes of € stay three codes and those of
    // é two. Line ends are settled all the same.
    const auto lecture = lireTexteBrut("€ é\n", true);
    ASSERT_TRUE(lecture.ok());
    EXPECT_EQ(lecture.forme, FormeTexte::Octets);
    EXPECT_EQ(lecture.texte, "\xE2\x82\xAC \xC3\xA9\r\n");
}

TEST(LireTexteBrut, LinesEndAtCrLfLoneCrOrLoneLf) {
    // In "A\r\r\nB" the first CR ends a line alone and the next pairs with the LF, leaving an
    // empty line between A and B. "\n\r" is no pair and makes two line ends. An empty file has no
    // line to finish and stays empty.
    const struct {
        std::string fichier, texte;
    } cas[] = {
        {"", ""},
        {"A", "A\r\n"},
        {"A\r\nB\r\n", "A\r\nB\r\n"},
        {"A\nB\n", "A\r\nB\r\n"},
        {"A\rB", "A\r\nB\r\n"},
        {"a\nb\r\nc\rd\n\ne", "a\r\nb\r\nc\r\nd\r\n\r\ne\r\n"},
        {"\n\r", "\r\n\r\n"},
        {"A\r\r\nB", "A\r\n\r\nB\r\n"},
        {"é\nà\r\nù\r", "\xE9\r\n\xE0\r\n\xF9\r\n"},
    };
    for (const auto &c : cas) {
        const auto lecture = lireTexteBrut(c.fichier);
        ASSERT_TRUE(lecture.ok()) << lecture.erreur;
        EXPECT_EQ(lecture.texte, c.texte) << testing::PrintToString(c.fichier);
    }
}

TEST(LireTexteBrut, CodeZeroIsLeftOutAndCounted) {
    // Zeros must go before line ends are paired: in the UTF-16 row a zero parts CR from LF, and
    // pairing first would make two line breaks. The figure ␀ counts like a zero byte. When zeros
    // are all there is, the text is empty and gets no line end.
    const struct {
        const char *nom;
        std::string fichier, texte;
        std::size_t zeros;
    } cas[] = {
        // "AB", CR LF in UTF-16: the line end stays whole.
        {"UTF-16", "A\0B\0\r\0\n\0"s, "AB\r\n", 4},
        {"octets", "\0\0x\0"s, "x\r\n", 3},
        {"UTF-8, figure du code 0", "é␀␀", "\xE9\r\n", 2},
        {"UTF-8 et octet nul", "é\0"s, "\xE9\r\n", 1},
        {"rien que des zeros", "\0\0"s, "", 2},
    };
    for (const auto &c : cas) {
        const auto lecture = lireTexteBrut(c.fichier);
        ASSERT_TRUE(lecture.ok()) << c.nom;
        EXPECT_EQ(lecture.texte, c.texte) << c.nom;
        EXPECT_EQ(lecture.zerosOtes, c.zeros) << c.nom;
    }
}

TEST(LireTexteBrut, AcceptsEveryTextWhoseCalculatorFormFitsAFile) {
    // A line of n characters is n + 3 calculator bytes: leading line-type
    // byte, CR and the next line's line-type byte.
    const struct {
        const char *nom;
        // The limit bears on the decoded text: 65528 é are 131056 bytes in the file and still fit.
        // MaxOctetsTexte bounds the file itself, so the row of zeros is refused although it would
        // decode to nothing.
        std::string fichier;
        // At most 65531 calculator bytes fit: 65528 + 3 for a single line, or 1 + 2 * 32765 for
        // bare line ends, each of which adds a CR and a type byte. One more character makes 65532,
        // one more LF 65533.
        bool accepte;
    } cas[] = {
        {"octets, juste", std::string(65528, 'a'), true},
        {"octets, un de trop", std::string(65529, 'a'), false},
        {"UTF-8, juste", repete("é", 65528), true},
        {"UTF-8, un de trop", repete("é", 65529), false},
        {"fins de ligne LF", repete("\n", 32765), true},
        {"fins de ligne LF, une de trop", repete("\n", 32766), false},
        {"plus de 32 000 caracteres", std::string(40000, 'b') + "\r\n", true},
        {"fichier trop long", std::string(MaxOctetsTexte + 1, '\0'), false},
    };
    for (const auto &c : cas) {
        const auto lecture = lireTexteBrut(c.fichier);
        EXPECT_EQ(lecture.ok(), c.accepte) << c.nom;
        EXPECT_EQ(lecture.tropVolumineux, !c.accepte) << c.nom;
        if (c.accepte) {
            EXPECT_TRUE(tientDansFichier(lecture.texte)) << c.nom;
        } else {
            // A refused file gives the message and an empty text, not the part that would have
            // fitted.
            EXPECT_EQ(lecture.erreur, "Fichier trop volumineux.") << c.nom;
            EXPECT_TRUE(lecture.texte.empty()) << c.nom;
        }
    }
}

// Read whole, a text is taken up to 8 MiB whatever its calculator length, and
// keeps the line ends the file has: a last line without one gets none.
TEST(LireTexteBrut, WholeTextsAreTakenUpToTheirBound) {
    const struct {
        const char *nom;
        std::string fichier, texte;
    } cas[] = {
        {"vide", "", ""},
        {"une ligne sans fin", "A", "A"},
        {"une ligne finie", "A\n", "A\r\n"},
        {"fins de ligne melees", "a\nb\r\nc\rd\n\ne", "a\r\nb\r\nc\r\nd\r\n\r\ne"},
        {"ligne vide finale", "A\r\n\r\n", "A\r\n\r\n"},
        {"UTF-8 sans fin", "é", "\xE9"},
        {"au-dela de la calculatrice", std::string(65529, 'a'), std::string(65529, 'a')},
    };
    for (const auto &c : cas) {
        // The row of 65529 characters is one more than the default scope takes.
        const auto lecture = lireTexteBrut(c.fichier, false, Portee::Entiere);
        ASSERT_TRUE(lecture.ok()) << c.nom << ": " << lecture.erreur;
        EXPECT_EQ(lecture.texte, c.texte) << c.nom;
    }
    const std::string plein(MaxOctetsTexteLong, 'x');
    // The bound is inclusive. Read byte for byte, x gives one code per byte, so the text is as
    // long as the file.
    const auto borne = lireTexteBrut(plein, true, Portee::Entiere);
    ASSERT_TRUE(borne.ok());
    EXPECT_EQ(borne.texte.size(), MaxOctetsTexteLong);
    EXPECT_FALSE(tientDansFichier(borne.texte));
    const auto trop = lireTexteBrut(plein + "x", true, Portee::Entiere);
    EXPECT_TRUE(trop.tropVolumineux);
    EXPECT_EQ(trop.erreur, "Fichier trop volumineux.");
    EXPECT_TRUE(trop.texte.empty());
}

// The display characters of CR and LF in a UTF-8 file give codes 13 and 10:
// alone, each becomes a line break, and they are counted.
TEST(LireTexteBrut, LoneCrAndLfCharactersBecomeLineBreaks) {
    // In "a␍\nb" the figure gives a lone code 13, made a line break and counted, and the real LF
    // then ends that new, empty line: two breaks, count 1. In "a␍␊b" the two codes already form a
    // pair, so nothing is counted.
    const struct {
        const char *nom;
        std::string fichier, texte;
        std::size_t seules;
    } cas[] = {
        {"LF dans une ligne", "a␊b", "a\r\nb", 1}, {"CR en fin de ligne", "a␍\nb", "a\r\n\r\nb", 1},
        {"CR et LF", "a␍b␊cd", "a\r\nb\r\ncd", 2}, {"paire", "a␍␊b", "a\r\nb", 0},
        {"aucun", "é\n", "\xE9\r\n", 0},
    };
    for (const Portee portee : {Portee::Entiere, Portee::Calculatrice}) {
        for (const auto &c : cas) {
            const auto lecture = lireTexteBrut(c.fichier, false, portee);
            ASSERT_TRUE(lecture.ok()) << c.nom;
            // The default scope ends the last line where the whole reading leaves it open, so the
            // table holds the whole form and the missing CR LF is added here.
            const std::string attendu =
                portee == Portee::Entiere || c.texte.ends_with("\r\n") ? c.texte : c.texte + "\r\n";
            EXPECT_EQ(lecture.texte, attendu) << c.nom;
            EXPECT_EQ(lecture.finsDeLigne, c.seules) << c.nom;
        }
    }
}

// Every text, written in any form and read whole, comes back the same.
TEST(EcrireTexteBrut, AWholeTextReadsBackTheSame) {
    // Codes 0, 10 and 13 are left out because they cannot come back: the reader drops zeros and
    // turns a lone CR or LF into a line break.
    const std::string tous = test::codes(1, 9) + test::codes(11, 12) + test::codes(14, 255);
    const std::vector<std::string> textes = {"",          "abc",         "\fTitre\r\n" + tous,
                                             "a\r\n\r\n", tous + "\r\n", std::string(70000, 'z')};
    for (const std::string &texte : textes) {
        for (const FormeTexte forme : {FormeTexte::Octets, FormeTexte::Utf8, FormeTexte::Utf8Bom}) {
            for (const FinDeLigne fins : {FinDeLigne::Lf, FinDeLigne::CrLf, FinDeLigne::Cr}) {
                const std::string fichier = ecrireTexteBrut(texte, forme, fins);
                // Detection is left on, so the reader must find the form again by itself. The form
                // it reports is not compared: "abc" written as Utf8 is plain ASCII and reads as
                // Octets, with the same text.
                const auto lecture = lireTexteBrut(fichier, false, Portee::Entiere);
                ASSERT_TRUE(lecture.ok()) << lecture.erreur;
                EXPECT_EQ(lecture.texte, texte)
                    << static_cast<int>(forme) << ' ' << static_cast<int>(fins);
                // A CR or LF that ends a line in the file is not counted, even when the file uses
                // CR alone; the count is for lone codes 13 and 10 given by characters.
                EXPECT_EQ(lecture.finsDeLigne, 0u);
            }
        }
    }
}

// In UTF-8 a code outside printable ASCII is written as the character that shows it, so a tab
// becomes ␉ and 0x7F becomes ◆. CR LF pairs become the chosen line end.
TEST(EcrireTexteBrut,
     UTF8WritesPrintableAsciiAndLineEndsAsThemselvesAndOtherCodesAsTheirCharacter) {
    // A new file: LF, as this platform writes text.
    EXPECT_EQ(ecrireTexteBrut("\fTitre\r\n\x80\t\xE9\x7F", FormeTexte::Utf8), "␌Titre\nα␉é◆");
    // A lone CR or LF code is written as its figure, which keeps it apart from the real line ends
    // around it.
    EXPECT_EQ(ecrireTexteBrut("a\rb\nc\r\n", FormeTexte::Utf8), "a␍b␊c\n");
    EXPECT_EQ(ecrireTexteBrut("a\rb\nc\r\n", FormeTexte::Utf8, FinDeLigne::CrLf), "a␍b␊c\r\n");
    EXPECT_EQ(ecrireTexteBrut("a\r\nb\r\n", FormeTexte::Utf8, FinDeLigne::Cr), "a\rb\r");
    EXPECT_EQ(ecrireTexteBrut("x\r\n", FormeTexte::Utf8Bom), "\xEF\xBB\xBFx\n");
    EXPECT_EQ(ecrireTexteBrut("\xE9\r\n\f", FormeTexte::Octets), "\xE9\n\f");
    // Octets has no figures to fall back on: the last CR, which has no LF after it, is written as
    // the bare byte, while the pair becomes the chosen CR LF.
    EXPECT_EQ(ecrireTexteBrut("\xE9\r\n\f\r", FormeTexte::Octets, FinDeLigne::CrLf),
              "\xE9\r\n\f\r");
    EXPECT_EQ(ecrireTexteBrut("", FormeTexte::Utf8), "");
}

// A plain text is written back with the line ends it was read with (its
// first line's, when it mixes them); a file without any gets this
// platform's.
TEST(EcrireTexteBrut, AFileKeepsItsLineEnds) {
    // Mixed line ends come back uniform: "\r\n\n\r" starts with CR LF, so all three ends are
    // rewritten as CR LF. "seul" has none and reports Lf.
    const struct {
        std::string fichier;
        FinDeLigne fins;
        std::string reecrit;
    } cas[] = {
        {"un\r\ndeux\r\n", FinDeLigne::CrLf, "un\r\ndeux\r\n"},
        {"un\ndeux", FinDeLigne::Lf, "un\ndeux"},
        {"un\rdeux\r", FinDeLigne::Cr, "un\rdeux\r"},
        {"caf\xC3\xA9\r\n", FinDeLigne::CrLf, "caf\xC3\xA9\r\n"},
        {"caf\xE9\r", FinDeLigne::Cr, "caf\xE9\r"},
        {"seul", FinDeLigne::Lf, "seul"},
        {"", FinDeLigne::Lf, ""},
        {"\r\n\n\r", FinDeLigne::CrLf, "\r\n\r\n\r\n"},
        {"a\nb\r\nc", FinDeLigne::Lf, "a\nb\nc"},
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(testing::PrintToString(c.fichier));
        // Read whole, since the default scope would give "un\ndeux" a last line end that the file
        // does not have.
        const auto lecture = lireTexteBrut(c.fichier, false, Portee::Entiere);
        ASSERT_TRUE(lecture.ok()) << lecture.erreur;
        EXPECT_EQ(lecture.fins, c.fins);
        EXPECT_EQ(ecrireTexteBrut(lecture.texte, lecture.forme, lecture.fins), c.reecrit);
    }
}

TEST(EcrireTexteBrut, EachFormReadsBackTheSame) {
    // Without 0, 10 and 13, which the reader would drop or change.
    std::string tous = test::codes(1, 9) + test::codes(11, 12) + test::codes(14, 255);
    const struct {
        const char *nom;
        std::string texte;
        // Both the form written and the form the reader must find. ASCII is therefore listed as
        // Octets: written as Utf8 it would hold nothing to tell it from plain bytes. Each text
        // ends in CR LF, as the default scope would add one.
        FormeTexte forme;
    } cas[] = {
        {"UTF-8, tous les codes", "\fTitre\r\n" + tous + "\r\n\r\n", FormeTexte::Utf8},
        {"UTF-8 et marque d'ordre", "\xE9t\xE9\r\n", FormeTexte::Utf8Bom},
        {"octets, tous les codes", "\fTitre\r\n" + tous + "\r\n", FormeTexte::Octets},
        {"ASCII", "abc\r\n", FormeTexte::Octets},
    };
    for (const auto &c : cas) {
        const std::string fichier = ecrireTexteBrut(c.texte, c.forme);
        const auto lecture = lireTexteBrut(fichier);
        ASSERT_TRUE(lecture.ok()) << c.nom << ": " << lecture.erreur;
        EXPECT_EQ(lecture.texte, c.texte) << c.nom;
        EXPECT_EQ(lecture.forme, c.forme) << c.nom;
    }
}

TEST(LireTexteLong, ReadsAsThePlainTextReaderWithNoLimitOnTheLength) {
    const std::string ligne = "caf\xC3\xA9 au lait\n"; // UTF-8, LF line ends
    std::string octets;
    // Stops at the first length above MaxOctetsTexte, so lireTexteBrut must refuse what
    // lireTexteLong then reads.
    while (octets.size() <= MaxOctetsTexte)
        octets += ligne;
    EXPECT_TRUE(lireTexteBrut(octets).tropVolumineux);
    const LectureTexteBrut lecture = lireTexteLong(octets);
    ASSERT_TRUE(lecture.ok()) << lecture.erreur;
    EXPECT_EQ(lecture.forme, FormeTexte::Utf8);
    EXPECT_EQ(lecture.texte.substr(0, 14), "caf\xE9 au lait\r\n");
    // A line is 14 bytes on both sides: the file has two bytes for é and one for LF, the text one
    // for é and two for CR LF.
    EXPECT_EQ(lecture.texte.size(), octets.size() / ligne.size() * 14);
    // A character no code shows is replaced there too.
    const LectureTexteBrut euro = lireTexteLong(octets + "\xE2\x82\xAC");
    ASSERT_TRUE(euro.ok());
    // The ? stands last: no line end is added after an unfinished last line here either.
    EXPECT_TRUE(euro.texte.ends_with("\r\n?"));
    EXPECT_EQ(euro.substitutions.total(), 1u);
}

} // namespace
} // namespace calcfile
