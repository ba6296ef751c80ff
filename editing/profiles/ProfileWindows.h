#pragma once
// The profile windows as the rest of the program opens them: the profile settings
// (frmOptProfiles), the profile center (frmProfCenter) and the profile copy dialog
// (frmProfCopy). The panel is reached only through ProfileWindowHost, which the panel's
// owner fills; every hook may be left empty (that step then does nothing).
#include <QRect>
#include <functional>

class QWidget;

namespace core {
struct Session;
}
namespace engine {
class MacroEngine;
}

namespace editing {

struct ProfileWindowHost {
    // Rebuilds and draws the matrix of the current profile: the panel's title and the
    // profile entries of its menus follow the store (frmMain::MakeMatrix).
    std::function<void()> MakeMatrix;
    // The profile entries of the panel's menus take the names of the store and the
    // check mark goes to the current profile (without rebuilding the matrix).
    std::function<void()> refreshMenus;
    // The panel message for the compact panel (3 = the profiles changed).
    std::function<void(int message)> compactPanelMessage;
    // The panel's frame in screen pixels (placement, "Save window position").
    std::function<QRect()> panelGeometry;
    // The screen the panel is on, in pixels; unset: the panel's screen, else the primary.
    std::function<QRect()> screenGeometry;
    // true: the panel moves below the screen (while a profile is cleared); false: back.
    std::function<void(bool away)> panelAway;
    // A borderless panel is switched to its bordered form while the profile settings
    // are open; true when it was borderless.
    std::function<bool()> switchToBordered;
    std::function<void()> switchBackToBorderless;
};

// The profile settings of the current profile, modal: as the panel's "Edit Profile"
// and ME.PROF.EDIT open them (a borderless panel bordered meanwhile; the matrix rebuilt
// afterwards). Returns true when closed with OK.
bool openProfileSettings(core::Session& session, engine::MacroEngine& engine, ProfileWindowHost& host,
                         QWidget* parent = nullptr);

// The profile center, modal: as "Profile Center" and ME.PROFCENTER open it (the matrix
// rebuilt afterwards). Returns true when closed with OK.
bool openProfileCenter(core::Session& session, engine::MacroEngine& engine, ProfileWindowHost& host,
                       QWidget* parent = nullptr);

// The profile copy dialog on its own (control ID 23): "To :" shows the current
// profile's name. Copies in memory only; true when a profile was copied.
bool openProfileCopy(core::Session& session, QWidget* parent = nullptr);

}  // namespace editing
