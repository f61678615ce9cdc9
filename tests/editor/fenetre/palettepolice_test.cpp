// Every button of the palette shows its character, drawn in the editor's
// font: none is blank, whatever the category.

#include "fenetre.h"

#include "charset/palette.h"

#include <QFontInfo>
#include <QImage>
#include <QPainter>
#include <QPushButton>

namespace quillet::test {

namespace {

// The dark pixels of `texte` drawn in `police`, black on white.
int encre(const QString &texte, const QFont &police) {
    QImage image(64, 64, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter peintre(&image);
        peintre.setFont(police);
        peintre.setPen(Qt::black);
        peintre.drawText(image.rect(), Qt::AlignCenter, texte);
    }
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += qGray(image.pixel(x, y)) < 128;
    return n;
}

class PalettePoliceTest : public FenetreTest {};

TEST_F(PalettePoliceTest, EveryButtonShowsItsCharacterInTheEditorsFont) {
    demarrer();
    PaletteCaracteres &palette = fenetre->palette();
    const int categories = int(charset::categories().size());
    for (int categorie = 0; categorie < categories; ++categorie) {
        palette.choisirCategorie(categorie);
        for (int i = 0; i < PaletteCaracteres::NombreBoutons; ++i) {
            const QPushButton &bouton = palette.bouton(i);
            if (bouton.isHidden())
                continue;
            const QString texte = bouton.text();
            SCOPED_TRACE(bouton.toolTip().toStdString());
            ASSERT_EQ(texte.size(), 1);
            EXPECT_EQ(QFontInfo(bouton.font()).family(), QString::fromLatin1(NomPolice));
            EXPECT_TRUE(QFontMetrics(bouton.font()).inFontUcs4(texte.at(0).unicode()));
            EXPECT_GT(encre(texte, bouton.font()), 0);
        }
    }
}

} // namespace

} // namespace quillet::test
