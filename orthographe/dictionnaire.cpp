/*
 * Finds a dictionary by trying names folder by folder, so any French dictionary in an earlier
 * folder wins over fr_FR in a later one.
 */
#include "dictionnaire.h"

#include <QDir>
#include <QFileInfo>

namespace orthographe {

namespace {

Dictionnaire dans(const QDir &dossier, const QString &nom) {
    const QString aff = dossier.filePath(nom + QStringLiteral(".aff"));
    const QString dic = dossier.filePath(nom + QStringLiteral(".dic"));
    // Both files must exist: an .aff without its .dic counts as not found, and the search goes on.
    if (QFileInfo(aff).isFile() && QFileInfo(dic).isFile())
        return {aff, dic};
    return {};
}

} // namespace

QStringList dossiersDictionnaires() {
    return {QStringLiteral("/usr/share/hunspell"), QStringLiteral("/usr/local/share/hunspell"),
            QStringLiteral("/usr/share/myspell"), QStringLiteral("/usr/share/myspell/dicts")};
}

Dictionnaire trouverDictionnaire(const QStringList &dossiers) {
    for (const QString &chemin : dossiers) {
        const QDir dossier(chemin);
        for (const auto &nom : {QStringLiteral("fr_FR"), QStringLiteral("fr")}) {
            if (const auto d = dans(dossier, nom); d.trouve())
                return d;
        }
        // Sorted by name so the choice does not depend on the order in which the file system lists
        // files.
        const auto autres =
            dossier.entryList({QStringLiteral("fr_*.aff")}, QDir::Files, QDir::Name);
        for (const QString &aff : autres) {
            // The base name of "fr_BE.aff" is "fr_BE", from which dans builds both paths again and
            // checks for the .dic.
            if (const auto d = dans(dossier, QFileInfo(aff).completeBaseName()); d.trouve())
                return d;
        }
    }
    return {};
}

} // namespace orthographe
