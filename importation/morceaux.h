#pragma once
// A long Markdown text in pieces that Qt's parser reads one at a time: a
// QTextDocument finds a table's frame by walking the tables before it, so a
// book-sized text with many tables would take a time that grows with the
// square of its length. The pieces end only before a heading line ("#" at the
// start of a line, after an empty line, outside a fenced code block), which
// closes every paragraph and list, so that each piece reads as it would in the
// whole. Link reference definitions ("[nom]: adresse") hold for the whole
// text: every piece gets them all.

#include <QString>
#include <QStringView>

#include <vector>

namespace importation {

struct Morceaux {
    std::vector<QStringView> morceaux; // views into the text given
    QString definitions;               // the reference definitions, one a line
};

// Pieces of at least `taille` characters (the last may be shorter), or the
// whole text when it has no place to cut.
Morceaux morceauxMarkdown(QStringView markdown, qsizetype taille);

} // namespace importation
