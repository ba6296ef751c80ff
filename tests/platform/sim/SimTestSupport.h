#pragma once
// Helpers for the simulated desktop's tests: key scripts and readable failure output.
#include "platform/sim/SimDesktop.h"

#include <QString>
#include <ostream>

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace platform::sim {

inline void PrintTo(const SentEvent& e, std::ostream* os)
{
    *os << (e.kind == SentEvent::Kind::Key ? "key " : "button ") << e.key << (e.down ? " down" : " up");
}

// Sends a script of key events, words separated by blanks: "+NAME" presses a key,
// "-NAME" releases it, a bare "NAME" does both. NAME is a letter or digit (its key), a
// key name (Shift, LShift, RShift, Ctrl, LCtrl, Alt, Back, Del, Enter, Tab, Space, Left,
// Right, Home, End) or "#" and a decimal key number.
void sendScript(SimDesktop& desktop, const QString& script);

}  // namespace platform::sim
