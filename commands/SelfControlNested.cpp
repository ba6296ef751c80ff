// Nested button calls: a macro runs another button, named by profile and caption, as
// if it had been clicked. One level deep; a button that calls itself is told, not run.
#include "commands/SelfControl.h"
#include "commands/WindowCommands.h"
#include "core/FileError.h"
#include "core/Pieces.h"
#include "core/Session.h"
#include "engine/MacroEngine.h"
#include "engine/PanelControl.h"
#include "engine/Params.h"

#include <cstring>
#include <vector>

namespace commands {

namespace {

using engine::ButtonRef;
using engine::MacroEngine;
using engine::RunContext;

void refusalBox(MacroEngine& e, NestedCall why, const QString& profileName, const QString& caption)
{
    // For profile "Main" and caption "Go" the box names the button as "Main / Go" in quotes.
    const QString button = QStringLiteral("\"%1 / %2\"").arg(profileName, caption);
    const QString text = why == NestedCall::SelfCall
        ? QStringLiteral("ME.BUTTON %1: this button is running already.\rA button cannot call itself, directly or in a "
                         "ring: the call is not made.")
              .arg(button)
        : QStringLiteral("ME.BUTTON %1: more than %2 runs inside each other.\rThe call is not made.")
              .arg(button)
              .arg(kMaxRunNesting);
    // SelfCall gets the ring message. Any other reason gets the message about more than
    // kMaxRunNesting runs.
    e.ui().messageBox(engine::RunUi::Icon::Warning, QString::fromLatin1(core::kErrorBoxTitle), text, engine::RunUi::Buttons::Ok);
}

void runNested(MacroEngine& e, const ButtonRef& target, int mouseButton, platform::WindowId fallbackTarget)
{
    engine::PanelControl& control = e.control();
    core::RunState& run = e.session().run;
    const ButtonRef caller{run.currentProfile, run.currentButton};
    // While caller is set, callButtonByName refuses every further call. This is what keeps calls
    // one level deep.
    control.caller = caller;
    control.called = target;
    run.currentProfile = target.profile;
    run.currentButton = target.button;
    // Reset so that only a profile switch made during this call keeps the called profile current
    // afterwards.
    control.profileChanged = false;
    if (control.clickButton) {
        control.clickButton(target.button, mouseButton);
    } else {
        // No panel: the macro runs into the caller's target window.
        run.currentMouseButton = mouseButton;
        // The macro of a mouse button sits in field mouseButton + 1, so mouse button 1 reads field
        // 2.
        const QString macro = e.session().store.profiles[target.profile].Buttons[target.button].field(mouseButton + 1);
        if (!macro.isEmpty())
            e.run(macro, fallbackTarget);
    }
    // Unless the profile was switched, the caller's profile and button come back and the matrix is
    // rebuilt.
    if (!control.profileChanged) {
        run.currentProfile = caller.profile;
        run.currentButton = caller.button;
        rebuildMatrix(e);
    }
    // Cleared after the run so that the next top-level call is allowed again.
    control.caller.reset();
    control.called.reset();
}

}  // namespace

// Matching ignores case. Each profile adds at most its first button with the caption, but several
// profiles with the same name each add one.
std::vector<ButtonRef> buttonsNamed(const core::Store& store, const QString& profileName, const QString& caption)
{
    std::vector<ButtonRef> found;
    for (int p = 0; p < core::kProfileCount; ++p) {
        const core::Profile& profile = store.profiles[p];
        if (profile.Name.compare(profileName, Qt::CaseInsensitive) != 0)
            continue;
        for (int b = 0; b < core::kButtonCount; ++b)
            if (profile.Buttons[b].Caption.compare(caption, Qt::CaseInsensitive) == 0) {
                found.push_back({p, b});
                break;
            }
    }
    return found;
}

ButtonCall buttonCallOf(const QString& commandText)
{
    // Skips "ME.BUTTON" and one separator character. Pieces 1 to 3 are the profile name, the
    // caption and the number.
    const QString p = commandText.mid(static_cast<qsizetype>(std::strlen("ME.BUTTON")) + 1);
    return {core::GetPiece(p, 1), core::GetPiece(p, 2), engine::wholeInt(engine::lenientNumber(core::GetPiece(p, 3)))};
}

NestedCall callButtonByName(MacroEngine& e, const QString& profileName, const QString& caption, int n,
                            platform::WindowId target, CallFrom from)
{
    engine::PanelControl& control = e.control();
    const core::Session& session = e.session();
    // The current profile is clamped into range before its name is used for an empty profile name.
    const int current = std::clamp(session.run.currentProfile, 0, core::kProfileCount - 1);
    const QString name = profileName.isEmpty() ? session.store.profiles[current].Name : profileName;
    const std::vector<ButtonRef> found = buttonsNamed(session.store, name, caption);
    // During a nested call nothing runs. A match with the caller or the called button is reported
    // as SelfCall, with a box only for macro calls; anything else is silently Refused.
    if (control.caller) {
        // Calls go one level deep. A call of a button that is running right now would
        // otherwise vanish silently although the macro plainly cannot work: say so.
        for (const ButtonRef& button : found)
            if (button == *control.caller || (control.called && button == *control.called)) {
                if (from == CallFrom::Macro)
                    refusalBox(e, NestedCall::SelfCall, name, caption);
                return NestedCall::SelfCall;
            }
        return NestedCall::Refused;
    }
    // NotFound is reported only outside a nested call.
    if (found.empty())
        return NestedCall::NotFound;
    if (e.state().nesting >= kMaxRunNesting) {
        refusalBox(e, NestedCall::TooDeep, name, caption);
        return NestedCall::TooDeep;
    }
    // n of 1 runs the macro of mouse button 2; any other n, such as 0, runs mouse button 1.
    const int mouseButton = n == 1 ? 2 : 1;
    for (const ButtonRef& button : found) {
        // The profile may have been renamed or cleared by the call before.
        const core::Profile& profile = session.store.profiles[button.profile];
        if (profile.Name.compare(name, Qt::CaseInsensitive) != 0
            || profile.Buttons[button.button].Caption.compare(caption, Qt::CaseInsensitive) != 0)
            continue;
        runNested(e, button, mouseButton, target);
        // A quit asked for during a run stops the remaining matching buttons.
        if (e.state().quitPending)
            break;
    }
    return NestedCall::Ran;
}

void registerNestedCallCommand(MacroEngine& engine)
{
    engine.registerHandler(QStringLiteral("ME.BUTTON"), [](RunContext& run) {
        const ButtonCall call = buttonCallOf(run.commandText);
        callButtonByName(run.engine, call.profileName, call.caption, call.n, run.target);
    });
}

}  // namespace commands
