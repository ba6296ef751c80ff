#include "events/WindowEvents.h"

#include "core/Session.h"

#include <limits>

namespace events {

namespace we = windowevent;

namespace {

// A run that changes the desktop calls evaluate() again from inside; those calls are
// done after the current pass, a few times at most, so two memories that keep bringing
// each other's windows to the front cannot hold the program in one call.
constexpr int kMaxPasses = 4;

// Titles are compared whole: "Left only" must see the real end of a long title.
constexpr int kWholeTitle = std::numeric_limits<int>::max();

using TitleRule = bool (*)(const QString& title, const QString& text);
// By JokerMode. The text is taken as it stands: a "*" in it is a character of the title.
constexpr TitleRule kJokerRules[] = {
    [](const QString& title, const QString& text) { return title.contains(text); },
    [](const QString& title, const QString& text) { return title.endsWith(text); },
    [](const QString& title, const QString& text) { return title.startsWith(text); },
    [](const QString& title, const QString& text) { return title == text; },
};

// By StateCondition: the show state a window must have (none = any passes).
struct StateRule {
    bool any;
    platform::ShowState state;
};
constexpr StateRule kStateRules[] = {
    {true, platform::ShowState::Normal},
    {false, platform::ShowState::Normal},
    {false, platform::ShowState::Maximised},
};

template <typename Table>
bool inTable(const Table& table, int index)
{
    return index >= 0 && index < static_cast<int>(std::size(table));
}

}  // namespace

bool titleMatchesMemory(const QString& title, const core::WindowEvent& memory)
{
    const QString& text = memory.texts[we::TitleText];
    const int joker = memory.numbers[we::JokerMode];
    if (text.isEmpty() || !inTable(kJokerRules, joker))
        return false;
    if (memory.numbers[we::IgnoreCase] != 0)
        return kJokerRules[joker](title.toLower(), text.toLower());
    return kJokerRules[joker](title, text);
}

bool isArmed(const core::WindowEvent& memory)
{
    return memory.numbers[we::MemoryOn] != 0 && !memory.texts[we::TitleText].isEmpty();
}

bool statePasses(const core::WindowEvent& memory, platform::ShowState state)
{
    const int condition = memory.numbers[we::StateCondition];
    if (!inTable(kStateRules, condition))
        return false;
    const StateRule& rule = kStateRules[condition];
    return rule.any || rule.state == state;
}

WindowEventWatcher::WindowEventWatcher(core::Session& session, platform::Desktop& desktop, Hooks hooks)
    : session_(session), desktop_(desktop), hooks_(std::move(hooks))
{
}

void WindowEventWatcher::evaluate()
{
    if (evaluating_) {
        again_ = true;
        return;
    }
    evaluating_ = true;
    int passes = 0;
    do {
        again_ = false;
        pass();
    } while (again_ && ++passes < kMaxPasses);
    evaluating_ = false;
}

QString WindowEventWatcher::fullTitle(platform::WindowId window)
{
    return window ? desktop_.windowTitle(window, kWholeTitle) : QString();
}

void WindowEventWatcher::pass()
{
    firedThisPass_.fill(false);
    // The window that was in front at the last evaluation has closed: whatever comes to
    // the front now is new, even under the same title.
    if (previousWindow_ != 0 && !desktop_.windowExists(previousWindow_)) {
        previousTitle_.clear();
        previousWindow_ = 0;
    }
    const platform::WindowId front = desktop_.foregroundWindow();
    const QString title = fullTitle(front);
    leavingChecks(front, title, session_.store.settings.WindowEventsOn);
    const bool evaluated = titleChangeEvaluation(front, title);
    if (!evaluated && hooks_.clearDialogFlags && hooks_.ownCaptions) {
        const QString panelCaption = hooks_.ownCaptions().value(0);
        if (!panelCaption.isEmpty() && title.startsWith(panelCaption))
            hooks_.clearDialogFlags();
    }
}

void WindowEventWatcher::leavingChecks(platform::WindowId front, const QString& title, bool on)
{
    if (!on)
        return;
    for (int e = 0; e < kWindowEventCount; ++e) {
        Remembered& seen = remembered_[e];
        if (seen.title.isEmpty())
            continue;
        const core::WindowEvent& memory = session_.store.settings.WindowEvents[e];
        const bool closeOnly = memory.numbers[we::OpenCloseOnly] != 0;
        // The remembered window renaming itself within the memory's text has neither left
        // nor closed: it is followed under its new title.
        const platform::WindowId still = closeOnly ? (desktop_.windowExists(seen.window) ? seen.window : 0) : front;
        if (still != 0 && still == seen.window) {
            const QString now = still == front ? title : fullTitle(still);
            if (titleMatchesMemory(now, memory)) {
                seen.title = now;
                continue;
            }
        }
        const bool gone = closeOnly ? !windowWithTitleExists(seen.title) : title != seen.title;
        if (gone) {
            seen = {};
            fire(e);
        }
    }
}

bool WindowEventWatcher::isOwnPanel(const QString& title) const
{
    if (!hooks_.ownCaptions)
        return false;
    for (const QString& caption : hooks_.ownCaptions())
        if (!caption.isEmpty() && title.startsWith(caption))
            return true;
    return false;
}

bool WindowEventWatcher::titleChangeEvaluation(platform::WindowId front, const QString& title)
{
    const core::Settings& settings = session_.store.settings;
    if (title.isEmpty() || isOwnPanel(title) || title == previousTitle_ || !settings.WindowEventsOn ||
        session_.run.ArrangeMode || (hooks_.blocked && hooks_.blocked()))
        return false;
    for (int e = 0; e < kWindowEventCount; ++e) {
        const core::WindowEvent& memory = settings.WindowEvents[e];
        if (memory.numbers[we::MemoryOn] == 0 || !titleMatchesMemory(title, memory))
            continue;
        // A window that closes meanwhile reports no size state and passes only "Any Size".
        if (!statePasses(memory, desktop_.showState(front)))
            continue;
        // "Open/Close only": a title change inside the window already in front is no arrival.
        if (memory.numbers[we::OpenCloseOnly] != 0 && front == previousWindow_)
            continue;
        const int mode = memory.numbers[we::TopBackMode];
        if (mode == we::ComesToTop || mode == we::TopAndBack)
            fire(e);
        if (mode == we::GoesToBackground || mode == we::TopAndBack)
            remembered_[e] = {title, front};
    }
    previousTitle_ = title;
    previousWindow_ = front;
    return true;
}

bool WindowEventWatcher::windowWithTitleExists(const QString& title)
{
    for (const platform::WindowInfo& window : desktop_.topLevelWindows())
        if (fullTitle(window.id) == title)
            return true;
    return false;
}

void WindowEventWatcher::fire(int memory)
{
    // Once per change, and not again while its own run is still waiting or going: a window
    // renaming itself many times a second must not pile up runs.
    if (firedThisPass_[memory] || (hooks_.busy && hooks_.busy(memory)))
        return;
    firedThisPass_[memory] = true;
    if (hooks_.fire)
        hooks_.fire(memory);
}

}  // namespace events
