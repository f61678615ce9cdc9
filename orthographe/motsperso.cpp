#include "motsperso.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>

namespace orthographe {

QString cheminMotsPersonnels(const QString &fichierReglages) {
    return QFileInfo(fichierReglages).dir().filePath(QStringLiteral("dictionnaire-personnel.txt"));
}

QSet<QString> lireMotsPersonnels(const QString &chemin) {
    QSet<QString> mots;
    QFile fichier(chemin);
    if (!fichier.open(QIODevice::ReadOnly))
        return mots;
    // A word list is short; a huge file is not one.
    constexpr qint64 Limite = 4 * 1024 * 1024;
    const QByteArray contenu = fichier.read(Limite);
    for (const QByteArray &ligne : contenu.split('\n')) {
        const QString mot = QString::fromUtf8(ligne).trimmed();
        if (!mot.isEmpty())
            mots.insert(mot);
    }
    return mots;
}

QString ecrireMotsPersonnels(const QString &chemin, const QSet<QString> &mots) {
    QStringList tries(mots.begin(), mots.end());
    std::sort(tries.begin(), tries.end());
    QDir().mkpath(QFileInfo(chemin).absolutePath());
    QSaveFile fichier(chemin);
    if (!fichier.open(QIODevice::WriteOnly))
        return QStringLiteral("Impossible d'écrire le dictionnaire personnel %1 : %2")
            .arg(QDir::toNativeSeparators(chemin), fichier.errorString());
    for (const QString &mot : tries)
        fichier.write(mot.toUtf8() + '\n');
    if (!fichier.commit())
        return QStringLiteral("Impossible d'écrire le dictionnaire personnel %1 : %2")
            .arg(QDir::toNativeSeparators(chemin), fichier.errorString());
    return {};
}

} // namespace orthographe
