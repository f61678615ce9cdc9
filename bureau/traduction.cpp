/*
 * Loads Qt's own French texts and installs them for the whole application.
 */
#include "bureau/traduction.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace bureau {

bool installerTraductions(QCoreApplication &application) {
    // The application owns the translator, which must outlive this function because installing it
    // does not take ownership.
    auto *traducteur = new QTranslator(&application);
    if (!traducteur->load(QLocale(QLocale::French, QLocale::France), QStringLiteral("qtbase"),
                          QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete traducteur;
        return false;
    }
    return QCoreApplication::installTranslator(traducteur);
}

} // namespace bureau
