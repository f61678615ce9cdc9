#pragma once
// Plain-text files. This platform's editors write UTF-8 with LF line ends;
// earlier versions and peers wrote the calculator's codes byte for byte. A
// file that is valid UTF-8 and holds a multi-byte sequence, or starts with a
// byte-order mark, is read as UTF-8; any other file byte for byte. A line ends
// at CR LF, a lone CR or a lone LF; the editor text gets CR LF after every
// line. A document is written back in the form it was read in, with the line
// ends it had; a new one in UTF-8 with LF, as this platform writes text.

#include "format.h"

#include "charset/substitution.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace calcfile {

// How a plain-text file holds the calculator's codes.
enum class FormeTexte {
    Octets,  // one byte per code, as the calculator numbers them
    Utf8,    // UTF-8: ASCII as itself, other codes as charset::versEchange writes them
    Utf8Bom, // the same, after a byte-order mark
};

// The line end a plain-text file is written with.
enum class FinDeLigne {
    Lf,   // this platform's, and a new file's
    CrLf, // DOS and Windows
    Cr,   // the classic Mac OS
};

// Longest plain-text file read for a calculator text: room for the largest
// calculator text written three bytes a character, with line ends and code-0
// bytes to spare. Longer files are too large whatever they hold.
constexpr std::size_t MaxOctetsTexte = 4 * (MaxTexteEcrit + 5);

// Longest plain-text file read whatever its length on the calculator: 8 MiB,
// far beyond any calculator text, within what a text window handles.
constexpr std::size_t MaxOctetsTexteLong = std::size_t{8} << 20;

constexpr std::string_view TropVolumineux = "Fichier trop volumineux.";

// How much of a plain text is taken.
enum class Portee {
    // A text whose calculator form fits a calculator file, from a file of at
    // most MaxOctetsTexte bytes; every line, the last one included, is
    // followed by CR LF.
    Calculatrice,
    // Any text from a file of at most MaxOctetsTexteLong bytes, line ends as
    // the file has them: a last line without one gets none, so that the text
    // written back reopens the same.
    Entiere,
};

struct LectureTexteBrut {
    std::string texte; // editor text, lines ended by CR LF
    FormeTexte forme = FormeTexte::Octets;
    FinDeLigne fins = FinDeLigne::Lf;     // the file's first line end; LF when it has none
    std::size_t zerosOtes{};              // code-0 characters left out
    std::size_t finsDeLigne{};            // lone CR and LF (␍, ␊ in UTF-8) made line breaks
    charset::Substitutions substitutions; // UTF-8 characters no code shows
    bool tropVolumineux{};                // beyond what the reading takes
    std::string erreur;                   // French one-line reason; empty on success
    bool ok() const { return erreur.empty(); }
};

// A plain-text file's bytes as editor text. Refused: a file or a text beyond
// what `portee` takes (tropVolumineux). A UTF-8 character that no calculator
// code shows becomes its nearest calculator characters, or "?", each change
// counted in `substitutions` (charset/substitution.h). Code 0, which
// ends a text on the calculator, is left out and counted; a CR or an LF that
// the display characters ␍ and ␊ give, alone, becomes a line break
// (reglerFinsDeLigne) and is counted. `octetParOctet` reads the bytes as
// codes whatever they hold.
LectureTexteBrut lireTexteBrut(std::string_view octets, bool octetParOctet = false,
                               Portee portee = Portee::Calculatrice);

// The same reading with no limit on the length: a text to be cut into parts.
LectureTexteBrut lireTexteLong(std::string_view octets, bool octetParOctet = false);

// The file for an editor text: every CR LF pair of the text written as
// `fins`; in the byte-for-byte form every other code as it stands; in UTF-8
// codes 32 to 126 as themselves, every other code as the characters that
// stand for it in other programs (charset::versEchange).
std::string ecrireTexteBrut(std::string_view editeur, FormeTexte forme,
                            FinDeLigne fins = FinDeLigne::Lf);

} // namespace calcfile
