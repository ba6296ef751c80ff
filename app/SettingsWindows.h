#pragma once
// Connects the panel's menu entries for the settings windows (preferences, profile
// settings, profile center) to those windows.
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

namespace app {

class SettingsWindows {
public:
    SettingsWindows(core::Session& session, engine::MacroEngine& engine, panel::frmMain& panel);
    ~SettingsWindows();

private:
    struct Hosts;
    std::unique_ptr<Hosts> hosts_;
};

}  // namespace app
