#pragma once
// Group files (.89g, .9xg, .92g): several calculator variables in one file,
// which a link program sends whole. The layout is that of a one-variable file
// (format.h) with a longer entry table: one entry for each folder, followed by
// the entries of the variables it holds, then the file's length, the 0xA5
// 0x5A mark and every variable's data with its checksum.

#include "codec.h"
#include "format.h"

#include <string>
#include <vector>

namespace calcfile {

// The extension of a group file of a calculator type ("89g", "9xg", "92g");
// empty for the others.
std::string_view extensionGroupe(TypeFichier type);

// The group file holding the texts, in order (consecutive texts of the same
// folder share its entry). Refused: no text, a text longer than MaxTexteEcrit,
// a type that is no calculator's.
Ecriture ecrireGroupe(TypeFichier type, const std::vector<VariableTexte> &textes);

} // namespace calcfile
