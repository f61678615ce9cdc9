#include "calcfile/codec.h"
#include "calcfile/decoupage.h"
#include "calcfile/format.h"
#include "calcfile/groupe.h"
#include "octets.h"

#include <gtest/gtest.h>

namespace calcfile {
namespace {

std::vector<std::string> textes(const Decoupage &d) {
    std::vector<std::string> t;
    for (const Partie &p : d.parties)
        t.push_back(p.texte);
    return t;
}

// Lines of `n` letters: n + 1 calculator bytes each, and one CR between two.
std::string ligne(std::size_t n, char c = 'a') {
    return std::string(n, c);
}

TEST(Decouper, WhereTheTextIsCut) {
    const std::string s = "\fTitre"; // a bookmark line: 6 calculator bytes
    const struct {
        const char *nom;
        std::string texte;
        std::size_t taille;
        std::vector<std::string> parties;
    } cas[] = {
        {"un texte qui tient", "ab\r\ncd", 100, {"ab\r\ncd"}},
        {"le texte vide", "", 10, {""}},
        // 3 + 1 + 3 = 7 bytes fit, the third line does not.
        {"aux fins de ligne", "ab\r\ncd\r\nef", 7, {"ab\r\ncd", "ef"}},
        {"exactement plein", "ab\r\ncd\r\nef", 11, {"ab\r\ncd\r\nef"}},
        // The bookmark line that fits starts the next part.
        {"avant le signet", "ab\r\n" + s + "\r\ncd\r\nef", 16, {"ab", s + "\r\ncd\r\nef"}},
        // The bookmark line that does not fit any more starts the next part.
        {"signet suivant", "ab\r\ncd\r\n" + s + "\r\nef", 10, {"ab\r\ncd", s + "\r\nef"}},
        // A part's first line is never its cut.
        {"signet en tête", s + "\r\nab\r\ncd", 10, {s + "\r\nab", "cd"}},
        // The line end that ends the text makes no empty part.
        {"fin de ligne finale", "ab\r\ncd\r\n", 7, {"ab\r\ncd"}},
        {"ligne vide au milieu", "ab\r\n\r\ncd", 5, {"ab\r\n", "cd"}},
        // A later part starts with the styles in force at its cut, counted in its size.
        {"retour à la ligne repris", "#W\r\nab\r\ncd", 7, {"#W\r\nab", "#Wcd"}},
        {"styles fermés non repris", "#3#U\r\nab#U\r\ncd", 11, {"#3#U\r\nab#U", "#3cd"}},
        {"tout l'état, dans l'ordre", "#E#U#1#W#I\r\nab", 13, {"#E#U#1#W#I", "#W#1#U#I#Eab"}},
        {"après le signet", "#W#U\r\n" + s + "\r\nab", 12, {"#W#U", "\f#W#UTitre", "#W#Uab"}},
        // A sign at a line's end makes no tag with the next line.
        {"pas de balise à cheval", "ab#\r\nUc\r\nde", 7, {"ab#", "Uc\r\nde"}},
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(c.nom);
        const Decoupage d = decouper(c.texte, "cours", c.taille);
        ASSERT_TRUE(d.ok()) << d.erreur;
        EXPECT_EQ(textes(d), c.parties);
        for (const Partie &p : d.parties)
            EXPECT_LE(tailleCalculatrice(p.texte), c.taille);
    }
}

TEST(Decouper, PartsOfTheLinksLimitPutBackTogetherGiveTheText) {
    std::string texte;
    for (int i = 0; i < 3000; ++i)
        texte += (i % 200 == 0 ? "\fChapitre\r\n" : "") + ligne(40 + i % 37) + "\r\n";
    const Decoupage d = decouper(texte, "cours");
    ASSERT_TRUE(d.ok()) << d.erreur;
    ASSERT_GT(d.parties.size(), 1u);
    std::string ensemble;
    for (const Partie &p : d.parties) {
        EXPECT_LE(tailleCalculatrice(p.texte), MaxTexteLien);
        ensemble += (ensemble.empty() ? "" : "\r\n") + p.texte;
    }
    EXPECT_TRUE(ensemble == texte); // too long to print
    // Every part but the first starts with a chapter.
    for (std::size_t k = 1; k < d.parties.size(); ++k)
        EXPECT_EQ(d.parties[k].texte.substr(0, 9), "\fChapitre") << k;
}

TEST(Decouper, RefusedWithItsReason) {
    const struct {
        const char *nom;
        std::string texte;
        std::string radical;
        std::size_t taille;
        std::string raison;
    } cas[] = {
        {"une ligne plus longue qu'une partie", "ab\r\n" + ligne(10), "cours", 10,
         "La ligne 2 fait 11 octets sur la calculatrice, plus qu'une partie (10 au plus) : "
         "elle ne peut pas être coupée."},
        {"une ligne qui ne tient pas avec les styles repris", "#W#3\r\n" + ligne(6), "cours", 7,
         "La ligne 2 fait 11 octets sur la calculatrice avec les balises de style qui la "
         "précèdent (#W#3), plus qu'une partie (7 au plus) : elle ne peut pas commencer une "
         "partie."},
        {"au-delà du câble", "ab", "cours", MaxTexteLien + 1,
         "Taille de partie impossible : 65 526 octets (1 à 65 525)."},
        {"taille nulle", "ab", "cours", 0, "Taille de partie impossible : 0 octets (1 à 65 525)."},
        {"nom vide", "ab", "", 10, "La longueur du nom de variable n'est pas correcte."},
        {"nom avec un espace", "ab", "mon cours", 10,
         "Un caractère du nom de variable n'est pas correct."},
        {"nom commençant par un chiffre", "ab", "1cours", 10,
         "Le premier caractère du nom de variable n'est pas correct."},
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(c.nom);
        const Decoupage d = decouper(c.texte, c.radical, c.taille);
        EXPECT_EQ(d.erreur, c.raison);
        EXPECT_TRUE(d.parties.empty());
    }
}

TEST(Decouper, NamesHoldInEightCharacters) {
    const struct {
        std::string radical;
        std::size_t numero, nombre;
        std::string nom;
    } cas[] = {
        {"cours", 1, 3, "cours1"},      {"cours", 12, 12, "cours12"},
        {"untitled", 1, 2, "untitle1"}, {"untitled", 10, 10, "untitl10"},
        {"untitled", 2, 10, "untitl2"}, {"chapitres", 3, 3, "chapitr3"},
    };
    for (const auto &c : cas)
        EXPECT_EQ(nomPartie(c.radical, c.numero, c.nombre), c.nom) << c.radical;

    std::string texte;
    for (int i = 0; i < 12; ++i)
        texte += ligne(5) + "\r\n";
    const Decoupage d = decouper(texte, "untitled", 6);
    ASSERT_TRUE(d.ok()) << d.erreur;
    ASSERT_EQ(d.parties.size(), 12u);
    EXPECT_EQ(d.parties.front().variable, "untitl1");
    EXPECT_EQ(d.parties.back().variable, "untitl12");
}

TEST(Groupe, LayoutOfTwoTextsInOneFolder) {
    const Ecriture e = ecrireGroupe(TypeFichier::TI89, {{"main", "a", "A"}, {"main", "b", "\fB"}});
    ASSERT_TRUE(e.ok()) << e.erreur;
    // Header, three entries (the folder, then its two texts), length, mark, and
    // for each text 4 zero bytes, size, cursor, text, 0x00 0xE0 and checksum.
    const std::string attendu =
        test::hex("2A 2A 54 49 38 39 2A 2A 01 00") + "main" + std::string(4, '\0') +
        std::string(6, '\0') + "file created with Quillet" + std::string(9, '\0') +
        test::hex("03 00") +                                                       // entries
        test::hex("72 00 00 00") + "main" + test::hex("00 00 00 00 1F 00 02 00") + //
        test::hex("72 00 00 00") + "a" + test::hex("00 00 00 00 00 00 00 0B 00 00 00") +
        test::hex("80 00 00 00") + "b" + test::hex("00 00 00 00 00 00 00 0B 00 00 00") +
        test::hex("8E 00 00 00 A5 5A") +                         //
        test::hex("00 00 00 00 00 06 00 01 20 41 00 E0 48 01") + //
        test::hex("00 00 00 00 00 06 00 01 0C 42 00 E0 35 01");
    EXPECT_EQ(e.octets, attendu);
}

TEST(Groupe, RefusedInputs) {
    EXPECT_EQ(ecrireGroupe(TypeFichier::TI89, {}).erreur, "Aucun texte à grouper.");
    EXPECT_FALSE(ecrireGroupe(TypeFichier::Texte, {{"main", "a", "A"}}).ok());
    EXPECT_EQ(
        ecrireGroupe(TypeFichier::TI92, {{"main", "a", std::string(MaxTexteEcrit, 'x')}}).erreur,
        "Texte trop long pour un fichier de calculatrice : 65 532 octets (65 531 au plus).");
    EXPECT_EQ(extensionGroupe(TypeFichier::TI92Plus), "9xg");
}

TEST(Groupe, ReadBackTextsAndFolders) {
    const std::vector<VariableTexte> textes = {
        {"main", "a", ""}, {"main", "b", "\fTitre\r\nligne"}, {"cours", "c", "x\xE9"}};
    const Ecriture e = ecrireGroupe(TypeFichier::TI92Plus, textes);
    ASSERT_TRUE(e.ok());
    EXPECT_TRUE(estGroupe(e.octets));
    LectureGroupe l = lireGroupe(e.octets);
    ASSERT_TRUE(l.ok()) << l.erreur;
    ASSERT_EQ(l.textes.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(l.textes[i].dossier, textes[i].dossier);
        EXPECT_EQ(l.textes[i].variable, textes[i].variable);
        EXPECT_EQ(l.textes[i].texte, textes[i].texte);
    }
    // A one-variable file reads as a group of one.
    const std::string seul = ecrireTI(TypeFichier::TI89, {"maths", "v", "A\r\nB"}).octets;
    EXPECT_FALSE(estGroupe(seul));
    l = lireGroupe(seul);
    ASSERT_TRUE(l.ok()) << l.erreur;
    ASSERT_EQ(l.textes.size(), 1u);
    EXPECT_EQ(l.textes[0].dossier, "maths");
    EXPECT_EQ(l.textes[0].texte, "A\r\nB");

    // Every cut of the file before the last checksum (which the reader does not
    // need) is refused, never read beyond its end.
    for (std::size_t n = 0; n + 2 < e.octets.size(); ++n) {
        const LectureGroupe coupe = lireGroupe(std::string_view(e.octets).substr(0, n));
        EXPECT_FALSE(coupe.ok() && coupe.textes.size() == 3) << n;
    }
    std::string autre = e.octets;
    autre[60 + 16 + 12] = 0x0C; // the first variable is a string
    EXPECT_EQ(lireGroupe(autre).erreur,
              "Ce fichier de calculatrice contient une variable qui n'est pas un texte : a.");
}

} // namespace
} // namespace calcfile
