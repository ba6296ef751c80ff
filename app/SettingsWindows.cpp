/*
 * Sets up the callbacks that link the settings windows to the panel. It fills two host structs
 * (preferences and profile windows) with lambdas that reach back into the panel. It then stores
 * the lambdas that open each window both in the panel's menu slots and in the engine's table of
 * self-control actions, so a menu entry and a command open the same window. The lambdas capture
 * references to the session, engine, panel and the hosts' members, and the destructor removes the
 * named command windows from the engine.
 */
#include "app/SettingsWindows.h"

#include "core/ConfigFile.h"
#include "core/ProfileFile.h"
#include "core/Session.h"
#include "editing/frmColor.h"
#include "editing/frmImport.h"
#include "editing/preferences/Preferences.h"
#include "editing/profiles/ProfileTexts.h"
#include "editing/profiles/ProfileWindows.h"
#include "events/ui/EventWindows.h"
#include "engine/MacroEngine.h"
#include "engine/PanelControl.h"
#include "panel/frmMain.h"

#include <QApplication>

namespace app {

// Kept behind a unique_ptr so its address never moves: the lambdas below capture references to
// `preferences` and `profiles`, which must stay valid while the panel or the engine can call them.
struct SettingsWindows::Hosts {
    editing::PreferencesHost preferences;
    editing::ProfileWindowHost profiles;
    engine::MacroEngine* engine = nullptr;
};

namespace {

// The windows the self-control commands open by name (the menus reach them above).
const engine::PanelAction kCommandWindows[] = {
    engine::PanelAction::Preferences,   engine::PanelAction::PreferencesOnly, engine::PanelAction::ProfileSettings,
    engine::PanelAction::ProfileCenter, engine::PanelAction::ProfileCopy,     engine::PanelAction::AutoLoadPaths,
    engine::PanelAction::AutoClickButton, engine::PanelAction::ColourChooser, engine::PanelAction::ProfileImport,
    engine::PanelAction::PictureChooser, engine::PanelAction::FileChooser,   engine::PanelAction::DdeSettings,
};

// A profile file into the current profile, after the overwrite question.
void importIntoCurrentProfile(core::Session& session, panel::frmMain& panel)
{
    // Keeps the index inside the profile array even if the run state holds a stray value, e.g. -1
    // becomes 0 and kProfileCount becomes kProfileCount - 1.
    const int current = std::clamp(session.run.currentProfile, 0, core::kProfileCount - 1);
    const auto answer = session.notifier().ask(core::Notifier::Icon::Warning, editing::profiles::texts::overwriteTitle(session),
                                               editing::profiles::texts::overwriteText(session, session.store.profiles[current].Name),
                                               core::Notifier::Buttons::YesNo);
    // No, or a closed box, ends here before any file is chosen, so the profile stays untouched.
    if (answer != core::Notifier::Answer::Yes)
        return;
    const QString path = editing::openFileChooser(session, editing::ChooserMode::ProfileImport, &panel);
    // An empty path means the chooser was cancelled. A failed import also returns, so the buttons
    // are not rebuilt and nothing is written.
    if (path.isEmpty() || !core::ImportProfile(session, path, current))
        return;
    // Only after a successful import: the panel rebuilds its buttons from the new profile, then
    // the configuration is saved.
    panel.MakeMatrix();
    core::WriteConfiguration(session);
}

}  // namespace

SettingsWindows::SettingsWindows(core::Session& session, engine::MacroEngine& engine, panel::frmMain& panel)
    : hosts_(std::make_unique<Hosts>())
{
    editing::PreferencesHost& prefs = hosts_->preferences;
    prefs.MakeMatrix = [&panel] { panel.MakeMatrix(); };
    prefs.refreshMenus = [&panel] { panel.refreshCheckMarks(); };
    // From the preferences it opens beside them; as a numbered control, beside the panel.
    prefs.openDdeSettings = [&session, &engine, &panel] {
        QWidget* opener = QApplication::activeModalWidget();
        if (!opener)
            opener = &panel;
        editing::openDdeSettings(session, engine, opener, opener->frameGeometry().topLeft());
    };
    // The same function object is stored as the Preferences action further down, so the menu and
    // the command behave alike.
    panel.settingsWindows.preferences = [&session, &engine, &panel, &prefs] {
        editing::openPreferences(session, engine, prefs, &panel);
    };

    editing::ProfileWindowHost& profiles = hosts_->profiles;
    profiles.MakeMatrix = [&panel] { panel.MakeMatrix(); };
    profiles.refreshMenus = [&panel] { panel.refreshCheckMarks(); };
    profiles.panelGeometry = [&panel] { return panel.frameGeometry(); };
    profiles.panelAway = [&panel](bool away) { panel.setAway(away); };
    profiles.switchToBordered = [&panel] { return panel.switchToBordered(); };
    profiles.switchBackToBorderless = [&panel] { panel.switchBackToBorderless(); };
    profiles.compactPanelMessage = [&panel](int message) { panel.postCompactMessage(message); };
    panel.settingsWindows.profileSettings = [&session, &engine, &panel, &profiles] {
        editing::openProfileSettings(session, engine, profiles, &panel);
    };
    panel.settingsWindows.profileCenter = [&session, &engine, &panel, &profiles] {
        editing::openProfileCenter(session, engine, profiles, &panel);
    };
    // Noted so the destructor can reach this engine's action table again.
    hosts_->engine = &engine;
    auto& actions = engine.control().actions;
    actions[engine::PanelAction::Preferences] = panel.settingsWindows.preferences;
    actions[engine::PanelAction::PreferencesOnly] = [&session, &engine, &panel, &prefs] {
        editing::openPreferences(session, engine, prefs, &panel, false);
    };
    actions[engine::PanelAction::AutoLoadPaths] = [&session, &engine, &panel, &prefs] {
        editing::openAutoLoadPaths(session, engine, prefs, &panel);
    };
    actions[engine::PanelAction::AutoClickButton] = [&session, &engine, &panel] {
        editing::openAutoClickButton(session, engine, &panel, panel.frameGeometry().topLeft());
    };
    // These reuse the menu's lambdas, which must already be set above.
    actions[engine::PanelAction::ProfileSettings] = panel.settingsWindows.profileSettings;
    actions[engine::PanelAction::ProfileCenter] = panel.settingsWindows.profileCenter;
    actions[engine::PanelAction::ProfileCopy] = [&session, &panel] { editing::openProfileCopy(session, &panel); };
    actions[engine::PanelAction::ColourChooser] = [&session, &panel] { editing::pickColour(session, &panel); };
    actions[engine::PanelAction::ProfileImport] = [&session, &panel] { importIntoCurrentProfile(session, panel); };
    actions[engine::PanelAction::PictureChooser] = [&session, &panel] {
        editing::openFileChooser(session, editing::ChooserMode::Image, &panel);
    };
    actions[engine::PanelAction::FileChooser] = [&session, &panel] {
        editing::openFileChooser(session, editing::ChooserMode::AnyFile, &panel);
    };
    // The command gets the same opener rule as the button inside the preferences: beside an open
    // modal dialog, else beside the panel.
    actions[engine::PanelAction::DdeSettings] = prefs.openDdeSettings;
    panel.settingsWindows.fkeys = [&session, &engine, &panel] { events::openFunctionKeys(session, engine, &panel); };
    // The function keys window is wired here but is not in kCommandWindows, so the destructor does
    // not remove it.
    actions[engine::PanelAction::FunctionKeys] = panel.settingsWindows.fkeys;
}

editing::PreferencesHost& SettingsWindows::preferencesHost() { return hosts_->preferences; }

SettingsWindows::~SettingsWindows()
{
    // Takes out the actions listed in kCommandWindows, whose lambdas refer to this object's hosts,
    // so the engine can no longer call them after `hosts_` is freed.
    if (hosts_->engine)
        for (engine::PanelAction action : kCommandWindows)
            hosts_->engine->control().actions.remove(action);
}

}  // namespace app
