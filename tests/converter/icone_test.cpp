// The program's icon comes out of the drawing compiled into the program, at
// the smallest and the largest size a desktop asks for.
#include "converter/icone.h"

#include <QFile>
#include <QImage>

#include <gtest/gtest.h>

namespace {

TEST(Icone, TheDrawingIsInTheProgramAndRendersFrom16To256Pixels) {
    ASSERT_TRUE(QFile::exists(shuttle::RessourceIcone));
    const QIcon icone = shuttle::iconeShuttle();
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

} // namespace
