#pragma once
// Inside the X11 back end only: the connection and the keyboard state. Qt headers come
// before the X headers, whose macros clash with Qt names.
#include "platform/x11/X11Desktop.h"
#include "platform/x11/X11InputMonitor.h"

#include <QHash>
#include <QObject>
#include <memory>
#include <QSet>
#include <QString>
#include <functional>
#include <set>
#include <vector>

#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace platform::x11 {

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
    Atom netActiveWindow, netClientList, netWmName, utf8String, netWmState, netWmStateAbove, netWmStateHidden,
        netWmStateMaxVert, netWmStateMaxHorz, netSupportingWmCheck, netMoveResizeWindow, netWmStateBelow;
    void load(Display* display);
};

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
    std::unique_ptr<QObject> clipboardWatch = std::make_unique<QObject>();  // ends the watch with us
    // The input monitor opens its own connection while anyone watches. The watchers
    // come first so the monitor, which delivers to them, is destroyed before them.
    InputWatchers inputWatchers;
    std::unique_ptr<X11InputMonitor> inputMonitor;
};
