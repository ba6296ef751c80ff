#pragma once
// What the simulated desktop writes down for tests to check afterwards.
#include <QString>

namespace platform::sim {

// One key or mouse-button event that was sent, in the order sent.
struct SentEvent {
    enum class Kind { Key, MouseButton };
    Kind kind = Kind::Key;
    bool down = true;
    int key = 0;  // the key, or the mouse button's virtual key (1, 2, 4)
    bool operator==(const SentEvent&) const = default;
};

// A program started with its arguments.
struct StartedProgram {
    QString program;
    QString arguments;
    bool operator==(const StartedProgram&) const = default;
};

}  // namespace platform::sim
