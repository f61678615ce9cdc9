/*
 * Checks the three steps that put calculator screens on paper: joining ink pixels into rectangles,
 * laying out a grid of screen places inside a page area, and cutting a composed text into screens
 * at row boundaries. The steps are tested apart, with no PDF written. Ink is compared pixel by
 * pixel with small images built from strings, while the grid and the cuts are checked through
 * properties such as order, containment and height, for both calculator models.
 */
#include "exportation/ecrans.h"

#include "apercu/dessin.h"
#include "apercu/miseenpage.h"

#include <QPageLayout>
#include <QRandomGenerator>

#include <gtest/gtest.h>

namespace exportation {
namespace {

// An image of apercu::Couleur values from rows of '#' (ink) and '.'.
QImage image(const std::vector<std::string> &rangees) {
    // The first row gives the width, so there must be at least one row and no later row may be
    // shorter.
    QImage i(int(rangees[0].size()), int(rangees.size()), QImage::Format_Indexed8);
    // The colour table has to come before the pixels: on an indexed image setPixel refuses an
    // index that the table does not hold.
    i.setColorTable(apercu::couleursParDefaut());
    for (int y = 0; y < i.height(); ++y)
        for (int x = 0; x < i.width(); ++x)
            i.setPixel(x, y,
                       rangees[std::size_t(y)][std::size_t(x)] == '#' ? apercu::Encre
                                                                      : apercu::Papier);
    return i;
}

// Every ink pixel of columns [x, x + largeur) covered once, nothing else.
void verifierCouverture(const QImage &i, int x, int largeur, const std::vector<QRect> &rects) {
    // One counter per pixel of the strip, row after row. Rectangles count columns from the strip's
    // left edge, not the image's: with x = 1, image column 2 is column 1 here, hence x + xx when
    // the image is read below.
    std::vector<int> couvert(std::size_t(largeur * i.height()), 0);
    for (const QRect &r : rects)
        for (int yy = r.top(); yy <= r.bottom(); ++yy)
            for (int xx = r.left(); xx <= r.right(); ++xx) {
                // A failure returns from this helper before the count, as a rectangle leaving the
                // strip would index outside the vector.
                ASSERT_TRUE(xx >= 0 && xx < largeur && yy >= 0 && yy < i.height());
                ++couvert[std::size_t(yy * largeur + xx)];
            }
    for (int yy = 0; yy < i.height(); ++yy)
        for (int xx = 0; xx < largeur; ++xx)
            ASSERT_EQ(couvert[std::size_t(yy * largeur + xx)],
                      i.pixelIndex(x + xx, yy) == apercu::Encre ? 1 : 0)
                << xx << "," << yy;
}

TEST(Ecrans, InkIsJoinedIntoRectanglesThatCoverItOnce) {
    // Columns 2 and 3 hold the same run in rows 0 and 1; in row 2 the run grows to three pixels,
    // which ends that rectangle at a height of 2.
    const QImage i = image({"..##..#.", //
                            "..##..##", //
                            "..###.##", //
                            "#.......", //
                            "########"});
    const std::vector<QRect> rects = encre(i, 0, 8);
    verifierCouverture(i, 0, 8, rects);
    // The column of two pixels wide goes down two rows as one rectangle.
    EXPECT_NE(std::find(rects.begin(), rects.end(), QRect(2, 0, 2, 2)), rects.end());
    // The gutters on both sides are left out.
    verifierCouverture(i, 1, 6, encre(i, 1, 6));
}

TEST(Ecrans, RandomInkIsCoveredExactly) {
    // The fixed seed gives the same 200 images on every run, so a failure can be reproduced.
    QRandomGenerator hasard(25);
    for (int essai = 0; essai < 200; ++essai) {
        std::vector<std::string> rangees(std::size_t(1 + hasard.bounded(12)),
                                         std::string(std::size_t(1 + hasard.bounded(20)), '.'));
        for (std::string &r : rangees)
            for (char &c : r)
                c = hasard.bounded(3) ? '#' : '.';
        const QImage i = image(rangees);
        verifierCouverture(i, 0, i.width(), encre(i, 0, i.width()));
    }
}

TEST(Ecrans, TwoColumnsOfFourScreensOnA4ForTheTi89) {
    const QPageLayout a4(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(15, 15, 15, 15),
                         QPageLayout::Millimeter);
    // Margins of 15 mm leave 180 x 267 mm of the sheet, about 510 x 757 points.
    const QRectF zone = a4.paintRect(QPageLayout::Point);
    for (const apercu::Modele m : {apercu::Modele::TI89, apercu::Modele::TI92}) {
        const GrilleEcrans g = grilleEcrans(zone, m);
        EXPECT_EQ(g.colonnes, 2);
        EXPECT_EQ(g.rangees, 4);
        ASSERT_EQ(g.places.size(), 8u);
        for (const QPointF &p : g.places) {
            // Inside the area, on a whole number of pixels.
            EXPECT_TRUE(zone.contains(QRectF(p, g.ecran)));
            // For a coordinate just under a multiple, fmod gives nearly a whole pixel rather than
            // a tiny remainder, so the place must be a multiple of the pixel size almost without
            // rounding.
            EXPECT_DOUBLE_EQ(std::fmod(p.x(), g.pixel), 0);
            EXPECT_DOUBLE_EQ(std::fmod(p.y(), g.pixel), 0);
        }
        // Reading order: left to right, then down.
        EXPECT_LT(g.places[0].x(), g.places[1].x());
        EXPECT_EQ(g.places[0].y(), g.places[1].y());
        EXPECT_LT(g.places[1].y(), g.places[2].y());
    }
    // A page too small for two columns has one.
    const GrilleEcrans petite = grilleEcrans(QRectF(0, 0, 60, 300), apercu::Modele::TI89);
    EXPECT_EQ(petite.colonnes, 1);
    EXPECT_GE(petite.rangees, 1);
}

// Texts whose rows do not divide a screen: sizes mixed, long lines wrapped,
// rules, a line of big letters.
TEST(Ecrans, EveryScreenStartsAtARowAndCutsNone) {
    // The literal is split after \xE8 because the d that follows is a hexadecimal digit and would
    // be read as part of the escape.
    std::string long_;
    for (int k = 0; k < 30; ++k)
        long_ += "Ligne " + std::to_string(k) +
                 " #3Grand#2 #1petit#2 poly\xE8"
                 "dres\r\n";
    const std::string textes[] = {
        long_,
        "#W" + std::string(3000, 'a') + "\r\n" + long_,
        "&-\r\n&=\r\n" + long_ + "#3" + long_,
    };
    for (const apercu::Modele m : {apercu::Modele::TI89, apercu::Modele::TI92}) {
        for (const std::string &texte : textes) {
            apercu::MiseEnPage page;
            page.composer(texte, m);
            const int hauteur = page.ecran().hauteur;
            const std::vector<int> debuts = debutsEcrans(page);
            ASSERT_FALSE(debuts.empty());
            EXPECT_EQ(debuts.front(), 0);
            for (std::size_t k = 0; k < debuts.size(); ++k) {
                const int debut = debuts[k];
                // The last screen has no successor, so it ends with the page.
                const int fin = k + 1 < debuts.size() ? debuts[k + 1] : page.hauteur();
                ASSERT_LT(debut, fin);
                EXPECT_LE(fin - debut, hauteur) << "écran " << k + 1;
                // No row crosses the screen's ends.
                for (const apercu::Rangee &r : page.rangees()) {
                    // The comparisons are strict so that a row may touch a boundary. With a start
                    // at 100, a row of 8 at 92 ends exactly there and is whole, while one at 96
                    // reaches 104 and is cut.
                    const bool coupee = (r.y < debut && r.y + r.hauteur > debut) ||
                                        (r.y < fin && r.y + r.hauteur > fin);
                    // A row taller than the screen is exempt, since no screen could hold it whole.
                    EXPECT_FALSE(coupee && r.hauteur <= hauteur)
                        << "écran " << k + 1 << ", rangée en " << r.y;
                }
                // A screen leaves out only what the next one starts with.
                if (k + 1 < debuts.size() && fin - debut < hauteur) {
                    // A short screen is allowed when the next row would not fit. With a height of
                    // 100 and rows of 8, twelve rows end at 96 and the thirteenth would reach 104.
                    // The last screen is not checked, as it may be short simply because the text
                    // ends.
                    const auto suivante =
                        std::find_if(page.rangees().begin(), page.rangees().end(),
                                     [&](const apercu::Rangee &r) { return r.y == fin; });
                    ASSERT_NE(suivante, page.rangees().end());
                    EXPECT_GT(suivante->y + suivante->hauteur, debut + hauteur);
                }
            }
            // Each text must fill more than one screen, otherwise the checks between neighbouring
            // screens would never run.
            EXPECT_GE(debuts.size(), 2u);
        }
    }
}

} // namespace
} // namespace exportation
