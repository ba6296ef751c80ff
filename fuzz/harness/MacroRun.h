#pragma once
// A macro run as `tippomatic-cli run` makes it: the simulated desktop with a text window,
// the scripted run UI, the virtual clock and every command family, on the shipped data
// files. Every desktop call, wait and event pass spends one step of a budget; when it is
// spent the run is asked to stop (as the stop window would), so loops and long pauses
// end instead of timing out the fuzzer.
#include "harness/FuzzSupport.h"

#include "commands/Commands.h"
#include "core/ConfigFile.h"
#include "core/Session.h"
#include "core/SideFiles.h"
#include "core/Startup.h"
#include "engine/MacroEngine.h"
#include "engine/ScriptedRunUi.h"
#include "platform/sim/SimDesktop.h"
#include "platform/sim/SimEditor.h"

#include <QDateTime>
#include <QLocale>
#include <QTimeZone>

namespace fuzz {

class BudgetDesktop : public platform::sim::SimDesktop {
public:
    explicit BudgetDesktop(int64_t steps) : steps_(steps) {}
    engine::EngineState* state = nullptr;

    void spend()
    {
        if (--steps_ < 0 && state)
            state->stopRequest = true;
    }
    bool exhausted() const { return steps_ < 0; }

    platform::WindowId foregroundWindow() override
    {
        spend();
        return SimDesktop::foregroundWindow();
    }
    bool ForceFore(platform::WindowId window) override
    {
        spend();
        return SimDesktop::ForceFore(window);
    }
    bool sendKeyEvent(int key, bool down, bool extended = false) override
    {
        spend();
        return SimDesktop::sendKeyEvent(key, down, extended);
    }
    void sleepMs(int milliseconds) override
    {
        spend();
        SimDesktop::sleepMs(milliseconds);
    }

private:
    int64_t steps_;
};

// The data files as start-up reads them, loaded once.
inline const core::Session& loadedSession()
{
    static const core::Session* loaded = [] {
        auto* session = new core::Session(home());
        core::LoadLanguageTable(*session);
        core::ReadConfiguration(*session, false);
        core::readUserApplications(*session);
        return session;
    }();
    return *loaded;
}

// One session for all runs (a new one costs more than most runs), reset to the loaded
// data files before each.
inline core::Session& freshSession()
{
    static core::Session* session = new core::Session(home());
    const core::Session& loaded = loadedSession();
    session->store = loaded.store;
    session->run = core::RunState();
    session->languageTable = loaded.languageTable;
    session->dateNames = loaded.dateNames;
    session->userApplications = loaded.userApplications;
    session->functionKeyTable.reset();
    return *session;
}

struct MacroRun {
    static constexpr int64_t kSteps = 20000;

    explicit MacroRun(bool classic)
        : session(freshSession()), desktop(kSteps), window(desktop.addWindow(QStringLiteral("Fuzz target - Editor"))), editor(desktop, window),
          engine(session, desktop, ui, classic ? engine::SenderKind::Classic : engine::SenderKind::Vista)
    {
        desktop.setWallClock(QDateTime(QDate(2024, 2, 29), QTime(23, 59, 30), QTimeZone::systemTimeZone()));
        desktop.setTimeLocale(QLocale(QLocale::English, QLocale::UnitedStates));
        desktop.ForceFore(window);
        desktop.setClipboardText(QStringLiteral("clip 1,5\r\nline 2"));
        ui.setAnswers({QStringLiteral("1"), QStringLiteral("yes"), QStringLiteral("secret"), QStringLiteral("ok"),
                       QStringLiteral("2024-03-01 12:00"), QStringLiteral("no")});
        ui.onProcessEvents = [this] { desktop.spend(); };
        commands::registerCommandFamilies(engine);
        desktop.state = &engine.state();
        engine.sender().setStopCheck([this] { return desktop.exhausted(); });
    }

    engine::RunOutcome run(const QString& text)
    {
        const engine::RunOutcome outcome = engine.run(text, window);
        // Let the timers a run leaves (beeps, the clock window, one-shots) finish.
        for (int i = 0; i < 6000 && engine.timersPending() && !desktop.exhausted(); ++i) {
            desktop.advance(10);
            engine.tick();
        }
        return outcome;
    }

    core::Session& session;
    BudgetDesktop desktop;
    platform::WindowId window;
    platform::sim::SimEditor editor;
    engine::ScriptedRunUi ui;
    engine::MacroEngine engine;
};

}  // namespace fuzz
