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

#include <optional>

class QTextLine;

namespace quillet {

// Whether Qt's word wrap of `texte`, `colonnes` characters a row, measures
// more than `ExcesSupporte` times the text's own length on top of it, in its
// searches to the next break opportunity. CoupureMots costs about that much
// more than Qt where the text has spaces: it finds the break opportunities of
// the whole line and measures again each row that it takes back to a space.
inline constexpr int ExcesSupporte = 8;
bool rechercheLongue(const QString &texte, int colonnes);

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
    std::optional<QTextBoundaryFinder> coupures_;
};

} // namespace quillet
