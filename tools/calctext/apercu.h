#pragma once
// The apercu command's drawing: a calculator text as a PNG picture of the
// calculator's screen strip.

#include <cstddef>
#include <string>
#include <string_view>

namespace calctext {

// The tallest picture written, in rows of pixels: PNG readers refuse taller
// ones by default.
constexpr std::size_t MaxRangeesImage = 1'000'000;

// Whether this build can draw (it needs QtGui).
bool apercuDisponible();

// The PNG bytes of `texte` (calculator codes, CR LF line ends) drawn for the
// TI-89 (`modele` 89) or the TI-92 (92), each pixel `echelle` times larger;
// empty, with the reason in `erreur`, when the picture cannot be made. The
// picture is drawn and compressed in bands: memory stays small whatever its
// height.
std::string apercuPng(std::string_view texte, int modele, int echelle, std::string &erreur);

} // namespace calctext
