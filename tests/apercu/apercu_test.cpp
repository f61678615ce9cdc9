/*
 * Lays out short calculator texts, draws them and compares the pixels, rows and characters with
 * what the tags in the text call for. Most tests go through Dessin, which composes a page, draws
 * it, and answers in screen coordinates with the gutters taken off. The last tests use the layout
 * directly, to compare a band with the whole strip and an edited layout with a fresh one. The
 * expected numbers rest on the cell of the default size, 6 pixels wide and 8 high, and on a TI89
 * screen of 160 by 100.
 */
#include "apercu/dessin.h"
#include "apercu/miseenpage.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>

using apercu::Gouttiere;
using apercu::Modele;

namespace {

// A text laid out and drawn whole, read back pixel by pixel.
struct Dessin {
    explicit Dessin(std::string_view texte, Modele modele = Modele::TI89) {
        // The page must be composed before it is drawn, and is kept so that tests can check its
        // lines and rows beside the pixels.
        page.composer(texte, modele);
        image = apercu::dessiner(page);
    }

    int largeur() const { return page.ecran().largeur; }

    // Screen pixels, x from the screen's left edge.
    bool encre(int x, int y) const { return image.pixelIndex(Gouttiere + x, y) == apercu::Encre; }
    // Gutters are not counted, so a row inked from edge to edge gives exactly largeur().
    int encreLigne(int y) const {
        int n = 0;
        for (int x = 0; x < largeur(); ++x)
            n += encre(x, y);
        return n;
    }
    int encreTotale() const {
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            n += encreLigne(y);
        return n;
    }
    // Leftmost and rightmost inked columns of rows [y0, y1).
    std::optional<std::pair<int, int>> etendue(int y0, int y1) const {
        // Stays empty when the rows hold no ink, so callers assert it before reading it. Both
        // columns are inclusive.
        std::optional<std::pair<int, int>> e;
        for (int y = y0; y < y1; ++y)
            for (int x = 0; x < largeur(); ++x)
                if (encre(x, y))
                    e = e ? std::pair{std::min(e->first, x), std::max(e->second, x)}
                          : std::pair{x, x};
        return e;
    }
    // Marks in the right gutter (cut lines) or the left one (bookmarks),
    // rows [y0, y1).
    bool repere(bool droite, int y0, int y1) const {
        // Counted in image columns, unlike encre: the right gutter starts after the left one and
        // the screen, at Gouttiere + 160 on a TI89.
        const int x0 = droite ? Gouttiere + largeur() : 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x0 + Gouttiere; ++x)
                if (image.pixelIndex(x, y) == apercu::Repere)
                    return true;
        return false;
    }

    apercu::MiseEnPage page;
    QImage image;
};

TEST(Apercu, LineTagsPlaceTheInk) {
    // Measured on the same letters without a tag, so the offsets below do not depend on the
    // glyph's shape.
    const int gauche = Dessin("HH").etendue(0, 8)->first; // the glyph's own left bearing
    struct Cas {
        const char *texte;
        int decalage;
    };
    // The offsets are in pixels. The last two cases show that the tag acts on its whole line even
    // when it follows the text, and that it still counts after a bookmark marker.
    for (const Cas &cas : {Cas{"&LHH", 0}, Cas{"&,HH", 10}, Cas{"&;HH", 20}, Cas{"&.HH", 30},
                           Cas{"HH&.", 30}, Cas{"\f&;HH", 20}}) {
        Dessin d(cas.texte);
        ASSERT_TRUE(d.etendue(0, 8)) << cas.texte;
        EXPECT_EQ(d.etendue(0, 8)->first, gauche + cas.decalage) << cas.texte;
    }
}

