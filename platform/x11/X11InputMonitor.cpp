#include "platform/x11/X11InputMonitor.h"

#include "platform/Desktop.h"
#include "platform/x11/KeycodeVks.h"
#include "platform/x11/X11EventConnection.h"

#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/extensions/XInput2.h>
#include <bitset>
#include <ctime>

namespace platform::x11 {

namespace {

int64_t clockMs(clockid_t clock)
{
    timespec ts{};
    clock_gettime(clock, &ts);
    return static_cast<int64_t>(ts.tv_sec) * 1000 + ts.tv_nsec / 1000000;
}

// X buttons 1 left, 2 middle, 3 right, 8 and 9 back and forward; 4 to 7 are the wheel,
// which is no button press for the program.
int vkOfButton(int button)
{
    switch (button) {
    case 1: return kVkLeftButton;
    case 2: return kVkMiddleButton;
    case 3: return kVkRightButton;
    case 8: return 5;  // the extra buttons' virtual keys
    case 9: return 6;
    default: return 0;
    }
}

}  // namespace

struct X11InputMonitor::Private {
    std::function<void(const InputEvent&)> deliver;
    X11EventConnection connection;
    int xiOpcode = -1;
    int xkbEventBase = -1;
    KeycodeVks keys;
    bool keysStale = true;
    // What is down, to drop what the server reports twice: a client may release a key
    // that is up (xdotool does for modifiers), and a held key may repeat.
    std::bitset<256> keysDown;
    std::bitset<16> buttonsDown;

