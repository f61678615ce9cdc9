// The tests of the exportation run inside one QGuiApplication on the
// offscreen platform, with the calculator font loaded as the programs load it.
#include <QFontDatabase>
#include <QGuiApplication>

#include <gtest/gtest.h>

int main(int argc, char **argv) {
    if (!qgetenv("QT_QPA_PLATFORM").startsWith("offscreen"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    QFontDatabase::addApplicationFont(QStringLiteral(POLICE_CALCULATRICE));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
