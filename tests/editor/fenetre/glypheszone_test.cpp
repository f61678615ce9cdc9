// Every code that the calculator shows is drawn by the text area, in its own
// font and settings: x with a bar over it (code 154, a private-use character
// that Qt leaves blank when it lays text out unshaped) included, one cell
// wide, on a line of ordinary length and on a long one.
#include "editor/document/coloration.h"
#include "editor/document/document.h"
#include "editor/fenetre/zonetexte.h"
#include "editor/police.h"

#include <QApplication>
#include <QFontDatabase>
#include <QImage>
#include <QTest>
#include <QTextCursor>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace quillet::test {

namespace {

constexpr char XBarre = char(154);

struct Zone {
    std::unique_ptr<ZoneTexte> zone;

    Zone() {
        if (!QFontDatabase::families().contains(QString::fromLatin1(NomPolice)))
            chargerPolice();
        zone = std::make_unique<ZoneTexte>();
        zone->resize(400, 200);
        zone->setCursorWidth(0);
        zone->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(zone.get()));
    }

    // The area showing `codes`, the caret at its start.
    QImage montrer(const std::string &codes) {
        zone->modele().charger(codes);
        zone->modele().coloriste().colorerTout();
        QApplication::processEvents();
        return zone->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }

    // Where the caret stands before the character at `position`.
    QRect devant(int position) {
        QTextCursor curseur(zone->document());
        curseur.setPosition(position);
        return zone->cursorRect(curseur);
    }
};

} // namespace

TEST(GlyphesZone, EveryCodeThatTheCalculatorShowsLeavesInk) {
    Zone z;
    const QImage vide = z.montrer("");
    for (int code = 1; code < 256; ++code) {
        if (code == ' ')
            continue;
        SCOPED_TRACE(code);
        EXPECT_NE(z.montrer(std::string(1, char(code))), vide);
    }
}

// The bar shows, and the character takes its cell: what follows it stands
// where it stands after an x.
TEST(GlyphesZone, XWithABarIsNotAnXAndIsOneCellWide) {
    const struct {
        const char *nom;
        std::size_t longueur;
    } cas[] = {{"a line of ordinary length", 40}, {"a long line", LigneLongue + 500}};
    for (const auto &c : cas) {
        SCOPED_TRACE(c.nom);
        Zone z;
        std::string texte(c.longueur, 'a');
        texte[10] = 'x';
        const QImage x = z.montrer(texte);
        const QRect apresX = z.devant(11);
        texte[10] = XBarre;
        const QImage barre = z.montrer(texte);
        EXPECT_NE(barre, x);
        EXPECT_EQ(z.devant(11), apresX);
        EXPECT_GT(apresX.left(), z.devant(10).left());
    }
}

} // namespace quillet::test
