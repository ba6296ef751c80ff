#include <QSocketNotifier>
#include <QTimer>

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
    continuationQueued_ = false;
    int count = 0;
    // XPending reads what the socket holds; a round trip inside a handler may queue more.
    // A flood is read in slices: the rest of the program (a click on the panel) gets its
    // turn between two slices, and each slice ends with one afterBurst for all of it.
    while (display_ && !closeRequested_ && count < kEventsPerTurn && XPending(display_)) {
        XEvent event;
        XNextEvent(display_, &event);
        ++count;
        if (onEvent)
            onEvent(event);
    }
    if (count && !closeRequested_ && afterBurst)
        afterBurst();
    reading_ = false;
    if (closeRequested_) {
        shutDown();
        return;
    }
    if (!display_ || continuationQueued_)
        return;
    if (count && restMs > 0) {
        // A connection that is always readable would have the event loop serve it before
        // the toolkit's own events (a click waited for as long as a flood lasted): it
        // rests, and what came meanwhile is read in one slice afterwards.
        continuationQueued_ = true;
        notifier_->setEnabled(false);
        QSocketNotifier* resting = notifier_;
        QTimer::singleShot(restMs, resting, [this, resting] {
            if (resting != notifier_)
                return;  // closed meanwhile (its notifier awaits deletion)
            notifier_->setEnabled(true);
            read();
        });
    } else if (XEventsQueued(display_, QueuedAlready) > 0) {
        // Events already in Xlib's queue wake no socket notifier: come back for them.
        continuationQueued_ = true;
        QSocketNotifier* current = notifier_;
        QTimer::singleShot(0, current, [this, current] {
            if (current == notifier_)
                read();
        });
    }
}

void X11EventConnection::flush()
{
    if (!display_)
        return;
    XFlush(display_);
    // Inside a delivery (or while resting) the reading in progress takes them.
    if (reading_ || continuationQueued_ || XEventsQueued(display_, QueuedAlready) == 0)
        return;
    continuationQueued_ = true;
    QSocketNotifier* current = notifier_;
    QTimer::singleShot(0, current, [this, current] {
        if (current == notifier_)
            read();
    });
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
    continuationQueued_ = false;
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
