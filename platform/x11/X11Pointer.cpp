// The pointer and window geometry of the X11 desktop: XTest moves and clicks at screen
// co-ordinates; moving and sizing goes through the window manager and waits for its answer.
#include "platform/x11/X11Private.h"
#include "platform/x11/X11EmergencyRelease.h"

#include <QElapsedTimer>
#include <QThread>

#include <X11/extensions/XTest.h>

namespace platform::x11 {

namespace {
// How long a move or resize may take the window manager before we go on without it.
constexpr qint64 kMoveResizeWaitMs = 1000;
// A manager that settles on another geometry (size increments, limits) has answered once
// it stays quiet this long after its last configure event.
constexpr qint64 kSettleMs = 50;
}  // namespace

// Sends one move-and-size request and waits for the manager's answer: the geometry it
// settled on, or nullopt when the window went away or no answer came in time.
std::optional<QRect> X11Desktop::Private::requestGeometry(X11Desktop& desktop, Window window, const QRect& rect)
{
    if (hasWindowManager(display, root, atoms)) {
        // The frame's corner with north-west gravity: a manager that adjusts the size (a
        // terminal's character cells) keeps that corner where it is, which static gravity
        // does not promise. Without frame extents, the client's corner with static gravity.
        const auto extents = windowProperty<long>(display, window, atoms.netFrameExtents, XA_CARDINAL);
        const bool framed = extents.size() == 4;
        const long gravity = framed ? NorthWestGravity : StaticGravity;
        const int x = rect.x() - (framed ? static_cast<int>(extents[0]) : 0);
        const int y = rect.y() - (framed ? static_cast<int>(extents[2]) : 0);
        // x y width height given, source indication 2.
        sendNetMessage(display, root, window, atoms.netMoveResizeWindow, gravity | (0xF << 8) | (2 << 12), x, y,
                       rect.width(), rect.height());
    } else {
        XMoveResizeWindow(display, window, rect.x(), rect.y(), static_cast<unsigned>(rect.width()),
                          static_cast<unsigned>(rect.height()));
    }
    XFlush(display);

    QElapsedTimer timer;
    timer.start();
    qint64 lastConfigure = -1;
    while (timer.elapsed() < kMoveResizeWaitMs) {
        XEvent event;
        while (XCheckTypedWindowEvent(display, window, ConfigureNotify, &event))
            lastConfigure = timer.elapsed();
        const std::optional<QRect> now = desktop.windowRect(window);
        if (!now)
            return std::nullopt;
        if (*now == rect || (lastConfigure >= 0 && timer.elapsed() - lastConfigure >= kSettleMs))
            return now;
        QThread::usleep(500);
    }
    return std::nullopt;
}

bool X11Desktop::moveResizeWindow(WindowId window, const QRect& rect)
{
    XWindowAttributes attributes;
    if (!d->display || !window || !XGetWindowAttributes(d->display, window, &attributes) || rect.width() < 1
        || rect.height() < 1)
        return false;
    if (windowRect(window) == rect)
        return true;
    // The answer arrives as a configure event on the client window.
    XSelectInput(d->display, window, attributes.your_event_mask | StructureNotifyMask);
    return d->requestGeometry(*this, window, rect).has_value();
}

QPoint X11Desktop::pointerPosition()
{
    if (!d->display)
        return {};
    Window rootReturn = 0, child = 0;
    int rx = 0, ry = 0, wx = 0, wy = 0;
    unsigned int mask = 0;
    XQueryPointer(d->display, d->root, &rootReturn, &child, &rx, &ry, &wx, &wy, &mask);
    return {rx, ry};
}

void X11Desktop::setPointerPosition(const QPoint& position)
{
    if (!d->display)
        return;
    XTestFakeMotionEvent(d->display, -1, position.x(), position.y(), CurrentTime);
    XFlush(d->display);
}

void X11Desktop::mouseButtonEvent(int button, bool down)
{
    if (!d->display || button < 1 || button > 3)
        return;
    const unsigned int xButton = button == 2 ? 3 : button == 3 ? 2 : 1;
    d->keyboard.flushDeferred();
    if (down)
        noteButtonDown(xButton, true);
    XTestFakeButtonEvent(d->display, xButton, down ? True : False, CurrentTime);
    // Remembered so that nothing stays pressed when we end.
    if (down)
        d->pressedButtons.insert(xButton);
    else
        d->pressedButtons.erase(xButton);  // the crash table keeps it (see fakeKey)
    XFlush(d->display);
}

}  // namespace platform::x11
