#pragma once
// Pointer movements of the whole display (XInput2 raw motion) on a connection of its own,
// read when its socket has data: nothing is spent while the pointer rests.
#include <QPoint>
#include <functional>
#include <memory>

namespace platform::x11 {

class X11PointerMonitor {
public:
    explicit X11PointerMonitor(std::function<void(QPoint)> deliver);
    ~X11PointerMonitor();
    X11PointerMonitor(const X11PointerMonitor&) = delete;
    X11PointerMonitor& operator=(const X11PointerMonitor&) = delete;

    // false without a display or its XInput2. Needs a Qt event loop.
    bool open();
    // Safe inside a delivery: the connection then closes after it.
    void close();

    struct Private;

private:
    std::unique_ptr<Private> d;
};

}  // namespace platform::x11
