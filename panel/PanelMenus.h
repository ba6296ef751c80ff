#pragma once
// The entries of the tray menu and the menu bar, as one table: what each entry is, its
// built-in caption, its language text, and the group that menu modes show.
#include <QString>
#include <vector>

namespace panel {

enum class MenuEntry {
    SwapProfile, About, Readme, ButtonExplorer, Preferences, FKeys, ProfileCenter, FormActivator, HideAtMouse,
    KeyboardEvents, TimerEvents, WindowEvents, OtherEvents, ClipHistory, ImageMemory, EditKeys, EditProfile,
    CryptPassword, FreezeOnScreen, FreezeInSystray, BorderOff, HideAfterClick, MenuOn, Minimize, Open, Hide, Quit,
    Font, ColorsChange, ColorsRefresh,
};

enum class MenuGroup { Profiles, Tools, Options };

struct MenuEntryInfo {
    MenuEntry id;
    const char* caption;  // built in, used when the language table has no text
    int text;             // language text number, 0 = none
    MenuGroup group;
    bool checkable;
};

// The tray menu's entries after the profiles, in order (separators between groups).
const std::vector<MenuEntryInfo>& trayEntries();

struct MenuBarMenu {
    const char* title;
    int text;
    std::vector<MenuEntry> entries;  // the "Profiles" menu is built from the profiles
};
const std::vector<MenuBarMenu>& menuBarMenus();
const MenuEntryInfo& entryInfo(MenuEntry id);

}  // namespace panel
