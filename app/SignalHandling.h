#pragma once
// SIGTERM, SIGINT and SIGHUP end the program the normal way, so whatever it pressed or
// bound on the display is released on the way out. The handler only notes the signal and
// writes a byte into a pipe; the event loop reads it (QSocketNotifier) and acts. A second
// signal while the first is being handled releases at once (async-signal-safe) and ends
// the process.
#include <QObject>
#include <functional>

namespace app {

// Installs the handlers. Call once, early in main.
void installTerminationHandlers();

// The signal that asked us to end, 0 while none did. Safe to poll from any loop (the
// key sender checks it between characters).
int terminationSignal();

// Calls `onTermination(signal)` from the event loop once a signal arrived (also when it
// arrived before this call). Needs a QCoreApplication; the watch lives as long as `owner`.
void watchTermination(QObject* owner, std::function<void(int)> onTermination);

// What a program ended by `signal` returns from main: 128 + the signal number.
int exitCodeOf(int signal);

// After the first signal the program has this long to end the clean way; then it
// releases what it holds and ends at once.
constexpr int kCleanEndDeadlineMs = 1500;

// Ends every event loop now running (modal dialogs included), and every one started
// from now on, with `returnCode`. QCoreApplication::quit() is no use here: Qt turns it
// into a request to close all windows, which a panel that hides on close refuses.
void endEveryLoop(QObject* owner, int returnCode);

}  // namespace app
