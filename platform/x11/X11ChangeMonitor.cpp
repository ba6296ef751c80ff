#include "platform/x11/X11ChangeMonitor.h"

#include "platform/x11/X11Private.h"
#include "platform/x11/X11EventConnection.h"

namespace platform::x11 {

struct X11ChangeMonitor::Private {
    std::function<void(const DesktopChange&)> deliver;
    X11EventConnection connection;
    Atoms atoms{};
    Window root = 0;
    Window active = 0;            // the window in front, whose title changes are followed
    // What a slice of events changed; told once when the slice is read, so a flood of
    // changes costs one reading of the property, not one per event.
    bool activeChanged = false;
    bool listChanged = false;
    bool titleChanged = false;

    Display* display() const { return connection.display(); }
    void handle(const XPropertyEvent& event);
    void deliverChanges();
    void follow(Window window);
    Window readActive();
};

// Any client may write the root's active-window property: only a window the window
// manager lists counts, anything else (the root itself, 0, a pixmap, junk) is no window.
Window X11ChangeMonitor::Private::readActive() { return readActiveWindow(display(), root, atoms).value_or(0); }

// Title changes arrive only from the window whose properties we listen to: the one in
// front. A window that vanished meanwhile makes an X error, which is ignored. readActive
// never names the root, whose own selection must stay.
void X11ChangeMonitor::Private::follow(Window window)
{
    if (window == active)
        return;
    if (active)
        XSelectInput(display(), active, NoEventMask);
    active = window;
    if (active)
        XSelectInput(display(), active, PropertyChangeMask);
    XFlush(display());  // no read of this connection may come soon to send it
}

void X11ChangeMonitor::Private::handle(const XPropertyEvent& event)
{
    if (event.window == root) {
        if (event.atom == atoms.netActiveWindow)
            activeChanged = true;
        else if (event.atom == atoms.netClientList)
            listChanged = true;
    } else if (event.window == active && (event.atom == atoms.netWmName || event.atom == XA_WM_NAME)) {
        titleChanged = true;
    }
}

void X11ChangeMonitor::Private::deliverChanges()
{
    using Kind = DesktopChange::Kind;
    const bool list = std::exchange(listChanged, false);
    const bool front = std::exchange(activeChanged, false);
    bool title = std::exchange(titleChanged, false);
    if (list)
        deliver({Kind::WindowList, active});
    if (front || list) {
        // A listed window that went away takes its place in front with it.
        const Window now = readActive();
        if (now != active) {
            follow(now);
            title = false;  // a new window in front is read whole anyway
            deliver({Kind::Foreground, now});
        }
    }
    if (title && active)
        deliver({Kind::ForegroundTitle, active});
}

X11ChangeMonitor::X11ChangeMonitor(std::function<void(const DesktopChange&)> deliver) : d(std::make_unique<Private>())
{
    d->deliver = std::move(deliver);
    d->connection.onEvent = [this](XEvent& event) {
        if (event.type == PropertyNotify)
            d->handle(event.xproperty);
    };
    d->connection.afterBurst = [this] { d->deliverChanges(); };
    // Window titles may change thousands of times a second; nobody needs them sooner.
    d->connection.restMs = 10;
}

X11ChangeMonitor::~X11ChangeMonitor() = default;

bool X11ChangeMonitor::open()
{
    return d->connection.open([this](Display* display) {
        d->atoms.load(display);
        d->root = DefaultRootWindow(display);
        d->active = 0;
        d->activeChanged = d->listChanged = d->titleChanged = false;
        XSelectInput(display, d->root, PropertyChangeMask);
        d->follow(d->readActive());
        return true;
    });
}

void X11ChangeMonitor::close() { d->connection.close(); }

}  // namespace platform::x11
