#include "editor/police.h"

#include "editor/donnees.h"

#include <QFontDatabase>
#include <QStringList>

namespace quillet {

bool chargerPolice(const QString &fichier) {
    const int id = QFontDatabase::addApplicationFont(fichier);
    if (id < 0) {
        return false;
    }
    return QFontDatabase::applicationFontFamilies(id).contains(QString::fromUtf8(NomPolice));
}

bool chargerPolice() {
    return chargerPolice(cheminDonnee(QString::fromUtf8(FichierPolice)));
}

QFont policeCalculatrice(double points) {
    QFont police(QString::fromUtf8(NomPolice));
    police.setPointSizeF(points);
    police.setStyleHint(QFont::TypeWriter);
    // The calculator draws one glyph per code, side by side: no ligature, no
    // kerning. Without them Qt also lays text out without shaping it, which
    // is most of the cost of laying out a long line. Unshaped, Qt draws a
    // private-use character (code 154) as nothing: the text area's layouts
    // shape those characters alone (coloration.h).
    police.setStyleStrategy(QFont::PreferNoShaping);
    police.setKerning(false);
    return police;
}

QFont policeBoites(double points) {
    QFont police = policeCalculatrice(points);
    police.setStyleStrategy(QFont::PreferDefault);
    return police;
}

} // namespace quillet
