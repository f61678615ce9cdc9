#include "fichiersrecents.h"

#include <QDir>
#include <QFileInfo>

namespace quillet {

namespace {

QString propre(const QString &chemin) {
    return QDir::cleanPath(QFileInfo(chemin).absoluteFilePath());
}

} // namespace

FichiersRecents::FichiersRecents(const QStringList &chemins) {
    for (const QString &chemin : chemins) {
        if (chemin.isEmpty() || QDir::isRelativePath(chemin))
            continue;
        const QString c = propre(chemin);
        if (!chemins_.contains(c))
            chemins_.append(c);
        if (chemins_.size() == Maximum)
            break;
    }
}

void FichiersRecents::ajouter(const QString &chemin) {
    if (chemin.isEmpty())
        return;
    const QString c = propre(chemin);
    chemins_.removeAll(c);
    chemins_.prepend(c);
    while (chemins_.size() > Maximum)
        chemins_.removeLast();
}

bool FichiersRecents::retirer(const QString &chemin) {
    return chemins_.removeAll(propre(chemin)) > 0;
}

} // namespace quillet
