#pragma once
// The preferences: the global settings that belong to no profile, edited in one modal
// dialog that changes nothing until OK. What the preferences ask of the panel goes
// through PreferencesHost; every hook may be left empty (then that step does nothing,
// or the default named at the hook is used).
#include "core/Autostart.h"

#include <QPoint>
#include <QUrl>
#include <functional>

class QWidget;

namespace core {
struct Session;
}
namespace engine {
class MacroEngine;
}

namespace editing {

struct PreferencesHost {
    // After OK, when the language menu and the panel's registered texts have been
    // switched to the chosen language: anything else of the panel that shows language
    // texts (menu-bar titles, tool tips) is captioned again.
    std::function<void()> recaptionPanel;
    // Rebuilds and draws the matrix (after the dialog closes, when the opener asks).
    std::function<void()> MakeMatrix;
    // The menus' check marks and enabled entries. Empty: the session's panel hook.
    std::function<void()> refreshMenus;
    // The pointer-leave timer of the hover highlight runs exactly while `on`.
    std::function<void(bool on)> pointerLeaveTimer;
    // The DDE receiver timer runs exactly while `on`.
    std::function<void(bool on)> ddeReceiverTimer;
    // Hides the panel, sets (mode 0) or toggles (mode 1) its taskbar button and shows it
    // normally. Empty: the engine's panel hook.
    std::function<void(int mode)> taskbarButton;
    // Opens the DDE settings window modally. While empty the preferences have no
    // "Setting" button (the DDE connection switch is still stored).
    std::function<void()> openDdeSettings;
    // What "Start with the desktop" has the desktop start at login (the running program
    // with its configuration). While empty the preferences have no such box.
    std::function<core::AutostartLaunch()> autostartLaunch;
    // Opens a folder in the desktop's file manager. Empty: QDesktopServices::openUrl.
    std::function<bool(const QUrl&)> openUrl;
};

// Opens the preferences modally, centred on the screen. True when they were confirmed
// with OK. `rebuildMatrix`: the menu entry and the macro command rebuild the matrix
// afterwards (however the dialog closed); the numbered control does not.
bool openPreferences(core::Session& session, engine::MacroEngine& engine, PreferencesHost& host, QWidget* parent,
                     bool rebuildMatrix = true);

// Opens the auto-load path dialog modally (also reached as a numbered control). True when
// its paths were stored with OK.
bool openAutoLoadPaths(core::Session& session, engine::MacroEngine& engine, PreferencesHost& host, QWidget* parent);

// Opens the auto-click button dialog modally below and right of `anchor` (a window's
// top-left corner). True when it stored a different profile or button.
bool openAutoClickButton(core::Session& session, engine::MacroEngine& engine, QWidget* parent, QPoint anchor);

// Opens the DDE settings modally below and right of `anchor` (the preferences window's
// top-left corner). True when the names were stored with OK.
bool openDdeSettings(core::Session& session, engine::MacroEngine& engine, QWidget* parent, QPoint anchor);

}  // namespace editing
