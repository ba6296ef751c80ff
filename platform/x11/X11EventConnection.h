#pragma once
// A connection of its own to the display, for a monitor that listens to events: its
// socket is read when data arrives (no thread, no polling), and it may be closed from
// inside its own delivery. Inside this folder only.
#include <functional>

#include <X11/Xlib.h>

class QSocketNotifier;

namespace platform::x11 {

class X11EventConnection {
public:
    X11EventConnection() = default;
    ~X11EventConnection() { shutDown(); }
    X11EventConnection(const X11EventConnection&) = delete;
    X11EventConnection& operator=(const X11EventConnection&) = delete;

    // Each event read, in order.
    std::function<void(XEvent& event)> onEvent;
    // After the events one read found (a burst), when they were all handed on.
    std::function<void()> afterBurst;
    // After a burst the connection is not read again for this long (0: at once): a flood
    // then costs one burst per rest, and the event loop serves everything else between.
    int restMs = 0;

    // Opens the connection; `selectEvents` chooses what it hears (false: give up). The
    // events of the set-up itself are read at once.
    bool open(const std::function<bool(Display*)>& selectEvents);
    // Sends the requests made on this connection. Xlib may read their answers into its own
    // queue while sending, where no socket notifier sees them: those are read from the
    // event loop. Use it instead of XFlush when waiting for an answer.
    void flush();
    // Stops listening; inside a delivery the connection closes once that is done.
    void close();
    Display* display() const { return display_; }
    bool isOpen() const { return display_ && !closeRequested_; }

private:
    void read();
    void shutDown();

    Display* display_ = nullptr;
    QSocketNotifier* notifier_ = nullptr;
    bool reading_ = false;
    bool closeRequested_ = false;
    bool continuationQueued_ = false;
    static constexpr int kEventsPerTurn = 512;
};

}  // namespace platform::x11
