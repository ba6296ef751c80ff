#pragma once
// The buttons that events and timers run, one after the other: a run never nests into
// another (not even into a click's or a function key's run, which it waits for), and a
// memory whose run is waiting or going does not fire again meanwhile.
#include <QObject>
#include <QString>
#include <QTimer>
#include <deque>
#include <functional>
#include <optional>

namespace engine {
class MacroEngine;
}
namespace platform {
class Desktop;
}

namespace app {

class EventRuns {
public:
    enum class Source { Keys, Windows, Other, Timer, Dde };

    EventRuns(engine::MacroEngine& engine, platform::Desktop& desktop);

    // Runs the button (by profile name and caption, as a left click) into the window that
    // has the focus, once the event loop is free and no other run is going; `done` is
    // called when that run has ended.
    void queue(Source source, int memory, const QString& profile, const QString& caption,
               std::function<void()> done = {});
    bool busy(Source source, int memory) const;
    // After each run.
    std::function<void()> afterRun;

private:
    struct Run {
        Source source;
        int memory;
        QString profile;
        QString caption;
        std::function<void()> done;
    };
    void runPending();

    engine::MacroEngine& engine_;
    platform::Desktop& desktop_;
    std::deque<Run> pending_;
    std::optional<Run> current_;
    QObject guard_;  // no queued start reaches a destroyed queue
    QTimer retry_;   // looks again while a run of someone else is going
};

}  // namespace app
