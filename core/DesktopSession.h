#pragma once
// What the desktop session means for typing. Synthetic keys go through X11, so in a
// Wayland session they reach X11 programs (those under XWayland) only; the program says
// so at start, once, unless the user switched that notice off (Profiles/Desktop.ini).
#include "core/FileError.h"

#include <QString>

namespace core {

// A Wayland session: XDG_SESSION_TYPE is "wayland" or WAYLAND_DISPLAY is set.
bool isWaylandSession();

// The notice (in English; core/OwnTextTable.cpp has it in German).
QString waylandNotice();

// Whether the start shows the notice's box (it always goes to stderr). Default: yes.
bool waylandNoticeWanted(const QString& home);
bool setWaylandNoticeWanted(const QString& home, bool wanted, FileError* error);

}  // namespace core
