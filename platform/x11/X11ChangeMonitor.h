#pragma once
// The change monitor of the X11 back end: which window is in front, its title and the
// list of top-level windows, from the window manager's property changes on a connection
// of its own (no polling; its socket is read when data arrives).
#include "platform/Desktop.h"

#include <functional>
#include <memory>

namespace platform::x11 {

class X11ChangeMonitor {
public:
    explicit X11ChangeMonitor(std::function<void(const DesktopChange&)> deliver);
    ~X11ChangeMonitor();
    X11ChangeMonitor(const X11ChangeMonitor&) = delete;
    X11ChangeMonitor& operator=(const X11ChangeMonitor&) = delete;

    // Listens from now on; false without a display. Needs a Qt event loop.
    bool open();
    // Stops listening; safe inside a delivery (the connection closes after it).
    void close();

    struct Private;

private:
    std::unique_ptr<Private> d;
};

}  // namespace platform::x11
