/*
 * Returns the first dropped local path that is not a folder; existence is not checked, and later
 * files are ignored.
 */
#include "editor/depot.h"

#include <QFileInfo>
#include <QList>
#include <QMimeData>
#include <QUrl>

QString fichierDepose(const QMimeData *donnees) {
    if (donnees == nullptr || !donnees->hasUrls()) {
        return {};
    }
    for (const QUrl &url : donnees->urls()) {
        if (url.isLocalFile() && !QFileInfo(url.toLocalFile()).isDir()) {
            return url.toLocalFile();
        }
    }
    return {};
}
