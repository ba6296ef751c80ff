/*
 * Builds the key and window watchers with hooks that queue firing memories onto the shared
 * EventRuns, and drives the other-event poll from network changes, desktop change notices,
 * clipboard reads and a single-shot timer. It wraps the session's refreshCheckMarks so every
 * refresh re-arms the keys and polls again. blocked() pauses the keys, blocks the windows and is
 * passed into each poll. The destructor restores the wrapped hook and clears the runs' afterRun.
 */
#include "app/EventWiring.h"

#include "core/Session.h"
#include "engine/MacroEngine.h"
#include "engine/PanelControl.h"
#include "events/KeyEvents.h"
#include "events/NetworkState.h"
#include "events/OtherEvents.h"
#include "events/WindowEvents.h"
#include "platform/Desktop.h"

#include <algorithm>

namespace app {

namespace {

// While a dialog holds the other events back they are looked at again this often; the
// countdowns stand still meanwhile.
constexpr int kBlockedRetryMs = events::kOtherPollInterval;

}  // namespace

EventWiring::EventWiring(core::Session& session, engine::MacroEngine& engine, platform::Desktop& desktop, EventRuns& runs,
                         std::function<QStringList()> ownCaptions)
    : session_(session), engine_(engine), desktop_(desktop), runs_(runs)
{
    using Source = EventRuns::Source;
    events::KeyEventWatcher::Hooks keyHooks;
    keyHooks.paused = [this] { return blocked(); };
    // The memory number indexes the key events; the queued run is identified by that event's
    // profile name and button caption texts.
    keyHooks.fire = [this](int memory) {
        const core::KeyEvent& e = session_.store.settings.KeyEvents[memory];
        runs_.queue(Source::Keys, memory, e.texts[events::ProfileName], e.texts[events::ButtonCaption]);
    };
    keys_ = std::make_unique<events::KeyEventWatcher>(session, desktop, std::move(keyHooks));
    // The keys a run typed come back through the input monitor: they fire nothing.
    runs_.afterRun = [this] { keys_->quietUntil(desktop_.millisecondsSinceBoot()); };

    events::WindowEventWatcher::Hooks windowHooks;
    windowHooks.blocked = [this] { return blocked(); };
    // Lets the window watcher skip a memory whose run is still waiting or going in the queue.
    windowHooks.busy = [this](int memory) { return runs_.busy(Source::Windows, memory); };
    windowHooks.ownCaptions = std::move(ownCaptions);
    windowHooks.fire = [this](int memory) {
        const core::WindowEvent& e = session_.store.settings.WindowEvents[memory];
        runs_.queue(Source::Windows, memory, e.texts[events::windowevent::ProfileName],
                    e.texts[events::windowevent::ButtonCaption]);
    };
    windows_ = std::make_unique<events::WindowEventWatcher>(session, desktop, std::move(windowHooks));

    other_ = std::make_unique<events::OtherEventPoll>();
    network_ = std::make_unique<events::NetworkState>();
    QObject::connect(network_.get(), &events::NetworkState::changed, [this] { pollOtherEvents(); });
    otherTimer_.setSingleShot(true);
    QObject::connect(&otherTimer_, &QTimer::timeout, [this] { pollOtherEvents(); });
    // Both start at the same moment, so the first round's elapsed time and the program's running
    // time are both measured from construction.
    startMs_ = lastPollMs_ = desktop.millisecondsSinceBoot();

    changes_ = desktop.watchChanges([this](const platform::DesktopChange& change) {
        // Any change other than the clipboard only re-evaluates the window events. A clipboard
        // change polls directly when no clipboard event is wanted, because its text is not needed
        // then.
        if (change.kind != platform::DesktopChange::Kind::Clipboard)
            windows_->evaluate();
        else if (wantsClipboard())
            refreshClipboard();  // polls once the text is there
        else
            pollOtherEvents();
    });
    // Every configuration read and every settings change ends with the panel refreshing
    // its check marks: the moment the switches and the memories may have changed.
    panelRefresh_ = session.panel.refreshCheckMarks;
    session.panel.refreshCheckMarks = [this] {
        if (panelRefresh_)
            panelRefresh_();
        settingsChanged();
    };
    // Called once here so the current settings take effect without waiting for the first panel
    // refresh.
    settingsChanged();
}

EventWiring::~EventWiring()
{
    session_.panel.refreshCheckMarks = panelRefresh_;
    runs_.afterRun = nullptr;
}

bool EventWiring::blocked() const
{
    const engine::PanelControl& control = engine_.control();
    // editorOpen is an optional function and is checked for emptiness before it is called.
    return engine_.state().dialogOpen || session_.run.ArrangeMode || (control.editorOpen && control.editorOpen());
}

void EventWiring::settingsChanged()
{
    keys_->rearm();
    pollOtherEvents();
    if (wantsClipboard())
        refreshClipboard();
}

bool EventWiring::wantsClipboard() const
{
    const core::Settings& settings = session_.store.settings;
    // True only when the switch is on and at least one memory is both on and of the clipboard-text
    // kind; an empty event list gives false.
    return settings.OtherEventsOn && std::any_of(settings.OtherEvents.begin(), settings.OtherEvents.end(), [](const core::OtherEvent& e) {
               return e.numbers[events::otherevent::MemoryOn] && e.numbers[events::otherevent::EventKind] == events::otherevent::ClipboardText;
           });
}

void EventWiring::refreshClipboard()
{
    const uint64_t sequence = desktop_.clipboardSequence();
    // clipboardSeen_ starts empty, so the first call always reads; after that the text is read
    // only when the sequence number has moved.
    if (clipboardSeen_ == sequence)
        return;
    clipboardSeen_ = sequence;
    // No event parameter is this long: a longer text cannot match and is not read.
    constexpr qsizetype kLongestCompared = 64 * 1024;
    // The callback is tied to clipboardGuard_, a member. No text, or no answer, is stored as an
    // empty string, and each read ends in a poll.
    desktop_.requestClipboardText(&clipboardGuard_, kLongestCompared, [this](std::optional<QString> text) {
        clipboardText_ = text.value_or(QString());
        pollOtherEvents();
    });
}

void EventWiring::resetOtherEvents()
{
    other_->reset();
    pollOtherEvents();  // clears what had fired
    pollOtherEvents();  // a first pass again
}

QString EventWiring::networkNote() const { return network_->note(); }

void EventWiring::pollOtherEvents()
{
    const int64_t now = desktop_.millisecondsSinceBoot();
    events::OtherEventInputs in;
    in.networkConnected = network_->connected();
    const core::Settings& settings = session_.store.settings;
    // The clipboard text is handed to the poll only while some clipboard event wants it; otherwise
    // it stays at its default.
    if (wantsClipboard())
        in.clipboardText = clipboardText_;
    in.programRunningMs = now - startMs_;
    in.systemRunningMs = now;
    in.idleMs = desktop_.idleMilliseconds();
    // The time since the previous round. lastPollMs_ moves on before the poll, so each stretch of
    // time is counted in exactly one round.
    in.elapsedMs = now - lastPollMs_;
    in.blocked = blocked();
    lastPollMs_ = now;
    for (int memory : other_->poll(in, settings)) {
        const core::OtherEvent& e = settings.OtherEvents[memory];
        runs_.queue(EventRuns::Source::Other, memory, e.texts[events::otherevent::ProfileName],
                    e.texts[events::otherevent::ButtonCaption]);
    }
    // While blocked with the switch on, the timer simply retries every kBlockedRetryMs. Otherwise
    // it waits for the poll's next change, and no next change stops the timer.
    const std::optional<int64_t> next = in.blocked && settings.OtherEventsOn ? std::optional<int64_t>(kBlockedRetryMs)
                                                                            : other_->nextChangeIn(in, settings);
    if (next)
        otherTimer_.start(static_cast<int>(std::clamp<int64_t>(*next, 1, 24 * 3600 * 1000)));
    else
        otherTimer_.stop();
}

}  // namespace app
