#pragma once
// Colours as the settings store and the markup keep them: 24 bits packed as
// red + 256 * green + 65536 * blue, and the QColor that shows them.

#include <QColor>

#include <cstdint>

namespace quillet {

// The colour of a packed value; the bits above the 24 are ignored.
QColor versQColor(std::uint32_t couleur);

// The packed value of a colour, whichever model it was given in (HSV, CMYK...);
// an invalid colour is black. Transparency is not kept.
std::uint32_t depuisQColor(const QColor &couleur);

} // namespace quillet
