#pragma once
// The text area's layout: Qt's plain-text layout, told of an edit inside one
// line as the edit of that one line. The colours of a line are formats of its
// layout, and Qt counts a change of them as the whole line removed and put
// back; added to the edit itself, the change then seems to reach the next
// line, and Qt lays out and repaints everything in view at each keystroke.
// An edit inside a long line (coloration.h) repaints only the rows it changed,
// where Qt would repaint all of the line that is in view.

#include <QPlainTextDocumentLayout>
#include <QTextBlock>

namespace quillet {

class MiseEnPageLignes : public QPlainTextDocumentLayout {
    Q_OBJECT
public:
    explicit MiseEnPageLignes(QTextDocument *texte);

signals:
    // An edit inside a long line changed its rows [premiere, derniere] only,
    // and not its height: the views repaint those rows alone.
    void rangeesChangees(const QTextBlock &bloc, int premiere, int derniere);

protected:
    void documentChanged(int position, int retires, int ajoutes) override;

private:
    // Lays out the long line `bloc` after an edit at `position` and tells
    // which of its rows changed; false when its rows were not known before.
    bool changerLigneLongue(const QTextBlock &bloc, int position, int retires, int ajoutes);

    // The number of lines at the last change, as the base class knew it.
    int lignes_ = -1;
    // The text's revision at the last change.
    int revision_ = -1;
};

} // namespace quillet
