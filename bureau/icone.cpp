#include "bureau/icone.h"

#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

namespace bureau {

QString ressourceIcone(const QString &programme) {
    return QStringLiteral(":/icones/") + programme + QStringLiteral(".svg");
}

QIcon iconeProgramme(const QString &programme) {
    QSvgRenderer dessin(ressourceIcone(programme));
    QIcon icone;
    if (!dessin.isValid())
        return icone;
    for (const int cote : {16, 22, 24, 32, 48, 64, 128, 256}) {
        QPixmap image(cote, cote);
        image.fill(Qt::transparent);
        QPainter peintre(&image);
        dessin.render(&peintre);
        peintre.end();
        icone.addPixmap(image);
    }
    return icone;
}

} // namespace bureau