TEST(Apercu, CentredAndRightAlignedInk) {
    struct Cas {
        const char *texte;
        Modele modele;
    };
    for (const Cas &cas :
         {Cas{"&CHH", Modele::TI89}, Cas{"&C#1HH", Modele::TI89}, Cas{"&C#3HH", Modele::TI89},
          Cas{"&CHHH", Modele::TI92}, Cas{"#W&CHH HH", Modele::TI89}}) {
        Dessin d(cas.texte, cas.modele);
        const auto e = d.etendue(0, d.page.lignes()[0].hauteur);
        ASSERT_TRUE(e) << cas.texte;
        // Free columns on each side of the ink. One pixel of difference is allowed, since an odd
        // remainder cannot be shared equally and a glyph need not be centred in its cell.
        const int avant = e->first, apres = d.largeur() - 1 - e->second;
        EXPECT_LE(std::abs(avant - apres), 1) << cas.texte << ": " << avant << " / " << apres;
    }
    // Right aligned: the last cell ends at the screen's edge.
    Dessin droite("&RHH");
    Dessin gauche("HH");
    // Both sides count the blank columns between the ink and the end of the last cell. For the
    // plain "HH" that cell ends at column 11, two cells of 6 less one.
    EXPECT_EQ(droite.largeur() - 1 - droite.etendue(0, 8)->second,
              12 - 1 - gauche.etendue(0, 8)->second);
}

TEST(Apercu, RulesCrossTheWholeScreen) {
    for (Modele modele : {Modele::TI89, Modele::TI92}) {
        Dessin simple("&-", modele);
        Dessin double_("&=", modele);
        Dessin texte("avant&-", modele);
        int pleinesSimple = 0, pleinesDouble = 0, pleinesTexte = 0;
        for (int y = 0; y < 8; ++y) {
            // Each comparison adds 0 or 1, so the sums count the rows inked over the whole width.
            pleinesSimple += simple.encreLigne(y) == simple.largeur();
            pleinesDouble += double_.encreLigne(y) == double_.largeur();
            pleinesTexte += texte.encreLigne(y) == texte.largeur();
        }
        EXPECT_EQ(pleinesSimple, 1);
        EXPECT_EQ(simple.encreTotale(), simple.largeur()); // nothing else
        EXPECT_EQ(pleinesDouble, 2);
        EXPECT_EQ(pleinesTexte, 1); // the text on the line is drawn as well
        EXPECT_GT(texte.encreTotale(), texte.largeur());
    }
}

TEST(Apercu, ALineLongerThanTheScreenIsCutAndMarkedUnlessWrapped) {
    struct Cas {
        Modele modele;
        int colonnes;
    };
    // 26 cells of 6 take 156 of the TI89's 160 columns; a 27th would end at 162.
    for (const Cas &cas : {Cas{Modele::TI89, 26}, Cas{Modele::TI92, 40}}) {
        Dessin juste(std::string(cas.colonnes, 'M'), cas.modele);
        Dessin trop(std::string(cas.colonnes + 1, 'M'), cas.modele);
        EXPECT_EQ(juste.page.caracteres().size(), static_cast<std::size_t>(cas.colonnes));
        EXPECT_FALSE(juste.repere(true, 0, 8));
        // The 27th (41st) character does not fit whole: it is left out, and marked.
        EXPECT_EQ(trop.page.caracteres().size(), static_cast<std::size_t>(cas.colonnes));
        // The same extent as the line that fits: no slice of the character left out is drawn.
        EXPECT_EQ(trop.etendue(0, 8), juste.etendue(0, 8));
        EXPECT_TRUE(trop.page.rangees()[0].coupee);
        EXPECT_TRUE(trop.repere(true, 0, 8));
    }
    // Under "#W" the line breaks at its last space, which is dropped.
    Dessin mots("#W" + std::string(20, 'a') + " " + std::string(10, 'b'));
    // 20 letters, a space and 10 letters make 31 cells, more than the 26 that fit, so two rows are
    // needed.
    ASSERT_EQ(mots.page.rangees().size(), 2u);
    EXPECT_EQ(mots.page.rangees()[0].fin - mots.page.rangees()[0].debut, 20u);
    EXPECT_EQ(mots.page.rangees()[1].fin - mots.page.rangees()[1].debut, 10u);
    // The characters of all rows follow one another in one list. The dropped space has no entry,
    // so index 20 is already the first "b", placed at the start of the second row.
    EXPECT_EQ(mots.page.caracteres()[20].code, 'b');
    EXPECT_EQ(mots.page.caracteres()[20].x, 0);
    EXPECT_FALSE(mots.repere(true, 0, 16));
    EXPECT_EQ(mots.page.lignes()[0].hauteur, 16);
    // A word longer than the screen breaks where the screen ends.
    Dessin long_("#W" + std::string(30, 'a'));
    ASSERT_EQ(long_.page.rangees().size(), 2u);
    // Rows count in drawn characters, not in codes of the text: the end is 26 although "#W" stands
    // before the first letter.
    EXPECT_EQ(long_.page.rangees()[0].fin, 26u);
    // Wrap stays on for the rest of the text.
    Dessin suite("#Wa\r\n" + std::string(20, 'a') + " " + std::string(10, 'b'));
    // One row for "a" and two for the second line, which would stay a single cut row if the wrap
    // ended with the first.
    EXPECT_EQ(suite.page.rangees().size(), 3u);
}

