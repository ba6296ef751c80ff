// The profile commands: absolute, relative and one-click switches, back and swap, the
// temporary layout overrides, the panel's position and the send mode.
#include "commands/SelfControl.h"
#include "commands/WindowCommands.h"
#include "core/FileError.h"
#include "core/Pieces.h"
#include "core/Session.h"
#include "engine/MacroEngine.h"
#include "engine/PanelControl.h"
#include "engine/Params.h"

#include <limits>

namespace commands {

namespace {

using engine::MacroEngine;
using engine::PanelAction;
using engine::RunContext;

// The temporary overrides of the matrix: which entry, and the values accepted.
struct OverrideCommand {
    const char* name;
    // Index into the profile's MatrixOverride.
    int entry;  // columns, rows, width step, height step
    // lowest and highest are inclusive; a value outside them is ignored without failing the run.
    int lowest;
    int highest;
};
// Stored as value + 1 in 16 bits.
constexpr int kLargestStep = std::numeric_limits<int16_t>::max() - 1;
// Values are stored plus one, so a step of 0 stores 1 and stays distinct from the zero that
// clearOverrides leaves.
const OverrideCommand kOverrides[] = {
    {"ME.PROF.TMP.COL", 0, 1, core::kMatrixColumns},
    {"ME.PROF.TMP.ROW", 1, 1, core::kMatrixRows},
    {"ME.PROF.TMP.WIDE", 2, 0, kLargestStep},
    {"ME.PROF.TMP.HIGH", 3, 0, kLargestStep},
};

// The one-click switch takes the mirror's left less this much when going back.
constexpr int kMirrorShiftTwips = 120;
// ME.SENDMODE accepts 0 to 3.
constexpr int kSendModes = 4;

// Adding kProfileCount before the modulo keeps a step of -1 from profile 0 non-negative; it gives
// kProfileCount - 1, the last profile. This holds for a profile in range and a step of at most one
// count.
int cyclic(int profile, int step) { return (profile + step + core::kProfileCount) % core::kProfileCount; }

// The previous (-1) or next (+1) profile, counted from the caller's while a nested call runs.
void stepProfile(RunContext& run, int step)
{
    MacroEngine& e = run.engine;
    // The panel is restored from minimized before the profile changes.
    e.control().perform(PanelAction::RestoreIfMinimized);
    // While a nested call runs, the step counts from the caller's profile, not from the session's
    // current one.
    makeProfileCurrent(e, cyclic(profileForSwitching(e), step));
    run.skipActivation = true;
}

// Records the panel position and then steps the profile. rebuildMatrix resets keptPosition after
// its rebuild, so the kept position can only be used during the rebuild that stepProfile triggers.
void oneClickSwitch(RunContext& run, int step)
{
    MacroEngine& e = run.engine;
    engine::PanelControl& control = e.control();
    // panelPosition may be unset or may return nothing; in both cases no position is kept.
    if (control.panelPosition)
        if (std::optional<QPoint> at = control.panelPosition()) {
            // Only a step back with BorderOffRequested set moves the kept left edge 120 twips
            // further left.
            if (e.session().run.BorderOffRequested && step < 0)
                at->rx() -= kMirrorShiftTwips;
            control.keptPosition = at;
        }
    // Marks a one-click switch as pending; ME.PROF.BACK then drops the rest of the macro instead
    // of going back.
    e.state().oneClickState = 1;
    stepProfile(run, step);
}

// A value of the temporary overrides: the parameter, or the current variable when it is
// 0 or no number.
int overrideValue(RunContext& run, const char* name)
{
    const double value = engine::lenientNumber(parameterAfter(run, name));
    // A parameter of 0, or text that lenientNumber reads as 0, falls back to the rounded current
    // variable; "ME.PROF.TMP.COL 3" gives 3.
    return value == 0 ? engine::roundedInt(run.engine.currentVariable()) : engine::wholeInt(value);
}

void clearOverrides(core::Profile& profile)
{
    // Clearing resets both the matrix override and the last position that ME.SHOW records.
    profile.MatrixOverride = {};
    profile.LastPosition = {};
}

// Shows the panel; at (top, left) when given, which then becomes the profile's last position.
void showPanel(RunContext& run)
{
    MacroEngine& e = run.engine;
    run.skipActivation = true;
    const QString p = parameterAfter(run, "ME.SHOW");
    std::optional<QPoint> at;
    // A lone comma takes the top from variable 1 and the left from variable 2. Otherwise piece 1
    // is the top and piece 2 the left, so "ME.SHOW 100,250" shows the panel at left 250, top 100.
    if (p == QLatin1String(",")) {
        const auto& vars = e.state().variables;
        at = QPoint(engine::roundedInt(vars[2]), engine::roundedInt(vars[1]));
    } else if (!p.isEmpty()) {
        at = QPoint(engine::wholeInt(engine::lenientNumber(core::GetPiece(p, 2))),
                    engine::wholeInt(engine::lenientNumber(core::GetPiece(p, 1))));
    }
    if (at) {
        core::Session& s = e.session();
        // LastPosition holds top then left; the current profile is clamped before it indexes
        // profiles.
        s.store.profiles[std::clamp(s.run.currentProfile, 0, core::kProfileCount - 1)].LastPosition = {at->y(), at->x()};
    }
    // Without a showPanel callback, only the last position is recorded.
    if (e.control().showPanel)
        e.control().showPanel(at);
}

}  // namespace

// The caller's profile while a nested call runs, else the session's current one, clamped into the
// valid range.
int profileForSwitching(MacroEngine& e)
{
    const engine::PanelControl& control = e.control();
    return std::clamp(control.caller ? control.caller->profile : e.session().run.currentProfile, 0, core::kProfileCount - 1);
}

void rebuildMatrix(MacroEngine& e)
{
    engine::PanelControl& control = e.control();
    // The control's callback takes precedence over the panel's. keptPosition is reset even when
    // neither callback exists.
    if (control.rebuildMatrix)
        control.rebuildMatrix();
    else if (e.panel().rebuildMatrix)
        e.panel().rebuildMatrix();
    control.keptPosition.reset();
}

void makeProfileCurrent(MacroEngine& e, int p)
{
    // The profile index is clamped, so an out-of-range index selects the first or the last
    // profile.
    e.session().run.currentProfile = std::clamp(p, 0, core::kProfileCount - 1);
    e.control().profileChanged = true;
    rebuildMatrix(e);
}

void registerSelfControlProfileCommands(MacroEngine& engine)
{
    const auto add = [&engine](const char* name, engine::Handler handler) {
        engine.registerHandler(QString::fromLatin1(name), std::move(handler));
    };

    add("ME.PROF.SWITCH", [](RunContext& run) {
        // The number is 1-based: "ME.PROF.SWITCH 3" makes index 2 current.
        const int n = engine::wholeInt(engine::lenientNumber(parameterAfter(run, "ME.PROF.SWITCH")));
        if (n < 1 || n > core::kProfileCount) {
            run.fail(core::FileError::invalidArgument());
            return;
        }
        makeProfileCurrent(run.engine, n - 1);
    });
    // Saved only when the configuration is written for another reason.
    add("ME.PROF.HEIGHT", [](RunContext& run) {
        const QString p = parameterAfter(run, "ME.PROF.HEIGHT");
        // The parameter is "profile,height" with a 1-based profile, which need not be the current
        // one.
        const int profile = engine::wholeInt(engine::lenientNumber(core::GetPiece(p, 1)));
        const int height = engine::wholeInt(engine::lenientNumber(core::GetPiece(p, 2)));
        if (profile < 1 || profile > core::kProfileCount || height < 0 || height > std::numeric_limits<int16_t>::max()) {
            run.fail(core::FileError::invalidArgument());
            return;
        }
        // Unlike the overrides, the height is stored as given, not plus one; 0 to 32767 is
        // accepted.
        run.engine.session().store.profiles[profile - 1].HeightStep = static_cast<int16_t>(height);
        rebuildMatrix(run.engine);
    });

    for (const OverrideCommand& command : kOverrides)
        add(command.name, [command](RunContext& run) {
            const int value = overrideValue(run, command.name);
            if (value < command.lowest || value > command.highest)
                return;  // out of range: nothing changes
            core::Session& s = run.engine.session();
            s.store.profiles[std::clamp(s.run.currentProfile, 0, core::kProfileCount - 1)].MatrixOverride[command.entry] =
                static_cast<int16_t>(value + 1);
            rebuildMatrix(run.engine);
        });
    add("ME.PROF.TMP.RESET.PROF", [](RunContext& run) {
        core::Session& s = run.engine.session();
        clearOverrides(s.store.profiles[std::clamp(s.run.currentProfile, 0, core::kProfileCount - 1)]);
        rebuildMatrix(run.engine);
    });
    add("ME.PROF.TMP.RESET.ALL", [](RunContext& run) {
        for (core::Profile& profile : run.engine.session().store.profiles)
            clearOverrides(profile);
        rebuildMatrix(run.engine);
    });
    add("ME.SHOW", showPanel);
    add("ME.SENDMODE", [](RunContext& run) {
        const int mode = engine::wholeInt(engine::lenientNumber(parameterAfter(run, "ME.SENDMODE")));
        if (mode < 0 || mode >= kSendModes) {
            run.fail(core::FileError::invalidArgument());
            return;
        }
        run.engine.state().sendMode = mode;
    });

    add("ME.PROF.DEC", [](RunContext& run) { stepProfile(run, -1); });
    add("ME.PROF.INC", [](RunContext& run) { stepProfile(run, +1); });
    add("ME.PROF2.DEC", [](RunContext& run) { oneClickSwitch(run, -1); });
    add("ME.PROF2.INC", [](RunContext& run) { oneClickSwitch(run, +1); });
    add("ME.PROF.BACK", [](RunContext& run) {
        MacroEngine& e = run.engine;
        run.skipActivation = true;
        // While a one-click switch is pending, the rest of the macro is cleared, and the profile
        // and oneClickState stay as they are.
        if (e.state().oneClickState != 0) {
            run.restText.clear();  // a one-click switch is pending: the rest of the macro is dropped
            return;
        }
        makeProfileCurrent(e, e.state().previousProfile);
        e.state().oneClickState = 0;
    });
    add("ME.PROF.SWAP", [](RunContext& run) {
        MacroEngine& e = run.engine;
        run.skipActivation = true;
        engine::PanelControl& control = e.control();
        const int was = profileForSwitching(e);
        // The partner is clamped, and the profile switched from becomes the new partner, so
        // repeated swaps alternate: with current 2 and partner 5, a swap makes 5 current with
        // partner 2, and the next swap returns to 2.
        const int next = std::clamp(control.swapPartner, 0, core::kProfileCount - 1);
        control.swapPartner = was;
        makeProfileCurrent(e, next);
    });
}

}  // namespace commands
