#pragma once
// The text area's layout: Qt's plain-text layout, told of an edit inside one
// line as the edit of that one line. The colours of a line are formats of its
// layout, and Qt counts a change of them as the whole line removed and put
// back; added to the edit itself, the change then seems to reach the next
// line, and Qt lays out and repaints everything in view at each keystroke.
// An edit inside a long line (coloration.h) repaints only the rows it changed,
// where Qt would repaint all of the line that is in view.
// A long line with long runs without a space is laid out here, with the rows
// of Qt's word wrap (coupuremots.h): Qt's own lay-out of it takes a time that
// grows with the square of its length.

#include <QPlainTextDocumentLayout>
#include <QTextBlock>

namespace quillet {

class MiseEnPageLignes : public QPlainTextDocumentLayout {
    Q_OBJECT
public:
    explicit MiseEnPageLignes(QTextDocument *texte);

    // Lays `bloc` out first where this class lays it out.
    QRectF blockBoundingRect(const QTextBlock &bloc) const override;

signals:
    // An edit inside a long line changed its rows [premiere, derniere] only,
    // and not its height: the views repaint those rows alone.
    void rangeesChangees(const QTextBlock &bloc, int premiere, int derniere);

protected:
    void documentChanged(int position, int retires, int ajoutes) override;

private:
    qreal largeurTexte() const;
    int colonnes() const;
    // Whether this class lays `bloc` out, not Qt.
    bool disposeIci(const QTextBlock &bloc) const;
    // Lays `bloc` out as Qt does, row by row (coupuremots.h); true when the
    // document's count of rows changed.
    bool disposer(const QTextBlock &bloc);
    // Lays `bloc` out again after a change inside it, with no signal.
    void redisposer(const QTextBlock &bloc, int position, int retires, int ajoutes);

    // Lays out the long line `bloc` after an edit at `position` and tells
    // which of its rows changed; false when its rows were not known before
    // and Qt lays it out.
    bool changerLigneLongue(const QTextBlock &bloc, int position, int retires, int ajoutes);

    // The number of lines at the last change, as the base class knew it.
    int lignes_ = -1;
    // The text's revision at the last change.
    int revision_ = -1;
};

} // namespace quillet
