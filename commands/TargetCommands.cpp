// Choosing the target window, bringing windows to the front, and the placement and
// z-order requests that the next activation step carries out; the family's set-up.
#include "commands/WindowCommands.h"

#include "core/FileError.h"
#include "engine/MacroEngine.h"
#include "engine/Params.h"
#include "engine/RecentWindows.h"
#include "engine/TitlePattern.h"

#include <cstring>

namespace commands {

namespace {

using engine::MacroEngine;
using engine::RunContext;

// X11 positions and sizes are 16-bit; a percentage names a part of the desktop.
constexpr int kMaxPixels = 32767;

struct PlacementCommand {
    const char* name;
    int mode;
    int lowest;
    int highest;
};

const PlacementCommand kPlacementCommands[] = {
    {"APP.POS.ABS.LEFT", 1, -kMaxPixels, kMaxPixels}, {"APP.POS.ABS.WIDTH", 2, 1, kMaxPixels},
    {"APP.POS.ABS.TOP", 3, -kMaxPixels, kMaxPixels},  {"APP.POS.ABS.HEIGHT", 4, 1, kMaxPixels},
    {"APP.POS.DESK.LEFT", 5, 0, 100},                 {"APP.POS.DESK.WIDTH", 6, 1, 100},
    {"APP.POS.DESK.TOP", 7, 0, 100},                  {"APP.POS.DESK.HEIGHT", 8, 1, 100},
};

// The focus return: 100 ms later, the newest window that is not ours comes to the front
// through the activation step.
constexpr int kActivateLastDelayMs = 100;

}  // namespace

QString parameterAfter(const RunContext& run, const char* name)
{
    return run.param(static_cast<int>(std::strlen(name)) + 2);
}

void registerWindowCommands(MacroEngine& engine)
{
    registerTargetCommands(engine);
    registerProgramCommands(engine);
    registerViewCommands(engine);
    registerMouseCommands(engine);
}

void registerTargetCommands(MacroEngine& engine)
{
    const auto add = [&engine](const char* name, engine::Handler handler) {
        engine.registerHandler(QString::fromLatin1(name), std::move(handler));
    };

    for (const PlacementCommand& command : kPlacementCommands) {
        add(command.name, [command](RunContext& run) {
            // A newer request replaces an older one; a value out of range is no request.
            const int value = engine::roundedInt(engine::lenientNumber(parameterAfter(run, command.name)));
            if (value < command.lowest || value > command.highest) {
                run.fail(core::FileError::invalidArgument());
                return;
            }
            run.engine.state().placementRequest = {command.mode, value};
        });
    }
    add("APP.ONTOP.ON", [](RunContext& run) { run.engine.state().zOrderRequest = platform::ZOrder::Topmost; });
    add("APP.ONTOP.OFF", [](RunContext& run) { run.engine.state().zOrderRequest = platform::ZOrder::NotTopmost; });

    add("APP.TOFRONT.SWAP", [](RunContext& run) {
        if (const platform::WindowId before = engine::foreignPair(run.engine)[1])
            run.engine.desktop().ForceFore(before);
        run.target = 0;
        run.skipActivation = true;
    });
    add("APP.TOFRONT", [](RunContext& run) {
        const engine::TitleSearch found = engine::findWindowsByTitle(run.engine.desktop(), parameterAfter(run, "APP.TOFRONT"));
        run.target = found.result;
        if (found.result)
            run.engine.desktop().ForceFore(found.result);
        run.skipActivation = true;
    });

    add("APP.ACTIVATION.OFF", [](RunContext& run) {
        run.engine.state().activationOff = true;
        run.savedTarget = run.target;
        run.target = 0;
    });
    add("APP.ACTIVATION.ON", [](RunContext& run) {
        run.engine.state().activationOff = false;
        if (run.savedTarget)
            run.target = *run.savedTarget;
    });
    add("APP.ACTIVATION.LAST", [](RunContext& run) {
        MacroEngine& e = run.engine;
        e.later(kActivateLastDelayMs, [&e] {
            if (const platform::WindowId window = engine::lastForeignWindow(e))
                e.activateWindow(window);
        });
        run.skipActivation = true;
    });
}

}  // namespace commands
