#pragma once
// The inline content of a Markdown block (a paragraph, a heading, a table
// cell): emphasis and strong (their text), strike-through, code spans, links
// and images, automatic links, inline HTML, hard breaks, backslash escapes and
// character references. Delimiters are matched with one stack per kind, so
// the time grows with the length of the text alone.

#include "correspondance.h"
#include "redacteur.h"

#include <QSet>
#include <QString>
#include <QStringView>

namespace importation {

// Labels of the link reference definitions, normalized (normaliserEtiquette).
using References = QSet<QString>;

// A label as references compare it: case folded, white space runs as one
// space, none at either end.
QString normaliserEtiquette(QStringView etiquette);

void lireEnLigne(QStringView texte, const References &references, Redacteur &redacteur,
                 Resultat &resultat);

} // namespace importation
