// Runs the tests of a Qt test program inside one QApplication on the
// offscreen platform, with the home folder and the settings store in a
// temporary folder. Every test program with windows links it.
#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

int main(int argc, char **argv) {
    // The offscreen platform, with the options a test program may give it
    // (a screen of another size: "offscreen:configfile=...").
    if (!qgetenv("QT_QPA_PLATFORM").startsWith("offscreen"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir maison;
    qputenv("HOME", maison.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", (maison.path() + "/.config").toUtf8());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, maison.path() + "/.config");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
