#include "editor/police.h"

#include <QCoreApplication>
#include <QDir>
#include <QFontDatabase>

bool chargerPolice(const QString &fichier) {
    const int id = QFontDatabase::addApplicationFont(fichier);
    if (id < 0) {
        return false;
    }
    return QFontDatabase::applicationFontFamilies(id).contains(QString::fromUtf8(NomPolice));
}

bool chargerPolice() {
    return chargerPolice(QDir(QCoreApplication::applicationDirPath()).filePath(FichierPolice));
}

QFont policeCalculatrice(double points) {
    QFont police(QString::fromUtf8(NomPolice));
    police.setPointSizeF(points);
    police.setStyleHint(QFont::TypeWriter);
    return police;
}
