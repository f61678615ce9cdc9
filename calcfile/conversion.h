#pragma once
// Rewriting a TI-92 Plus text file as a Voyage 200 text file and back: only
// header bytes change, so the data and its checksum stay as they are.

#include <cstddef>
#include <ctime>
#include <optional>
#include <string>
#include <string_view>

namespace calcfile {

// Smallest source the rewrite accepts: a whole header and its end bytes.
constexpr std::size_t TailleMinConversion = 94;
// Largest text file the layout describes: the longest calculator text that
// the 16-bit size field holds, with the header and end bytes. Larger files
// are no text files, and the converter on disk refuses them.
constexpr std::size_t TailleMaxConversion = TailleMinConversion + 65531;

// "dd/mm/yy, hh:mm" for a local time (15 characters).
std::string dateConversion(const std::tm &heureLocale);

// The Voyage 200 file for a TI-92 Plus file's bytes: "P" at offset 6,
// "TextObject file " at 18 and the date text at 34 (cut or padded with spaces
// to 15 bytes). Nothing for a source shorter than TailleMinConversion.
std::optional<std::string> versV200(std::string_view source, std::string_view dateHeure);

// The TI-92 Plus file for a Voyage 200 file's bytes: 31 spaces from offset 18.
std::optional<std::string> versTI92(std::string_view source);

// The name with its extension replaced: the last "." after the last "/"
// starts the extension; a file part without "." gets "." and the extension
// appended; an empty name stays empty.
std::string nomV200(std::string_view nom);
std::string nomTI92(std::string_view nom);

// The model whose file a conversion starts from. A Voyage 200 file carries
// the TI-92 Plus signature too; only its comment differs.
enum class ModeleSource { TI92Plus, Voyage200 };

// "" when `octets` can be converted from `modele`: it starts with the
// signature "**TI92P*", holds one text variable (verifierVariableTexte), and
// its two checksum bytes follow the variable's data; otherwise the French
// one-line reason (a TI-89 or TI-92 file is named as such).
std::string verifierSource(std::string_view octets, ModeleSource modele);

// The first word of a command line: up to its first space found from the
// second character on, then trimmed of spaces at both ends; the whole
// trimmed line when there is no such space.
std::string premierMot(std::string_view ligne);

} // namespace calcfile