TEST(Apercu, InvertedTextIsLightOnDark) {
    Dessin normal("abc");
    Dessin inverse("a#Ib#Ic");
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 18; ++x) {
            // The cell of the second letter, columns 6 to 11. The whole cell is flipped,
            // background included, and its neighbours stay as they were.
            const bool dansB = x >= 6 && x < 12;
            EXPECT_EQ(inverse.encre(x, y), dansB ? !normal.encre(x, y) : normal.encre(x, y))
                << x << "," << y;
        }
    EXPECT_GT(inverse.encreTotale(), normal.encreTotale());
}

TEST(Apercu, UnderlinesCoverExactlyTheTextBetweenTheirTags) {
    struct Cas {
        const char *texte;
        bool pointille;
    };
    for (const Cas &cas : {Cas{"a#Ubc#Ud", false}, Cas{"a#Nbc#Nd", true}}) {
        Dessin d(cas.texte);
        for (int x = 0; x < d.largeur(); ++x) {
            // The second and third cells, columns 6 to 17.
            const bool dedans = x >= 6 && x < 18;
            const bool attendu = dedans && (!cas.pointille || x % 2 == 0);
            // Row 7 is the last of the line. The test holds only with letters that leave that row
            // blank, so no letter with a descender belongs in these cases.
            EXPECT_EQ(d.encre(x, 7), attendu) << cas.texte << " x=" << x;
        }
    }
    // Styles carry across lines until switched again.
    Dessin deux("#Ua\r\nb#Uc");
    EXPECT_TRUE(deux.encre(0, 7));
    // Row 15 is the last row of the second line, 8 + 7. The "c" after the closing tag starts at
    // column 6 and has no underline.
    EXPECT_TRUE(deux.encre(0, 15));
    EXPECT_FALSE(deux.encre(6, 15));
}

TEST(Apercu, StrikeVectorAndExponent) {
    Dessin barre("#Sab#S");
    EXPECT_EQ(barre.encreLigne(4), 12); // across both cells
    Dessin vecteur("#Vv#V");
    EXPECT_EQ(vecteur.page.lignes()[0].hauteur, 8 + apercu::HauteurFleche);
    EXPECT_GE(vecteur.encreLigne(1), 4); // the arrow's shaft over the cell
    Dessin exposant("x#E2#E");
    // 8 rows for the plain cell and 4 more for the raised one.
    EXPECT_EQ(exposant.page.lignes()[0].hauteur, 12);
    // The raised cell's ink starts half a cell (four rows) higher than the plain one's.
    auto premiereLigne = [](const Dessin &d, int x0, int x1) {
        // Rows are scanned from the top, so the first ink met in columns [x0, x1) is the highest;
        // -1 when there is none.
        for (int y = 0; y < d.image.height(); ++y)
            for (int x = x0; x < x1; ++x)
                if (d.encre(x, y))
                    return y;
        return -1;
    };
    Dessin plat("x2");
    // Comparing the gap between the tops of "x" and "2" in both drawings cancels the shapes of the
    // glyphs. If "x" starts 2 rows below "2" when plain, it must start 6 rows below the raised
    // one.
    EXPECT_EQ(premiereLigne(exposant, 0, 6) - premiereLigne(exposant, 6, 12),
              premiereLigne(plat, 0, 6) - premiereLigne(plat, 6, 12) + 4);
}

