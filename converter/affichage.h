#pragma once
// Whether the platform that Qt will start on can show windows, asked before
// Qt is started: Qt ends the program when its platform cannot reach its
// display.

#include <QString>

namespace shuttle {

// The platform that a "-platform" argument or QT_QPA_PLATFORM names (the
// first of a ";" list, without its ":" options); empty when none is named.
QString plateformeDemandee(const QStringList &arguments);

// Whether an X server answers at DISPLAY (through libxcb, as Qt's xcb
// platform connects); false when DISPLAY is empty or libxcb is missing.
bool serveurXJoignable();

// Whether a Wayland compositor listens at WAYLAND_DISPLAY ("wayland-0" when
// unset), under XDG_RUNTIME_DIR unless it is an absolute path.
bool compositeurWaylandJoignable();

} // namespace shuttle
