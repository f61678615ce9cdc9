#pragma once
// What the editor keeps with one line of its document. Qt moves it with the
// line through every edit elsewhere, so a line keeps it until the line itself
// changes: the spell check keeps there what the line was checked as, and the
// colour painter the colours of a line too long to carry them in its layout.

#include "orthographe/mots.h"

#include <QList>
#include <QString>
#include <QTextBlockUserData>
#include <QTextLayout>

#include <cstdint>
#include <vector>

class QTextBlock;

namespace quillet {

// A run of characters of one colour (0xBBGGRR, red in the lowest byte) in a
// line: its start in the line and its length.
struct Trait {
    int debut = 0;
    int longueur = 0;
    std::uint32_t couleur = 0;
    bool operator==(const Trait &) const = default;
};

class DonneesLigne : public QTextBlockUserData {
public:
    // The line's data, or null when it has none yet.
    static DonneesLigne *de(const QTextBlock &bloc);
    // The line's data, made when it has none yet.
    static DonneesLigne &pour(QTextBlock bloc);

    // The spell check: the text the line was checked as, the generation of
    // that check, and the misspelt words found.
    QString texteVerifie;
    int generation = 0;
    QList<orthographe::Mot> fautes;

    // A long line's colours, in order, and the extra ranges over them (an
    // underline, say), as of its last colouring, when it had `longueur`
    // characters; a line of ordinary length keeps these empty.
    std::vector<Trait> traits;
    QList<QTextLayout::FormatRange> supplement;
    int longueur = 0;
    // The characters [changeDebut, changeFin) whose drawing the colouring of
    // an edit changed beyond the edit's own shift (underlines that go until
    // the line is checked again, say): the layout repaints the rows that hold
    // them with the rows the edit reflowed.
    int changeDebut = 0;
    int changeFin = 0;
};

} // namespace quillet
