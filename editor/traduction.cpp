/*
 * Installs Qt's own French texts, for its standard buttons and dialogs, on the application.
 */
#include "editor/traduction.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

bool installerTraductions(QCoreApplication &application) {
    auto *traducteur = new QTranslator(&application);
    if (!traducteur->load(QLocale(QLocale::French, QLocale::France), QStringLiteral("qtbase"),
                          QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        // Nothing uses a translator that failed to load, so it goes now rather than with its
        // parent.
        delete traducteur;
        return false;
    }
    return QCoreApplication::installTranslator(traducteur);
}
