#pragma once
// The « Document » layout as a QTextDocument: headings of three sizes, styled
// runs, aligned paragraphs, margins, rules and lists, in a Unicode font with
// the calculator font behind it for the characters that the first lacks.

#include "structure.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class QPaintDevice;
class QTextDocument;

namespace exportation {

// The calculator font's family, which shows every calculator character.
inline constexpr char PoliceCalculatrice[] = "ZA89 Ziza Riza 12d16";

// The fonts of the text, in order of preference.
QStringList policesTexte();

// The document laid out for `appareil` (its resolution sets the sizes).
struct DocumentTexte {
    std::unique_ptr<QTextDocument> document;
    // For each block given, the number of the document's block that shows it.
    std::vector<int> numeros;
};

DocumentTexte documentTexte(const std::vector<Bloc> &blocs, QPaintDevice &appareil);

} // namespace exportation
