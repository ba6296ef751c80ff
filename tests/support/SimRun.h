#pragma once
// A macro engine on the simulated desktop with a focused text box: the common set-up
// of the engine and panel tests and of the engine benchmark.
#include "commands/Commands.h"
#include "core/Session.h"
#include "engine/MacroEngine.h"
#include "engine/ScriptedRunUi.h"
#include "platform/sim/SimDesktop.h"
#include "platform/sim/SimEditor.h"

struct SimRun {
    explicit SimRun(const QString& title = QStringLiteral("Editor")) : window(desktop.addWindow(title)), editor(desktop, window)
    {
        desktop.ForceFore(window);
        commands::registerCommandFamilies(engine);
    }

    core::Session session;
    platform::sim::SimDesktop desktop;
    platform::WindowId window;
    platform::sim::SimEditor editor;
    engine::ScriptedRunUi ui;
    engine::MacroEngine engine{session, desktop, ui, engine::SenderKind::Vista};
};
