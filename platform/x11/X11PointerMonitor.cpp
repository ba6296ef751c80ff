#include "platform/x11/X11PointerMonitor.h"

#include "platform/x11/X11EventConnection.h"

#include <X11/extensions/XInput2.h>
#include <utility>

namespace platform::x11 {

struct X11PointerMonitor::Private {
    std::function<void(QPoint)> deliver;
    X11EventConnection connection;
    int xiOpcode = -1;
    bool moved = false;
};

X11PointerMonitor::X11PointerMonitor(std::function<void(QPoint)> deliver) : d(std::make_unique<Private>())
{
    d->deliver = std::move(deliver);
    d->connection.onEvent = [this](XEvent& event) {
        d->moved |= event.xcookie.type == GenericEvent && event.xcookie.extension == d->xiOpcode;
    };
    // Raw motion carries no screen position: a burst of movements is read to its end and
    // the pointer asked once.
    d->connection.afterBurst = [this] {
        if (!std::exchange(d->moved, false))
            return;
        Window root = 0, child = 0;
        int rootX = 0, rootY = 0, x = 0, y = 0;
        unsigned int mask = 0;
        Display* display = d->connection.display();
        XQueryPointer(display, DefaultRootWindow(display), &root, &child, &rootX, &rootY, &x, &y, &mask);
        d->deliver(QPoint(rootX, rootY));
    };
}

X11PointerMonitor::~X11PointerMonitor() = default;

bool X11PointerMonitor::open()
{
    return d->connection.open([this](Display* display) {
        int firstEvent = 0, firstError = 0, major = 2, minor = 2;  // 2.1 on: raw events of master devices
        if (!XQueryExtension(display, "XInputExtension", &d->xiOpcode, &firstEvent, &firstError)
            || XIQueryVersion(display, &major, &minor) != Success)
            return false;
        unsigned char bits[XIMaskLen(XI_LASTEVENT)] = {};
        XISetMask(bits, XI_RawMotion);
        XIEventMask mask{XIAllMasterDevices, static_cast<int>(sizeof bits), bits};
        XISelectEvents(display, DefaultRootWindow(display), &mask, 1);
        return true;
    });
}

void X11PointerMonitor::close() { d->connection.close(); }

}  // namespace platform::x11
