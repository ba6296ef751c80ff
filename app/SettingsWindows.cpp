#include "app/SettingsWindows.h"

#include "editing/preferences/Preferences.h"
#include "editing/profiles/ProfileWindows.h"
#include "panel/frmMain.h"

namespace app {

struct SettingsWindows::Hosts {
    editing::PreferencesHost preferences;
    editing::ProfileWindowHost profiles;
};

SettingsWindows::SettingsWindows(core::Session& session, engine::MacroEngine& engine, panel::frmMain& panel)
    : hosts_(std::make_unique<Hosts>())
{
    editing::PreferencesHost& prefs = hosts_->preferences;
    prefs.MakeMatrix = [&panel] { panel.MakeMatrix(); };
    prefs.refreshMenus = [&panel] { panel.refreshCheckMarks(); };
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
    panel.settingsWindows.profileSettings = [&session, &engine, &panel, &profiles] {
        editing::openProfileSettings(session, engine, profiles, &panel);
    };
    panel.settingsWindows.profileCenter = [&session, &engine, &panel, &profiles] {
        editing::openProfileCenter(session, engine, profiles, &panel);
    };
}

SettingsWindows::~SettingsWindows() = default;

}  // namespace app