TEST(Apercu, SizesSetTheLineHeight) {
    struct Cas {
        const char *texte;
        std::vector<int> hauteurs;
    };
    // A size lasts across line ends, an empty line takes the height of the size in force, and a
    // line with several sizes is as high as its tallest character: "#1a#3b#1" gives 10.
    for (const Cas &cas : {
             Cas{"abc", {8}},
             Cas{"#1abc", {6}},
             Cas{"#3abc", {10}},
             Cas{"#1a\r\nb\r\n#2c", {6, 6, 8}},
             Cas{"#3\r\n\r\n#2", {10, 10, 8}},
             Cas{"#1a#3b#1", {10}},
         }) {
        Dessin d(cas.texte);
        ASSERT_EQ(d.page.lignes().size(), cas.hauteurs.size()) << cas.texte;
        for (std::size_t i = 0; i < cas.hauteurs.size(); ++i)
            EXPECT_EQ(d.page.lignes()[i].hauteur, cas.hauteurs[i]) << cas.texte << " " << i;
    }
}

TEST(Apercu, EveryCodeDrawsSomethingInEverySize) {
    for (const char *taille : {"#1", "#2", "#3"}) {
        for (int code = 0; code < 256; ++code) {
            // The string is built with a length so that code 0 is kept. The size tag in front also
            // keeps code 12 away from the start of the line, where it would be a bookmark.
            Dessin d(taille + std::string(1, static_cast<char>(code)));
            ASSERT_EQ(d.page.caracteres().size(), 1u) << code;
            if (code == ' ')
                EXPECT_EQ(d.encreTotale(), 0) << taille;
            else
                EXPECT_GT(d.encreTotale(), 0) << taille << " code " << code;
        }
    }
}

TEST(Apercu, TagsAreNotDrawnAndFramesSurroundExpressionsAndPictures) {
    // Left alignment and size 2 are what a text starts with, so asking for them changes no pixel.
    EXPECT_EQ(Dessin("&L#2abc").image, Dessin("abc").image);
    EXPECT_EQ(Dessin("a&\\b").image, Dessin("ab").image);
    // An "&" or a "#" that starts no tag is a character.
    EXPECT_EQ(Dessin("&x").page.caracteres().size(), 2u);

    Dessin expression("&Ex+1");
    const auto &r = expression.page.rangees()[0];
    EXPECT_EQ(r.hauteur, 8 + 2 * apercu::BordCadre);
    // Last column of the frame: three characters of 6 and a border on each side, less one as
    // columns start at 0. The next column must be blank, so the frame fits the expression and not
    // the screen.
    const int x1 = 3 * 6 + 2 * apercu::BordCadre - 1;
    for (int x = 0; x <= x1; ++x) {
        EXPECT_TRUE(expression.encre(x, 0)) << x;
        EXPECT_TRUE(expression.encre(x, r.hauteur - 1)) << x;
    }
    EXPECT_FALSE(expression.encre(x1 + 1, 0));

    Dessin image("&Pphoto");
    // A picture's frame has ink on even columns only, which sets it apart from the solid frame of
    // an expression.
    EXPECT_TRUE(image.encre(0, 0));
    EXPECT_FALSE(image.encre(1, 0)); // dotted
    EXPECT_TRUE(image.encre(2, 0));

    // With nothing after the tag, the frame is still there.
    Dessin vide("&E");
    EXPECT_GT(vide.encreTotale(), 0);
}

TEST(Apercu, BookmarksAreMarkedInTheGutterAndTheirTitleDrawn) {
    Dessin signet("a\r\n\fTitre");
    Dessin simple("a\r\nTitre");
    EXPECT_TRUE(signet.page.lignes()[1].signet);
    EXPECT_FALSE(signet.repere(false, 0, 8));
    EXPECT_TRUE(signet.repere(false, 8, 16));
    // Only screen columns are compared, as the left gutters differ by the bookmark's mark.
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < signet.largeur(); ++x)
            ASSERT_EQ(signet.encre(x, y), simple.encre(x, y)) << x << "," << y;
    // A code 12 inside a line is a character.
    EXPECT_FALSE(Dessin("a\fb").page.lignes()[0].signet);
}

