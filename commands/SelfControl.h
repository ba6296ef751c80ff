#pragma once
// The program's self-control commands (ME): the panel, the profiles, nested button
// calls, the program's windows, menus and add-ons, the control ID table.
#include "platform/Desktop.h"

#include <QString>
#include <vector>

namespace core {
struct Store;
}
namespace engine {
class MacroEngine;
struct RunContext;
struct ButtonRef;
}  // namespace engine

namespace commands {

void registerSelfControlCommands(engine::MacroEngine& engine);

// The parts, one file each.
void registerSelfControlPanelCommands(engine::MacroEngine& engine);
void registerSelfControlProfileCommands(engine::MacroEngine& engine);
void registerNestedCallCommand(engine::MacroEngine& engine);
void registerControlIdCommands(engine::MacroEngine& engine);
void registerFunctionKeyCommands(engine::MacroEngine& engine);

// The survey of every function-key assignment, in the viewer window (modal).
void FKeysSurvey(engine::MacroEngine& engine);

// How a nested button call ended.
enum class NestedCall {
    Ran,       // at least one button ran
    NotFound,  // no profile of that name has a button of that caption
    Refused,   // a nested call is in progress already: calls go one level deep
    SelfCall,  // the button is running already (it calls itself, directly or in a ring)
    TooDeep,   // too many runs inside each other
};

// Who asks for a nested button call. A macro's ME.BUTTON that cannot be made because
// the button is running already is a fault in the macro and is reported; the program's
// own callers (function keys, events, timers) meet a running button whenever the user
// or the clock is quicker than the run, so their call then does nothing, silently.
enum class CallFrom { Macro, Program };

// Runs the first button captioned `caption` of every profile named `profileName` (both
// compared without regard to case; an empty name means the current profile's) as a
// click with mouse button n + 1 (0 left, 1 right), as one complete nested run. While
// it runs, the caller's profile and button are kept as the caller record; afterwards
// they become current again unless the nested run switched the profile. Without a
// panel the run goes to `target`. The one routine for ME.BUTTON and for every other
// caller that runs a button by name (auto-execute buttons, events, function keys).
NestedCall callButtonByName(engine::MacroEngine& engine, const QString& profileName, const QString& caption, int n,
                            platform::WindowId target = 0, CallFrom from = CallFrom::Macro);

// What ME.BUTTON asks for: a profile name (empty: the current profile's), a caption
// and n (0 the left macro, 1 the right one), read from its command text.
struct ButtonCall {
    QString profileName;
    QString caption;
    int n = 0;
};
ButtonCall buttonCallOf(const QString& commandText);

// The first button captioned `caption` of each profile named `profileName` (both compared
// without regard to case), in profile order: the buttons a nested call runs.
std::vector<engine::ButtonRef> buttonsNamed(const core::Store& store, const QString& profileName, const QString& caption);

// Runs no deeper than this many runs inside each other.
constexpr int kMaxRunNesting = 16;

// Carries out control ID `id` (0..97) in the run; false for any other number.
bool carryOutControlId(engine::RunContext& run, int id);

// The profile the profile commands count from: the caller's while a nested call runs.
int profileForSwitching(engine::MacroEngine& engine);
// Makes profile p current, marks the profile as changed and rebuilds the matrix.
void makeProfileCurrent(engine::MacroEngine& engine, int p);
// The matrix build (with the kept position), or nothing without a panel.
void rebuildMatrix(engine::MacroEngine& engine);
// After the active font changed: rebuilds, and when it differs from the stored font asks
// whether it becomes the stored font (then the configuration is written).
void fontCheck(engine::MacroEngine& engine);
// The message of the withdrawn functions.
void showWithdrawnWarning(engine::MacroEngine& engine);

}  // namespace commands
