#include "imagesbalises.h"

#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

namespace {

// The file of a key: the key itself, but for the two signs that make poor
// file names.
QString fichierDe(std::string_view cle) {
    if (cle == "-")
        return QStringLiteral("moins");
    if (cle == "=")
        return QStringLiteral("egal");
    return QString::fromUtf8(cle.data(), qsizetype(cle.size()));
}

} // namespace

QIcon imageBalise(std::string_view cle) {
    Q_INIT_RESOURCE(balises);
    QSvgRenderer rendu(QStringLiteral(":/balises/%1.svg").arg(fichierDe(cle)));
    if (!rendu.isValid())
        return {};
    QIcon icone;
    for (const int cote : {16, 20, 24, 32, 48}) {
        QPixmap image(cote, cote);
        image.fill(Qt::transparent);
        QPainter peintre(&image);
        rendu.render(&peintre);
        peintre.end();
        icone.addPixmap(image);
    }
    return icone;
}
