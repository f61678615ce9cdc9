/*
 * Finds a data file by trying the program's own folder first, then the installed data folder, and
 * returns a path even when neither holds it.
 */
#include "editor/donnees.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace quillet {

QString cheminDonnee(const QString &nom, const QString &dossierProgramme) {
    const QDir programme(dossierProgramme);
    const QString aCote = QDir::cleanPath(programme.absoluteFilePath(nom));
    if (QFileInfo::exists(aCote)) {
        return aCote;
    }
    // cleanPath folds the "..", so a program in /usr/bin gives /usr/share/quillet.
    const QDir installees(
        QDir::cleanPath(programme.absoluteFilePath(QString::fromUtf8(DossierDonneesInstallees))));
    const QString installe = installees.absoluteFilePath(nom);
    if (QFileInfo::exists(installe) || installees.exists()) {
        return installe;
    }
    return aCote;
}

QString cheminDonnee(const QString &nom) {
    return cheminDonnee(nom, QCoreApplication::applicationDirPath());
}

} // namespace quillet
