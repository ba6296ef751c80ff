#include "platform/x11/X11ChangeMonitor.h"

#include <QSocketNotifier>

#include "platform/x11/X11Private.h"

namespace platform::x11 {

struct X11ChangeMonitor::Private {
    std::function<void(const DesktopChange&)> deliver;
    Display* display = nullptr;
    Atoms atoms{};
    Window active = 0;  // the window in front, whose title changes are followed
    QSocketNotifier* notifier = nullptr;
    bool delivering = false;
    bool closeRequested = false;

    void readEvents();
    void handle(const XPropertyEvent& event);
    void follow(Window window);
    Window readActive();
    void shutDown();
};

Window X11ChangeMonitor::Private::readActive()
{
    const auto active = windowProperty<Window>(display, DefaultRootWindow(display), atoms.netActiveWindow, XA_WINDOW);
    return active.empty() ? 0 : active.front();
}

// Title changes arrive only from the window whose properties we listen to: the one in
// front. A window that vanished meanwhile makes an X error, which is ignored.
void X11ChangeMonitor::Private::follow(Window window)
{
    if (window == active)
        return;
    if (active)
        XSelectInput(display, active, NoEventMask);
    active = window;
    if (active)
        XSelectInput(display, active, PropertyChangeMask);
}

void X11ChangeMonitor::Private::handle(const XPropertyEvent& event)
{
    using Kind = DesktopChange::Kind;
    const Window root = DefaultRootWindow(display);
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

void X11ChangeMonitor::Private::readEvents()
{
    // One delivery at a time: a handler that waits (a button run) lets the event loop
    // call here again; what arrives meanwhile is handled when it returns.
    if (delivering)
        return;
    delivering = true;
    while (display && !closeRequested && XPending(display)) {
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == PropertyNotify)
            handle(event.xproperty);
    }
    delivering = false;
    if (closeRequested)
        shutDown();
}

void X11ChangeMonitor::Private::shutDown()
{
    closeRequested = false;
    delete notifier;
    notifier = nullptr;
    if (display)
        XCloseDisplay(display);
    display = nullptr;
    active = 0;
}

X11ChangeMonitor::X11ChangeMonitor(std::function<void(const DesktopChange&)> deliver) : d(std::make_unique<Private>())
{
    d->deliver = std::move(deliver);
}

X11ChangeMonitor::~X11ChangeMonitor() { d->shutDown(); }

bool X11ChangeMonitor::open()
{
    d->closeRequested = false;
    if (d->display)
        return true;
    d->display = XOpenDisplay(nullptr);
    if (!d->display)
        return false;
    d->atoms.load(d->display);
    XSelectInput(d->display, DefaultRootWindow(d->display), PropertyChangeMask);
    d->follow(d->readActive());
    XSync(d->display, False);
    d->notifier = new QSocketNotifier(ConnectionNumber(d->display), QSocketNotifier::Read);
    QObject::connect(d->notifier, &QSocketNotifier::activated, d->notifier, [this] { d->readEvents(); });
    d->readEvents();  // what XSync already read would wake nobody
    return true;
}

void X11ChangeMonitor::close()
{
    if (d->delivering)
        d->closeRequested = true;
    else
        d->shutDown();
}

}  // namespace platform::x11