    Display* display() const { return connection.display(); }
    bool selectEvents(Display* display);
    void handle(XEvent& event);
    void readDownState();
    // false for a press of what is down already or a release of what is up
    static bool changes(auto& down, int index, bool press);
    int64_t bootMsOf(Time serverTime) const;
    QPoint pointer() const;
};

bool X11InputMonitor::Private::selectEvents(Display* display)
{
    int firstEvent = 0, firstError = 0;
    int major = 2, minor = 2;  // from 2.1 on, raw events arrive during grabs too
    if (!XQueryExtension(display, "XInputExtension", &xiOpcode, &firstEvent, &firstError)
        || XIQueryVersion(display, &major, &minor) != Success)
        return false;
    unsigned char bits[XIMaskLen(XI_LASTEVENT)] = {};
    for (int type : {XI_RawKeyPress, XI_RawKeyRelease, XI_RawButtonPress, XI_RawButtonRelease})
        XISetMask(bits, type);
    // Master devices only: each press once, whichever keyboard or mouse made it.
    XIEventMask mask{XIAllMasterDevices, static_cast<int>(sizeof bits), bits};
    XISelectEvents(display, DefaultRootWindow(display), &mask, 1);

    int xkbMajor = XkbMajorVersion, xkbMinor = XkbMinorVersion;
    if (XkbQueryExtension(display, nullptr, &xkbEventBase, nullptr, &xkbMajor, &xkbMinor)) {
        // A changed keymap or layout group changes which key is which.
        XkbSelectEvents(display, XkbUseCoreKbd, XkbMapNotifyMask | XkbNewKeyboardNotifyMask,
                        XkbMapNotifyMask | XkbNewKeyboardNotifyMask);
        XkbSelectEventDetails(display, XkbUseCoreKbd, XkbStateNotify, XkbGroupStateMask, XkbGroupStateMask);
    }
    keys.read(display);
    keysStale = false;
    readDownState();
    return true;
}

void X11InputMonitor::Private::handle(XEvent& event)
{
    if (xkbEventBase >= 0 && event.type == xkbEventBase) {
        keysStale = true;  // read again at the next key: a keymap change comes in bursts
        return;
    }
    XGenericEventCookie& cookie = event.xcookie;
    if (cookie.type != GenericEvent || cookie.extension != xiOpcode || !XGetEventData(display(), &cookie))
        return;
    const auto* raw = static_cast<const XIRawEvent*>(cookie.data);
    InputEvent input;
    switch (cookie.evtype) {
    case XI_RawKeyPress:
    case XI_RawKeyRelease:
        if (keysStale) {
            keys.read(display());
            keysStale = false;
        }
        input.kind = InputEvent::Kind::Key;
        input.down = cookie.evtype == XI_RawKeyPress;
        input.vk = keys.vkOf(display(), static_cast<unsigned int>(raw->detail));
        break;
    case XI_RawButtonPress:
    case XI_RawButtonRelease:
        input.kind = InputEvent::Kind::Button;
        input.down = cookie.evtype == XI_RawButtonPress;
        input.vk = vkOfButton(raw->detail);
        break;
    default: break;
    }
    input.keycode = raw->detail;
    const Time time = raw->time;
    const bool key = input.kind == InputEvent::Kind::Key;
    const bool fresh = key ? changes(keysDown, raw->detail, input.down) : changes(buttonsDown, raw->detail, input.down);
    XFreeEventData(display(), &cookie);
    if (!input.vk || !fresh)
        return;
    // Raw events carry no screen position: the pointer is asked at once.
    input.position = pointer();
    input.timeMs = bootMsOf(time);
    deliver(input);
}

bool X11InputMonitor::Private::changes(auto& down, int index, bool press)
{
    if (index < 0 || static_cast<size_t>(index) >= down.size())
        return true;
    if (down.test(static_cast<size_t>(index)) == press)
        return false;
    down.set(static_cast<size_t>(index), press);
    return true;
}

void X11InputMonitor::Private::readDownState()
{
    char keymap[32] = {};
    XQueryKeymap(display(), keymap);
    for (size_t kc = 0; kc < keysDown.size(); ++kc)
        keysDown.set(kc, keymap[kc / 8] & (1 << (kc % 8)));
    Window root = 0, child = 0;
    int rootX = 0, rootY = 0, x = 0, y = 0;
    unsigned int mask = 0;
    XQueryPointer(display(), DefaultRootWindow(display()), &root, &child, &rootX, &rootY, &x, &y, &mask);
    buttonsDown.reset();
    const unsigned int buttonMasks[] = {Button1Mask, Button2Mask, Button3Mask, Button4Mask, Button5Mask};
    for (size_t b = 0; b < 5; ++b)
        buttonsDown.set(b + 1, mask & buttonMasks[b]);
}

QPoint X11InputMonitor::Private::pointer() const
{
    Window root = 0, child = 0;
    int rootX = 0, rootY = 0, x = 0, y = 0;
    unsigned int mask = 0;
    XQueryPointer(display(), DefaultRootWindow(display()), &root, &child, &rootX, &rootY, &x, &y, &mask);
    return {rootX, rootY};
}

int64_t X11InputMonitor::Private::bootMsOf(Time serverTime) const
{
    // The server stamps events with its monotonic clock in milliseconds (32 bits, it
    // wraps); its age against ours places it on the boot clock. A server with another
    // clock (remote, or rounding ahead of us) gives an implausible age: then "now".
    const auto age = static_cast<int32_t>(static_cast<uint32_t>(clockMs(CLOCK_MONOTONIC)) - static_cast<uint32_t>(serverTime));
    return clockMs(CLOCK_BOOTTIME) - (age > 0 && age < 10'000 ? age : 0);
}

X11InputMonitor::X11InputMonitor(std::function<void(const InputEvent&)> deliver) : d(std::make_unique<Private>())
{
    d->deliver = std::move(deliver);
    d->connection.onEvent = [this](XEvent& event) { d->handle(event); };
}

X11InputMonitor::~X11InputMonitor() = default;

bool X11InputMonitor::open()
{
    return d->connection.open([this](Display* display) { return d->selectEvents(display); });
}

void X11InputMonitor::close() { d->connection.close(); }

bool X11InputMonitor::isOpen() const { return d->connection.isOpen(); }

}  // namespace platform::x11
