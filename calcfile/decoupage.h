#pragma once
// A text too long for one calculator variable, cut into parts that each fit:
// before bookmark lines where it can, else at line ends, never inside a line.
// Parts are named by a stem and their number ("cours1", "cours2"...), within
// the calculator's 8 characters.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace calcfile {

// The longest calculator text that the link sends whole: its data packet's
// 16-bit length also carries the 4 bytes before the variable's data.
constexpr std::size_t MaxTexteLien = 65525;

// One part: its variable name (calculator codes) and its editor text.
struct Partie {
    std::string variable;
    std::string texte;
};

struct Decoupage {
    std::vector<Partie> parties;
    std::string erreur; // French one-line reason; empty on success
    bool ok() const { return erreur.empty(); }
};

// The name of part `numero` (from 1) of `nombre` parts: the stem, shortened so
// that stem and number hold in 8 characters, then the number.
std::string nomPartie(std::string_view radical, std::size_t numero, std::size_t nombre);

// Cuts `texte` (editor text, CR LF line ends) into parts whose calculator
// form is at most `taille` bytes (at most MaxTexteLien). A part ends before
// the last bookmark line that lets it fit, else before the last line that
// fits; the CR LF between two parts belongs to neither. A part after the
// first starts with the style tags that bring back the styles in force at
// its cut (markup/styles.h), after its bookmark marker if it starts with one,
// and counted in its size. Refused: a name stem
// the name rule does not accept, a size of 0 or above MaxTexteLien, and a
// line that alone (or with the tags before it, to start a part) is longer
// than a part (the reason names it).
Decoupage decouper(std::string_view texte, std::string_view radical,
                   std::size_t taille = MaxTexteLien);

} // namespace calcfile
