#pragma once
// The calculator font: a TrueType file shipped with the program, whose
// glyphs show every calculator code through the display table.

#include <QFont>
#include <QString>

namespace quillet {

// The family name of the calculator font.
inline constexpr char NomPolice[] = "ZA89 Ziza Riza 12d16";

// The font file's name among the program's data files (editor/donnees.h).
inline constexpr char FichierPolice[] = "ZA89.ttf";

// Makes the font file `fichier` available to the program; false when it cannot
// be read or does not hold the calculator font's family.
bool chargerPolice(const QString &fichier);

// Loads the font file from the program's data files.
bool chargerPolice();

// The calculator font at `points` points, laid out without shaping, as the
// text area needs for its long lines.
QFont policeCalculatrice(double points = 10.5);

// The calculator font for the boxes and lists that hold a name or a few words
// (the name boxes, the search boxes, the bookmarks): their texts are short, so
// they are shaped, and every code shows, x with a bar over it included.
QFont policeBoites(double points = 10.5);

} // namespace quillet
