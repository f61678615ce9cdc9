#pragma once
// Where the program's own insertions go: tags and title styles around the
// selection, and the bookmark toggle. Positions are 0-based, CR LF counts two.

#include <cstddef>
#include <string>
#include <string_view>

namespace markup {

// Text put before the selection at `positionOuverture` and after it at
// `positionFermeture` (a position in the text once the opening is in), and
// the selection afterwards.
struct Insertion {
    std::size_t positionOuverture;
    std::string ouverture;
    std::size_t positionFermeture;
    std::string fermeture;
    std::size_t selStart;
    std::size_t selLength;
};

// `avant` put before the selection (s, n) and `apres` after it; the selected
// characters stay selected.
Insertion entourer(std::string avant, std::string apres, std::size_t s, std::size_t n);

// A tag text split by its closing length k around the selection (s, n).
Insertion insererBalise(std::string_view texte, int fermeture, std::size_t s, std::size_t n);

// A title style text with its cursor offset (kept within 0..length) around
// the selection (s, n). An offset that falls between the CR and the LF of a
// line end (a hand-edited setting) keeps the line end whole, before the
// selection.
Insertion insererStyle(std::string_view texte, int retrait, std::size_t s, std::size_t n);

// The bookmark toggle on the line that holds the selection start s: the
// marker is added at or removed from `debutLigne`, and the selection moves.
struct Bascule {
    std::size_t debutLigne;
    bool retrait; // true: the marker at debutLigne is removed; false: one is inserted
    std::size_t selStart;
    std::size_t selLength;
};

Bascule basculerSignet(std::string_view texte, std::size_t s, std::size_t n);

// Where Enter breaks the line when the caret is at `position`: where only
// style tags follow it up to the line's end (a title style's closing tags,
// the title typed before them), after those tags, so that the next line does
// not carry the title's style; else at the caret.
std::size_t positionSaut(std::string_view texte, std::size_t position);

} // namespace markup
