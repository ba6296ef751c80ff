/*
 * Holds the preference check boxes as one constant table, handed out as a span that stays valid
 * for the whole run; the preferences window builds one box per row and matches boxes to rows by
 * index.
 */
#include "editing/preferences/PrefsChecks.h"

namespace editing {

namespace {

using S = core::Settings;

// Row order is both the display order within each group and the index order of the window's box
// list, so moving a row moves its box with it; each row's member pointer names the 16-bit setting
// that its box reads and writes.
constexpr PrefsCheck kChecks[] = {
    {"switchBorderless", "Switch Borderless Window", &S::SwitchBorderless, PrefsGroup::Start},
    {"autoLoad", "Auto-Load Profile(s)", &S::AutoLoad, PrefsGroup::Start,
     "For Server-use: Single Profiles can be load when TP starts"},
    {"autoClick", "Auto-Click on Button", &S::AutoClickOn, PrefsGroup::Start},
    {"fKeys", "F-Key enabled", &S::FKeysOn, PrefsGroup::Behaviour},
    {"focusReturn", "Focus-Return after TP on Screen", &S::FocusReturn, PrefsGroup::Behaviour},
    {"taskbarButton", "TB Button", &S::TaskbarButton, PrefsGroup::Behaviour},
    {"flashUnderMouse", "Button Flash under Mousepointer", &S::FlashUnderMouse, PrefsGroup::Behaviour},
    {"yellowToolTips", "View yellow Tool Tip Text", &S::YellowToolTips, PrefsGroup::Behaviour},
    {"toolTipAsTitle", "View Tool Tip instead Win Title", &S::ToolTipAsTitle, PrefsGroup::Behaviour},
    {"closeHides", "Close Button : Hide instead Quit", &S::CloseHides, PrefsGroup::Behaviour},
    {"noQuitConfirm", "Quit TP: Do not ask before quitting", &S::NoQuitConfirm, PrefsGroup::Behaviour},
    {"clipHistory", "Clip History Scanning", &S::ClipboardHistoryScan, PrefsGroup::Behaviour},
    {"dde", "DDE Connection", &S::DdeOn, PrefsGroup::Behaviour},
    {"autoSwitch", "Auto Switch at specified Win Titles", &S::AutoSwitch, PrefsGroup::Behaviour},
    {"autoHide", "Auto Hide at non specified Titles", &S::AutoHide, PrefsGroup::Behaviour},
};

}  // namespace

std::span<const PrefsCheck> prefsChecks() { return kChecks; }

}  // namespace editing
