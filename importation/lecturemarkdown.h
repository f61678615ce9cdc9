#pragma once
// Markdown read as CommonMark and GitHub read it, for what the viewer shows:
// ATX and setext headings, paragraphs, nested lists and block quotes, fenced
// and indented code, thematic breaks, pipe tables, HTML blocks (read by the
// HTML reader); inside, emphasis, strong, strike-through, code spans, links
// (inline, by reference, automatic), images, inline HTML, hard line breaks,
// backslash escapes and character references. One pass over the lines, one
// over each block's text: the time grows with the length alone.

#include "correspondance.h"
#include "redacteur.h"

#include <QStringView>

namespace importation {

void lireMarkdown(QStringView markdown, Redacteur &redacteur, Resultat &resultat,
                  const Suivi &suivi);

} // namespace importation
