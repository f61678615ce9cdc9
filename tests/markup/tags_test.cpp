/*
 * Pins down the fixed tables behind the markup: tag letters, toolbar buttons, default styles and
 * colours, and the reading of stored settings with their fallbacks. The tests share no state and
 * can run in any order. The button tests also pass each button's text through marques, so the
 * toolbar and the scanner must agree on what a tag is.
 */
#include "markup/scan.h"
#include "markup/tags.h"

#include <gtest/gtest.h>

#include <string>

using namespace markup;

// Every char value is tried, including those that are negative where char is signed. Letters are
// collected in code order, so the expected strings must be kept in ascending order too.
TEST(Lettres, ExactementLesOnzeDeLigneEtLesDixDeStyle) {
    std::string ligne, style;
    for (int code = 0; code < 256; ++code) {
        const char c = static_cast<char>(code);
        if (estLettreLigne(c)) {
            ligne += c;
        }
        if (estLettreStyle(c)) {
            style += c;
        }
    }
    EXPECT_EQ(ligne, ",-.;=CELPR\\");
    EXPECT_EQ(style, "123EINSUVW");
}

// The bookmark button lives outside boutonsBalises and is put in front here. Joining the keys into
// one string makes a button added, removed or moved show up as a single readable difference.
TEST(Barre, BoutonsDansLOrdreDeLaBarre) {
    std::string cles = std::string(BoutonSignet.cle);
    for (const auto &b : boutonsBalises()) {
        cles += " " + std::string(b.cle);
    }
    EXPECT_EQ(cles, "bp U V I N S E t1 t2 t3 W L C R m10 m20 m30 Expr P - =");
    EXPECT_EQ(BoutonSignet.description, "Signet");
    EXPECT_EQ(BoutonSignet.infobulle, "signet  (F2)");
}

// Every button inserts whole tags of its own kind, and a closing part, when
// there is one, is itself one tag.
TEST(Barre, ChaqueBoutonInsereDesBalisesDeSonGenre) {
    for (const auto &b : boutonsBalises()) {
        SCOPED_TRACE(std::string(b.cle));
        const auto m = marques(b.texte);
        // Each tag is two characters long, so this equality means the text holds nothing but tags:
        // "#U#U" gives 2 marks for 4 characters.
        ASSERT_EQ(m.size() * 2, b.texte.size());
        for (const auto &marque : m) {
            EXPECT_EQ(marque.genre, b.genre);
        }
        EXPECT_TRUE(b.fermeture == 0 || b.fermeture == 2);
        EXPECT_FALSE(b.description.empty());
        EXPECT_FALSE(b.infobulle.empty());
    }
}

// The closing part is the last fermeture characters of the text. For "t1" and "t3" it is "#2"
// rather than a repeat of the opening tag, so the two halves need not be equal.
TEST(Barre, QuelquesBoutons) {
    struct Cas {
        const char *cle, *description, *infobulle, *texte;
        int fermeture;
    } const cas[] = {
        {"U", "Style souligné", "souligné", "#U#U", 2},
        {"N", "Style souligné pointillés", "souligné en pointillés", "#N#N", 2},
        {"t1", "Taille 1", "taille 1", "#1#2", 2},
        {"t2", "Taille 2", "taille 2", "#2", 0},
        {"t3", "Taille 3", "taille 3", "#3#2", 2},
        {"W", "Retour à la ligne automatique", "retour à la ligne automatique", "#W", 0},
        {"C", "Alignement centré", "centrer", "&C", 0},
        {"m10", "Marge de 10 pixels", "marge de 10 pixels", "&,", 0},
        {"m20", "Marge de 20 pixels", "marge de 20 pixels", "&;", 0},
        {"m30", "Marge de 30 pixels", "marge de 30 pixels", "&.", 0},
        {"Expr", "Expression mise en forme",
         "expression mise en forme, comme sur l'écran de calcul", "&E", 0},
        {"P", "Image", "insertion d'image", "&P", 0},
        {"-", "Règle horizontale", "règle", "&-", 0},
        {"=", "Double règle", "règle double", "&=", 0},
    };
    for (const auto &c : cas) {
        const BoutonBalise *b = boutonParCle(c.cle);
        ASSERT_NE(b, nullptr) << c.cle;
        EXPECT_EQ(b->description, c.description);
        EXPECT_EQ(b->infobulle, c.infobulle);
        EXPECT_EQ(b->texte, c.texte);
        EXPECT_EQ(b->fermeture, c.fermeture);
    }
}

