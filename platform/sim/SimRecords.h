#pragma once
// What the simulated desktop writes down for tests to check afterwards.
#include <QPoint>
#include <QString>
#include <cstdint>

namespace platform::sim {

// One key or mouse-button event that was sent, in the order sent.
struct SentEvent {
    enum class Kind { Key, MouseButton };
    Kind kind = Kind::Key;
    bool down = true;
    int key = 0;  // the key, or the mouse button's virtual key (1, 2, 4)
    QPoint position{};  // a mouse button's: where the pointer was
    bool operator==(const SentEvent&) const = default;
};

// A program started with its arguments, or a document opened (no arguments).
struct StartedProgram {
    QString program;
    QString arguments;
    bool operator==(const StartedProgram&) const = default;
};

}  // namespace platform::sim

namespace platform::sim {

// A process of the simulated user, as APP.KILL sees it.
struct SimProcess {
    int64_t pid = 0;
    QString name;
    bool ignoresTerm = false;  // stands for a program that does not end on SIGTERM
};

// A signal sent to a process: SIGTERM, or SIGKILL when forced.
struct SentSignal {
    int64_t pid = 0;
    bool force = false;
    bool operator==(const SentSignal&) const = default;
};

}  // namespace platform::sim
