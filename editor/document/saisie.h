#pragma once
// What typing, pasting or dropping lets into the text: the characters that
// calculator codes show, as the widget holds them (display characters, line
// breaks as paragraph separators). A character that no code shows becomes its
// nearest calculator characters through the table every way in shares
// (charset/substitution.h), each change listed.

#include "charset/substitution.h"

#include <QString>
#include <QStringView>

namespace quillet {

struct Saisie {
    QString garde;                        // the text as it goes in
    charset::Substitutions substitutions; // characters changed on the way
    // The display characters of a lone CR or LF made line breaks: a
    // calculator text cannot hold them (the line-end rule, calcfile/format.h).
    int seules = 0;
};

// `texte` as it goes in. With `sautsDeLigne` (a paste), "\r\n", "\n", "\r"
// and the Unicode line and paragraph separators are line breaks; typed, they
// are characters like the others.
Saisie filtrerSaisie(QStringView texte, bool sautsDeLigne);

// What stands for `c`, a character that no code shows (or code 0's picture):
// the display characters of its nearest codes, noted in `substitutions`.
QString remplacant(char32_t c, charset::Substitutions &substitutions);

} // namespace quillet