// The lookup is exact: case and a trailing space both count. "bp" is the key of BoutonSignet,
// which is not among the tag buttons, and the backslash is a valid line letter that has no button.
TEST(Barre, CleInconnueOuDeCasseDifferente) {
    for (const char *cle : {"u", "expr", "T1", "", "bp", "\\", "U "}) {
        EXPECT_EQ(boutonParCle(cle), nullptr) << cle;
    }
}

// Each style is written as the part before the caret and the part after it, and the retrait must
// equal the length of the second. For style 1 that is 7 characters, then the 4 of "#U#2", making
// 11.
TEST(StylesParDefaut, TextesRetraitsEtLibelles) {
    struct Cas {
        std::string nom, avant, apres;
    } const cas[] = {
        {"Dé&but", "#W\r\n&C#3", "#2"},
        {"&Titre1", "\x0C&L#3#U", "#U#2"},
        {"T&itre2", "\x0C&,#U* ", "#U"},
        {"Tit&re3", "&.#N", "#N"},
    };
    for (int n = 0; n < 4; ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(defautNomStyle(n), cas[n].nom);
        EXPECT_EQ(defautTexte(n), cas[n].avant + cas[n].apres);
        EXPECT_EQ(defautRetrait(n), static_cast<int>(cas[n].apres.size()));
    }
    EXPECT_EQ(defautTexte(0).size(), 10u);
    EXPECT_EQ(defautTexte(1).size(), 11u);
    // The indexes just outside 0 to 3 must give empty strings and a zero retrait.
    for (int n : {-1, 4}) {
        EXPECT_EQ(defautNomStyle(n), "");
        EXPECT_EQ(defautTexte(n), "");
        EXPECT_EQ(defautRetrait(n), 0);
    }
}

// A colour packs three bytes, lowest first. Index 1 holds 0, 128 and 128, which makes 32768 +
// 8388608 = 8421376, the fallback expected in the next test. An index of -1 gives 0.
TEST(Couleurs, ParDefaut) {
    EXPECT_EQ(defautCouleur(0), 0u + 256u * 128u + 65536u * 255u);
    EXPECT_EQ(defautCouleur(1), 0u + 256u * 128u + 65536u * 128u);
    EXPECT_EQ(defautCouleur(2), 255u + 256u * 128u + 65536u * 64u);
    EXPECT_EQ(defautCouleur(3), 0u);
    EXPECT_EQ(defautCouleur(-1), 0u);
}

// A stored value counts when the whole string is decimal digits and fits in 24 bits, so 16777215
// is the largest accepted and leading zeros do no harm. Anything else gives the default of the
// index passed, here 1.
TEST(Couleurs, ValeurStockee) {
    struct Cas {
        const char *stocke;
        std::uint32_t attendu;
    } const cas[] = {
        {"255", 255},
        {"0", 0},
        {"16777215", 0xFFFFFF},
        {"007", 7},
        {"16777216", 8421376},            // beyond 24 bits
        {"-1", 8421376},                  // negative
        {"", 8421376},                    // missing
        {"rouge", 8421376},               // not a number
        {"12abc", 8421376},               // trailing junk
        {" 12", 8421376},                 // not plain decimal
        {"&HFF", 8421376},                // hexadecimal
        {"1.5", 8421376},                 // not an integer
        {"99999999999999999999", 8421376} // overflows any integer type
    };
    for (const auto &c : cas) {
        EXPECT_EQ(lireCouleur(c.stocke, 1), c.attendu) << '"' << c.stocke << '"';
    }
}

// Numbers outside the text are clamped rather than refused: 11 becomes 10 for a text of 10
// characters, -2 becomes 0, and a number too big for any integer type becomes the length. This
// differs from lireCouleur, where overflow gives the default. A string that is not an integer
// gives the style's default, and that is clamped as well.
TEST(Retrait, ValeurStockeeGardeeDansLeTexte) {
    struct Cas {
        const char *stocke;
        int style;
        std::size_t longueur;
        int attendu;
    } const cas[] = {
        {"3", 0, 10, 3},   {"0", 0, 10, 0},  {"10", 0, 10, 10},
        {"11", 0, 10, 10}, {"-2", 0, 10, 0}, {"99999999999999999999", 0, 10, 10},
        {"x", 1, 11, 4},   {"", 1, 11, 4},   {"4.0", 1, 11, 4},
        {"abc", 1, 3, 3}, // default 4 kept within a 3-character text
        {"", 1, 0, 0},    // empty style text
        {"", 7, 5, 0},    // no such style: default 0
    };
    for (const auto &c : cas) {
        EXPECT_EQ(lireRetrait(c.stocke, c.style, c.longueur), c.attendu)
            << '"' << c.stocke << "\" style " << c.style << " length " << c.longueur;
    }
}
