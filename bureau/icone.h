#pragma once
// A program's icon, drawn from the SVG compiled into the program by the
// CMake function bureau_icone() (the same drawing as the one installed in the
// desktop's icon theme). Every window takes it as the application's icon.

#include <QIcon>
#include <QString>

namespace bureau {

// The resource path of the drawing of `programme` (its desktop name, as
// "quillet"): ":/icones/quillet.svg".
QString ressourceIcone(const QString &programme);

// The icon of `programme`, rendered at the usual sizes from 16 to 256 pixels;
// a null icon when the program holds no such drawing.
QIcon iconeProgramme(const QString &programme);

} // namespace bureau
