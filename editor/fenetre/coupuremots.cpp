#include "editor/fenetre/coupuremots.h"

#include <QTextLine>

namespace quillet {

namespace {

// A space that a row may end on; a no-break space is none.
bool blanc(QChar c) {
    return c.isSpace() && c.decompositionTag() != QChar::NoBreak;
}

} // namespace

bool rechercheLongue(const QString &texte) {
    int suite = 0;
    for (const QChar c : texte) {
        suite = blanc(c) ? 0 : suite + 1;
        if (suite > SansEspaceLong)
            return true;
    }
    return false;
}

CoupureMots::CoupureMots(const QString &texte)
    : texte_(texte), coupures_(QTextBoundaryFinder::Line, texte_) {}

// Qt ends a row at a break opportunity of Unicode's line breaking, and after
// any run of spaces, whatever follows it.
bool CoupureMots::coupure(int position) {
    if (position >= texte_.size())
        return true;
    if (position > 0 && blanc(texte_.at(position - 1)) && !blanc(texte_.at(position)))
        return true;
    coupures_.setPosition(position);
    return coupures_.isAtBoundary();
}

void CoupureMots::disposer(QTextLine &rangee, qreal largeur) {
    rangee.setLineWidth(largeur);
    const int debut = rangee.textStart();
    const int fin = debut + rangee.textLength();
    if (coupure(fin))
        return;
    // Spaces at the start of a row never end it: Qt's word wrap takes at
    // least one word.
    int mot = debut;
    while (mot < fin && blanc(texte_.at(mot)))
        ++mot;
    int position = fin - 1;
    while (position > mot && !coupure(position))
        --position;
    // No opportunity in the row: Qt breaks it anywhere too.
    if (position <= mot)
        return;
    rangee.setNumColumns(position - debut, largeur);
    // A row counted in glyphs that are not one a character (none of the
    // calculator's): broken anywhere rather than wrong.
    if (rangee.textLength() != position - debut)
        rangee.setLineWidth(largeur);
}

} // namespace quillet
