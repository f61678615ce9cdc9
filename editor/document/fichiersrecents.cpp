/*
 * Keeps a short list of distinct paths, newest first, and saves it under numbered settings keys.
 * Paths go through propre before they are compared or stored, so that two spellings of one path
 * count as one entry.
 */
#include "fichiersrecents.h"

#include "editor/document/reglages.h"

#include <QDir>
#include <QFileInfo>

namespace quillet {

namespace {

// Works on the text of the path: /a/../b.txt becomes /b.txt, while symbolic links are not
// resolved.
QString propre(const QString &chemin) {
    return QDir::cleanPath(QFileInfo(chemin).absoluteFilePath());
}

const QString Section = QStringLiteral("Settings");

QString cle(int n) {
    return QStringLiteral("Recent%1").arg(n + 1);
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

FichiersRecents FichiersRecents::lire(const Reglages &reglages) {
    QStringList lus;
    for (int n = 0; n < Maximum; ++n) {
        const QString chemin = reglages.lire(Section, cle(n), QString());
        if (!chemin.isEmpty())
            lus.append(chemin);
    }
    return FichiersRecents(lus);
}

void FichiersRecents::ecrire(Reglages &reglages) const {
    // All Maximum keys are written: with 3 paths, Recent4 to Recent8 become empty, so older
    // entries do not come back at the next read.
    for (int n = 0; n < Maximum; ++n)
        reglages.ecrire(Section, cle(n), n < chemins_.size() ? chemins_[n] : QString());
}

} // namespace quillet
