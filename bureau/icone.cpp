/*
 * Renders an SVG resource into one pixmap per size, so that the icon holds a drawing made for each
 * size asked.
 */
#include "bureau/icone.h"

#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

namespace bureau {

QString ressourceIcone(const QString &programme) {
    return QStringLiteral(":/icones/") + programme + QStringLiteral(".svg");
}

QIcon iconeSvg(const QString &ressource, std::initializer_list<int> cotes) {
    QSvgRenderer dessin(ressource);
    QIcon icone;
    if (!dessin.isValid())
        return icone;
    for (const int cote : cotes) {
        QPixmap image(cote, cote);
        // A new pixmap's content is undefined; without this fill, the parts the drawing leaves
        // bare would show garbage.
        image.fill(Qt::transparent);
        QPainter peintre(&image);
        dessin.render(&peintre);
        // Painting must be finished before the pixmap is handed to the icon.
        peintre.end();
        icone.addPixmap(image);
    }
    return icone;
}

QIcon iconeProgramme(const QString &programme) {
    return iconeSvg(ressourceIcone(programme), {16, 22, 24, 32, 48, 64, 128, 256});
}

} // namespace bureau
