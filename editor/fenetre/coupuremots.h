#pragma once
// Word wrap without a search to the end of the line. Qt's word wrap
// (WrapAtWordBoundaryOrAnywhere) measures, at each row, the text up to the
// next break opportunity before it falls back on breaking anywhere: in a
// line tens of thousands of characters long with no space (a pasted formula,
// a long string of letters and digits), each row measures the rest of the
// line, and laying the line out costs its length times its rows.
//
// Here each row is first filled as breaking anywhere fills it, then taken
// back to the last break opportunity inside it, if there is one: the same
// rows as Qt's word wrap, each measured once.

#include <QString>
#include <QTextBoundaryFinder>

class QTextLine;

namespace quillet {

// Whether Qt's word wrap of `texte` measures much more than its rows: a run
// of characters with no space longer than `SansEspaceLong`.
inline constexpr int SansEspaceLong = 200;
bool rechercheLongue(const QString &texte);

class CoupureMots {
public:
    explicit CoupureMots(const QString &texte);

    // Lays `rangee` out `largeur` wide where Qt's word wrap would end it.
    // Its layout must break anywhere (QTextOption::WrapAnywhere).
    void disposer(QTextLine &rangee, qreal largeur);

private:
    // Whether a row may end before `position`.
    bool coupure(int position);

    QString texte_;
    QTextBoundaryFinder coupures_;
};

} // namespace quillet
