/*
 * Writes calculator text files in memory, compares them byte by byte with expected ones, and reads
 * them back, whole or altered. ecrit() is the common entry: it calls ecrireTI(), reports a failure
 * and returns the bytes, which tests then patch at the codec's Pos... offsets before giving them
 * to lireTI(). The editor's text ends its lines with CR LF; in the file a line ends with a lone CR
 * and starts with a line-type byte, a space or a form feed. Patched files keep a stale checksum,
 * which the reader accepts.
 */
#include "calcfile/codec.h"
#include "octets.h"

#include <gtest/gtest.h>

namespace calcfile {
namespace {

using test::codes;
using test::hex;

// The types the common round trip covers. V200 has its own test, because ecrireTI() puts the
// current date in that file.
constexpr TypeFichier TypesCalculatrice[] = {TypeFichier::TI89, TypeFichier::TI92Plus,
                                             TypeFichier::TI92};

// The 90-byte header of a TI-89 file in folder "main", variable "untitled",
// up to the size field.
std::string enteteTI89(unsigned longueurFichier) {
    // `longueurFichier` fills just the low byte of the length field, the others being zero, so
    // this header suits files shorter than 256 bytes.
    return hex("2A 2A 54 49 38 39 2A 2A  01 00  6D 61 69 6E 00 00 00 00"
               "  00 00 00 00 00 00") +
           "file created with Quillet" +
           hex("00 00 00 00 00 00 00 00 00  01 00  52 00 00 00"
               "  75 6E 74 69 74 6C 65 64  0B 00 00 00") +
           static_cast<char>(longueurFichier) + hex("00 00 00  A5 5A  00 00 00 00");
}

// The function returns a value, so it cannot use ASSERT. After a failed write the test goes on
// with whatever bytes the result holds.
std::string ecrit(TypeFichier type, const VariableTexte &contenu) {
    const auto ecriture = ecrireTI(type, contenu);
    EXPECT_TRUE(ecriture.ok()) << ecriture.erreur;
    return ecriture.octets;
}

// A file whose size field says `taille` and that ends `donnees` bytes after
// the cursor position's first byte (a whole variable of size S needs S), its
// text all spaces.
std::string fichierBrut(std::size_t taille, std::size_t donnees) {
    // The header is taken from a real file so that its type and count are valid, then the size
    // field is overwritten without regard to the actual length.
    std::string octets = ecrit(TypeFichier::TI89, {"main", "untitled", ""}).substr(0, PosTexte);
    octets.resize(PosCurseur + donnees, ' ');
    // The size field is big-endian, high byte first: 32768 is stored as 80 00.
    octets[PosTailleVariable] = static_cast<char>(taille >> 8);
    octets[PosTailleVariable + 1] = static_cast<char>(taille & 0xFF);
    return octets;
}

// The size 5 counts two cursor bytes, the lone line-type space, and 00 E0. The checksum is the sum
// from the size field to E0, low byte first: 05 + 01 + 20 + E0 = 0x0106, stored as 06 01.
TEST(EcrireTI, EmptyTextGivesThe95ByteFile) {
    const auto octets = ecrit(TypeFichier::TI89, {"main", "untitled", ""});
    EXPECT_EQ(octets, enteteTI89(95) + hex("00 05 00 01  20  00 E0  06 01"));
    EXPECT_EQ(octets.size(), 95u);
}

// CR LF becomes CR, and the second line gets its own leading space: five text bytes, a size of 9,
// and a sum of 0x01BA stored as BA 01.
TEST(EcrireTI, TwoLinesGiveThe99ByteFile) {
    const auto octets = ecrit(TypeFichier::TI89, {"main", "untitled", "A\r\nB"});
    EXPECT_EQ(octets, enteteTI89(99) + hex("00 09 00 01  20 41 0D 20 42  00 E0  BA 01"));
}

TEST(EcrireTI, SignatureOfEachModel) {
    const struct {
        TypeFichier type;
        std::string_view signature;
    } cas[] = {{TypeFichier::TI89, "**TI89**"},
               {TypeFichier::TI92Plus, "**TI92P*"},
               {TypeFichier::TI92, "**TI92**"}};
    const auto reference = ecrit(TypeFichier::TI89, {"main", "untitled", "x"});
    for (const auto &c : cas) {
        const auto octets = ecrit(c.type, {"main", "untitled", "x"});
        EXPECT_EQ(octets.substr(0, 8), c.signature);
        EXPECT_EQ(octets.substr(8), reference.substr(8)); // the rest is the same
    }
}

// The form feed of a bookmark is itself the line-type byte, so it takes the place of the space.
// The last two bytes are compared with themselves, which leaves the checksum out of this test.
TEST(EcrireTI, BookmarkFirstGetsNoLeadingSpace) {
    const auto octets = ecrit(TypeFichier::TI89, {"main", "untitled", "\fA\r\n\fB"});
    EXPECT_EQ(octets.substr(PosTexte),
              "\fA\r\fB" + hex("00 E0") + octets.substr(octets.size() - 2));
}

TEST(EcrireTI, NamesUseAtMostEightBytesAndArePadded) {
    // Ten characters are cut to eight, and a short name is filled up with zeros. The bytes after
    // the folder name must stay zero, which shows that the long name did not run over them.
    const auto octets = ecrit(TypeFichier::TI89, {"abcdefghij", "\x80x", ""});
    EXPECT_EQ(octets.substr(PosDossier, 8), "abcdefgh");
    EXPECT_EQ(octets.substr(PosVariable, 8), hex("80 78 00 00 00 00 00 00"));
    EXPECT_EQ(octets.substr(PosCommentaire, 6), std::string(6, '\0'));
    EXPECT_EQ(octets.size(), 95u);
}

TEST(EcrireTI, LongestTextFitsTheSizeField) {
    // 65,530 editor characters become 65,531 calculator bytes with the
    // leading space: S = 65,535.
    const auto ecriture =
        ecrireTI(TypeFichier::TI92Plus, {"main", "untitled", std::string(65530, 'a')});
    ASSERT_TRUE(ecriture.ok()) << ecriture.erreur;
    const auto &octets = ecriture.octets;
    // The file is 65,531 + 94 = 65,625 bytes, or 0x00010059. Its length field is little-endian, 59
    // 00 01 00, unlike the variable's size field.
    ASSERT_EQ(octets.size(), 65531u + TailleHorsTexte);
    EXPECT_EQ(octets.substr(PosTailleVariable, 2), hex("FF FF"));
    EXPECT_EQ(octets.substr(PosLongueurFichier, 4), hex("59 00 01 00")); // 65,625
    EXPECT_TRUE(checksumValide(octets));
}

TEST(EcrireTI, RefusesATextTooLongForTheSizeField) {
    // One character more than the longest text: with the leading space it makes 65,532 bytes
    // against a limit of 65,531, and the message must give both figures.
    const auto ecriture =
        ecrireTI(TypeFichier::TI89, {"main", "untitled", std::string(65531, 'a')});
    EXPECT_FALSE(ecriture.ok());
    EXPECT_TRUE(ecriture.octets.empty());
    EXPECT_NE(ecriture.erreur.find("65 532"), std::string::npos) << ecriture.erreur;
    EXPECT_NE(ecriture.erreur.find("65 531"), std::string::npos) << ecriture.erreur;
}

TEST(EcrireTI, RefusesATypeWithoutSignature) {
    EXPECT_FALSE(ecrireTI(TypeFichier::Texte, {"main", "untitled", "x"}).ok());
    EXPECT_FALSE(ecrireTI(TypeFichier::Inconnu, {"main", "untitled", "x"}).ok());
}

// A named text variable that must come back unchanged after being written and read.
struct CasAllerRetour {
    const char *nom;
    VariableTexte contenu;
};

// The cases take in empty text, bookmarks at the start and after a line break, high codes, and
// names of one and eight bytes. An eight-byte name fills its field and leaves no zero to end it.
const CasAllerRetour allersRetours[] = {
    {"vide", {"main", "untitled", ""}},
    {"deux lignes", {"main", "untitled", "A\r\nB"}},
    {"signets", {"main", "untitled", "\fTitre\r\nligne\r\n\fDeux\r\n\r\n\fTrois\r\n"}},
    {"saut avant signet", {"main", "untitled", "A\r\n\fB\r\nC"}},
    {"codes hauts", {"main", "untitled", test::codes(128, 255)}},
    {"dossier de huit", {"abcdefgh", "zyxwvuts", "x"}},
    {"noms d'un octet", {"a", "b", "x"}},
    {"noms accentues", {"\xC0\xC9", "\x80\x81\x82", "\xFE\xFF\r\n\xD7"}},
};

TEST(LireTI, ReadsBackWhatWasWritten) {
    for (const auto type : TypesCalculatrice) {
        for (const auto &cas : allersRetours) {
            SCOPED_TRACE(cas.nom);
            const auto octets = ecrit(type, cas.contenu);
            EXPECT_TRUE(checksumValide(octets));
            // The 94 bytes besides the text do not depend on the names or the type: an empty text,
            // one byte once converted, gives the 95-byte file.
            EXPECT_EQ(octets.size(), versCalculatrice(cas.contenu.texte).size() + 94);
            const auto lecture = lireTI(octets);
            ASSERT_TRUE(lecture.ok()) << lecture.erreur;
            EXPECT_EQ(lecture.contenu.dossier, cas.contenu.dossier);
            EXPECT_EQ(lecture.contenu.variable, cas.contenu.variable);
            EXPECT_EQ(lecture.contenu.texte, cas.contenu.texte);
        }
    }
}

TEST(LireTI, NameEndsAtTheFirstZeroAfterItsFirstByte) {
    auto octets = ecrit(TypeFichier::TI89, {"main", "untitled", ""});
    // The first byte counts even when it is zero, and the name then ends at the next zero: 00 61
    // 62 00 63 gives 00 61 62. Eight zeros therefore give a name of one zero byte.
    octets.replace(PosDossier, 8, hex("00 61 62 00 63 00 00 00"));
    octets.replace(PosVariable, 8, std::string(8, '\0'));
    const auto lecture = lireTI(octets);
    ASSERT_TRUE(lecture.ok());
    EXPECT_EQ(lecture.contenu.dossier, hex("00 61 62"));
    EXPECT_EQ(lecture.contenu.variable, std::string(1, '\0'));
}

TEST(LireTI, EverySizeFieldThatTheFileHoldsIsRead) {
    // A size is accepted from 4 up, when the file holds that many bytes from the cursor on; extra
    // bytes do no harm. The rows around 32768 would fail if the field were read as signed.
    const struct {
        std::size_t taille, donnees;
        bool accepte;
    } cas[] = {
        {0, 4, false},         {3, 4, false},         {4, 4, true},         {5, 5, true},
        {32767, 32767, true},  {32768, 32768, true},  {65535, 65535, true}, {5, 4, false},
        {32768, 32767, false}, {65535, 65534, false}, {65535, 70000, true},
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(std::to_string(c.taille) + " / " + std::to_string(c.donnees));
        const auto lecture = lireTI(fichierBrut(c.taille, c.donnees));
        EXPECT_EQ(lecture.ok(), c.accepte) << lecture.erreur;
        // Four bytes of the size are not text, and one more is the line-type byte: size 5 gives an
        // empty text, and size 4, which has no text byte at all, gives one too.
        if (c.accepte) {
            // The text less its first line-type byte.
            EXPECT_EQ(lecture.contenu.texte.size(), c.taille > 4 ? c.taille - 5 : 0);
        } else {
            EXPECT_FALSE(lecture.erreur.empty());
            EXPECT_TRUE(lecture.contenu.texte.empty());
        }
    }
}

TEST(LireTI, TheLargestTextWrittenReadsBack) {
    // 65,531 calculator bytes, the size field 65,535, bookmarks included.
    std::string texte;
    // A block has 13 editor characters and its conversion adds no bytes, since CR LF becomes CR
    // and the next line's type byte. The margin of 14 therefore keeps the text within the limit.
    while (tailleCalculatrice(texte) + 14 <= MaxTexteEcrit)
        texte += "ligne\r\n\fsig\r\n";
    // Plain letters on the last line count one byte apiece, so they fill the remaining space
    // exactly.
    texte.append(MaxTexteEcrit - tailleCalculatrice(texte), 'x');
    ASSERT_EQ(tailleCalculatrice(texte), MaxTexteEcrit);
    const auto octets = ecrit(TypeFichier::TI89, {"main", "long", texte});
    const auto lecture = lireTI(octets);
    ASSERT_TRUE(lecture.ok()) << lecture.erreur;
    EXPECT_EQ(lecture.contenu.texte, texte);
}

TEST(LireTI, TruncatedFilesAreRefusedAtEveryShortLength) {
    const auto entier = ecrit(TypeFichier::TI89, {"main", "untitled", "A\r\nB"});
    // The variable's data, up to its 0xE0 byte, must be there; the checksum
    // need not.
    const std::size_t finDonnees = entier.size() - 2;
    for (std::size_t n = 0; n < entier.size(); ++n) {
        const auto lecture = lireTI(std::string_view(entier).substr(0, n));
        EXPECT_FALSE(checksumValide(std::string_view(entier).substr(0, n))) << n;
        if (n < finDonnees) {
            EXPECT_FALSE(lecture.ok()) << n;
            EXPECT_FALSE(lecture.erreur.empty()) << n;
        } else {
            ASSERT_TRUE(lecture.ok()) << n;
            EXPECT_EQ(lecture.contenu.texte, "A\r\nB") << n;
        }
    }
}

TEST(LireTI, OnlyATextVariableIsRead) {
    const auto texte = ecrit(TypeFichier::TI89, {"main", "untitled", "A"});
    // Replaces as many bytes as it is given, so the later fields keep their offsets and a single
    // field differs from a valid file.
    auto change = [&](std::size_t pos, std::string_view octets) {
        std::string s = texte;
        s.replace(pos, octets.size(), octets);
        return s;
    };
    // The head of a TI-92 backup: one entry of type 0x1D, whose data run far
    // beyond what the reader looks at.
    std::string sauvegarde = hex("2A 2A 54 49 39 32 2A 2A  01 00") + "1.12" + std::string(4, '\0') +
                             std::string(40, '\0') + hex("01 00  52 00 00 00") + "backup" +
                             std::string(2, '\0') +
                             hex("1D 00 00 00  00 E4 00 00  A5 5A  00 00 00 00  E3 F8");
    sauvegarde.resize(2000, '\x55');
    // The count of variables takes two bytes, low byte first. The 257 case, 01 01, would pass as
    // one variable if the reader looked at its low byte alone.
    const struct {
        const char *nom;
        std::string octets;
    } cas[] = {
        {"chaine (type 0x0C)", change(PosTypeVariable, "\x0C")},
        {"deux variables", change(PosNbVariables, hex("02 00"))},
        {"aucune variable", change(PosNbVariables, hex("00 00"))},
        {"257 variables", change(PosNbVariables, hex("01 01"))},
        {"sauvegarde", sauvegarde},
    };
    for (const auto &c : cas) {
        const auto lecture = lireTI(c.octets);
        EXPECT_FALSE(lecture.ok()) << c.nom;
        EXPECT_EQ(lecture.erreur, PasUnTexte) << c.nom;
        // The check used on its own must give the same message as the full read, and an empty one
        // for a text variable.
        EXPECT_EQ(verifierVariableTexte(c.octets), PasUnTexte) << c.nom;
    }
    EXPECT_EQ(verifierVariableTexte(texte), "");
}

TEST(LireTI, ChecksNeitherSignatureMarksLengthFieldNorChecksum) {
    auto octets = ecrit(TypeFichier::TI89, {"main", "untitled", "A"});
    // The replacements keep the length of what they replace, so the size, type and count, on which
    // reading depends, stay valid and in place.
    octets.replace(0, 8, "nothing!");
    octets.replace(PosLongueurFichier, 4, hex("FF FF 00 00"));
    octets.replace(PosMarque, 2, "zz");
    octets.back() ^= 0x55;
    EXPECT_FALSE(checksumValide(octets));
    const auto lecture = lireTI(octets);
    ASSERT_TRUE(lecture.ok()) << lecture.erreur;
    EXPECT_EQ(lecture.contenu.texte, "A");
}

TEST(LireTI, CodeZeroIsLeftOutAndCounted) {
    // " A" 0 "B" CR 0 "C" 0 CR " " 0: the 0 after a CR is a line-type byte.
    const std::string calc = std::string(" A\0B\r\0C\0\r \0", 11);
    // The explicit length 11 above keeps the zeros that would otherwise end the literal. Of its
    // four zeros, the one after the first CR is a line-type byte, which leaves three to count.
    std::string octets = ecrit(TypeFichier::TI92, {"main", "untitled", ""});
    octets.replace(PosTexte, 1, calc);
    // The text of 11 bytes plus 4 gives 15, which fits the low byte; the high byte is already zero
    // from the empty file.
    octets[PosTailleVariable + 1] = static_cast<char>(calc.size() + 4);
    const auto lecture = lireTI(octets);
    ASSERT_TRUE(lecture.ok()) << lecture.erreur;
    EXPECT_EQ(lecture.contenu.texte, "AB\r\nC\r\n");
    EXPECT_EQ(lecture.zerosOtes, 3u);
    EXPECT_EQ(lireTI(ecrit(TypeFichier::TI92, {"main", "untitled", "AB"})).zerosOtes, 0u);
}

// A code 10 inside a calculator line, which the writer would turn into a
// space, becomes a line break as it is read and is counted: the text then
// saved reopens the same.
TEST(LireTI, ACodeTenInsideALineBecomesALineBreak) {
    // `seules` counts the code 10s taken as line breaks: " a\n\nb\r c\n" has three. One that
    // directly follows a CR is the line-type byte instead, and counts for nothing.
    const struct {
        std::string calc, texte;
        std::size_t seules;
    } cas[] = {
        {" a\nb", "a\r\nb", 1},
        {" a\n\nb\r c\n", "a\r\n\r\nb\r\nc\r\n", 3},
        {"\fT\r\n\fU", "\fT\r\n\fU", 0}, // the byte after a CR is the line's type
        {" \n", "\r\n", 1},
        {" a\r\nb", "a\r\nb", 0},
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(testing::PrintToString(c.calc));
        std::string octets = ecrit(TypeFichier::TI89, {"main", "untitled", ""});
        octets.replace(PosTexte, 1, c.calc);
        octets[PosTailleVariable + 1] = static_cast<char>(c.calc.size() + 4);
        const auto lecture = lireTI(octets);
        ASSERT_TRUE(lecture.ok()) << lecture.erreur;
        EXPECT_EQ(lecture.contenu.texte, c.texte);
        EXPECT_EQ(lecture.finsDeLigne, c.seules);
        // Writing the text read turns those breaks into ordinary line ends, so the second reading
        // gives the same text with a count of 0.
        const auto relecture = lireTI(ecrit(TypeFichier::TI89, lecture.contenu));
        EXPECT_EQ(relecture.contenu.texte, c.texte);
        EXPECT_EQ(relecture.finsDeLigne, 0u);
    }
}

// A Voyage 200 file: the TI-92 Plus layout with the Voyage 200's comment and
// date from offset 18; the data and checksum are those of the TI-92 Plus file.
TEST(EcrireTI, AVoyage200FileBearsItsCommentAndDate) {
    const VariableTexte contenu{"main", "cours", "A\r\nB"};
    const std::string ti92p = ecrit(TypeFichier::TI92Plus, contenu);
    const auto v200 = ecrireV200(contenu, "23/02/03, 14:05");
    ASSERT_TRUE(v200.ok());
    ASSERT_EQ(v200.octets.size(), ti92p.size());
    EXPECT_EQ(v200.octets.substr(0, 18), ti92p.substr(0, 18));
    // The comment's 16 characters and the date's 15 make 31 bytes from offset 18, so the files
    // agree again from offset 49.
    EXPECT_EQ(v200.octets.substr(18, 31), "TextObject file 23/02/03, 14:05");
    EXPECT_EQ(v200.octets.substr(49), ti92p.substr(49));
    // The sum starts at the variable's size field, so the changed comment does not affect it.
    EXPECT_TRUE(checksumValide(v200.octets));
    EXPECT_EQ(lireTI(v200.octets).contenu.texte, contenu.texte);

    // Through ecrireTI, dated now: only the date differs.
    const std::string maintenant = ecrit(TypeFichier::V200, contenu);
    EXPECT_EQ(maintenant.substr(0, 34), v200.octets.substr(0, 34));
    EXPECT_EQ(maintenant.substr(49), v200.octets.substr(49));
    // The date starts at offset 34, so its first slash is at 36. The clock decides the rest of it,
    // which is therefore not compared.
    EXPECT_EQ(maintenant[36], '/');

    // The limit counts calculator bytes: this many characters plus the leading space is one byte
    // too long.
    EXPECT_FALSE(ecrireV200({"main", "long", std::string(MaxTexteEcrit, 'a')}, "").ok());
}

TEST(ChecksumValide, DetectsAChangedByte) {
    const auto octets = ecrit(TypeFichier::TI89, {"main", "untitled", "A\r\nB"});
    ASSERT_TRUE(checksumValide(octets));
    // The offsets fall on the low byte of the size (87), the first text byte (90), the zero before
    // E0 (95) and the two checksum bytes.
    for (const std::size_t pos : {std::size_t{87}, std::size_t{90}, std::size_t{95},
                                  octets.size() - 2, octets.size() - 1}) {
        auto change = octets;
        change[pos] = static_cast<char>(change[pos] + 1);
        EXPECT_FALSE(checksumValide(change)) << pos;
    }
    // The checksum is found from the size field and not from the end of the file, so bytes added
    // after it change nothing.
    EXPECT_TRUE(checksumValide(octets + "trailing bytes"));
}

} // namespace
} // namespace calcfile
