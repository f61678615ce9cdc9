/*
 * Registers the calculator font with Qt's font database and builds fonts that ask for it by family
 * name.
 */
#include "editor/fenetre/police.h"

#include "editor/donnees.h"

#include <QFontDatabase>
#include <QStringList>

namespace quillet {

bool chargerPolice(const QString &fichier) {
    const int id = QFontDatabase::addApplicationFont(fichier);
    if (id < 0) {
        return false;
    }
    // A file that loads may still hold another family, so the expected name must be among those it
    // registered.
    return QFontDatabase::applicationFontFamilies(id).contains(QString::fromUtf8(NomPolice));
}

bool chargerPolice() {
    return chargerPolice(cheminDonnee(QString::fromUtf8(FichierPolice)));
}

QFont policeCalculatrice(double points) {
    QFont police(QString::fromUtf8(NomPolice));
    police.setPointSizeF(points);
    police.setStyleHint(QFont::TypeWriter);
    return police;
}

} // namespace quillet
