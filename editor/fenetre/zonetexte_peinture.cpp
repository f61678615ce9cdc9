// The drawing of long lines. Such a line's layout draws its characters in no
// colour (coloration.h); before Qt paints, each of its rows in view is drawn
// here with its colours (rangeeslongues.h): Qt then draws the user's
// selection and the caret over it.

#include "editor/fenetre/zonetexte.h"

#include "editor/document/document.h"
#include "editor/fenetre/rangeeslongues.h"

#include <QPaintEvent>
#include <QPainter>
#include <QTextBlock>
#include <QTextLayout>

#include <optional>

namespace quillet {

void ZoneTexte::paintEvent(QPaintEvent *evenement) {
    peindreLignesLongues(evenement->rect());
    QPlainTextEdit::paintEvent(evenement);
}

// Walks the blocks down from the first visible one, with `haut` as the current block's top in
// viewport coordinates, and draws the rows of long lines that meet `zone`.
void ZoneTexte::peindreLignesLongues(const QRect &zone) {
    const Coloriste &coloriste = document_.coloriste();
    QTextBlock bloc = firstVisibleBlock();
    qreal haut = bloc.isValid() ? blockBoundingGeometry(bloc).translated(contentOffset()).top() : 0;
    // Opened at the first long line met and closed on return, before the base class starts its own
    // painting of the same viewport.
    std::optional<QPainter> peintre;
    for (; bloc.isValid() && haut <= zone.bottom(); bloc = bloc.next()) {
        const qreal hauteur = blockBoundingRect(bloc).height();
        const QTextLayout *mise = bloc.layout();
        if (bloc.isVisible() && mise && Coloriste::longue(bloc) && haut + hauteur >= zone.top()) {
            if (!peintre) {
                peintre.emplace(viewport());
                peintre->setClipRect(zone);
                peintre->setPen(palette().text().color());
            }
            const QString texte = bloc.text();
            const QPointF origine = QPointF(contentOffset().x(), haut) + mise->position();
            for (int i = 0; i < mise->lineCount(); ++i) {
                const QTextLine rangee = mise->lineAt(i);
                const qreal y = origine.y() + rangee.y();
                if (y + rangee.height() < zone.top())
                    continue;
                // Rows go downwards, so none after this one can meet the zone.
                if (y > zone.bottom())
                    break;
                const int debut = rangee.textStart();
                const int fin = debut + rangee.textLength();
                QList<QTextLayout::FormatRange> formats = coloriste.formatsPeints(bloc, debut, fin);
                // The ranges count from the block's start, the row's small layout from its own: in
                // a row starting at 80, a range at 95 moves to 15.
                for (QTextLayout::FormatRange &plage : formats)
                    plage.start -= debut;
                rangees_->dessiner(*peintre, QPointF(origine.x() + rangee.x(), y),
                                   texte.mid(debut, fin - debut), formats,
                                   document()->defaultFont());
            }
        }
        // Skipped blocks count too, or those below would be drawn too high.
        haut += hauteur;
    }
}

void ZoneTexte::repeindreRangees(const QTextBlock &bloc, int premiere, int derniere) {
    const QTextLayout *mise = bloc.layout();
    // A last row beyond the layout's count has no line to measure.
    if (!mise || !bloc.isVisible() || derniere >= mise->lineCount())
        return;
    const qreal haut =
        blockBoundingGeometry(bloc).translated(contentOffset()).top() + mise->position().y();
    const QTextLine a = mise->lineAt(premiere);
    const QTextLine b = mise->lineAt(derniere);
    // The full viewport width, so that what a row showed before is repainted even where its new
    // text is shorter.
    const QRectF rangees(0, haut + a.y(), viewport()->width(), b.y() + b.height() - a.y());
    viewport()->update(rangees.toAlignedRect().adjusted(0, -1, 0, 1));
}

} // namespace quillet
