/*
 * Finds the file that a drag carries and takes the drag as a copy. accepterDepot relies on
 * fichierDepose for the choice, so the same extension list must be given at entry, move and drop
 * for them to agree.
 */
#include "bureau/depot.h"

#include <QDropEvent>
#include <QFileInfo>
#include <QList>
#include <QMimeData>
#include <QUrl>

#include <algorithm>

namespace bureau {

QString fichierDepose(const QMimeData *donnees, const QStringList &extensions) {
    if (donnees == nullptr || !donnees->hasUrls())
        return {};
    const auto retenu = [&](const QString &chemin) {
        return extensions.isEmpty() ||
               std::any_of(extensions.begin(), extensions.end(), [&](const QString &extension) {
                   return chemin.endsWith(extension, Qt::CaseInsensitive);
               });
    };
    for (const QUrl &url : donnees->urls()) {
        if (!url.isLocalFile())
            continue;
        const QString chemin = url.toLocalFile();
        // The whole path is tested, so a listed extension needs its dot: "9xt" alone would also
        // match a file named "notes9xt".
        if (!QFileInfo(chemin).isDir() && retenu(chemin))
            return chemin;
    }
    return {};
}

bool accepterDepot(QDropEvent *event, const QStringList &extensions) {
    // Both tests come before any change to the event, so a refusal leaves it untouched.
    if (fichierDepose(event->mimeData(), extensions).isEmpty() ||
        !event->possibleActions().testFlag(Qt::CopyAction))
        return false;
    event->setDropAction(Qt::CopyAction);
    event->accept();
    return true;
}

} // namespace bureau
