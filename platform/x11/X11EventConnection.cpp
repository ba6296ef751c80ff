#include <QSocketNotifier>

#include "platform/x11/X11EventConnection.h"

namespace platform::x11 {

bool X11EventConnection::open(const std::function<bool(Display*)>& selectEvents)
{
    closeRequested_ = false;
    if (display_)
        return true;
    display_ = XOpenDisplay(nullptr);
    if (!display_)
        return false;
    if (!selectEvents(display_)) {
        shutDown();
        return false;
    }
    XSync(display_, False);
    notifier_ = new QSocketNotifier(ConnectionNumber(display_), QSocketNotifier::Read);
    QObject::connect(notifier_, &QSocketNotifier::activated, notifier_, [this] { read(); });
    read();  // what XSync already read would wake nobody
    return display_ != nullptr;
}

void X11EventConnection::read()
{
    // One reading at a time: a handler that waits lets the event loop call here again;
    // what arrives meanwhile is read when it returns.
    if (reading_ || !display_)
        return;
    reading_ = true;
    bool any = false;
    // XPending reads what the socket holds; a round trip inside a handler may queue more.
    while (display_ && !closeRequested_ && XPending(display_)) {
        XEvent event;
        XNextEvent(display_, &event);
        any = true;
        if (onEvent)
            onEvent(event);
    }
    if (any && !closeRequested_ && afterBurst)
        afterBurst();
    reading_ = false;
    if (closeRequested_)
        shutDown();
}

void X11EventConnection::close()
{
    if (reading_)
        closeRequested_ = true;
    else
        shutDown();
}

void X11EventConnection::shutDown()
{
    closeRequested_ = false;
    if (notifier_) {
        // It may be the one whose signal is running now.
        notifier_->setEnabled(false);
        notifier_->deleteLater();
        notifier_ = nullptr;
    }
    if (display_) {
        XCloseDisplay(display_);
        display_ = nullptr;
    }
}

}  // namespace platform::x11
