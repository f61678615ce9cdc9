#pragma once
// Icons drawn from SVG files compiled into the program: a program's own icon,
// compiled in by the CMake function bureau_icone() (the same drawing as the
// one installed in the desktop's icon theme), which every window takes as the
// application's icon, and any other picture.

#include <QIcon>
#include <QString>

#include <initializer_list>

namespace bureau {

// The drawing at `ressource` rendered at each of the square sizes `cotes`,
// in pixels; a null icon when there is no such drawing.
QIcon iconeSvg(const QString &ressource, std::initializer_list<int> cotes);

// The resource path of the drawing of `programme` (its desktop name, as
// "quillet"): ":/icones/quillet.svg".
QString ressourceIcone(const QString &programme);

// The icon of `programme`, rendered at the usual sizes from 16 to 256 pixels;
// a null icon when the program holds no such drawing.
QIcon iconeProgramme(const QString &programme);

} // namespace bureau