TEST(Apercu, TheStripIsAtLeastOneScreenWithPageBreaksMarked) {
    EXPECT_EQ(Dessin("").page.hauteur(), 100);
    EXPECT_EQ(Dessin("", Modele::TI92).page.hauteur(), 128);
    EXPECT_EQ(Dessin("").image.size(), QSize(160 + 2 * Gouttiere, 100));
    std::string texte;
    for (int i = 0; i < 30; ++i)
        texte += "ligne\r\n";
    Dessin long_(texte);
    // The last line end opens an empty 31st line, which has its own 8 rows: 248 in all.
    EXPECT_EQ(long_.page.hauteur(), 31 * 8);
    // Breaks fall on rows 100 and 200, one TI89 screen apart, and show in both gutters. The right
    // one is blank in between, which also means that no line there is marked as cut.
    EXPECT_TRUE(long_.repere(false, 100, 101));
    EXPECT_TRUE(long_.repere(true, 200, 201));
    EXPECT_FALSE(long_.repere(true, 101, 200));
}

TEST(Apercu, LinesMapToTheirPlaceAndBack) {
    // Lines of unequal heights, so that a mix-up between line numbers and rows shows. The heights
    // are 10, 10, 6, 16, 8 and 8, which puts the tops at 0, 10, 20, 26, 42 and 50.
    Dessin d("#3Titre\r\n\r\n#1petit\r\n#2#W" + std::string(50, 'x') + "\r\n&-\r\nfin");
    const auto &lignes = d.page.lignes();
    ASSERT_EQ(lignes.size(), 6u);
    int y = 0;
    for (std::size_t i = 0; i < lignes.size(); ++i) {
        const QRect r = apercu::rectangle(d.page, i);
        EXPECT_EQ(r.top(), y) << i;
        EXPECT_EQ(r.left(), Gouttiere);
        EXPECT_EQ(r.width(), d.largeur());
        EXPECT_EQ(d.page.ligneEn(r.top()), i);
        // QRect's bottom() is the last row inside the rectangle, so it still belongs to line i and
        // not to the next one.
        EXPECT_EQ(d.page.ligneEn(r.bottom()), i);
        y += r.height();
    }
    // Offset of the line's first code in the text, tags and line ends counted: 9 + 2 + 9 = 20.
    EXPECT_EQ(lignes[3].position, std::string("#3Titre\r\n\r\n#1petit\r\n").size());
    EXPECT_EQ(lignes[3].hauteur, 16); // wrapped into two rows
    // Rows outside the text give the nearest line, the first or the last, while a line number past
    // the end gives a null rectangle.
    EXPECT_EQ(d.page.ligneEn(-5), 0u);
    EXPECT_EQ(d.page.ligneEn(100000), lignes.size() - 1);
    EXPECT_TRUE(apercu::rectangle(d.page, 99).isNull());
}

TEST(Apercu, ABandIsDrawnAsTheSameRowsOfTheWholeStrip) {
    std::string texte;
    // Each round brings together a bookmark, a large title, an exponent, a vector, frames, a rule
    // and a cut line, so that band edges fall across many kinds of drawing.
    for (int i = 0; i < 12; ++i)
        texte += "\f&C#U#3Titre " + std::to_string(i) +
                 "#U#2\r\n#Ix#I#E2#E #Vv#V &Eexpr\r\n&-\r\n&Pimage\r\n#S" + std::string(30, 'w') +
                 "#S\r\n";
    apercu::MiseEnPage page;
    page.composer(texte, Modele::TI89);
    const QImage entiere = apercu::dessiner(page);
    // The rows around 100 start a band just before, on and just after a page break. The last
    // start, with a height of 40, ends exactly at the bottom of the strip.
    for (int y : {0, 3, 57, 99, 100, 101, 250, page.hauteur() - 40}) {
        for (int h : {1, 7, 40}) {
            const QImage bande = apercu::dessiner(page, y, h);
            ASSERT_EQ(bande, entiere.copy(0, y, entiere.width(), h)) << y << "+" << h;
        }
    }
}

} // namespace

