// Window events on the simulated desktop: the desktop's change reports drive the
// watcher as the program does, and each step of a script lists the memories it fires.
#include "events/WindowEvents.h"

#include "core/Session.h"
#include "platform/sim/SimDesktop.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>

namespace {

namespace we = events::windowevent;
using platform::ShowState;
using platform::WindowId;

const QString kPanelTitle = QStringLiteral("Tippomatic - Profile 1");
const QString kCompactTitle = QStringLiteral("Tippomatic Compact");

core::WindowEvent memory(const QString& text, int joker, int topBack, int openCloseOnly = 0, int ignoreCase = 0,
                         int state = we::AnySize, bool on = true)
{
    core::WindowEvent m;
    m.texts = {QStringLiteral("P"), QStringLiteral("B"), text};
    m.numbers = {static_cast<int16_t>(on ? 1 : 0), static_cast<int16_t>(joker), static_cast<int16_t>(ignoreCase),
                 static_cast<int16_t>(topBack), static_cast<int16_t>(openCloseOnly), static_cast<int16_t>(state)};
    return m;
}

// The program's side: the watcher follows the desktop's changes; fired memories are
// written down (and, when asked, stay busy until the test ends their run).
struct Desk {
    // Memories go into the settings slots by their vector index, so the indices in fired and in
    // each step's fires are positions in the script's list. The panel and Terminal are added and
    // Terminal is put in front before the watcher and the watch exist, so that start is never
    // reported as a change.
    explicit Desk(const std::vector<core::WindowEvent>& memories)
    {
        for (size_t e = 0; e < memories.size(); ++e)
            session.store.settings.WindowEvents[e] = memories[e];
        session.store.settings.WindowEventsOn = true;
        windows["panel"] = desktop.addWindow(kPanelTitle);
        windows["term"] = desktop.addWindow(QStringLiteral("Terminal"));
        desktop.setForeground(windows["term"]);
        events::WindowEventWatcher::Hooks hooks;
        // Each firing is recorded. With holdRuns set, the memory also stays in running, so busy
        // reports it until the test clears running, as a run still in the queue would. onFire lets
        // a test change the desktop from inside a run.
        hooks.fire = [this](int e) {
            fired.push_back(e);
            if (holdRuns)
                running.insert(e);
            if (onFire)
                onFire(e);
        };
        // blocked stands for an open dialog. Block and Unblock steps flip it, and the scripts show
        // that leaving is still checked while it is set.
        hooks.blocked = [this] { return blocked; };
        hooks.busy = [this](int e) { return running.count(e) != 0; };
        // These are the captions the watcher counts as the program's own panels. The panel title
        // starts with the first one, and the compact panel's title is the second, so neither
        // counts as a title change.
        hooks.ownCaptions = [] { return QStringList{QStringLiteral("Tippomatic - "), kCompactTitle}; };
        hooks.clearDialogFlags = [this] { ++clears; };
        watcher = std::make_unique<events::WindowEventWatcher>(session, desktop, std::move(hooks));
        // Every desktop change except the clipboard runs evaluate synchronously, so the firings
        // caused by one step are all in fired when play returns. The watch member is declared
        // after the watcher, so it is destroyed first.
        watch = desktop.watchChanges([this](const platform::DesktopChange& change) {
            if (change.kind != platform::DesktopChange::Kind::Clipboard)
                watcher->evaluate();
        });
    }
    // Returns the firings and empties the list, so each expectation sees only what its own step
    // caused.
    std::vector<int> take() { return std::exchange(fired, {}); }

