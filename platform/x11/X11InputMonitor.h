#pragma once
// The input monitor of the X11 back end: XInput2 raw key and button events of the whole
// display, on a connection of its own so they never mix with the desktop's requests.
// Its socket is read when data arrives (no thread, no polling, nothing while idle).
#include "platform/InputMonitor.h"

#include <functional>
#include <memory>

namespace platform::x11 {

class X11InputMonitor {
public:
    explicit X11InputMonitor(std::function<void(const InputEvent&)> deliver);
    ~X11InputMonitor();
    X11InputMonitor(const X11InputMonitor&) = delete;
    X11InputMonitor& operator=(const X11InputMonitor&) = delete;

    // Listens from now on; false when the display or its XInput2 cannot be had. Needs a
    // Qt event loop for the events to arrive.
    bool open();
    // Stops listening. Safe inside a delivery: the connection then closes once the
    // event being delivered is done.
    void close();
    bool isOpen() const;

    struct Private;

private:
    std::unique_ptr<Private> d;
};

}  // namespace platform::x11
