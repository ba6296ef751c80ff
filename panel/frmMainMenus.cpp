// The panel's tray icon, tray menu and menu bar, their check marks, and the window
// states they switch.
#include "commands/SelfControl.h"
#include "core/AddOns.h"
#include "core/ConfigFile.h"
#include "core/ConfigOperations.h"
#include "core/HelpText.h"
#include "core/OwnTexts.h"
#include "core/Paths.h"
#include "core/RunState.h"
#include "core/Session.h"
#include "core/SideFiles.h"
#include "core/TextCodec.h"
#include "engine/MacroEngine.h"
#include "engine/OpenFile.h"
#include "engine/TextScrambler.h"
#include "panel/AboutWindow.h"
#include "panel/ProgramIcon.h"
#include "panel/frmMain.h"

#include <QApplication>
#include <QCursor>
#include <QFontDialog>
#include <QMenu>
#include <QBoxLayout>
#include <QMenuBar>
#include <QStyle>
#include <QTimer>

namespace panel {

// Adds an action for the entry and records it under that entry in entryActions_. An entry can
// therefore have one action in the tray and one in the menu bar, and refreshCheckMarks and the
// language bindings update both.
QAction* frmMain::addEntry(QMenu* menu, MenuEntry entry)
{
    const MenuEntryInfo& info = entryInfo(entry);
    QAction* action = menu->addAction(QString::fromLatin1(info.caption), this, [this, entry] { onMenu(entry); });
    action->setCheckable(info.checkable);
    entryActions_[static_cast<int>(entry)].append(action);
    return action;
}

// Builds the tray menu, then the menu-bar menus, then registers one language binding per title and
// action and applies the language. traySeparators_[0] is the separator after the swap entry, which
// refreshCheckMarks and showTrayMenu address by index.
void frmMain::buildMenus()
{
    // Tray menu: swap, the profiles, then tools and options.
    trayMenu_ = new QMenu(this);
    traySwap_ = addEntry(trayMenu_, MenuEntry::SwapProfile);
    traySeparators_.append(trayMenu_->addSeparator());
    // One checkable action per profile. refreshTray fills in their texts later.
    for (int p = 0; p < core::kProfileCount; ++p) {
        QAction* action = trayMenu_->addAction(QString(), this, [this, p] { chooseProfile(p); });
        action->setCheckable(true);
        trayProfileActions_.append(action);
    }
    // Starts at Profiles, so a separator is added before the first entry of each new group, while
    // entries of the same group share one.
    MenuGroup group = MenuGroup::Profiles;
    for (const MenuEntryInfo& info : trayEntries()) {
        if (info.group != group) {
            traySeparators_.append(trayMenu_->addSeparator());
            group = info.group;
        }
        addEntry(trayMenu_, info.id);
    }

    // Menu bar: seven menus, hidden until switched on.
    std::vector<core::LanguageBinding> bindings;
    // The menus are built here but join a menu bar only when setMenuBarOn first turns it on.
    for (const MenuBarMenu& bar : menuBarMenus()) {
        auto* menu = new QMenu(QString::fromLatin1(bar.title), this);
        barMenus_.append(menu);
        // Titles follow a language switch like the entries.
        bindings.push_back({bar.text, [this, menu, bar](const QString& text) {
                                // An empty text from the language table falls back to the
                                // program's own text for the built-in title.
                                menu->setTitle(text.isEmpty() ? core::OwnText(session_, QString::fromLatin1(bar.title)) : text);
                            }, {}, {}});
        // A bar menu with no entries becomes the profiles menu: the swap entry, a separator, and
        // one checkable action per profile.
        if (bar.entries.empty()) {
            barProfiles_ = menu;
            // The swap action and its separator are kept together, so refreshCheckMarks hides both
            // in end-user mode.
            barSwapActions_ = {addEntry(menu, MenuEntry::SwapProfile), menu->addSeparator()};
            for (int p = 0; p < core::kProfileCount; ++p) {
                QAction* action = menu->addAction(QString(), this, [this, p] { chooseProfile(p); });
                action->setCheckable(true);
                barProfileActions_.append(action);
            }
            continue;
        }
        for (MenuEntry entry : bar.entries)
            addEntry(menu, entry);
        // The Preferences menu, recognised by its title, gets the Language submenu after its
        // entries.
        if (QString::fromLatin1(bar.title) == QLatin1String("Preferences")) {
            languageMenu_ = menu->addMenu(QStringLiteral("Language"));
            // This binding ignores the text it is given and always takes the program's own text
            // for the submenu title.
            bindings.push_back({0, [this](const QString&) {
                                    languageMenu_->setTitle(core::OwnText(session_, QStringLiteral("Language")));
                                }, {}, {}});
        }
    }

    // The texts of the menus come from the language table, else from the program's own.
    for (auto it = entryActions_.cbegin(); it != entryActions_.cend(); ++it) {
        // One binding per action, so the tray copy and the bar copy of an entry both follow a
        // language switch.
        const MenuEntryInfo& info = entryInfo(static_cast<MenuEntry>(it.key()));
        for (QAction* action : it.value())
            bindings.push_back({info.text, [this, action, info](const QString& text) {
                                    action->setText(text.isEmpty() ? core::OwnText(session_, QString::fromLatin1(info.caption)) : text);
                                }, {}, {}});
    }
    session_.languageApplier.registerForm(0, std::move(bindings));
    // Checks the language submenu entry whose index equals the language number and unchecks all
    // the others.
    session_.languageApplier.setLanguageMenuHook([this](int language) {
        const auto actions = languageMenu_->actions();
        for (int i = 0; i < actions.size(); ++i)
            actions[i]->setChecked(i == language);
    });
    // Applied once now, so every registered binding sets its text before the menus are first
    // shown.
    core::ApplyLanguage(session_, 0);
    rebuildLanguageMenu();  // its entries, checked by the current language
    refreshCheckMarks();
}

void frmMain::buildTray()
{
    // Without a system tray, tray_ stays null, and hideToTray minimises the panel instead.
    if (!QSystemTrayIcon::isSystemTrayAvailable())
        return;
    tray_ = new QSystemTrayIcon(programIcon(), this);
    connect(tray_, &QSystemTrayIcon::activated, this, &frmMain::onTrayClick);
    tray_->setToolTip(QStringLiteral("Tippomatic %1").arg(core::kProgramVersion));
    tray_->show();
}

void frmMain::onTrayClick(QSystemTrayIcon::ActivationReason reason)
{
    // Nothing happens while the menu block is set, for example during showAbout.
    if (engine_.state().panelMenuBlock)
        return;  // a dialog of ours is open
    // Only a plain click and a context click are handled. Any other activation reason is ignored.
    if (reason != QSystemTrayIcon::Trigger && reason != QSystemTrayIcon::Context)
        return;
    // Each accepted click sets the engine's breakRequest flag before the panel is shown or the
    // menu pops up.
    engine_.state().breakRequest = true;
    // A minimised panel is still on screen: its menu offers "Open" then.
    if (reason == QSystemTrayIcon::Context && frontWindow()->isVisible())
        showTrayMenu(0);
    else
        restorePanel();
}

void frmMain::chooseProfile(int profile)
{
    // The click has already toggled the checkable action, so the check marks are redrawn to undo
    // it.
    if (menuBlocked()) {
        refreshCheckMarks();
        return;
    }
    // During a nested call the current profile is the called one, so choosing that same profile
    // still switches.
    if (profile == session_.run.currentProfile && !profileBeforeNestedCall_) {
        refreshCheckMarks();  // the entry's own toggle must not move the check mark
        return;
    }
    showNormal();
    switchProfile(profile);
}

void frmMain::openSettingsWindow(const std::function<void()>& open)
{
    // A null callback is a window that is not built yet, and nothing opens.
    if (!open)
        return;
    showNormal();
    open();
}

bool frmMain::menuBlocked()
{
    if (!engine_.state().panelMenuBlock)
        return false;
    // A blocked menu beeps, and the caller drops the action.
    desktop_.beep();
    return true;
}

void frmMain::buildUserAppMenu()
{
    // Created once and then cleared and refilled on each call.
    if (!userAppMenu_)
        userAppMenu_ = new QMenu(QStringLiteral("UserApp"), this);
    userAppMenu_->clear();
    for (const QString& entry : session_.userApplications) {
        // The list ends at the first empty entry, so entries after a gap are not shown.
        if (entry.isEmpty())
            break;
        const core::UserAppEntry app = core::parseUserAppEntry(entry);
        // A program with parameters becomes "program,parameters". Without parameters it is the
        // program alone.
        const QString target = app.parameters.isEmpty() ? app.program : app.program + QLatin1Char(',') + app.parameters;
        userAppMenu_->addAction(app.name, this, [this, target] { engine::OpenFileWithParameters(desktop_, session_.home, target); });
    }
}

void frmMain::refreshTray()
{
    const auto& profiles = session_.store.profiles;
    if (tray_)
        tray_->setToolTip(QStringLiteral("Tippomatic %1").arg(core::kProgramVersion));
    // Bounded by the tray list. buildMenus gives the tray list and the bar list kProfileCount
    // actions each, so the bar list is indexed with the same p.
    for (int p = 0; p < core::kProfileCount && p < trayProfileActions_.size(); ++p) {
        trayProfileActions_[p]->setText(profiles[p].Name);
        barProfileActions_[p]->setText(profiles[p].Name);
    }
    refreshCheckMarks();
}

void frmMain::refreshCheckMarks()
{
    const auto& s = session_.store.settings;
    // std::nullopt leaves that property of the action unchanged. Each action recorded for the
    // entry is updated.
    const auto set = [this](MenuEntry entry, std::optional<bool> checked, std::optional<bool> enabled) {
        for (QAction* action : entryActions_.value(static_cast<int>(entry))) {
            if (checked)
                action->setChecked(*checked);
            if (enabled)
                action->setEnabled(*enabled);
        }
    };
    // While a button of another profile runs by name, the profile the user sees stays checked.
    const int checkedProfile = profileBeforeNestedCall_.value_or(session_.run.currentProfile);
    // Tray and menu bar are checked alike, on the profile the user sees.
    for (int p = 0; p < trayProfileActions_.size(); ++p) {
        trayProfileActions_[p]->setChecked(p == checkedProfile);
        barProfileActions_[p]->setChecked(p == checkedProfile);
    }
    set(MenuEntry::HideAtMouse, s.EdgeHideOn != 0, true);
    set(MenuEntry::TimerEvents, eventWindows.timerOn && eventWindows.timerOn(), static_cast<bool>(eventWindows.timer));
    set(MenuEntry::KeyboardEvents, s.KeyEventsOn, static_cast<bool>(eventWindows.keyboard));
    set(MenuEntry::WindowEvents, s.WindowEventsOn, static_cast<bool>(eventWindows.windows));
    set(MenuEntry::OtherEvents, s.OtherEventsOn, static_cast<bool>(eventWindows.other));
    set(MenuEntry::CryptPassword, !engine_.scrambler().hasPassword(), true);
    set(MenuEntry::FreezeOnScreen, freezeOnScreen_, s.AutoSwitch != 0);
    set(MenuEntry::FreezeInSystray, freezeInSystray_, s.AutoSwitch != 0 && s.AutoHide != 0);
    set(MenuEntry::BorderOff, session_.run.Borderless, !isMinimized() && !(mirror_ && mirror_->isMinimized()));
    set(MenuEntry::HideAfterClick, hideAfterClick_, true);
    set(MenuEntry::MenuOn, menuBarOn_, !session_.run.Borderless);
    set(MenuEntry::Minimize, std::nullopt, !isMinimized());
    set(MenuEntry::Open, std::nullopt, isMinimized());
    set(MenuEntry::ButtonExplorer, compact_ != nullptr, true);
    // Windows that are not built yet stay in the menus, disabled.
    set(MenuEntry::FKeys, std::nullopt, static_cast<bool>(settingsWindows.fkeys));
    set(MenuEntry::Preferences, std::nullopt, static_cast<bool>(settingsWindows.preferences));
    set(MenuEntry::EditProfile, std::nullopt, static_cast<bool>(settingsWindows.profileSettings));
    set(MenuEntry::ProfileCenter, std::nullopt, static_cast<bool>(settingsWindows.profileCenter));
    set(MenuEntry::EditKeys, std::nullopt, editor.open && !session_.run.EndUserMode);
    // These three entries are always hidden in both menus. Open is hidden even though its enabled
    // state is set above.
    for (MenuEntry entry : {MenuEntry::Readme, MenuEntry::FormActivator, MenuEntry::Open})
        for (QAction* action : entryActions_.value(static_cast<int>(entry)))
            action->setVisible(false);
    traySwap_->setVisible(!session_.run.EndUserMode);
    // Index 0 is the separator after the swap entry, hidden together with it in end-user mode.
    traySeparators_.value(0)->setVisible(!session_.run.EndUserMode);
    for (QAction* action : barSwapActions_)
        action->setVisible(!session_.run.EndUserMode);
}

// Mode 1 shows the Profiles group, 2 Tools and 3 Options. Mode 4 shows the profiles plus only Edit
// Keys, Edit Profile and Quit. Mode 0 and any other mode show everything.
void frmMain::showTrayMenu(int mode)
{
    refreshCheckMarks();
    const auto inGroup = [mode](MenuGroup group) {
        switch (mode) {
        case 1: return group == MenuGroup::Profiles;
        case 2: return group == MenuGroup::Tools;
        case 3: return group == MenuGroup::Options;
        default: return true;
        }
    };
    for (const MenuEntryInfo& info : trayEntries()) {
        bool shown = inGroup(info.group);
        if (mode == 4)
            shown = info.id == MenuEntry::EditKeys || info.id == MenuEntry::EditProfile || info.id == MenuEntry::Quit;
        if (info.id == MenuEntry::Readme || info.id == MenuEntry::FormActivator || info.id == MenuEntry::Open)
            shown = false;
        // Only the tray copies of an entry are shown or hidden here. Their menu-bar copies keep
        // their visibility.
        for (QAction* action : entryActions_.value(static_cast<int>(info.id)))
            if (action->parent() == trayMenu_ || trayMenu_->actions().contains(action))
                action->setVisible(shown);
    }
    const bool profiles = mode == 0 || mode == 1 || mode == 4;
    for (QAction* action : trayProfileActions_)
        action->setVisible(profiles);
    traySwap_->setVisible(profiles && !session_.run.EndUserMode);
    // The first separator goes with the swap entry. The group separators appear only in modes 0
    // and 4.
    for (int i = 0; i < traySeparators_.size(); ++i)
        traySeparators_[i]->setVisible(i == 0 ? profiles && !session_.run.EndUserMode : mode == 0 || mode == 4);
    frontWindow()->activateWindow();  // the mirror in the borderless form
    // popup does not block. The menu's entries act later through onMenu.
    trayMenu_->popup(QCursor::pos());
}

void frmMain::onMenu(MenuEntry entry)
{
    // Every entry is refused with a beep while the menu block is set.
    if (engine_.state().panelMenuBlock) {
        desktop_.beep();
        return;
    }
    auto& s = session_.store.settings;
    switch (entry) {
    case MenuEntry::SwapProfile: core::SwapConfigurations(session_); break;
    case MenuEntry::About: showAbout(); break;
    // Operation 122 only shows a warning box.
    case MenuEntry::FormActivator: shortcutOperation(122); break;
    case MenuEntry::ClipHistory: writeClipHistory(); break;
    case MenuEntry::ImageMemory:
        // Starts the add-on, passing the number derived from the language setting.
        desktop_.startProgram(core::addOnPath(session_.home, core::AddOn::ImageMemory), core::addOnNumber(s.Language));
        break;
    case MenuEntry::ColorsChange: desktop_.startProgram(core::addOnPath(session_.home, core::AddOn::ColourScheme)); break;
    case MenuEntry::ColorsRefresh:
        // The colours are read again before the matrix is rebuilt, so the new colours are drawn.
        core::readColors(session_);
        MakeMatrix();
        break;
    case MenuEntry::Font: chooseFont(); break;
    case MenuEntry::CryptPassword:
        if (engine_.scrambler().hasPassword())
            engine_.scrambler().forgetPassword();
        else
            engine_.scrambler().AskPassword(0);
        break;
    case MenuEntry::FreezeOnScreen:
        // Freezing on screen and freezing in the tray exclude each other. Turning one on clears
        // the other, and turning on freeze on screen also restores the panel.
        freezeOnScreen_ = !freezeOnScreen_;
        if (freezeOnScreen_) {
            freezeInSystray_ = false;
            restorePanel();
        }
        break;
    case MenuEntry::FreezeInSystray:
        freezeInSystray_ = !freezeInSystray_;
        // Turning freeze-in-tray off brings the panel back on screen.
        if (freezeInSystray_) {
            freezeOnScreen_ = false;
            hideToTray();
        } else {
            restorePanel();
        }
        break;
    case MenuEntry::BorderOff:
        // Toggles the requested state only. SwitchBorder then acts on it.
        session_.run.BorderOffRequested = !session_.run.BorderOffRequested;
        SwitchBorder();
        break;
    case MenuEntry::HideAfterClick: hideAfterClick_ = !hideAfterClick_; break;
    case MenuEntry::EditKeys:
        showNormal();
        openEditor(true);
        break;
    case MenuEntry::Preferences: openSettingsWindow(settingsWindows.preferences); break;
    case MenuEntry::EditProfile: openSettingsWindow(settingsWindows.profileSettings); break;
    case MenuEntry::ProfileCenter: openSettingsWindow(settingsWindows.profileCenter); break;
    case MenuEntry::FKeys: openSettingsWindow(settingsWindows.fkeys); break;
    case MenuEntry::HideAtMouse: showEdgeHideDialog(); break;
    case MenuEntry::TimerEvents: openSettingsWindow(eventWindows.timer); break;
    case MenuEntry::KeyboardEvents: openSettingsWindow(eventWindows.keyboard); break;
    case MenuEntry::WindowEvents: openSettingsWindow(eventWindows.windows); break;
    case MenuEntry::OtherEvents: openSettingsWindow(eventWindows.other); break;
    case MenuEntry::MenuOn: setMenuBarOn(!menuBarOn_); break;
    case MenuEntry::Minimize: minimizePanel(); break;
    case MenuEntry::Open: restorePanel(); break;
    case MenuEntry::Hide: hideToTray(); break;
    case MenuEntry::Quit: quit(); break;
    case MenuEntry::ButtonExplorer: toggleCompactPanel(); break;
    default: break;  // windows that are not built yet
    }
    // Check marks are redrawn after every entry, so toggled flags show at once.
    refreshCheckMarks();
}

void frmMain::setMenuBarOn(bool on)
{
    // Refused with a beep while borderless. refreshCheckMarks also disables the entry then.
    if (session_.run.Borderless) {
        desktop_.beep();
        return;
    }
    menuBarOn_ = on;
    // The bar is created on the first turn-on, with all the bar menus, and inserted at the top of
    // the layout. Later calls only show or hide it.
    if (on && !menuBar_) {
        menuBar_ = new QMenuBar(this);
        for (QMenu* menu : std::as_const(barMenus_))
            menuBar_->addMenu(menu);
        static_cast<QBoxLayout*>(layout())->insertWidget(0, menuBar_);
    }
    if (menuBar_)
        menuBar_->setVisible(on);
    // After a short engine pause, the matrix is rebuilt once the bar has been shown or hidden.
    engine_.Pause(0.005);
    MakeMatrix();
    refreshCheckMarks();
}

void frmMain::hideToTray()
{
    // Without a tray the panel is minimised instead, so it can never get lost.
    if (tray_ && tray_->isVisible())
        hide();
    else
        minimizePanel();
}

void frmMain::showFromTray() { restorePanel(); }

void frmMain::restorePanel(std::optional<QPoint> position)
{
    // A position is the panel frame's; the mirror stands where its buttons would.
    if (position && mirror_)
        mirror_->move(*position + frameOffset());
    else if (position)
        move(*position);
    // The main window and the mirror are both shown and raised.
    showNormal();
    raise();
    if (mirror_) {
        mirror_->showNormal();
        mirror_->raise();
    }
    // A restored panel is no longer frozen in the tray, in either flag.
    freezeInSystray_ = false;
    session_.run.FrozenInTray = false;
    // With the FocusReturn setting on, focusReturnTimer_ is started on each restore.
    if (session_.store.settings.FocusReturn)
        focusReturnTimer_.start();
    refreshCheckMarks();
}

void frmMain::ActLastWin()
{
    // Asks the window history for its target, skipping windows that fail isTargetCandidate. A null
    // result, or activation being switched off, leaves the foreground as it is.
    const platform::WindowId window = history_.target([this](platform::WindowId w) { return !isTargetCandidate(w); });
    if (window && !engine_.state().activationOff)
        desktop_.ForceFore(window);
}

void frmMain::quit()
{
    // Any answer other than Yes cancels the quit.
    if (!session_.store.settings.NoQuitConfirm) {
        const auto answer = engine_.ui().messageBox(engine::RunUi::Icon::Warning, session_.text(335),
                                                    session_.text(336) + QLatin1Char('?'), engine::RunUi::Buttons::YesNo);
        if (answer != engine::RunUi::Answer::Yes)
            return;
    }
    quitNow();
}

void frmMain::quitNow()
{
    // Both flags are set before close() and QApplication::quit(), so code that runs while the
    // window closes sees them.
    quitting_ = true;
    engine_.state().quitPending = true;
    if (tray_)
        tray_->hide();
    close();
    QApplication::quit();
}

void frmMain::shortcutOperation(int number, int argument)
{
    showNormal();
    const int p = session_.run.currentProfile;
    switch (number) {
    // Previous profile with wrap-around: from profile 0 it goes to kProfileCount - 1.
    case 116: switchProfile(p == 0 ? core::kProfileCount - 1 : p - 1); break;
    // Next profile with wrap-around: from the last profile it goes back to 0.
    case 117: switchProfile(p == core::kProfileCount - 1 ? 0 : p + 1); break;
    case 122:
        engine_.ui().messageBox(engine::RunUi::Icon::Warning, QStringLiteral("Tippomatic"),
                                QStringLiteral("Option cancelled !\rPlease use an older TP Version if needed !"),
                                engine::RunUi::Buttons::Ok);
        break;
    case 123:
        // Argument 1 opens the edge-hide dialog. Any other argument opens the preferences.
        if (argument == 1)
            showEdgeHideDialog();
        else
            openSettingsWindow(settingsWindows.preferences);  // as its menu entry
        break;
    case 121: openCompactPanel(); break;
    // Any other number does nothing beyond the showNormal above.
    default: break;
    }
}

// Writes each non-empty history entry as a "< ### >" line followed by its lines, then starts the
// clipboard-history add-on. A failed write shows an error box and does not start it.
void frmMain::writeClipHistory()
{
    core::LineWriter out;
    for (const QString& entry : clipboardHistory_.entries()) {
        if (entry.isEmpty())
            continue;
        out.line(QStringLiteral("< ### >"));
        for (const QString& line : core::splitLines(entry))
            out.line(line);
    }
    core::FileError error;
    if (!core::writeTextFile(core::ResolvePath(session_.home, QStringLiteral("app/pastelog.dat")), out.text(), &error)) {
        session_.errorBox(error);
        return;
    }
    desktop_.startProgram(core::addOnPath(session_.home, core::AddOn::ClipboardHistory),
                          core::addOnNumber(session_.store.settings.Language));
}

void frmMain::chooseFont()
{
    auto& s = session_.store.settings;
    // The stored size is raised to at least 1 before the dialog's starting font is built.
    QFont current(s.ActiveFontName, std::max<int>(1, s.ActiveFontSize));
    current.setBold(s.ActiveFontBold);
    current.setItalic(s.ActiveFontItalic);
    bool ok = false;
    const QFont font = QFontDialog::getFont(&ok, current, this);
    // A cancelled dialog leaves the stored font unchanged.
    if (!ok)
        return;
    s.ActiveFontName = font.family();
    s.ActiveFontSize = static_cast<int16_t>(font.pointSize());
    // Stored as bold when the weight is at least QFont::Bold. A lighter weight counts as not bold.
    s.ActiveFontBold = font.weight() >= QFont::Bold;
    s.ActiveFontItalic = font.italic();
    commands::fontCheck(engine_);  // rebuilds, then offers the font as the stored one
}

void frmMain::showAbout()
{
    // Both flags stay set while the modal box runs, so onTrayClick ignores tray clicks and onMenu
    // beeps until it closes.
    engine_.state().dialogOpen = true;
    engine_.state().panelMenuBlock = true;
    AboutWindow about(session_, [this](const QString& path) { return desktop_.openDocument(path); }, this);
    about.exec();
    engine_.state().dialogOpen = false;
    engine_.state().panelMenuBlock = false;
}

}  // namespace panel
