#include "exportation/ecrans.h"

#include "apercu/dessin.h"

#include <QPageLayout>
#include <QRandomGenerator>

#include <gtest/gtest.h>

namespace exportation {
namespace {

// An image of apercu::Couleur values from rows of '#' (ink) and '.'.
QImage image(const std::vector<std::string> &rangees) {
    QImage i(int(rangees[0].size()), int(rangees.size()), QImage::Format_Indexed8);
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
    std::vector<int> couvert(std::size_t(largeur * i.height()), 0);
    for (const QRect &r : rects)
        for (int yy = r.top(); yy <= r.bottom(); ++yy)
            for (int xx = r.left(); xx <= r.right(); ++xx) {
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
    const QRectF zone = a4.paintRect(QPageLayout::Point);
    for (const apercu::Modele m : {apercu::Modele::TI89, apercu::Modele::TI92}) {
        const GrilleEcrans g = grilleEcrans(zone, m);
        EXPECT_EQ(g.colonnes, 2);
        EXPECT_EQ(g.rangees, 4);
        ASSERT_EQ(g.places.size(), 8u);
        for (const QPointF &p : g.places) {
            // Inside the area, on a whole number of pixels.
            EXPECT_TRUE(zone.contains(QRectF(p, g.ecran)));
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

} // namespace
} // namespace exportation
