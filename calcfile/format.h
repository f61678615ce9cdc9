#pragma once
// The calculator's text-variable file: layout constants, the two line
// conversions between editor text (CR LF line ends) and calculator text
// (a line-type byte before every line, lines separated by a bare CR), and the
// checksum. Every string here is a string of calculator codes, one byte each.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace calcfile {

// Values of the document's file type; 1 to 4 also index the save filters.
// A Voyage 200 file bears the TI-92 Plus signature: only its name (.v2t) tells
// it, and it is written with the Voyage 200's comment.
enum class TypeFichier : int { Inconnu = 0, TI89 = 1, TI92Plus = 2, TI92 = 3, Texte = 4, V200 = 5 };

constexpr std::size_t TailleEntete = 90;     // bytes before the calculator text
constexpr std::size_t TailleHorsTexte = 94;  // header + 0x00, 0xE0 and the checksum
constexpr std::size_t MaxTexteEcrit = 65531; // largest calculator text the size field holds
constexpr std::size_t MinTailleLue = 4;      // size field of an empty calculator text
constexpr std::size_t MaxTailleLue = 65535;  // largest size field: MaxTexteEcrit + 4
constexpr std::uint8_t TypeVariableTexte = 0x0B;

// Offsets in the file.
constexpr std::size_t PosSignature = 0;
constexpr std::size_t PosDossier = 10;
constexpr std::size_t PosCommentaire = 18;
constexpr std::size_t PosTexteCommentaire = 24;
constexpr std::size_t PosNbVariables = 58;
constexpr std::size_t PosOffsetDonnees = 60;
constexpr std::size_t PosVariable = 64;
constexpr std::size_t PosTypeVariable = 72;
constexpr std::size_t PosLongueurFichier = 76;
constexpr std::size_t PosMarque = 80;
constexpr std::size_t PosTailleVariable = 86;
constexpr std::size_t PosCurseur = 88;
constexpr std::size_t PosTexte = 90;
constexpr std::size_t LongueurNom = 8;

constexpr std::string_view Commentaire = "file created with Quillet";

// The 8-character signature of a calculator type; empty for the others.
std::string_view signature(TypeFichier type);

// Editor text to calculator text, and back.
std::string versCalculatrice(std::string_view editeur);
std::string versEditeur(std::string_view calculatrice);

// The rule that keeps every text saved equal to the text it reopens as: a CR
// LF pair is a line break, and a lone CR or a lone LF, which a calculator text
// cannot hold (a CR there ends a line, the byte after it is the next line's
// type), becomes a line break too. Applied wherever text enters a document;
// gives how many lone CR and LF it changed.
std::size_t reglerFinsDeLigne(std::string &texte);

// A calculator text as editor text, in one pass: versEditeur, then code 0
// left out and the line-end rule applied, with what each changed counted.
struct TexteDecode {
    std::string texte;
    std::size_t zerosOtes{};   // code-0 characters left out
    std::size_t finsDeLigne{}; // lone LF made line breaks
};
TexteDecode decoderTexte(std::string_view calculatrice);

// The length of versCalculatrice(editeur), without building it.
std::size_t tailleCalculatrice(std::string_view editeur);

// Whether the calculator form of `editeur` fits a calculator file.
inline bool tientDansFichier(std::string_view editeur) {
    return tailleCalculatrice(editeur) <= MaxTexteEcrit;
}

// Checksum of the variable's data: the bytes from the size field to the 0xE0
// type byte, for a calculator text `calculatrice`.
std::uint16_t checksum(std::string_view calculatrice);

// The number of bytes the text takes on the calculator, as the status bar shows
// it: length + 7 - the number of code-12 characters.
std::size_t tailleSurTI(std::string_view editeur);

// "65 531": a count as French texts write it, thousands apart.
std::string nombre(std::size_t n);

// The extension of a name: the text after its last "."; "" when it holds none.
std::string extension(std::string_view nom);

// Whether a type is one of the calculator file types.
bool estCalculatrice(TypeFichier type);

// The extension of a type's files, lower case: "89t", "9xt", "92t", "v2t",
// "txt"; empty for Inconnu.
std::string_view extensionType(TypeFichier type);

// Type from the extension (89t, 9xt, 92t, v2t, txt, any letter case), else
// Inconnu.
TypeFichier typeParExtension(std::string_view chemin);

// Type from the first bytes of a file: the exact signatures, else Texte.
TypeFichier typeParSignature(std::string_view debut);

} // namespace calcfile
