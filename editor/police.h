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

// The calculator font at `points` points.
QFont policeCalculatrice(double points = 10.5);

} // namespace quillet
