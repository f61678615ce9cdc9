/*
 * Walks the text once, line by line, and cuts it before headings into views of the caller's
 * buffer; only the reference definitions are copied. The walk carries the open fence and whether
 * the previous line was blank, while small helpers classify one line at a time.
 */
#include "morceaux.h"

namespace importation {

namespace {

// The line's indentation in spaces (a tab counts as four), up to `max` + 1.
qsizetype retrait(QStringView ligne, qsizetype max) {
    qsizetype n = 0;
    for (const QChar c : ligne) {
        if (c == u' ')
            ++n;
        else if (c == u'\t')
            n += 4;
        else
            break;
        // Callers only ask whether the limit is passed, so counting can stop here; with `max` at
        // 3, two spaces and a tab return 6.
        if (n > max)
            break;
    }
    return n;
}

// The fence that a line opens or closes: its character and length, or 0.
qsizetype cloture(QStringView ligne, QChar &caractere) {
    const QStringView s = ligne.trimmed();
    if (retrait(ligne, 3) > 3 || s.size() < 3 || (s[0] != u'`' && s[0] != u'~'))
        return 0;
    qsizetype n = 0;
    while (n < s.size() && s[n] == s[0])
        ++n;
    if (n < 3)
        return 0;
    caractere = s[0];
    return n;
}

bool definition(QStringView ligne) {
    if (retrait(ligne, 3) > 3)
        return false;
    const QStringView s = ligne.trimmed();
    if (!s.startsWith(u'[') || s.startsWith(u"[^"))
        return false;
    const qsizetype fin = s.indexOf(u"]:");
    // "[]:" puts `fin` at 1 and is refused, "[a]:" puts it at 2. An earlier "]" means that the
    // label had already closed.
    return fin > 1 && !s.first(fin).contains(u']');
}

bool titre(QStringView ligne) {
    qsizetype n = 0;
    while (n < ligne.size() && ligne[n] == u'#')
        ++n;
    return n >= 1 && n <= 6 && (n == ligne.size() || ligne[n] == u' ' || ligne[n] == u'\t');
}

} // namespace

Morceaux morceauxMarkdown(QStringView markdown, qsizetype taille) {
    Morceaux m;
    qsizetype debutMorceau = 0;
    QChar fence;
    qsizetype longueurFence = 0; // 0: outside a fenced code block
    bool precedenteVide = true;
    for (qsizetype debut = 0; debut < markdown.size();) {
        qsizetype fin = markdown.indexOf(u'\n', debut);
        if (fin < 0)
            fin = markdown.size();
        QStringView ligne = markdown.sliced(debut, fin - debut);
        if (ligne.endsWith(u'\r'))
            ligne.chop(1);
        QChar c;
        const qsizetype n = cloture(ligne, c);
        if (longueurFence > 0) {
            // A closing fence has the same character, is at least as long and carries nothing
            // else: "```cpp" does not close a block opened by "```".
            if (n >= longueurFence && c == fence && ligne.trimmed().size() == n)
                longueurFence = 0;
        } else if (n > 0) {
            fence = c;
            longueurFence = n;
        } else {
            if (definition(ligne))
                m.definitions += ligne.toString() + u'\n';
            if (precedenteVide && titre(ligne) && debut - debutMorceau >= taille) {
                m.morceaux.push_back(markdown.sliced(debutMorceau, debut - debutMorceau));
                debutMorceau = debut;
            }
        }
        precedenteVide = ligne.trimmed().isEmpty();
        debut = fin + 1;
    }
    // An empty text still gives one empty piece, so the list is never empty.
    if (debutMorceau < markdown.size() || m.morceaux.empty())
        m.morceaux.push_back(markdown.sliced(debutMorceau));
    return m;
}

} // namespace importation
