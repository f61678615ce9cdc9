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

// The file for `contenu` as a calculator file of `type` (TI89, TI92Plus,
// TI92 or V200, the latter dated now). Refused when the calculator text is
// longer than MaxTexteEcrit. Names are written as given (at most 8 bytes each
// are used).
Ecriture ecrireTI(TypeFichier type, const VariableTexte &contenu);

// The Voyage 200 file for `contenu`: the TI-92 Plus layout with the Voyage
// 200's comment, "TextObject file " and `dateHeure` ("dd/mm/yy, hh:mm").
Ecriture ecrireV200(const VariableTexte &contenu, std::string_view dateHeure);

// Why a file that is no text variable is refused.
constexpr std::string_view PasUnTexte = "Ce fichier de calculatrice ne contient pas un texte.";

// "" when `octets` hold one text variable: a whole header, one entry (offset
// 58), of type text (offset 72), whose size field (offset 86) is at least 4
// and whose data (cursor position, text, 0x00, 0xE0) lies inside the file;
// otherwise the French one-line reason. Signature, marks, file-length field
// and checksum are not checked: some writers get the length field wrong.
std::string verifierVariableTexte(std::string_view octets);

struct Lecture {
    VariableTexte contenu;
    std::size_t zerosOtes{};   // code-0 characters left out of the text
    std::size_t finsDeLigne{}; // codes 10 inside a line made line breaks
    std::string erreur;        // French one-line reason; empty on success
    bool ok() const { return erreur.empty(); }
};

// The folder, variable and editor text of a calculator file that
// verifierVariableTexte accepts. Code 0, which ends a text on the calculator,
// never reaches the text: such characters are left out and counted. A code 10
// inside a line becomes a line break (reglerFinsDeLigne), counted too, so
// that the text saved again reopens the same.
Lecture lireTI(std::string_view octets);

// Whether the stored checksum matches the data that the size field covers;
// false for a file too short to hold them.
bool checksumValide(std::string_view octets);

} // namespace calcfile
