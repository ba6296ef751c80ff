#include "platform/x11/X11EmergencyRelease.h"

#include <X11/Xlib.h>
#include <X11/Xproto.h>
#include <X11/extensions/xtestproto.h>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstring>
#include <ctime>
#include <poll.h>
#include <sys/ioctl.h>
#include <linux/sockios.h>
#include <unistd.h>

namespace platform::x11 {

namespace {

constexpr unsigned kKeycodes = 256;
constexpr unsigned kButtons = 32;

// Plain atomics: a signal may arrive between any two instructions of the back end.
std::atomic<unsigned char> keyDown[kKeycodes];
std::atomic<unsigned char> keyBound[kKeycodes];
std::atomic<unsigned char> buttonDown[kButtons];

std::atomic<int> spareFd{-1};
std::atomic<int> inputFd{-1};
std::atomic<int> xtestOpcode{0};
std::atomic_flag releasing = ATOMIC_FLAG_INIT;

// The XTest FakeInput request as it goes over the wire (native byte order, which is
// what Xlib announced when it opened the connection).
struct FakeInputRequest {
    uint8_t reqType;
    uint8_t xtReqType;
    uint16_t length;  // in 4-byte units
    uint8_t type;
    uint8_t detail;
    uint16_t pad0;
    uint32_t time;
    uint32_t root;
    uint32_t pad1, pad2;
    int16_t rootX, rootY;
    uint32_t pad3;
    uint16_t pad4;
    uint8_t pad5;
    uint8_t deviceid;
};
static_assert(sizeof(FakeInputRequest) == 36);

// Core ChangeKeyboardMapping with one keysym (NoSymbol) for one keycode.
struct UnbindRequest {
    uint8_t reqType;
    uint8_t keyCodes;
    uint16_t length;
    uint8_t firstKeyCode;
    uint8_t keySymsPerKeyCode;
    uint16_t pad;
    uint32_t keysym;
};
static_assert(sizeof(UnbindRequest) == 12);
constexpr uint8_t kChangeKeyboardMapping = X_ChangeKeyboardMapping;

bool writeAll(int fd, const void* data, size_t size)
{
    const auto* bytes = static_cast<const char*>(data);
    while (size > 0) {
        const ssize_t n = ::write(fd, bytes, size);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && errno == EAGAIN) {  // Xlib's socket is non-blocking
            pollfd ready{fd, POLLOUT, 0};
            if (::poll(&ready, 1, 200) <= 0)
                return false;
            continue;
        }
        if (n <= 0)
            return false;
        bytes += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

bool fakeRelease(int fd, uint8_t type, unsigned detail)
{
    FakeInputRequest request{};
    request.reqType = static_cast<uint8_t>(xtestOpcode.load(std::memory_order_relaxed));
    request.xtReqType = X_XTestFakeInput;
    request.length = sizeof(FakeInputRequest) / 4;
    request.type = type;
    request.detail = static_cast<uint8_t>(detail);
    return writeAll(fd, &request, sizeof request);
}

void crashHandler(int signal)
{
    emergencyRelease();
    // SA_RESETHAND put the default action back; the signal is blocked until we return,
    // then ends the process as it would have without us (core dump included).
    ::raise(signal);
}

void installCrashHandlers()
{
    // A stack overflow leaves no stack for the handler: it runs on one of its own.
    static char alternateStack[64 * 1024];
    stack_t stack{};
    stack.ss_sp = alternateStack;
    stack.ss_size = sizeof alternateStack;
    sigaltstack(&stack, nullptr);
    struct sigaction action {};
    action.sa_handler = crashHandler;
    action.sa_flags = SA_RESETHAND | SA_ONSTACK;
    sigemptyset(&action.sa_mask);
    for (int signal : {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL})
        sigaction(signal, &action, nullptr);
}

}  // namespace

void noteKeyDown(unsigned keycode, bool down)
{
    if (keycode < kKeycodes)
        keyDown[keycode].store(down ? 1 : 0, std::memory_order_relaxed);
}

void noteButtonDown(unsigned button, bool down)
{
    if (button < kButtons)
        buttonDown[button].store(down ? 1 : 0, std::memory_order_relaxed);
}

void noteKeyBound(unsigned keycode, bool bound)
{
    if (keycode < kKeycodes)
        keyBound[keycode].store(bound ? 1 : 0, std::memory_order_relaxed);
}

void noteInputConnection(int fd) { inputFd.store(fd); }

void forgetReleasedInput()
{
    for (auto& key : keyDown)
        key.store(0, std::memory_order_relaxed);
    for (auto& button : buttonDown)
        button.store(0, std::memory_order_relaxed);
}

bool armEmergencyRelease()
{
    if (spareFd.load() >= 0)
        return true;
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return false;
    int opcode = 0, event = 0, error = 0;
    if (!XQueryExtension(display, "XTEST", &opcode, &event, &error)) {
        XCloseDisplay(display);
        return false;
    }
    // Nothing else ever goes over this connection, so its output buffer stays empty and
    // raw requests written later line up with the protocol stream. It stays open until
    // the process ends.
    XSync(display, False);
    xtestOpcode.store(opcode);
    spareFd.store(ConnectionNumber(display));
    installCrashHandlers();
    return true;
}

void emergencyRelease()
{
    const int fd = spareFd.load(std::memory_order_relaxed);
    if (fd < 0 || releasing.test_and_set())
        return;
    bool keys[kKeycodes] = {};
    bool buttons[kButtons] = {};
    for (unsigned kc = 8; kc < kKeycodes; ++kc)
        keys[kc] = keyDown[kc].exchange(0, std::memory_order_relaxed) != 0;
    for (unsigned button = 1; button < kButtons; ++button)
        buttons[button] = buttonDown[button].exchange(0, std::memory_order_relaxed) != 0;
    const auto releaseHeld = [&] {
        for (unsigned kc = 8; kc < kKeycodes; ++kc)
            if (keys[kc])
                fakeRelease(fd, KeyRelease, kc);
        for (unsigned button = 1; button < kButtons; ++button)
            if (buttons[button])
                fakeRelease(fd, ButtonRelease, button);
    };
    // Keys and buttons first: a bound spare key must come up while it still has its keysym.
    releaseHeld();
    for (unsigned kc = 8; kc < kKeycodes; ++kc) {
        if (!keyBound[kc].exchange(0, std::memory_order_relaxed))
            continue;
        UnbindRequest request{};
        request.reqType = kChangeKeyboardMapping;
        request.keyCodes = 1;
        request.length = sizeof(UnbindRequest) / 4;
        request.firstKeyCode = static_cast<uint8_t>(kc);
        request.keySymsPerKeyCode = 1;
        request.keysym = 0;  // NoSymbol
        writeAll(fd, &request, sizeof request);
    }
    // Presses our main connection sent just before may still wait in its socket, and the
    // server serves its clients in turn: once it has read them all (at most two seconds),
    // and a little later, release again. A release of a key that is up is dropped.
    const timespec pause{0, 20'000'000};
    const int input = inputFd.load(std::memory_order_relaxed);
    int unread = 0;
    for (int i = 0; i < 100 && input >= 0 && ::ioctl(input, SIOCOUTQ, &unread) == 0 && unread > 0; ++i)
        nanosleep(&pause, nullptr);
    for (int round = 0; round < 3; ++round) {
        nanosleep(&pause, nullptr);
        releaseHeld();
    }
    releasing.clear();
}

}  // namespace platform::x11
