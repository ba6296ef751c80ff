#pragma once
// A simulated run with the window and mouse commands: the editor window in front of
// further windows that each have a text box, so a test sees where text went.
#include "commands/Commands.h"
#include "support/SimRun.h"

#include <QRect>
#include <memory>
#include <vector>

struct WindowRun : SimRun {
    WindowRun() { commands::registerCommandFamilies(engine); }

    // A window behind everything there is, with a text box.
    platform::WindowId behind(const QString& title, const QRect& rect = QRect(100, 100, 640, 480))
    {
        const platform::WindowId id = desktop.addWindow(title, rect);
        desktop.setZOrder(id, platform::ZOrder::Bottom);
        boxes.push_back(std::make_unique<platform::sim::SimEditor>(desktop, id));
        return id;
    }
    // The text of the box in that window ("" for the editor's window: use editor).
    QString typedInto(platform::WindowId id) const
    {
        for (const auto& box : boxes)
            if (box->window() == id)
                return box->text();
        return {};
    }
    engine::RunOutcome run(const QString& macro, const QStringList& answers = {})
    {
        ui.setAnswers(answers);
        return engine.run(macro, window);
    }
    // Lets the program's timers run for that long in virtual time.
    void wait(int milliseconds)
    {
        for (int t = 0; t < milliseconds; t += 10) {
            desktop.advance(10);
            engine.tick();
        }
    }

    std::vector<std::unique_ptr<platform::sim::SimEditor>> boxes;
};
