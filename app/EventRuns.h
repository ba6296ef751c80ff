#pragma once
// The buttons that events run, one after the other: a run never nests into another, and
// a memory whose run is waiting or going does not fire again meanwhile.
#include <QObject>
#include <QString>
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
    enum class Source { Keys, Windows, Other };

    EventRuns(engine::MacroEngine& engine, platform::Desktop& desktop) : engine_(engine), desktop_(desktop) {}

    // Runs the button (by profile name and caption, as a left click) into the window that
    // has the focus, once the event loop is free.
    void queue(Source source, int memory, const QString& profile, const QString& caption);
    bool busy(Source source, int memory) const;
    // After each run.
    std::function<void()> afterRun;

private:
    struct Run {
        Source source;
        int memory;
        QString profile;
        QString caption;
    };
    void runPending();

    engine::MacroEngine& engine_;
    platform::Desktop& desktop_;
    std::deque<Run> pending_;
    std::optional<Run> current_;
    QObject guard_;  // no queued start reaches a destroyed queue
};

}  // namespace app
