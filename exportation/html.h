#pragma once
// The « Document » layout as one web page: UTF-8, its styles in the page
// itself, and only plain elements (h1 to h3, p, ul, ol, li, hr, u, s, sup,
// code, br, span) that a web browser shows and that the importer reads back
// into the same markup where HTML can say it: title styles 1 to 3 as
// headings, "#U", "#S", "#E", "&C", "&R", "&-", list items.

#include "structure.h"

#include <QString>

#include <string>
#include <string_view>
#include <vector>

namespace exportation {

// The page of the blocks, titled `titre`. Given the calculator text they
// were read from, the page says it is ours (its meta "generator") and each
// block carries its lines as they are (`data-calc`, bytes outside printable
// ASCII as "%XX"; `data-calc-suite` on a further block of the same line), for
// the importer to give them back byte for byte.
QString html(const std::vector<Bloc> &blocs, const QString &titre, std::string_view texte = {});

// The page of a calculator text, in UTF-8.
std::string html(std::string_view texte, const Titres &titres, const QString &titre);

} // namespace exportation
