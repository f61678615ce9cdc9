#include "calcfile/codec.h"
#include "octets.h"

#include <gtest/gtest.h>

namespace calcfile {
namespace {

using test::codes;
using test::hex;

constexpr TypeFichier TypesCalculatrice[] = {TypeFichier::TI89, TypeFichier::TI92Plus,
                                             TypeFichier::TI92};

// The 90-byte header of a TI-89 file in folder "main", variable "untitled",
// up to the size field.
std::string enteteTI89(unsigned longueurFichier) {
    return hex("2A 2A 54 49 38 39 2A 2A  01 00  6D 61 69 6E 00 00 00 00"
               "  00 00 00 00 00 00") +
           "file created with Quillet" +
           hex("00 00 00 00 00 00 00 00 00  01 00  52 00 00 00"
               "  75 6E 74 69 74 6C 65 64  0B 00 00 00") +
           static_cast<char>(longueurFichier) + hex("00 00 00  A5 5A  00 00 00 00");
}

std::string ecrit(TypeFichier type, const VariableTexte &contenu) {
    const auto ecriture = ecrireTI(type, contenu);
    EXPECT_TRUE(ecriture.ok()) << ecriture.erreur;
    return ecriture.octets;
}

// A file whose size field says `taille` and that holds `texte` bytes of text.
std::string fichierBrut(unsigned char fort, unsigned char faible, std::size_t texte) {
    std::string octets = ecrit(TypeFichier::TI89, {"main", "untitled", ""});
    octets.resize(PosTexte + texte, ' ');
    octets[PosTailleVariable] = static_cast<char>(fort);
    octets[PosTailleVariable + 1] = static_cast<char>(faible);
    return octets;
}

TEST(EcrireTI, EmptyTextGivesThe95ByteFile) {
    const auto octets = ecrit(TypeFichier::TI89, {"main", "untitled", ""});
    EXPECT_EQ(octets, enteteTI89(95) + hex("00 05 00 01  20  00 E0  06 01"));
    EXPECT_EQ(octets.size(), 95u);
}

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

TEST(EcrireTI, BookmarkFirstGetsNoLeadingSpace) {
    const auto octets = ecrit(TypeFichier::TI89, {"main", "untitled", "\fA\r\n\fB"});
    EXPECT_EQ(octets.substr(PosTexte),
              "\fA\r\fB" + hex("00 E0") + octets.substr(octets.size() - 2));
}

TEST(EcrireTI, NamesUseAtMostEightBytesAndArePadded) {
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
    ASSERT_EQ(octets.size(), 65531u + TailleHorsTexte);
    EXPECT_EQ(octets.substr(PosTailleVariable, 2), hex("FF FF"));
    EXPECT_EQ(octets.substr(PosLongueurFichier, 4), hex("59 00 01 00")); // 65,625
    EXPECT_TRUE(checksumValide(octets));
}

TEST(EcrireTI, RefusesATextTooLongForTheSizeField) {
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

struct CasAllerRetour {
    const char *nom;
    VariableTexte contenu;
};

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
    octets.replace(PosDossier, 8, hex("00 61 62 00 63 00 00 00"));
    octets.replace(PosVariable, 8, std::string(8, '\0'));
    const auto lecture = lireTI(octets);
    ASSERT_TRUE(lecture.ok());
    EXPECT_EQ(lecture.contenu.dossier, hex("00 61 62"));
    EXPECT_EQ(lecture.contenu.variable, std::string(1, '\0'));
}

TEST(LireTI, SizeFieldLimits) {
    const struct {
        unsigned char fort, faible;
        bool accepte;
    } cas[] = {
        {0x80, 0x00, false}, {0xFF, 0xFF, false}, {0x00, 0x00, false},
        {0x00, 0x03, false}, {0x00, 0x04, true},  {0x7F, 0xFF, true},
    };
    for (const auto &c : cas) {
        const std::size_t taille = c.fort * 256u + c.faible;
        const auto octets = fichierBrut(c.fort, c.faible, taille >= 4 ? taille - 4 : 0);
        const auto lecture = lireTI(octets);
        EXPECT_EQ(lecture.ok(), c.accepte) << taille;
        if (c.accepte) {
            EXPECT_EQ(lecture.contenu.texte.size(), taille > 4 ? taille - 5 : 0);
        } else {
            EXPECT_FALSE(lecture.erreur.empty());
        }
    }
}

TEST(LireTI, LargestSizeIsRefusedWhenTheTextIsShort) {
    EXPECT_FALSE(lireTI(fichierBrut(0x7F, 0xFF, 32762)).ok());
    EXPECT_TRUE(lireTI(fichierBrut(0x7F, 0xFF, 32763)).ok());
}

TEST(LireTI, WrittenFileTooLargeForTheReaderIsRefused) {
    // The writer goes up to 65,531 text bytes; the reader stops at 32,763.
    const auto octets = ecrit(TypeFichier::TI89, {"main", "untitled", std::string(32763, 'a')});
    EXPECT_FALSE(lireTI(octets).ok());
    EXPECT_TRUE(
        lireTI(ecrit(TypeFichier::TI89, {"main", "untitled", std::string(32762, 'a')})).ok());
}

TEST(LireTI, TruncatedFilesAreRefusedAtEveryShortLength) {
    const auto entier = ecrit(TypeFichier::TI89, {"main", "untitled", "A\r\nB"});
    const std::size_t finTexte = PosTexte + 5; // the end bytes are not needed
    for (std::size_t n = 0; n < entier.size(); ++n) {
        const auto lecture = lireTI(std::string_view(entier).substr(0, n));
        EXPECT_FALSE(checksumValide(std::string_view(entier).substr(0, n))) << n;
        if (n < finTexte) {
            EXPECT_FALSE(lecture.ok()) << n;
            EXPECT_FALSE(lecture.erreur.empty()) << n;
        } else {
            ASSERT_TRUE(lecture.ok()) << n;
            EXPECT_EQ(lecture.contenu.texte, "A\r\nB") << n;
        }
    }
}

TEST(LireTI, ChecksNeitherSignatureNorChecksum) {
    auto octets = ecrit(TypeFichier::TI89, {"main", "untitled", "A"});
    octets.replace(0, 8, "nothing!");
    octets[PosTypeVariable] = 0x01;
    octets.back() ^= 0x55;
    EXPECT_FALSE(checksumValide(octets));
    const auto lecture = lireTI(octets);
    ASSERT_TRUE(lecture.ok());
    EXPECT_EQ(lecture.contenu.texte, "A");
}

TEST(ChecksumValide, DetectsAChangedByte) {
    const auto octets = ecrit(TypeFichier::TI89, {"main", "untitled", "A\r\nB"});
    ASSERT_TRUE(checksumValide(octets));
    for (const std::size_t pos : {std::size_t{87}, std::size_t{90}, std::size_t{95},
                                  octets.size() - 2, octets.size() - 1}) {
        auto change = octets;
        change[pos] = static_cast<char>(change[pos] + 1);
        EXPECT_FALSE(checksumValide(change)) << pos;
    }
    EXPECT_TRUE(checksumValide(octets + "trailing bytes"));
}

struct CasTexte {
    std::string fichier;
    std::string texte;
};

TEST(LireTexte, LinesEndAtCrLfOrLoneCr) {
    const CasTexte cas[] = {
        {"", ""},
        {"A", "A\r\n"},
        {"A\r\nB", "A\r\nB\r\n"},
        {"A\r\nB\r\n", "A\r\nB\r\n"},
        {"A\rB\r", "A\r\nB\r\n"},
        {"A\nB\n", "A\nB\n\r\n"},
        {"\r\n", "\r\n"},
        {"A\r\r\nB", "A\r\n\r\nB\r\n"},
        {"\n\r", "\n\r\n"},
        {test::codes(0, 12) + test::codes(14, 255),
         test::codes(0, 12) + test::codes(14, 255) + "\r\n"},
    };
    for (const auto &c : cas) {
        const auto lecture = lireTexte(c.fichier);
        EXPECT_FALSE(lecture.tropVolumineux);
        EXPECT_EQ(lecture.texte, c.texte) << c.fichier;
    }
}

TEST(LireTexte, AtMost32000CharactersCountingTheAddedLineEnds) {
    const struct {
        std::string fichier;
        bool accepte;
    } cas[] = {
        {std::string(31998, 'a'), true},
        {std::string(31999, 'a'), false},
        {std::string(31998, 'a') + "\r\n", true},
        {std::string(31998, 'a') + "\r", true},
        {std::string(31999, 'a') + "\r\n", false},
        {std::string(32000, 'a'), false},
        {[] {
             std::string s;
             for (int i = 0; i < 16000; ++i)
                 s += "\r\n";
             return s;
         }(),
         true},
        {std::string(16000, '\r'), true},
        {std::string(16000, '\r') + "x", false},
        {std::string(16001, '\r'), false},
    };
    for (const auto &c : cas) {
        const auto lecture = lireTexte(c.fichier);
        EXPECT_EQ(lecture.tropVolumineux, !c.accepte) << c.fichier.size();
        if (c.accepte)
            EXPECT_EQ(lecture.texte.size(), 32000u);
        else
            EXPECT_TRUE(lecture.texte.empty());
    }
}

} // namespace
} // namespace calcfile
