#pragma once
// Releasing our keys, mouse buttons and spare-key bindings from a signal handler, where
// Xlib must not be called: a connection opened beforehand and used for nothing else,
// raw requests written with write(2), and tables of what is down or bound that the
// back end keeps up to date with atomic stores.
namespace platform::x11 {

// Opens the spare connection (once; again after the display changed is not needed) and
// installs the crash handlers (SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL): they release
// what we hold, then let the signal take its default course. False without a display.
bool armEmergencyRelease();

// Async-signal-safe: writes the release and unbind requests on the spare connection.
// Does nothing when armEmergencyRelease() did not succeed.
void emergencyRelease();

// The back end's bookkeeping (any thread, any time). A key or button pressed stays noted
// until forgetReleasedInput(): its release may sit unsent in Xlib's buffer for a while.
void noteKeyDown(unsigned keycode, bool down);
void noteButtonDown(unsigned button, bool down);
void noteKeyBound(unsigned keycode, bool bound);
// After every key and button of ours was released and the connection synced.
void forgetReleasedInput();
// The socket of the connection that sends our keys (-1: gone): the release waits until
// the server has read what was sent on it, or a press could come after the release.
void noteInputConnection(int fd);

}  // namespace platform::x11
