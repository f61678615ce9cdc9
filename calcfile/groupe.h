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

// Whether `octets` are a file of several entries (the count at offset 58 is
// above 1): a group, which lireTI refuses.
bool estGroupe(std::string_view octets);

struct LectureGroupe {
    std::vector<VariableTexte> textes;
    // For each text, whether the checksum after its data matches them.
    std::vector<bool> sommesCorrectes;
    std::size_t zerosOtes{}; // code-0 characters left out of the texts
    std::string erreur;      // French one-line reason; empty on success
    bool ok() const { return erreur.empty(); }
};

// The texts of a group file, or of a one-variable file, in order: a folder
// entry gives the folder of the texts after it (the header's folder before
// any). Refused: a table or a variable's data outside the file, a variable
// that is no text.
LectureGroupe lireGroupe(std::string_view octets);

} // namespace calcfile
