/*
 * Installs the panel's event-window hooks for the timer, keyboard, window and other events, and
 * registers the same callables as self-control panel actions, plus an action that switches the
 * timers off. The timer hook builds an editor host that points at the timer memories and their
 * file, and restarts the timers when the editor is accepted. The destructor empties the hooks and
 * removes exactly the actions listed in kActions.
 */
#include "app/EventWindows.h"

#include "app/EventWiring.h"
#include "app/TimerWiring.h"
#include "core/Session.h"
#include "engine/MacroEngine.h"
#include "engine/PanelControl.h"
#include "events/TimerFile.h"
#include "events/ui/EventWindows.h"
#include "panel/frmMain.h"
#include "platform/Desktop.h"

namespace app {

namespace {

using engine::PanelAction;
// Every action the constructor registers must appear here, or the destructor leaves it registered
// with lambdas that hold references into the wiring.
const PanelAction kActions[] = {PanelAction::TimerEvents, PanelAction::TimerEventsOff, PanelAction::KeyboardEvents,
                                PanelAction::WindowEvents, PanelAction::OtherEvents};

}  // namespace

EventWindows::EventWindows(core::Session& session, engine::MacroEngine& engine, panel::frmMain& panel, TimerWiring& timers,
                           EventWiring& events)
    : engine_(engine), panel_(panel)
{
    auto& hooks = panel.eventWindows;
    // The hooks capture session, engine, panel and timers by reference, so all of them must
    // outlive these hooks until the destructor empties them.
    hooks.timer = [&session, &engine, &panel, &timers] {
        events::TimerEditorHost host;
        host.memories = &timers.memories();
        host.path = events::timerEventsPath(session.home);
        host.now = [&engine] { return engine.desktop().currentDateTime(); };
        host.accepted = [&timers, &panel] {
            timers.restart();
            panel.refreshCheckMarks();
        };
        events::openTimerEditor(session, engine, host, &panel);
    };
    hooks.timerOn = [&timers] { return timers.memories().TimerEventsOn; };
    // OK writes the configuration and refreshes the panel, which re-arms the key watch.
    hooks.keyboard = [&session, &engine, &panel] { events::openKeyEvents(session, engine, &panel); };
    hooks.windows = [&session, &engine, &panel] { events::openWindowEvents(session, engine, &panel); };
    hooks.other = [&session, &engine, &panel, &events] {
        // The other events are reset only when the window reports true; the network note passed in
        // explains to the window why network kinds cannot fire.
        if (events::openOtherEvents(session, engine, &panel, events.networkNote()))
            events.resetOtherEvents();
    };

    auto& actions = engine.control().actions;
    // The menu hook and the command action are one callable, so both open the same window in the
    // same way.
    actions[PanelAction::TimerEvents] = hooks.timer;
    actions[PanelAction::KeyboardEvents] = hooks.keyboard;
    actions[PanelAction::WindowEvents] = hooks.windows;
    actions[PanelAction::OtherEvents] = hooks.other;
    // This action has no menu hook; like the editor's acceptance, it refreshes the check marks
    // after changing the timer state.
    actions[PanelAction::TimerEventsOff] = [&timers, &panel] {
        timers.switchOff();
        panel.refreshCheckMarks();
    };
    panel.refreshCheckMarks();
}

EventWindows::~EventWindows()
{
    // The hooks are emptied before the actions are removed, so the panel can no longer call into
    // the captured references.
    panel_.eventWindows = {};
    for (PanelAction action : kActions)
        engine_.control().actions.remove(action);
}

}  // namespace app
