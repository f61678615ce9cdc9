#pragma once
// The rows of long lines, drawn in their colours by the text area: each row is
// a small layout of its own, kept from one paint to the next, so that a
// repaint lays out only the rows whose text or colours changed (a typed
// character reflows the rows up to the next one with room to spare).

#include <QCache>
#include <QFont>
#include <QList>
#include <QString>
#include <QTextLayout>

class QPainter;
class QPointF;

namespace quillet {

class RangeesLongues {
public:
    // Draws the row `texte` with `formats` (ranges in the row) at `position`,
    // the top left of the row, in `police` (its private-use characters
    // shaped, coloration.h).
    void dessiner(QPainter &peintre, const QPointF &position, const QString &texte,
                  QList<QTextLayout::FormatRange> formats, const QFont &police);

private:
    struct Rangee {
        QList<QTextLayout::FormatRange> formats;
        QTextLayout mise;
    };
    // Rows by their text, the least lately drawn forgotten first: a few
    // screens' worth.
    QCache<QString, Rangee> rangees_{2000};
    QFont police_;
};

} // namespace quillet
