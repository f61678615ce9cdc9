// Each program's icon comes out of the drawing that bureau_icone() compiles
// into it, at the smallest and the largest size a desktop asks for; any
// drawing at the sizes asked; no drawing gives a null icon, not a blank one.
#include "bureau/icone.h"

#include <QFile>
#include <QImage>

#include <gtest/gtest.h>

namespace {

TEST(Icone, TheDrawingIsCompiledInAndRendersFrom16To256Pixels) {
    for (const QString programme : {"quillet", "shuttle"}) {
        SCOPED_TRACE(programme.toStdString());
        ASSERT_TRUE(QFile::exists(bureau::ressourceIcone(programme)));
        const QIcon icone = bureau::iconeProgramme(programme);
        ASSERT_FALSE(icone.isNull());
        for (const int cote : {16, 256}) {
            SCOPED_TRACE(cote);
            const QImage image = icone.pixmap(cote, cote).toImage();
            ASSERT_EQ(image.size(), QSize(cote, cote));
            // Opaque in the middle, clear in the corner (the rounded frame).
            EXPECT_EQ(qAlpha(image.pixel(cote / 2, cote / 2)), 255);
            EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0);
        }
    }
}

TEST(Icone, AnyDrawingRendersAtTheSizesAsked) {
    const QIcon icone = bureau::iconeSvg(bureau::ressourceIcone("quillet"), {20, 40});
    EXPECT_EQ(icone.availableSizes(), QList<QSize>({QSize(20, 20), QSize(40, 40)}));
    EXPECT_TRUE(bureau::iconeSvg(":/absent.svg", {16}).isNull());
}

TEST(Icone, AProgramWithoutADrawingHasANullIcon) {
    EXPECT_EQ(bureau::ressourceIcone("absent"), ":/icones/absent.svg");
    EXPECT_TRUE(bureau::iconeProgramme("absent").isNull());
}

} // namespace