namespace {

// After any edit, laying the text out again gives what a fresh layout gives:
// edits at the start, the middle and the end, inside and across line ends,
// and edits of style tags whose effect reaches every line after them.
TEST(Apercu, ALayoutAfterAnEditIsTheSameAsAFreshOne) {
    std::string texte;
    // The periods 7, 5, 3 and 11 share no factor, so the features meet in changing combinations
    // along the 40 lines.
    for (int i = 0; i < 40; ++i)
        texte += (i % 7 == 0 ? "\f" : "") + std::string(i % 5 == 0 ? "&C" : "") + "ligne " +
                 std::to_string(i) + (i % 3 == 0 ? " #Uun#U #Sdeux#S" : " mots") +
                 (i % 11 == 0 ? " &Eexpr" : "") + "\r\n";
    // A lone "\r" or "\n" can split a line end or complete one, and a lone "&" or "#" can make a
    // tag with the code that follows it.
    const std::vector<std::string> insertions = {"x",
                                                 "\r\n",
                                                 "#U",
                                                 "#3",
                                                 "#W",
                                                 "&-",
                                                 "#I",
                                                 "\r",
                                                 "\n",
                                                 "\f",
                                                 "&",
                                                 "#",
                                                 "un mot " + std::string(40, 'z')};
    // Kept through all the edits, so each call starts from the layout of the text before; `neuve`
    // is built from nothing each time.
    apercu::MiseEnPage suivie;
    suivie.composer(texte, Modele::TI89);
    // A fixed seed makes each run the same, so the number of a failing try is enough to find it
    // again.
    unsigned graine = 12345;
    auto hasard = [&graine](std::size_t n) {
        graine = graine * 1103515245u + 12345u;
        // A value in [0, n), or 0 when n is 0. The low 8 bits are dropped because they repeat
        // after few steps in such a generator; the unsigned product wraps by definition.
        return n ? (graine >> 8) % n : 0;
    };
    for (int essai = 0; essai < 400; ++essai) {
        // The + 1 lets the end of the text be chosen too. Erasing there is allowed and removes
        // nothing, and erase stops at the end when fewer codes remain than asked.
        const std::size_t position = hasard(texte.size() + 1);
        // Two insertions for one removal of at most 11 codes.
        if (essai % 3 == 2) {
            texte.erase(position, hasard(12));
        } else {
            texte.insert(position, insertions[hasard(insertions.size())]);
        }
        suivie.composer(texte);
        apercu::MiseEnPage neuve;
        neuve.composer(texte, Modele::TI89);
        // Asserted rather than expected: the next tries build on this layout, so their failures
        // would say nothing new.
        ASSERT_EQ(suivie.lignes(), neuve.lignes()) << "essai " << essai;
        ASSERT_EQ(suivie.rangees(), neuve.rangees()) << "essai " << essai;
        ASSERT_EQ(suivie.caracteres(), neuve.caracteres()) << "essai " << essai;
        ASSERT_EQ(suivie.hauteur(), neuve.hauteur()) << "essai " << essai;
    }
    // A change of model lays everything out for the new screen.
    suivie.composer(texte, Modele::TI92);
    apercu::MiseEnPage neuve;
    neuve.composer(texte, Modele::TI92);
    EXPECT_EQ(suivie.caracteres(), neuve.caracteres());
    EXPECT_EQ(suivie.lignes(), neuve.lignes());
}

// Every code has a glyph at every size, from a font or drawn by the glyphs'
// generator: none is the box that the check before sending reports.
TEST(Apercu, NoCodeIsDrawnAsABox) {
    for (int taille = 0; taille < 3; ++taille) {
        // The codes are gathered first, so that a failure prints the full list for the size at
        // once.
        std::vector<int> boites;
        for (int code = 0; code < 256; ++code) {
            if (apercu::estBoite(taille, static_cast<std::uint8_t>(code)))
                boites.push_back(code);
        }
        EXPECT_EQ(boites, std::vector<int>{}) << taille;
    }
}

} // namespace
