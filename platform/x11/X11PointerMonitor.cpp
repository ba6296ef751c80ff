#include "platform/x11/X11PointerMonitor.h"

#include <QSocketNotifier>

#include <X11/Xlib.h>
#include <X11/extensions/XInput2.h>

namespace platform::x11 {

struct X11PointerMonitor::Private {
    std::function<void(QPoint)> deliver;
    Display* display = nullptr;
    int xiOpcode = -1;
    QSocketNotifier* notifier = nullptr;
    bool delivering = false;
    bool closeRequested = false;

    void readEvents();
    void shutDown();
};

void X11PointerMonitor::Private::readEvents()
{
    if (delivering || !display)
        return;
    // Raw motion carries no screen position: a burst of movements is read to its end and
    // the pointer asked once.
    bool moved = false;
    while (XPending(display)) {
        XEvent event;
        XNextEvent(display, &event);
        moved |= event.xcookie.type == GenericEvent && event.xcookie.extension == xiOpcode;
    }
    if (!moved)
        return;
    Window root = 0, child = 0;
    int rootX = 0, rootY = 0, x = 0, y = 0;
    unsigned int mask = 0;
    XQueryPointer(display, DefaultRootWindow(display), &root, &child, &rootX, &rootY, &x, &y, &mask);
    delivering = true;
    deliver(QPoint(rootX, rootY));
    delivering = false;
    if (closeRequested)
        shutDown();
}

void X11PointerMonitor::Private::shutDown()
{
    closeRequested = false;
    delete notifier;
    notifier = nullptr;
    if (display)
        XCloseDisplay(display);
    display = nullptr;
}

X11PointerMonitor::X11PointerMonitor(std::function<void(QPoint)> deliver) : d(std::make_unique<Private>())
{
    d->deliver = std::move(deliver);
}

X11PointerMonitor::~X11PointerMonitor() { d->shutDown(); }

bool X11PointerMonitor::open()
{
    d->closeRequested = false;
    if (d->display)
        return true;
    d->display = XOpenDisplay(nullptr);
    if (!d->display)
        return false;
    int firstEvent = 0, firstError = 0, major = 2, minor = 0;
    if (!XQueryExtension(d->display, "XInputExtension", &d->xiOpcode, &firstEvent, &firstError)
        || XIQueryVersion(d->display, &major, &minor) != Success) {
        d->shutDown();
        return false;
    }
    unsigned char bits[XIMaskLen(XI_LASTEVENT)] = {};
    XISetMask(bits, XI_RawMotion);
    XIEventMask mask{XIAllMasterDevices, static_cast<int>(sizeof bits), bits};
    XISelectEvents(d->display, DefaultRootWindow(d->display), &mask, 1);
    XSync(d->display, False);
    d->notifier = new QSocketNotifier(ConnectionNumber(d->display), QSocketNotifier::Read);
    QObject::connect(d->notifier, &QSocketNotifier::activated, d->notifier, [this] { d->readEvents(); });
    return true;
}

void X11PointerMonitor::close()
{
    if (d->delivering)
        d->closeRequested = true;
    else
        d->shutDown();
}

}  // namespace platform::x11
