/*
 * Keeps a stopwatch in the engine's date state as a total of seconds plus, while it runs, a start
 * mark on the desktop's milliseconds-since-boot clock. stopwatchSeconds adds the running stretch
 * to the total. START zeroes the total and sets the mark. CONT sets the mark only when stopped, so
 * a running stretch is not restarted. STOP folds the stretch into the total and shows it in a
 * message box.
 */
#include "commands/Stopwatch.h"

#include "commands/DateCommands.h"
#include "core/NumberFormat.h"
#include "engine/MacroEngine.h"

namespace commands {

namespace {

using engine::MacroEngine;
using engine::RunContext;

// right() keeps the last nine characters of four blanks plus the reading: "1.234" becomes "
// 1.234", and "12.345" becomes "   12.345".
constexpr int kCaptionWidth = 9;

QString secondsText(MacroEngine& engine, double seconds)
{
    return core::formatNumber(seconds, QStringLiteral("0.000"), engine.desktop().timeLocale());
}

void start(MacroEngine& engine)
{
    auto& dates = engine.state().dates;
    dates.stopwatchStartMs = engine.desktop().millisecondsSinceBoot();
    dates.stopwatchRunning = true;
}

}  // namespace

double stopwatchSeconds(MacroEngine& engine)
{
    const auto& dates = engine.state().dates;
    const double running = dates.stopwatchRunning
        ? static_cast<double>(engine.desktop().millisecondsSinceBoot() - dates.stopwatchStartMs) / 1000.0
        : 0.0;
    return dates.stopwatchTotal + running;
}

std::optional<QString> stopwatchCaption(MacroEngine& engine)
{
    if (!engine.state().dates.stopwatchRunning)
        return std::nullopt;
    return (QStringLiteral("    ") + secondsText(engine, stopwatchSeconds(engine))).right(kCaptionWidth);
}

void registerStopwatchCommands(MacroEngine& engine)
{
    engine.registerHandler(QStringLiteral("DAT.STPWTCH.START"), [](RunContext& run) {
        run.engine.state().dates.stopwatchTotal = 0;
        start(run.engine);
    });
    engine.registerHandler(QStringLiteral("DAT.STPWTCH.CONT"), [](RunContext& run) {
        if (!run.engine.state().dates.stopwatchRunning)
            start(run.engine);
    });
    engine.registerHandler(QStringLiteral("DAT.STPWTCH.STOP"), [](RunContext& run) {
        MacroEngine& e = run.engine;
        auto& dates = e.state().dates;
        // Reads the seconds before clearing stopwatchRunning; in the other order, the running
        // stretch would be dropped from the total.
        dates.stopwatchTotal = stopwatchSeconds(e);
        dates.stopwatchRunning = false;
        e.ui().messageBox(engine::RunUi::Icon::None, QStringLiteral("Stopwatch"),
                          secondsText(e, dates.stopwatchTotal) + QStringLiteral(" sec."), engine::RunUi::Buttons::Ok);
    });
}

}  // namespace commands
