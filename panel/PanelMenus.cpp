/*
 * Holds the menu entry tables: kEntries gives the tray menu in order, kMenuBarOnly adds entries
 * that only the menu bar uses, and menuBarMenus lists each menu's entries by id, which entryInfo
 * resolves by searching both tables.
 */
#include "panel/PanelMenus.h"

namespace panel {

namespace {
// Order here is tray order, so Hide follows Open despite its lower text number; the group switches
// once, from Tools to Options, and that is where the separator falls.
const std::vector<MenuEntryInfo> kEntries = {
    {MenuEntry::About, "About...", 10, MenuGroup::Tools, false},
    {MenuEntry::Readme, "Readme", 11, MenuGroup::Tools, false},
    {MenuEntry::ButtonExplorer, "Button Explorer", 12, MenuGroup::Tools, true},
    {MenuEntry::Preferences, "Preferences", 13, MenuGroup::Tools, false},
    {MenuEntry::FKeys, "FKeys", 570, MenuGroup::Tools, false},
    {MenuEntry::ProfileCenter, "Profile Center", 534, MenuGroup::Tools, false},
    {MenuEntry::FormActivator, "Form Activator", 14, MenuGroup::Tools, false},
    {MenuEntry::HideAtMouse, "Hide at Mouse Position", 15, MenuGroup::Tools, true},
    {MenuEntry::KeyboardEvents, "Keyboard", 398, MenuGroup::Tools, true},
    {MenuEntry::TimerEvents, "Timer", 16, MenuGroup::Tools, true},
    {MenuEntry::WindowEvents, "Windows", 406, MenuGroup::Tools, true},
    {MenuEntry::OtherEvents, "Other", 441, MenuGroup::Tools, true},
    {MenuEntry::ClipHistory, "Clip History", 17, MenuGroup::Tools, false},
    {MenuEntry::ImageMemory, "Image Memory", 18, MenuGroup::Tools, false},
    {MenuEntry::EditKeys, "Edit Keys", 19, MenuGroup::Tools, false},
    {MenuEntry::EditProfile, "Edit Profile", 20, MenuGroup::Tools, false},
    {MenuEntry::CryptPassword, "Crypt Password protected", 436, MenuGroup::Options, true},
    {MenuEntry::FreezeOnScreen, "Freeze on Screen", 21, MenuGroup::Options, true},
    {MenuEntry::FreezeInSystray, "Freeze in Systray", 22, MenuGroup::Options, true},
    {MenuEntry::BorderOff, "Border off", 23, MenuGroup::Options, true},
    {MenuEntry::HideAfterClick, "Hide after a Button-Click", 24, MenuGroup::Options, true},
    {MenuEntry::MenuOn, "Menu On", 390, MenuGroup::Options, true},
    {MenuEntry::Minimize, "Minimize", 26, MenuGroup::Options, false},
    {MenuEntry::Open, "Open", 27, MenuGroup::Options, false},
    {MenuEntry::Hide, "Hide", 25, MenuGroup::Options, false},
    {MenuEntry::Quit, "Quit", 28, MenuGroup::Options, false},
};
// Text 0 means no language text, so Font and the two colour entries always show their built-in
// captions.
const std::vector<MenuEntryInfo> kMenuBarOnly = {
    {MenuEntry::SwapProfile, "Swap Profile", 57, MenuGroup::Profiles, false},
    {MenuEntry::Font, "Font", 0, MenuGroup::Tools, false},
    {MenuEntry::ColorsChange, "Colors Change", 0, MenuGroup::Tools, false},
    {MenuEntry::ColorsRefresh, "Colors Refresh", 0, MenuGroup::Tools, false},
};
}  // namespace

// The tray menu uses the whole kEntries table, Tools entries first, then Options.
const std::vector<MenuEntryInfo>& trayEntries() { return kEntries; }

const MenuEntryInfo& entryInfo(MenuEntry id)
{
    for (const auto* list : {&kEntries, &kMenuBarOnly})
        for (const MenuEntryInfo& info : *list)
            if (info.id == id)
                return info;
    // An id found in neither table yields the first tray entry, About, instead of failing.
    return kEntries.front();
}

const std::vector<MenuBarMenu>& menuBarMenus()
{
    // Built once, on the first call; each title has its own language text number, and Preferences
    // shares 13 with the Preferences entry. Readme, FormActivator, Open and SwapProfile appear in
    // none of these lists.
    static const std::vector<MenuBarMenu> menus = {
        {"Profiles", 273, {}},
        {"Status", 391,
         {MenuEntry::CryptPassword, MenuEntry::MenuOn, MenuEntry::FreezeOnScreen, MenuEntry::FreezeInSystray, MenuEntry::BorderOff,
          MenuEntry::HideAfterClick, MenuEntry::Minimize, MenuEntry::Hide, MenuEntry::Quit}},
        {"Edit", 392, {MenuEntry::EditKeys, MenuEntry::EditProfile}},
        {"Events", 393, {MenuEntry::KeyboardEvents, MenuEntry::TimerEvents, MenuEntry::WindowEvents, MenuEntry::OtherEvents}},
        {"Add-on", 394, {MenuEntry::ClipHistory, MenuEntry::ImageMemory}},
        {"Preferences", 13,
         {MenuEntry::Preferences, MenuEntry::FKeys, MenuEntry::ProfileCenter, MenuEntry::Font, MenuEntry::HideAtMouse,
          MenuEntry::ColorsChange, MenuEntry::ColorsRefresh}},
        {"Info", 396, {MenuEntry::About, MenuEntry::ButtonExplorer}},
    };
    return menus;
}

}  // namespace panel
