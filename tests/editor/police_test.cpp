// The calculator font beside the program: it loads under its family name, it
// draws every one of the 256 display characters, all in one cell width.
#include "editor/police.h"

#include "charset/display.h"
#include "editor/fenetre/zonetexte.h"

#include <QCoreApplication>
#include <QDir>
#include <QFontInfo>
#include <QPainterPath>
#include <QRawFont>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace quillet::test {

namespace {

QString fichierPolice() {
    return QDir(QCoreApplication::applicationDirPath()).filePath(FichierPolice);
}

TEST(Police, LoadsFromTheProgramFolderUnderItsFamilyName) {
    ASSERT_TRUE(chargerPolice());
    const QFont police = policeCalculatrice();
    EXPECT_EQ(QFontInfo(police).family(), "ZA89 Ziza Riza 12d16");
    EXPECT_DOUBLE_EQ(police.pointSizeF(), 10.5);
    // The text area takes it and reports the family it really draws with.
    ZoneTexte zone;
    EXPECT_EQ(zone.nomPolice(), "ZA89 Ziza Riza 12d16");
}

TEST(Police, AMissingOrForeignFileIsNotTheCalculatorFont) {
    EXPECT_FALSE(chargerPolice("/nonexistent/ZA89.ttf"));
    QTemporaryDir dossier;
    QFile abime(dossier.filePath("ZA89.ttf"));
    ASSERT_TRUE(abime.open(QIODevice::WriteOnly));
    abime.write("not a font");
    abime.close();
    EXPECT_FALSE(chargerPolice(abime.fileName()));
}

TEST(Police, DrawsEveryDisplayCharacterInOneCellWidth) {
    const QRawFont police(fichierPolice(), 64);
    ASSERT_TRUE(police.isValid());
    EXPECT_EQ(police.familyName(), "ZA89 Ziza Riza 12d16");
    QString tous;
    for (int code = 0; code < 256; ++code) {
        tous += QChar(charset::versUnicode(static_cast<unsigned char>(code)));
    }
    const QList<quint32> glyphes = police.glyphIndexesForString(tous);
    ASSERT_EQ(glyphes.size(), 256);
    const QList<QPointF> avances = police.advancesForGlyphIndexes(glyphes);
    for (int code = 0; code < 256; ++code) {
        SCOPED_TRACE(code);
        EXPECT_TRUE(police.supportsCharacter(tous.at(code)));
        EXPECT_NE(glyphes[code], 0U); // not the missing-glyph box
        if (code != ' ') {
            EXPECT_FALSE(police.pathForGlyph(glyphes[code]).isEmpty()); // something visible
        }
        EXPECT_DOUBLE_EQ(avances[code].x(), avances[0].x());
    }
}

} // namespace

} // namespace quillet::test
