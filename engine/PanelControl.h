#pragma once
// What the program's self-control commands (the ME family) ask of the panel and of the
// program's windows, and the state only those commands keep. The panel and the
// program's owner fill the hooks; each may stay empty (the dry run and most tests have
// no panel), and then that step does nothing.
#include "platform/Desktop.h"

#include <QHash>
#include <QPoint>
#include <functional>
#include <optional>

namespace engine {

// Things the panel or a window does on request, without arguments.
enum class PanelAction {
    // Windows of the program, modal unless said otherwise.
    About,
    ButtonEditor,           // not modal; as the command opens it
    Preferences,            // then the matrix is rebuilt
    PreferencesOnly,        // without the rebuild (the numbered control)
    ProfileSettings,        // border on meanwhile, matrix rebuilt afterwards
    ProfileCenter,          // matrix rebuilt afterwards
    ProfileImport,          // the file chooser, then the import into the current profile
    PictureChooser,         // the file chooser in the button editor's modes: a picture
    FileChooser,            // ... and any file
    ProfileCopy,
    AutoLoadPaths,
    AutoClickButton,
    ColourChooser,
    FontDialog,             // the active font from the system's font dialog, then the font check
    // Windows of later stages: whoever builds them provides them.
    HideAtMouse,
    TimerEvents,
    TimerEventsOff,         // the switch only; nothing is written
    KeyboardEvents,
    WindowEvents,
    OtherEvents,
    FunctionKeys,
    CompactPanel,
    DdeSettings,
    // The panel.
    Hide,
    Minimize,
    RestoreIfMinimized,
    MenuBarSwitch,
    MenuBarOn,
    ClipHistory,
    LanguageMenu,
    UserAppMenu,
    QuickMenu,              // the quick-function menu with all entries enabled
    RefreshMenus,
    RebuildLanguageMenu,
    Activate,               // the panel itself in front
};

struct ButtonRef {
    int profile = 0;
    int button = 0;
    bool operator==(const ButtonRef&) const = default;
};

struct PanelControl {
    // --- State of the family (program lifetime, never saved) ---
    std::optional<ButtonRef> caller;  // the caller record while a nested button call runs
    std::optional<ButtonRef> called;  // the button that call runs
    bool profileChanged = false;      // a command or menu made another profile current
    int swapPartner = 0;
    // Where the next matrix build puts the panel (twips: x left, y top), set by the
    // one-click switch and taken by the build.
    std::optional<QPoint> keptPosition;

    // --- Hooks ---
    QHash<PanelAction, std::function<void()>> actions;
    // The release handler of the matrix: a plain click on that button (1 left, 2 right)
    // of the current profile.
    std::function<void(int button, int mouseButton)> clickButton;
    // The matrix build (honouring keptPosition).
    std::function<void()> rebuildMatrix;
    // Shows the panel in the normal state, at a position when given (twips: x left,
    // y top), and tells the mirror panel.
    std::function<void(std::optional<QPoint> position)> showPanel;
    // The tray menu with the groups of a menu mode (0 all, 1 profiles, 2 tools,
    // 3 options, 4 profiles with the editors and Quit).
    std::function<void(int mode)> popupMenu;
    std::function<void(bool on)> hideAfterClick;
    // Switches the border as BorderOffRequested says.
    std::function<void()> switchBorder;
    // The panel's top-left in twips (x left, y top): the mirror's in the borderless form.
    std::function<std::optional<QPoint>()> panelPosition;
    std::function<platform::WindowId()> panelWindow;
    // Opens the compact panel on a start view (0 the current profile, 1..10 a profile),
    // or brings it back from minimised when it is open.
    std::function<void(int startView)> showCompactPanel;
    // The button editor is open (it keeps the arrange mode while it is).
    std::function<bool()> editorOpen;
    // Ends the program (the question was asked already).
    std::function<void()> quitNow;
    // Shows a text in the panel's caption bar until the caption next changes.
    std::function<void(const QString& caption)> setCaption;

    bool provides(PanelAction action) const { return static_cast<bool>(actions.value(action)); }
    // Carries the action out; false when no one provides it.
    bool perform(PanelAction action) const
    {
        const auto it = actions.constFind(action);
        if (it == actions.constEnd() || !*it)
            return false;
        const std::function<void()> run = *it;  // the action may change the table
        run();
        return true;
    }
};

}  // namespace engine