    core::Session session;
    platform::sim::SimDesktop desktop;
    std::map<std::string, WindowId> windows;
    std::vector<int> fired;
    std::set<int> running;
    bool holdRuns = false;
    bool blocked = false;
    int clears = 0;
    std::function<void(int)> onFire;
    std::unique_ptr<events::WindowEventWatcher> watcher;
    std::unique_ptr<platform::Watch> watch;
};

// Block, Unblock and Arrange change only the program's state, not the desktop. Arrange sets the
// session's ArrangeMode, which stands for the button editor arranging.
enum class Op { Open, Focus, Rename, Close, Maximise, Block, Unblock, Arrange };
struct Step {
    Op op;
    std::string window;
    QString title;  // Open, Rename
    // These are the indices of the memories the step must fire, in the order they fire. Empty
    // means nothing fires.
    std::vector<int> fires;
};
Step open(const std::string& key, const char* title, std::vector<int> fires = {})
{
    return {Op::Open, key, QString::fromUtf8(title), std::move(fires)};
}
Step focus(const std::string& key, std::vector<int> fires = {}) { return {Op::Focus, key, {}, std::move(fires)}; }
Step rename(const std::string& key, const char* title, std::vector<int> fires = {})
{
    return {Op::Rename, key, QString::fromUtf8(title), std::move(fires)};
}
Step close(const std::string& key, std::vector<int> fires = {}) { return {Op::Close, key, {}, std::move(fires)}; }
Step maximise(const std::string& key) { return {Op::Maximise, key, {}, {}}; }
Step block(bool on) { return {on ? Op::Block : Op::Unblock, {}, {}, {}}; }
// Arrange carries its on/off flag in the window string: "on" is non-empty and switches ArrangeMode
// on, and "" switches it off.
Step arrange(bool on) { return {Op::Arrange, on ? "on" : "", {}, {}}; }

// Open both adds the window and brings it to the front, so every opened window is an arrival. Open
// creates its key with operator[], while the other steps use at(), so a step naming an unknown
// window throws instead of acting on an empty id.
void play(Desk& d, const Step& step)
{
    switch (step.op) {
    case Op::Open:
        d.windows[step.window] = d.desktop.addWindow(step.title);
        d.desktop.setForeground(d.windows[step.window]);
        break;
    case Op::Focus: d.desktop.setForeground(d.windows.at(step.window)); break;
    case Op::Rename: d.desktop.setWindowTitle(d.windows.at(step.window), step.title); break;
    case Op::Close: d.desktop.closeWindow(d.windows.at(step.window)); break;
    case Op::Maximise: d.desktop.setShowState(d.windows.at(step.window), ShowState::Maximised); break;
    case Op::Block: d.blocked = true; break;
    case Op::Unblock: d.blocked = false; break;
    case Op::Arrange: d.session.run.ArrangeMode = !step.window.empty(); break;
    }
}

struct Script {
    const char* name;
    std::vector<core::WindowEvent> memories;
    std::vector<Step> steps;
};

// Every script gets a fresh Desk, so no watcher memory of earlier titles carries over between
// scripts.
TEST(WindowEvents, Scripts)
{
    using enum we::Joker;
    using enum we::TopBack;
    // Reading the first script: opening "Untitled - Pad" fires memory 0. Going to the panel and
    // back fires nothing, because the own panel does not count as leaving. Going to Terminal and
    // then back to the pad fires 0 again.
    const Script scripts[] = {
        {"comes to top: once; the panel and back does not count; another window and back does",
         {memory("Pad", Contains, ComesToTop)},
         {open("pad", "Untitled - Pad", {0}), focus("panel"), focus("pad"), focus("term"), focus("pad", {0})}},
        {"left only: the title ends with the text",
         {memory("Pad", EndsWith, ComesToTop)},
         {open("help", "Pad Help"), open("pad", "Untitled - Pad", {0}), open("twice", "Pad - Pad", {0})}},
        {"right only: the title begins with the text",
         {memory("Pad", BeginsWith, ComesToTop)},
         {open("pad", "Untitled - Pad"), open("help", "Pad Help", {0})}},
        {"no joker: the title equals the text",
         {memory("Pad", Equals, ComesToTop)},
         {open("help", "Pad Help"), open("pad", "Pad", {0})}},
        {"a star in the text is a character of the title",
         {memory("*", Contains, ComesToTop), memory("*", Equals, ComesToTop)},
         {open("pad", "Untitled - Pad"), open("star", "*notes - Pad", {0}), open("lone", "*", {0, 1})}},
        {"case flag",
         {memory("pad", Contains, ComesToTop), memory("pad", Contains, ComesToTop, 0, 1)},
         {open("pad", "Untitled - Pad", {1})}},
        {"an empty text never fires, nor an empty title in front",
         {memory("", Contains, ComesToTop), memory("", Equals, TopAndBack)},
         {open("blank", ""), open("pad", "Untitled - Pad"), focus("blank"), focus("term")}},
        {"goes to background, open/close only off: any other window, the panel included; back from the panel is "
         "no new arrival",
         {memory("Pad", Contains, GoesToBackground)},
         {open("pad", "Untitled - Pad"), focus("panel", {0}), focus("pad"), focus("term"), focus("pad"),
          focus("term", {0}), focus("pad"), close("pad", {0}), focus("term")}},
        {"goes to background, open/close only on: only when no window has the title any more",
         {memory("Pad", Contains, GoesToBackground, 1)},
         {open("pad", "Untitled - Pad"), focus("term"), focus("panel"), focus("pad"), focus("term"), close("pad", {0}),
          focus("term")}},
        {"both: arriving and leaving; from one matching window to another fires once",
         {memory("Pad", Contains, TopAndBack)},
         {open("pad", "Untitled - Pad", {0}), focus("term", {0}), focus("pad", {0}), open("b", "B - Pad", {0}),
          focus("term", {0})}},
        {"open/close only: a title change inside the window in front is no arrival",
         {memory("Pad", Contains, ComesToTop, 1), memory("Pad", Contains, ComesToTop)},
         {open("pad", "Untitled - Pad", {0, 1}), rename("pad", "notes.txt - Pad", {1}), focus("term"),
          focus("pad", {0, 1})}},
        {"state condition: normal only, maximised only, any size",
         {memory("Pad", Contains, ComesToTop, 0, 0, we::NormalOnly), memory("Pad", Contains, ComesToTop, 0, 0, we::MaximizedOnly),
          memory("Pad", Contains, ComesToTop, 0, 0, we::AnySize)},
         {open("pad", "Untitled - Pad", {0, 2}), maximise("pad"), focus("term"), focus("pad", {1, 2})}},
        {"a dialog open: no title-change evaluation, but leaving is still checked",
         {memory("Pad", Contains, ComesToTop), memory("Pad", Contains, GoesToBackground)},
         {open("pad", "Untitled - Pad", {0}), block(true), focus("term", {1}), focus("pad"), block(false), focus("term"),
          focus("pad", {0})}},
        {"the button editor arranging: the same",
         {memory("Pad", Contains, ComesToTop), memory("Pad", Contains, GoesToBackground)},
         {open("pad", "Untitled - Pad", {0}), arrange(true), focus("term", {1}), focus("pad"), arrange(false),
          focus("term"), focus("pad", {0})}},
        {"a memory switched off does nothing",
         {memory("Pad", Contains, ComesToTop, 0, 0, we::AnySize, false)},
         {open("pad", "Untitled - Pad"), focus("term"), focus("pad")}},
        {"a closed window's title is new again on another window",
         {memory("Pad", Contains, ComesToTop)},
         {open("a", "Untitled - Pad", {0}), open("b", "Untitled - Pad"), close("a", {0})}},
        {"the remembered window renaming itself within the text has not left; a rename inside the window "
         "in front does not arm open/close only again",
         {memory("Pad", Contains, GoesToBackground), memory("Pad", Contains, GoesToBackground, 1)},
         {open("pad", "Untitled - Pad"), rename("pad", "notes.txt - Pad"), rename("pad", "notes.txt* - Pad"),
          rename("pad", "Help", {0, 1}), rename("pad", "b - Pad"), close("pad", {0})}},
    };
    for (const Script& script : scripts) {
        SCOPED_TRACE(script.name);
        Desk d(script.memories);
        for (size_t i = 0; i < script.steps.size(); ++i) {
            // Steps are counted from 1, so a failure names the step as it appears in the script's
            // list.
            SCOPED_TRACE(testing::Message() << "step " << i + 1);
            play(d, script.steps[i]);
            EXPECT_EQ(d.take(), script.steps[i].fires);
        }
    }
}

TEST(WindowEvents, EventsOffFireNothingAndForgetNothing)
{
    // The memory is TopAndBack, so with events on, each of the two foreground changes below would
    // fire.
    Desk d({memory("Pad", we::Contains, we::TopAndBack)});
    // With events off, bringing the pad up and sending it back must leave no firings. Switching
    // them on again must still let the next arrival of the pad fire 0.
    d.session.store.settings.WindowEventsOn = false;
    const WindowId pad = d.desktop.addWindow(QStringLiteral("Untitled - Pad"));
    d.desktop.setForeground(pad);
    d.desktop.setForeground(d.windows["term"]);
    EXPECT_TRUE(d.take().empty());
    d.session.store.settings.WindowEventsOn = true;
    d.desktop.setForeground(pad);
    EXPECT_EQ(d.take(), std::vector<int>{0});
}

// Only bringing the main panel to the front calls clearDialogFlags. The compact panel does not.
// Neither panel replaces the previous title, which stays "Terminal".
TEST(WindowEvents, ThePanelComingToTheFrontClearsTheDialogFlags)
{
    Desk d({});
    d.desktop.setForeground(d.windows["panel"]);
    EXPECT_EQ(d.clears, 1);
    d.desktop.setForeground(d.windows["term"]);
    const WindowId compact = d.desktop.addWindow(kCompactTitle);
    d.desktop.setForeground(compact);
    EXPECT_EQ(d.clears, 1) << "only the main panel clears them";
    EXPECT_EQ(d.watcher->previousTitle(), QStringLiteral("Terminal")) << "our own panels are no title change";
}

// Titles are matched over their full length, with no cut at 127 characters.
TEST(WindowEvents, LongTitlesAreComparedWhole)
{
    const QString head(9990, QLatin1Char('x'));
    // 9990 x's plus " - Pad" makes 9996 characters. "xx - P" only occurs at the join, far past the
    // first 127.
    const QString title = head + QStringLiteral(" - Pad");  // 9996 characters
    const struct {
        const char* name;
        core::WindowEvent memory;
        bool fires;
    } cases[] = {
        {"ends with", memory("- Pad", we::EndsWith, we::ComesToTop), true},
        {"contains, past the first 127", memory("xx - P", we::Contains, we::ComesToTop), true},
        {"equals the whole", memory("", we::Equals, we::ComesToTop), true},
        {"equals the first 127 only", memory("", we::Equals, we::ComesToTop), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        core::WindowEvent m = c.memory;
        // An empty text is filled in per case: the whole title, which Equals must match, or its
        // first 127 characters, which Equals must not match because the title is longer.
        if (m.texts[we::TitleText].isEmpty())
            m.texts[we::TitleText] = c.fires ? title : title.left(127);
        Desk d({m});
        d.desktop.setForeground(d.desktop.addWindow(title));
        EXPECT_EQ(d.take(), c.fires ? std::vector<int>{0} : std::vector<int>{});
    }
}

// Memory 0 arrives, 1 leaves, and 2 is open/close only.
TEST(WindowEvents, ARenamingStormFiresOnceWhileTheRunWaits)
{
    Desk d({memory("Pad", we::Contains, we::ComesToTop), memory("Pad", we::Contains, we::GoesToBackground),
            memory("Pad", we::Contains, we::GoesToBackground, 1)});
    // holdRuns keeps memory 0 busy after it fires, so the thousand renames that follow cannot fire
    // it again.
    d.holdRuns = true;
    const WindowId pad = d.desktop.addWindow(QStringLiteral("Pad 0"));
    d.desktop.setForeground(pad);
    for (int i = 1; i <= 1000; ++i)
        d.desktop.setWindowTitle(pad, QStringLiteral("Pad %1").arg(i));
    EXPECT_EQ(d.take(), std::vector<int>{0}) << "the first arrival; its run is still queued";
    d.running.clear();  // the run is done
    // Once the run is cleared, a rename that still contains "Pad" counts as an arrival again for
    // memory 0, which is not open/close only.
    d.desktop.setWindowTitle(pad, QStringLiteral("Pad again"));
    EXPECT_EQ(d.take(), std::vector<int>{0});
    d.running.clear();
    d.desktop.setForeground(d.windows["term"]);
    EXPECT_EQ(d.take(), std::vector<int>{1}) << "left once, after a thousand renames";
    // Memory 1 has already fired on the switch to Terminal. Only the open/close-only memory 2
    // fires when the last "Pad" window goes.
    d.desktop.closeWindow(pad);
    EXPECT_EQ(d.take(), std::vector<int>{2}) << "closed once";
}

// Memory 0's run brings the mail window up during the firing. The expected order 0 then 1, with
// depth never above 1, means the nested change is evaluated only after the run returns.
TEST(WindowEvents, ARunThatChangesTheDesktopDoesNotReenter)
{
    Desk d({memory("Pad", we::Contains, we::ComesToTop), memory("Mail", we::Contains, we::ComesToTop)});
    const WindowId mail = d.desktop.addWindow(QStringLiteral("Inbox - Mail"));
    d.desktop.setForeground(d.windows["term"]);
    d.take();
    int depth = 0, deepest = 0;
    d.onFire = [&](int e) {
        ++depth;
        deepest = std::max(deepest, depth);
        if (e == 0)
            d.desktop.setForeground(mail);  // the run brings the mail window up
        --depth;
    };
    d.desktop.setForeground(d.desktop.addWindow(QStringLiteral("Untitled - Pad")));
    EXPECT_EQ(d.take(), (std::vector<int>{0, 1})) << "the change made by the run is seen after it";
    EXPECT_EQ(deepest, 1);
}

// Each run brings the other memory's window up, so the two would swap forever. The bounds of 2 to
// 8 firings require the watcher to stop re-evaluating within one call.
TEST(WindowEvents, TwoRunsThatKeepSwappingWindowsEndTheCall)
{
    Desk d({memory("Pad", we::Contains, we::ComesToTop), memory("Mail", we::Contains, we::ComesToTop)});
    const WindowId mail = d.desktop.addWindow(QStringLiteral("Inbox - Mail"));
    const WindowId pad = d.desktop.addWindow(QStringLiteral("Untitled - Pad"));
    d.onFire = [&](int e) { d.desktop.setForeground(e == 0 ? mail : pad); };
    d.desktop.setForeground(pad);
    const size_t runs = d.take().size();
    EXPECT_GE(runs, 2u);
    EXPECT_LE(runs, 8u);
}

TEST(WindowEvents, AWindowClosedByAFiredRunIsNoError)
{
    // These are three arrival memories for the same title. The middle one needs the window to be
    // in its normal size.
    Desk d({memory("Pad", we::Contains, we::ComesToTop), memory("Pad", we::Contains, we::ComesToTop, 0, 0, we::NormalOnly),
            memory("Pad", we::Contains, we::ComesToTop)});
    const WindowId pad = d.desktop.addWindow(QStringLiteral("Untitled - Pad"));
    // Memory 0's run closes the window before the others are checked. The NormalOnly memory then
    // finds no size state and does not fire, while the any-size memory 2 still fires.
    d.onFire = [&](int e) {
        if (e == 0)
            d.desktop.closeWindow(pad);
    };
    d.desktop.setForeground(pad);
    EXPECT_EQ(d.take(), (std::vector<int>{0, 2})) << "a gone window has no size state; any size still fires";
    d.onFire = nullptr;
    // The pad is gone and all three memories are arrivals, so Terminal coming up fires nothing and
    // must raise no error.
    d.desktop.setForeground(d.windows["term"]);
    EXPECT_TRUE(d.take().empty());
}

TEST(WindowEvents, Fields)
{
    core::WindowEvent m = memory("Pad", we::Contains, we::ComesToTop);
    EXPECT_TRUE(events::isArmed(m));
    // A memory with an empty title text is not armed, matching the script where an empty text
    // never fires.
    m.texts[we::TitleText].clear();
    EXPECT_FALSE(events::isArmed(m));
    const struct {
        int condition;
        ShowState state;
        bool passes;
    } states[] = {
        {we::AnySize, ShowState::Minimised, true},  {we::NormalOnly, ShowState::Normal, true},
        {we::NormalOnly, ShowState::Maximised, false}, {we::MaximizedOnly, ShowState::Maximised, true},
        {we::MaximizedOnly, ShowState::Normal, false}, {we::NormalOnly, ShowState::Hidden, false},
        {7, ShowState::Normal, false},
    };
    for (const auto& s : states) {
        m.numbers[we::StateCondition] = static_cast<int16_t>(s.condition);
        EXPECT_EQ(events::statePasses(m, s.state), s.passes) << s.condition;
    }
    // 9 is outside the joker modes used above, and such a memory must match no title, not even the
    // identical one.
    m = memory("Pad", 9, we::ComesToTop);
    EXPECT_FALSE(events::titleMatchesMemory(QStringLiteral("Pad"), m)) << "an unknown joker mode matches nothing";
}

}  // namespace
