#pragma once
// Building a calculator text file's bytes and taking them apart, on in-memory
// buffers. File access stays with the callers.

#include "format.h"

#include <optional>
#include <string>
#include <string_view>

namespace calcfile {

// What a calculator text file carries.
struct VariableTexte {
    std::string dossier;  // folder name, calculator codes
    std::string variable; // variable name, calculator codes
    std::string texte;    // editor text (CR LF line ends)
};

struct Ecriture {
    std::string octets; // the whole file; empty on failure
    std::string erreur; // French reason; empty on success
    bool ok() const { return erreur.empty(); }
};

// The file for `contenu` as a calculator file of `type` (TI89, TI92Plus or
// TI92). Refused when the calculator text is longer than MaxTexteEcrit.
// Names are written as given (at most 8 bytes each are used).
Ecriture ecrireTI(TypeFichier type, const VariableTexte &contenu);

struct Lecture {
    VariableTexte contenu;
    std::string erreur; // French reason; empty on success
    bool ok() const { return erreur.empty(); }
};

// The folder, variable and editor text of a calculator file. Refused: a size
// field of 32,768 or more or below 4, and a truncated file (shorter than the
// header or than its size field says). Signature, type byte, marks, length
// field and checksum are not checked.
Lecture lireTI(std::string_view octets);

// Whether the stored checksum matches the data that the size field covers;
// false for a file too short to hold them.
bool checksumValide(std::string_view octets);

struct LectureTexte {
    std::string texte;     // editor text: every line followed by CR LF
    bool tropVolumineux{}; // more than MaxCaracteresTexte characters
};

// A plain-text file's bytes as editor text: a line ends at CR LF or at a lone
// CR; a lone LF is an ordinary character.
LectureTexte lireTexte(std::string_view octets);

} // namespace calcfile
