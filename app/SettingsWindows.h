#pragma once
// Connects the panel's menu entries for the settings windows (preferences, profile
// settings, profile center, DDE settings) to those windows.
#include <memory>

namespace core {
struct Session;
}
namespace engine {
class MacroEngine;
}
namespace panel {
class frmMain;
}
namespace editing {
struct PreferencesHost;
}

namespace app {

class SettingsWindows {
public:
    SettingsWindows(core::Session& session, engine::MacroEngine& engine, panel::frmMain& panel);
    ~SettingsWindows();

    // For the wiring made later (the DDE receiver's switch).
    editing::PreferencesHost& preferencesHost();

private:
    struct Hosts;
    std::unique_ptr<Hosts> hosts_;
};

}  // namespace app
