#pragma once
// The program's icon, drawn from the SVG compiled into the program
// (":/icones/shuttle.svg", the same drawing as the one installed in the
// desktop's icon theme). The window takes it as the application's icon.

#include <QIcon>

namespace shuttle {

// The resource path of the icon's drawing.
inline constexpr char RessourceIcone[] = ":/icones/shuttle.svg";

// The icon, rendered at the usual sizes from 16 to 256 pixels.
QIcon iconeShuttle();

} // namespace shuttle
