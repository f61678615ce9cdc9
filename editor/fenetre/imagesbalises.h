#pragma once
// The pictures of the tag toolbar's buttons, drawn from the SVG files of
// editor/images/balises.

#include <QIcon>

#include <string_view>

namespace quillet {

// The picture of the button with key `cle` ("bp", "U", ..., "="); a null
// icon for a key that has none.
QIcon imageBalise(std::string_view cle);

} // namespace quillet
