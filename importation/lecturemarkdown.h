#pragma once
// Markdown read as CommonMark reads it (md4c, the reader Qt itself uses),
// with GitHub's tables, strike-through and task lists, and maths between
// "$" and "$$": written as HTML, which the HTML reader reads. A Markdown file
// thus reads as the HTML that CommonMark makes of it, HTML blocks around its
// paragraphs included.

#include "correspondance.h"
#include "redacteur.h"

#include <string_view>

namespace importation {

// The HTML that CommonMark makes of `markdown` (UTF-8).
std::string htmlDuMarkdown(std::string_view markdown);

void lireMarkdown(std::string_view markdown, Redacteur &redacteur, Resultat &resultat,
                  const Suivi &suivi);

} // namespace importation
