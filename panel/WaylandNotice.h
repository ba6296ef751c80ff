#pragma once
// Says at start, in a Wayland session, that typing reaches X11 programs only: always on
// standard error, and in a box that the user can switch off from the box itself.
class QMessageBox;

namespace core {
struct Session;
}

namespace panel {

// Nothing outside a Wayland session. Returns the box when one is shown: not modal, it
// closes itself; its "Do not show this again" is stored when it is closed.
QMessageBox* announceWaylandSession(core::Session& session);

}  // namespace panel
