#pragma once
// Inside the X11 back end only: the connection and the keyboard state. Qt headers come
// before the X headers, whose macros clash with Qt names.
#include "platform/x11/X11Desktop.h"
#include "platform/x11/X11ChangeMonitor.h"
#include "platform/x11/X11ClipboardReader.h"
#include "platform/x11/X11InputMonitor.h"
#include "platform/x11/X11PointerMonitor.h"

#include <QHash>
#include <algorithm>
#include <QObject>
#include <memory>
#include <optional>
#include <QSet>
#include <QString>
#include <functional>
#include <set>
#include <vector>

#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/Xatom.h>
#include <X11/Xutil.h>

namespace platform::x11 {

// How long we wait for a target to read the keys we sent before we change the keymap or
// the clipboard under them (a hung window must not hold the typing for longer).
constexpr int kTargetWaitMs = 3000;

struct KeyPlace {
    KeyCode keycode = 0;
    int modifiers = 0;  // ShiftMod / AltGrMod
};

struct Keyboard {
    Display* display = nullptr;
    int group = -1;
    bool stale = true;
    QHash<char32_t, KeyPlace> byCharacter;       // characters of the current group
    QHash<KeySym, KeyCode> byKeysym;             // first keycode of each keysym (any level)
    std::vector<KeyCode> spareKeycodes;          // keycodes without any keysym
    QHash<char32_t, KeyCode> boundCharacters;    // spare keycodes bound for the current text
    std::set<KeyCode> pressed;                   // keys we pressed and have not released
    unsigned int level3Mask = 0;

    void refresh(bool readConnection = true);  // re-read the keymap when it or the group changed
    std::function<void(bool)> drainEvents;      // hands our connection's events to their owners
    void rebuild();
    KeyCode keycodeOfVk(int vk);
    void fakeKey(KeyCode keycode, bool down);
    // A modifier released and pressed again right away is left down instead: typing
    // "ABC" then costs one Shift press, not three (each change wakes every client).
    KeyCode deferredRelease = 0;
    std::set<KeyCode> modifierKeycodes;
    void queueKey(KeyCode keycode, bool down);
    void flushDeferred();
};

struct Atoms {
    Atom netActiveWindow, netClientList, netClientListStacking, netWmName, utf8String, netWmState, netWmStateAbove,
        netWmStateHidden, netWmStateMaxVert, netWmStateMaxHorz, netSupportingWmCheck, netMoveResizeWindow, netWmStateBelow,
        netFrameExtents, clipboard, targets, wmProtocols, netWmPing;
    void load(Display* display);
};

// A property of a window as a list of 8- or 32-bit values; empty when it is missing.
template <class T>
inline std::vector<T> windowProperty(Display* display, Window window, Atom property, Atom type)
{
    Atom actualType = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    std::vector<T> out;
    if (XGetWindowProperty(display, window, property, 0, 1 << 20, False, type, &actualType, &format, &count, &after, &data)
            == Success
        && data) {
        if (format == 32) {
            const auto* values = reinterpret_cast<const long*>(data);
            for (unsigned long i = 0; i < count; ++i)
                out.push_back(static_cast<T>(values[i]));
        } else if (format == 8) {
            for (unsigned long i = 0; i < count; ++i)
                out.push_back(static_cast<T>(data[i]));
        }
        XFree(data);
    }
    return out;
}

inline void sendNetMessage(Display* display, Window root, Window window, Atom type, long l0, long l1 = 0, long l2 = 0,
                           long l3 = 0, long l4 = 0)
{
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = type;
    event.xclient.format = 32;
    event.xclient.data.l[0] = l0;
    event.xclient.data.l[1] = l1;
    event.xclient.data.l[2] = l2;
    event.xclient.data.l[3] = l3;
    event.xclient.data.l[4] = l4;
    XSendEvent(display, root, False, SubstructureRedirectMask | SubstructureNotifyMask, &event);
}

// The window in front as the root's active-window property names it, which any client
// may write: only a client the window manager lists counts, never the root; 0 for
// anything else. Without a list (no window manager) any window but the root.
inline Window acceptableActiveWindow(Window candidate, Window root, const std::vector<Window>& clients)
{
    if (candidate == 0 || candidate == root)
        return 0;
    if (clients.empty())
        return candidate;
    return std::find(clients.begin(), clients.end(), candidate) != clients.end() ? candidate : 0;
}

// The root's active-window property checked as above; nothing when the root has none.
inline std::optional<Window> readActiveWindow(Display* display, Window root, const Atoms& atoms)
{
    const auto active = windowProperty<Window>(display, root, atoms.netActiveWindow, XA_WINDOW);
    if (active.empty())
        return std::nullopt;
    return acceptableActiveWindow(active.front(), root, windowProperty<Window>(display, root, atoms.netClientList, XA_WINDOW));
}

inline bool hasWindowManager(Display* display, Window root, const Atoms& atoms)
{
    return !windowProperty<Window>(display, root, atoms.netSupportingWmCheck, XA_WINDOW).empty();
}

}  // namespace platform::x11

struct platform::x11::X11Desktop::Private {
    Display* display = nullptr;
    Window root = 0;
    Atoms atoms{};
    Keyboard keyboard;
    // One key-state query serves every key a poll asks about (a poll checks several).
    char keymapBits[32] = {};
    unsigned int pointerMask = 0;
    int64_t keymapQueriedAtNs = -1;
    int64_t pointerQueriedAtNs = -1;
    uint64_t clipboardSequence = 0;
    Window timeWindow = 0;  // receives the property changes that tell the server time
    int xkbEventBase = -1;
    // The active window as last read; the window manager's change of it arrives as an
    // event, so polling it costs no round trip while it stays the same.
    bool activeKnown = false;
    Window activeCache = 0;
    // Parent of our Qt helpers (the clipboard watch, the connection's notifier): they end with us.
    std::unique_ptr<QObject> lifetime = std::make_unique<QObject>();
    bool waitingForPing = false;  // waitForTarget reads the connection's events itself
    // The input monitor opens its own connection while anyone watches. The watchers
    // come first so the monitor, which delivers to them, is destroyed before them.
    InputWatchers inputWatchers;
    std::unique_ptr<X11InputMonitor> inputMonitor;
    Watchers<DesktopChange> changeWatchers;  // the same order for the change monitor
    std::unique_ptr<X11ChangeMonitor> changeMonitor;
    bool clipboardReportQueued = false;
    std::unique_ptr<X11ClipboardReader> clipboardReader;  // opened by the first watcher that asks
    Watchers<QPoint> pointerWatchers;
    std::unique_ptr<X11PointerMonitor> pointerMonitor;
    std::set<unsigned int> pressedButtons;  // mouse buttons we pressed and have not released
    bool keysSinceTargetWait = false;       // keys sent since waitForTarget last ran

    std::optional<QRect> requestGeometry(X11Desktop& desktop, Window window, const QRect& rect);
};
