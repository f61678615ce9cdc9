/*
 * Checks structure(), which cuts calculator text into blocks, by drawing those blocks as short
 * strings. A table row goes through structure() and then decrire(), and the whole list of drawings
 * is compared with the expected one, so a wrong kind, level, alignment or style shows in readable
 * form. The other tests pass their own title styles or read block fields directly. The notation of
 * decrire() is shared by the expected strings, so the two must change together.
 */
#include "exportation/structure.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace exportation {
namespace {

// A block in a line: its kind ("h2", "pC", "pm2", "li1•", "li1#3", "hr",
// "hr="), then its runs; a styled run as "[letters:text]" (U N S I V E,
// x expression, p picture, 1 and 3 the sizes), a line break as "|".
std::string decrire(const Bloc &b) {
    std::string d;
    switch (b.genre) {
    case Genre::Titre:
        d = "h" + std::to_string(b.niveau);
        break;
    case Genre::Regle:
        // A rule returns before the alignment and the colon are added, so nothing follows "hr" or
        // "hr=".
        return b.regleDouble ? "hr=" : "hr";
    case Genre::Element:
        d = "li" + std::to_string(b.niveau) +
            (b.numero ? "#" + std::to_string(b.valeur) : std::string("•"));
        break;
    case Genre::Paragraphe:
        d = "p";
        if (b.marge)
            d += "m" + std::to_string(b.marge);
        break;
    }
    // Left is the default and is not drawn; another letter comes after the margin or the number,
    // as in "li1•C".
    if (b.alignement != 'L')
        d += b.alignement;
    d += ':';
    for (const Segment &s : b.segments) {
        if (s.saut) {
            d += '|';
            continue;
        }
        std::string lettres;
        // Letter k names bit k of the styles, so this string must keep the order of the bits: bits
        // 0 and 4 together read "UV".
        const char *noms = "UNSIVExp";
        for (int k = 0; k < 8; ++k)
            if (s.styles & (1 << k))
                lettres += noms[k];
        if (s.taille != TailleNormale)
            lettres += s.taille == 0 ? '1' : '3';
        const std::string texte = s.texte.toStdString();
        d += lettres.empty() ? texte : "[" + lettres + ":" + texte + "]";
    }
    return d;
}

struct Cas {
    const char *nom;
    std::string texte; // calculator codes; "\f" is the bookmark marker, "\x7F" the bullet
    std::vector<std::string> blocs;
};

// A list item needs a space after its bullet or its "1.": "&,\x7F un" is an item, the same without
// the space stays a paragraph with margin 1. A line at margin 1 that begins with two spaces joins
// the item above as a line break, but at margin 2 it is a block of its own. The literal before
// "colle" is cut because a hex escape would take the "c" as one more digit.
const Cas Lectures[] = {
    {"titre 1", "\f&L#3#UChapitre#U#2", {"h1:Chapitre"}},
    {"titre 2", "\f&,#U* Partie#U", {"h2:Partie"}},
    {"titre 3", "&.#NPoint#N", {"h3:Point"}},
    {"styles dans un titre", "\f&L#3#UUn x#E2#E#U#2", {"h1:Un x[E:2]"}},
    {"signet sans style de titre", "\fIntro", {"h2:Intro"}},
    {"signet en grand", "\f&C#3Grand#2", {"h1C:Grand"}},
    {"signet en petit", "\f#1petit#2", {"h3:petit"}},
    {"styles",
     "a #Ub#U #Sc#S x#E2#E #Nd#N #Ie#I #Vf#V",
     {"p:a [U:b] [S:c] x[E:2] [N:d] [I:e] [V:f]"}},
    {"tailles", "#1a#2b#3c#2", {"p:[1:a]b[3:c]"}},
    {"styles portés d'une ligne à l'autre", "#Ua\r\nb#U c", {"p:[U:a]", "p:[U:b] c"}},
    {"alignements et marges",
     "&Cmilieu\r\n&Rfin\r\n&;retrait\r\nmot&C\r\n&L&Cdernier",
     {"pC:milieu", "pR:fin", "pm2:retrait", "pC:mot", "pC:dernier"}},
    {"règles", "&-\r\n&=\r\ntexte&-", {"hr", "hr=", "p:texte", "hr"}},
    {"listes",
     "&,\x7F un\r\n&;\x7F deux\r\n&,1. trois\r\n&,12. douze\r\n&C&,\x7F centr\xE9",
     {"li1•:un", "li2•:deux", "li1#1:trois", "li1#12:douze", "li1•C:centré"}},
    {"suite d'un élément", "&,\x7F un\r\n&,  suite\r\n&;  autre", {"li1•:un|suite", "pm2:  autre"}},
    {"pas des éléments",
     "&,\x7F"
     "colle\r\n\x7F sans marge\r\n&,12 sans point\r\n&,",
     {"pm1:\u25C6colle", "p:\u25C6 sans marge", "pm1:12 sans point", "pm1:"}},
    {"expression et image", "&Ex^2\r\nvoir &Pfig", {"p:[x:x^2]", "p:voir [p:fig]"}},
    {"caractères de la calculatrice",
     "\x80\x9C\x81 \f \xE9",
     {"p:\u03B1\u2264\u03B2 \u240C \u00E9"}},
    {"signes seuls", "a & b # c&", {"p:a & b # c&"}},
    {"texte vide", "", {"p:"}},
    {"retour à la ligne automatique", "#W\r\n&C#3Titre#2", {"p:", "pC:[3:Titre]"}},
};

TEST(Structure, EachLineIsReadAsTheBlockItsTagsMake) {
    for (const Cas &c : Lectures) {
        SCOPED_TRACE(c.nom);
        std::vector<std::string> obtenus;
        for (const Bloc &b : structure(c.texte))
            obtenus.push_back(decrire(b));
        // Whole lists are compared, so an extra or missing block fails too; empty text still gives
        // one empty paragraph.
        EXPECT_EQ(obtenus, c.blocs);
    }
}

TEST(Structure, TheTitleStylesAreTheOnesGiven) {
    Titres titres = titresParDefaut();
    titres[0] = {"\f&C#3", 2}; // "#2" after the title
    EXPECT_EQ(decrire(structure("\f&C#3Grand#2", titres)[0]), "h1C:Grand");
    // With the first style replaced, the underline no longer belongs to the heading and stays
    // visible as a styled run.
    EXPECT_EQ(decrire(structure("\f&L#3#UChapitre#U#2", titres)[0]), "h1:[U:Chapitre]");
    // A style of no tag at all would make every line a heading.
    titres[1] = {"", 0};
    titres[2] = {"abc", 1};
    EXPECT_EQ(decrire(structure("abc", titres)[0]), "p:abc");
}

TEST(Structure, EveryBlockKnowsItsLine) {
    const std::vector<Bloc> blocs = structure("a\r\ntexte&-\r\n\fb");
    ASSERT_EQ(blocs.size(), 4u);
    EXPECT_EQ(blocs[0].position, 0u);
    // The text and the rule come from one line and share its start: "a" and its line end fill 0 to
    // 2, so both give 3, although "&-" itself stands at 8.
    EXPECT_EQ(blocs[1].position, 3u);
    EXPECT_EQ(blocs[2].position, 3u);
    EXPECT_EQ(blocs[3].position, 12u);
    EXPECT_TRUE(blocs[3].signet);
}

} // namespace
} // namespace exportation
