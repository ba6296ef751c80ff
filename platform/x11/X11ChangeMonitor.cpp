#include "platform/x11/X11ChangeMonitor.h"

#include "platform/x11/X11Private.h"
#include "platform/x11/X11EventConnection.h"

namespace platform::x11 {

struct X11ChangeMonitor::Private {
    std::function<void(const DesktopChange&)> deliver;
    X11EventConnection connection;
    Atoms atoms{};
    Window active = 0;  // the window in front, whose title changes are followed

    Display* display() const { return connection.display(); }
    void handle(const XPropertyEvent& event);
    void follow(Window window);
    Window readActive();
};

Window X11ChangeMonitor::Private::readActive()
{
    const auto front = windowProperty<Window>(display(), DefaultRootWindow(display()), atoms.netActiveWindow, XA_WINDOW);
    return front.empty() ? 0 : front.front();
}

// Title changes arrive only from the window whose properties we listen to: the one in
// front. A window that vanished meanwhile makes an X error, which is ignored.
void X11ChangeMonitor::Private::follow(Window window)
{
    if (window == active)
        return;
    if (active)
        XSelectInput(display(), active, NoEventMask);
    active = window;
    if (active)
        XSelectInput(display(), active, PropertyChangeMask);
}

void X11ChangeMonitor::Private::handle(const XPropertyEvent& event)
{
    using Kind = DesktopChange::Kind;
    const Window root = DefaultRootWindow(display());
    if (event.window == root && event.atom == atoms.netActiveWindow) {
        const Window now = readActive();
        if (now == active)
            return;
        follow(now);
        deliver({Kind::Foreground, now});
    } else if (event.window == root && event.atom == atoms.netClientList) {
        deliver({Kind::WindowList, active});
    } else if (event.window == active && event.window != root
               && (event.atom == atoms.netWmName || event.atom == XA_WM_NAME)) {
        deliver({Kind::ForegroundTitle, active});
    }
}

X11ChangeMonitor::X11ChangeMonitor(std::function<void(const DesktopChange&)> deliver) : d(std::make_unique<Private>())
{
    d->deliver = std::move(deliver);
    d->connection.onEvent = [this](XEvent& event) {
        if (event.type == PropertyNotify)
            d->handle(event.xproperty);
    };
}

X11ChangeMonitor::~X11ChangeMonitor() = default;

bool X11ChangeMonitor::open()
{
    return d->connection.open([this](Display* display) {
        d->atoms.load(display);
        d->active = 0;
        XSelectInput(display, DefaultRootWindow(display), PropertyChangeMask);
        d->follow(d->readActive());
        return true;
    });
}

void X11ChangeMonitor::close() { d->connection.close(); }

}  // namespace platform::x11
