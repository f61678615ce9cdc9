#pragma once
// The « Document » layout as a QTextDocument: headings of three sizes, styled
// runs, aligned paragraphs, margins, rules and lists, in a Unicode font with
// the calculator font behind it for the characters that the first lacks.

#include "structure.h"

#include <QRectF>
#include <QString>
#include <QStringList>
#include <QTextFormat>

#include <memory>
#include <vector>

class QTextDocument;

namespace exportation {

// The calculator font's family, which shows every calculator character.
inline constexpr char PoliceCalculatrice[] = "ZA89 Ziza Riza 12d16";

// The fonts of the text, in order of preference.
QStringList policesTexte();

// The document, laid out in pixels of the resolution that Qt gives fonts by
// default (the primary screen's) with the fonts' own unhinted widths, so
// that it scales to any device: a painter draws it scaled by the device's
// pixels per point over `pixelsParPoint`. At a printer's or a PDF's own
// resolution the height of a long text would pass what the layout's
// single-precision positions count exactly, where it stops moving on.
struct DocumentTexte {
    std::unique_ptr<QTextDocument> document;
    // For each block given, the number of the document's block that shows it.
    std::vector<int> numeros;
    double pixelsParPoint = 1; // of the layout
};

DocumentTexte documentTexte(const std::vector<Bloc> &blocs);

// The rules of a laid-out document, which the pages draw themselves: a
// printer keeps a line of EpaisseurRegle points where it may drop the
// hairline that the layout would draw. A double rule is two such lines,
// EpaisseurRegle apart.
inline constexpr double EpaisseurRegle = 0.75;
inline constexpr int ProprieteTraits = QTextFormat::UserProperty + 0x100;
struct Regle {
    QRectF place; // its block, in the layout's pixels
    int traits = 1;
};
std::vector<Regle> regles(const QTextDocument &document);

} // namespace exportation
