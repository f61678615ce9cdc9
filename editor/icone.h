#pragma once
// The program's icon, drawn from the SVG compiled into the program
// (":/icones/quillet.svg", the same drawing as the one installed in the
// desktop's icon theme). Every window takes it as the application's icon.

#include <QIcon>

// The resource path of the icon's drawing.
inline constexpr char RessourceIcone[] = ":/icones/quillet.svg";

// The icon, rendered at the usual sizes from 16 to 256 pixels.
QIcon iconeQuillet();
