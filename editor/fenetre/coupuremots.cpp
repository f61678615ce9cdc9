#include "editor/fenetre/coupuremots.h"

#include <QTextLine>

#include <algorithm>

namespace quillet {

namespace {

// A space that a row may end on; a no-break space is none.
bool blanc(QChar c) {
    if (c.unicode() < 0x80)
        return c == u' ' || (c >= u'\t' && c <= u'\r');
    return c.isSpace() && c.decompositionTag() != QChar::NoBreak;
}

// An ASCII letter or digit: Unicode's line breaking never parts two of them
// (letters and numbers hold together), so no break needs looking up there.
bool lettreOuChiffre(QChar c) {
    const char16_t u = c.unicode();
    return (u >= u'0' && u <= u'9') || (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z');
}

} // namespace

bool rechercheLongue(const QString &texte, int colonnes) {
    // Each row inside a run with no space measures the rest of the run: a
    // run of n characters costs about n * n / (2 * colonnes) measured ones.
    const qint64 seuil = 2 * ExcesSupporte * qint64(std::max(colonnes, 1)) * texte.size();
    qint64 mesures = 0;
    qint64 suite = 0;
    for (const QChar c : texte) {
        if (blanc(c)) {
            mesures += suite * suite;
            suite = 0;
        } else {
            ++suite;
        }
    }
    return mesures + suite * suite > seuil;
}

CoupureMots::CoupureMots(const QString &texte) : texte_(texte) {}

// Qt ends a row at a break opportunity of Unicode's line breaking, and after
// any run of spaces, whatever follows it.
bool CoupureMots::coupure(int position) {
    if (position >= texte_.size())
        return true;
    if (position > 0 && lettreOuChiffre(texte_.at(position - 1)) &&
        lettreOuChiffre(texte_.at(position)))
        return false;
    if (position > 0 && blanc(texte_.at(position - 1)) && !blanc(texte_.at(position)))
        return true;
    // The break opportunities of the whole line, found the first time a row
    // needs one: a line of letters and digits alone never does.
    if (!coupures_)
        coupures_.emplace(QTextBoundaryFinder::Line, texte_);
    coupures_->setPosition(position);
    return coupures_->isAtBoundary();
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
