/*
 * Draws a row through a one-line layout cached under the row's text, rebuilt when its formats
 * differ.
 */
#include "editor/fenetre/rangeeslongues.h"

#include "editor/document/coloration.h"

#include <QPainter>
#include <QPointF>

namespace quillet {

void RangeesLongues::dessiner(QPainter &peintre, const QPointF &position, const QString &texte,
                              QList<QTextLayout::FormatRange> formats, const QFont &police) {
    formats.append(formatsFaconnes(texte));
    if (police != police_) {
        // Layouts keep the font they were built with, and the key does not include it.
        rangees_.clear();
        police_ = police;
    }
    Rangee *rangee = rangees_.object(texte);
    if (!rangee || rangee->formats != formats) {
        rangee = new Rangee{formats, QTextLayout(texte, police)};
        rangee->mise.setFormats(formats);
        // Its glyphs stay with it, for the next paints.
        rangee->mise.setCacheEnabled(true);
        rangee->mise.beginLayout();
        rangee->mise.createLine();
        rangee->mise.endLayout();
        // The cache owns the row from here and deletes the one it replaces.
        rangees_.insert(texte, rangee);
    }
    rangee->mise.draw(&peintre, position);
}

} // namespace quillet
