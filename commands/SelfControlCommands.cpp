// The self-control commands that act on the panel and open the program's windows,
// menus and add-ons; the fonts, the crypt password, the memo-pad hand-over and quitting.
#include "commands/SelfControl.h"

#include "commands/WindowCommands.h"
#include "core/AddOns.h"
#include "core/ConfigFile.h"
#include "core/ConfigOperations.h"
#include "core/Paths.h"
#include "core/SideFiles.h"
#include "core/Session.h"
#include "core/Startup.h"
#include "core/TextCodec.h"
#include "engine/MacroEngine.h"
#include "engine/PanelControl.h"
#include "engine/Params.h"
#include "engine/TextScrambler.h"
#include "core/ManualPages.h"

#include <QFileInfo>

namespace commands {

namespace {

using engine::MacroEngine;
using engine::PanelAction;
using engine::RunContext;
using Icon = engine::RunUi::Icon;
using Buttons = engine::RunUi::Buttons;

// After a modal window the run pauses this long with events running.
constexpr double kAfterModal = 0.1;
// ME.HIDE does not hide the panel at once: it schedules the hide through e.later this many
// milliseconds after the command.
constexpr int kHideDelayMs = 100;
// ME.ACTIVATE brings the panel window to the front only after this many milliseconds, through
// e.later.
constexpr int kActivateDelayMs = 250;
// The memo pad: how long the task list may take to answer, and the pause before the
// user's clipboard text comes back.
constexpr double kTaskListWaitSeconds = 10.0;
// The text that names the button stays on the clipboard this long before the saved clipboard text
// is put back.
constexpr double kHandOverSeconds = 0.5;

// Commands that hand one action to the panel or a window.
struct PanelCommand {
    // The command name under which registerSelfControlPanelCommands registers the handler.
    const char* name;
    // Passed to control().perform; the pause below happens only when perform returns true.
    PanelAction action;
    bool modal;           // pause after it, as after every modal window
    bool skipActivation;  // the panel or window keeps the front
};
// Each row becomes one handler. ME.TIMER and ME.EVENT.TIME open the same timer events action.
const PanelCommand kPanelCommands[] = {
    {"ME.ABOUT", PanelAction::About, true, false},
    {"ME.KEYS.EDIT", PanelAction::ButtonEditor, false, false},
    {"ME.PREFS", PanelAction::Preferences, true, true},
    {"ME.PROFCENTER", PanelAction::ProfileCenter, true, false},
    {"ME.CLIP.HISTORY", PanelAction::ClipHistory, false, false},
    {"ME.MINIMIZE", PanelAction::Minimize, false, false},
    {"ME.MENU.SWITCH", PanelAction::MenuBarSwitch, false, true},
    {"ME.POP.LANGUAGE", PanelAction::LanguageMenu, false, true},
    {"ME.POP.USERAPP", PanelAction::UserAppMenu, false, true},
    {"ME.TIMER", PanelAction::TimerEvents, true, false},
    {"ME.EVENT.TIME", PanelAction::TimerEvents, true, false},
    {"ME.EVENT.TIME.OFF", PanelAction::TimerEventsOff, false, false},
    {"ME.EVENT.KEYS", PanelAction::KeyboardEvents, true, false},
    {"ME.EVENT.WIN", PanelAction::WindowEvents, true, false},
    {"ME.EVENT.OTHER", PanelAction::OtherEvents, true, false},
    {"ME.MOUSEHIDE", PanelAction::HideAtMouse, true, false},
};

// The popup menus of the tray menu's groups, by menu mode.
struct PopupCommand {
    const char* name;
    // Passed unchanged to control().popupMenu. The control ID table's ID 3 also uses mode 0.
    int mode;
};
// Every popup command sets skipActivation before it asks for the menu, even when there is no
// popupMenu hook.
const PopupCommand kPopupCommands[] = {
    {"ME.POP.ALL", 0}, {"ME.POP.PROF", 1}, {"ME.POP.REQUEST", 2}, {"ME.POP.STATE", 3}, {"ME.POP.OPTION", 4},
};

// Add-ons started with a fixed parameter (the language number where said).
struct AddOnCommand {
    const char* name;
    core::AddOn addOn;
    // When true, the add-on gets languageNumber() as its parameter; otherwise it gets an empty
    // string.
    bool languageNumber;
    bool skipActivation;
};
// ME.IMAGE.MEMORY is the only row that passes the language number and also keeps the panel from
// being activated.
const AddOnCommand kAddOnCommands[] = {
    {"ME.TOUR", core::AddOn::GuidedTour, false, false},
    {"ME.TPNET", core::AddOn::NetworkConnection, false, false},
    {"ME.IMAGE.MEMORY", core::AddOn::ImageMemory, true, true},
};

// These names are still registered, but each one only shows showWithdrawnWarning.
const char* const kWithdrawn[] = {"ME.FORM.ACTIVATOR", "ME.FORM.ACT.ON", "ME.FORM.ACT.OFF", "ME.PROF.SLCT"};
// ME.FONT.NORMAL writes this name and kNormalFontSize into the active font settings before
// fontCheck runs.
const QString kNormalFontName = QStringLiteral("MS Sans Serif");
constexpr int16_t kNormalFontSize = 8;

// The parameter text for add-ons, built by core::addOnNumber from the Language setting.
QString languageNumber(MacroEngine& e) { return core::addOnNumber(e.session().store.settings.Language); }

// Called after commands change something the menus show: click hide, window events, and the
// password state.
void refreshMenus(MacroEngine& e) { e.control().perform(PanelAction::RefreshMenus); }

// The panel-menu block lets the colour entries only beep.
bool menuBlocked(MacroEngine& e)
{
    // When there is no block this returns false without any sound, and the caller goes on.
    if (!e.state().panelMenuBlock)
        return false;
    e.beep();
    return true;
}

// Stores the wanted state in BorderOffRequested and then lets the panel switch. Without a
// switchBorder hook the flag is left as it was.
void setBorderOff(MacroEngine& e, bool off)
{
    if (!e.control().switchBorder)
        return;
    e.session().run.BorderOffRequested = off;
    e.control().switchBorder();
}

// Memo pad: it shows a note for a button; the button is named to it on the clipboard.
void handOverToMemoPad(RunContext& run)
{
    MacroEngine& e = run.engine;
    platform::Desktop& desktop = e.desktop();
    // The user's clipboard text is saved first. It is put back at the end whether or not the
    // hand-over took place.
    const QString saved = desktop.clipboardText();
    const QString home = e.session().home;
    // Shows a warning built from language texts 348 and 494. It is used when either add-on file is
    // absent.
    const auto missing = [&] {
        e.ui().messageBox(Icon::Warning, e.text(348) + QLatin1Char('!'), e.text(494) + QStringLiteral(" !"), Buttons::Ok);
    };
    // An add-on counts as present only when its path under the home folder is a regular file.
    const auto exists = [&](core::AddOn addOn) { return QFileInfo(core::addOnPath(home, addOn)).isFile(); };

    bool handOver = false;
    if (!exists(core::AddOn::TaskList)) {
        missing();
    } else {
        // The task list puts the running programs on the clipboard. It may never answer:
        // the wait ends after a while and the memo pad is then started.
        desktop.clearClipboard();
        e.startAddOn(core::AddOn::TaskList, QStringLiteral("LIST"));
        // The deadline is on the boot clock: 10 seconds gives 10000 ms after now.
        const int64_t deadline = desktop.millisecondsSinceBoot() + static_cast<int64_t>(kTaskListWaitSeconds * 1000);
        // Polls every 0.05 s until the clipboard has text, the deadline passes, or a stop is
        // requested. A stop ends only the wait; the checks below still run.
        while (desktop.clipboardText().isEmpty() && desktop.millisecondsSinceBoot() < deadline && !e.state().stopRequest)
            e.Pause(0.05);
        // When the task list's answer holds this marker, the memo pad is not started, yet the
        // button is still handed over.
        if (desktop.clipboardText().contains(QLatin1String("RA - DuvoVod"))) {
            handOver = true;
        } else if (!exists(core::AddOn::MemoPad)) {
            missing();
        } else {
            e.startAddOn(core::AddOn::MemoPad);
            handOver = true;
        }
    }
    if (handOver)
        e.setClip(QStringLiteral("TP2MP %1 %2").arg(e.session().run.currentProfile).arg(e.session().run.currentButton));
    // The pause runs even when nothing was handed over, so the saved text always comes back after
    // half a second.
    e.Pause(kHandOverSeconds);
    e.setClip(saved);
}

void askQuit(MacroEngine& e)
{
    // With NoQuitConfirm set there is no question. Otherwise only a Yes answer goes on to quit.
    if (!e.session().store.settings.NoQuitConfirm) {
        const auto answer = e.ui().messageBox(Icon::Warning, e.text(335), e.text(336) + QLatin1Char('?'), Buttons::YesNo);
        if (answer != engine::RunUi::Answer::Yes)
            return;
    }
    // quitPending is set even when there is no quitNow hook. callButtonByName stops its loop of
    // matching buttons on this flag.
    e.state().quitPending = true;
    if (e.control().quitNow)
        e.control().quitNow();
}

void showReadme(RunContext& run)
{
    MacroEngine& e = run.engine;
    // The readme file name is a language text, resolved against the home folder.
    const QString name = e.text(core::manual::kReadme);
    const QString path = core::ResolvePath(e.session().home, name);
    core::LineReader reader;
    core::FileError error;
    // An empty name counts as a failed read, just like a file that cannot be read.
    if (name.isEmpty() || !core::readTextLines(path, reader, &error)) {
        // If no error was recorded, for example because the name was empty, the failure is
        // reported as file not found.
        if (!error.isError())
            error = core::FileError::fileNotFound();
        e.ui().messageBox(Icon::Warning, QString::fromLatin1(core::kErrorBoxTitle), core::errorBoxText(error), Buttons::Ok);
        return;
    }
    // Lines are appended to whatever viewerText already holds, each ending in CR LF.
    QString& text = e.state().viewerText;
    QString line;
    while (reader.next(line))
        text += line + QStringLiteral("\r\n");
    e.showViewer();
}

void toggleTaskbarButton(MacroEngine& e)
{
    int& state = e.session().run.appliedTaskbarButton;
    // The state flips between 0 and 1 even when the panel offers no taskbarStyle hook.
    state = state ? 0 : 1;
    if (e.panel().taskbarStyle)
        e.panel().taskbarStyle(state ? 1 : 2);  // set when it became on, toggle when off
}

}  // namespace

void fontCheck(MacroEngine& e)
{
    // The matrix is rebuilt first, whether or not the font settings differ.
    rebuildMatrix(e);
    auto& s = e.session().store.settings;
    const bool same = s.FontSize == s.ActiveFontSize && s.FontBold == s.ActiveFontBold && s.FontItalic == s.ActiveFontItalic;
    // An empty saved FontName with the same size, bold and italic counts as no change, so nothing
    // is asked.
    if ((s.FontName.isEmpty() || s.FontName == s.ActiveFontName) && same)
        return;
    const auto answer = e.ui().messageBox(Icon::Question, e.text(337), e.text(338) + QLatin1Char('?'), Buttons::YesNo);
    // On No, the saved font settings stay different from the active ones, and the question will
    // come again on the next check.
    if (answer != engine::RunUi::Answer::Yes)
        return;
    s.FontName = s.ActiveFontName;
    s.FontSize = s.ActiveFontSize;
    s.FontBold = s.ActiveFontBold;
    s.FontItalic = s.ActiveFontItalic;
    // The saved font is written to the configuration only after the user agrees.
    core::WriteConfiguration(e.session());
}

void showWithdrawnWarning(MacroEngine& e)
{
    // This is fixed English text, not language text, so it does not follow the language setting.
    e.ui().messageBox(Icon::Warning, QStringLiteral("Tippomatic"),
                      QStringLiteral("Option cancelled !\rPlease use an older TP Version if needed !"), Buttons::Ok);
}

void registerSelfControlPanelCommands(MacroEngine& engine)
{
    // Names are given as Latin-1 C strings and converted here for registerHandler.
    const auto add = [&engine](const char* name, engine::Handler handler) {
        engine.registerHandler(QString::fromLatin1(name), std::move(handler));
    };

    for (const PanelCommand& command : kPanelCommands)
        add(command.name, [command](RunContext& run) {
            // The pause happens only when perform reports that the action ran and the row is
            // modal.
            if (run.engine.control().perform(command.action) && command.modal)
                run.engine.Pause(kAfterModal);
            // skipActivation is only ever turned on here, never cleared, so an earlier setting in
            // the same run is kept.
            run.skipActivation = run.skipActivation || command.skipActivation;
        });
    for (const PopupCommand& command : kPopupCommands)
        add(command.name, [command](RunContext& run) {
            run.skipActivation = true;
            if (run.engine.control().popupMenu)
                run.engine.control().popupMenu(command.mode);
        });
    for (const AddOnCommand& command : kAddOnCommands)
        add(command.name, [command](RunContext& run) {
            run.engine.startAddOn(command.addOn, command.languageNumber ? languageNumber(run.engine) : QString());
            run.skipActivation = run.skipActivation || command.skipActivation;
        });
    for (const char* name : kWithdrawn)
        add(name, [](RunContext& run) { showWithdrawnWarning(run.engine); });

    // The profile settings switch the profile as far as a nested call is concerned.
    add("ME.PROF.EDIT", [](RunContext& run) {
        // If the profile settings did not open, profileChanged is left untouched and there is no
        // pause.
        if (!run.engine.control().perform(PanelAction::ProfileSettings))
            return;
        // With profileChanged set, runNested does not restore the caller's profile and button
        // afterwards.
        run.engine.control().profileChanged = true;
        run.engine.Pause(kAfterModal);
    });
    add("ME.FONT.SLCT", [](RunContext& run) {
        // The panel is activated before the font dialog is requested. The pause follows only if
        // the dialog opened.
        run.engine.control().perform(PanelAction::Activate);
        if (run.engine.control().perform(PanelAction::FontDialog))
            run.engine.Pause(kAfterModal);
    });
    add("ME.FONT.NORMAL", [](RunContext& run) {
        auto& s = run.engine.session().store.settings;
        s.ActiveFontName = kNormalFontName;
        s.ActiveFontSize = kNormalFontSize;
        s.ActiveFontBold = false;
        s.ActiveFontItalic = false;
        // fontCheck then asks whether the normal font should also become the saved font.
        fontCheck(run.engine);
    });

    add("ME.HIDE", [](RunContext& run) {
        MacroEngine& e = run.engine;
        // The engine is captured by reference for the delayed call, which hides the panel 100 ms
        // later.
        e.later(kHideDelayMs, [&e] { e.control().perform(PanelAction::Hide); });
    });
    add("ME.ACTIVATE", [](RunContext& run) {
        MacroEngine& e = run.engine;
        run.skipActivation = true;
        // After 250 ms the panel window is activated. Without a panelWindow hook nothing happens.
        e.later(kActivateDelayMs, [&e] {
            if (e.control().panelWindow)
                e.activateWindow(e.control().panelWindow());
        });
    });
    add("ME.BORDER.OFF", [](RunContext& run) {
        // The flag is checked first, so calling ME.BORDER.OFF twice in a row switches the border
        // only once.
        if (!run.engine.session().run.BorderOffRequested)
            setBorderOff(run.engine, true);
    });
    add("ME.BORDER.ON", [](RunContext& run) {
        if (run.engine.session().run.BorderOffRequested)
            setBorderOff(run.engine, false);
    });
    // Always switches, to the opposite of the requested state.
    add("ME.BORDER.SWITCH", [](RunContext& run) { setBorderOff(run.engine, !run.engine.session().run.BorderOffRequested); });
    // One lambda serves both names. The captured on value is what hideAfterClick receives.
    for (const bool on : {true, false})
        add(on ? "ME.CLICKHIDE.ON" : "ME.CLICKHIDE.OFF", [on](RunContext& run) {
            if (run.engine.control().hideAfterClick)
                run.engine.control().hideAfterClick(on);
            refreshMenus(run.engine);
        });
    add("ME.TASKBAR.SWITCH", [](RunContext& run) { toggleTaskbarButton(run.engine); });

    add("ME.COLOR.EDIT", [](RunContext& run) {
        if (!menuBlocked(run.engine))
            run.engine.startAddOn(core::AddOn::ColourScheme);
    });
    add("ME.COLOR.REFRESH", [](RunContext& run) {
        if (menuBlocked(run.engine))
            return;
        // The colours are read again and the matrix is rebuilt so that the new colours show.
        core::readColors(run.engine.session());
        rebuildMatrix(run.engine);
    });
    add("ME.MANUAL", [](RunContext& run) {
        run.engine.startAddOn(core::AddOn::Manual, languageNumber(run.engine));
        // After the manual starts, the run's target is set to 0.
        run.target = 0;
    });
    // "ME.CLIP.MON." followed by three characters: their text is the parameter.
    add("ME.CLIP.MON.", [](RunContext& run) {
        const QString marker = QStringLiteral("ME.CLIP.MON.");
        // Takes up to three characters after the first occurrence of the marker: "ME.CLIP.MON.ABC"
        // passes "ABC".
        run.engine.startAddOn(core::AddOn::ClipboardMonitor, run.commandText.mid(run.commandText.indexOf(marker) + marker.size(), 3));
    });
    add("ME.CLIP.MON", [](RunContext& run) {
        const QString n = parameterAfter(run, "ME.CLIP.MON");
        // Parameter "1" only shows a message. "2" starts the monitor with "CLK2". Anything else
        // starts it with an empty parameter.
        if (n == QLatin1String("1"))
            run.engine.ui().messageBox(Icon::Warning, QStringLiteral("Tippomatic"),
                                       QStringLiteral("Import current Script Calculator from original Profiles.dat !"), Buttons::Ok);
        else
            run.engine.startAddOn(core::AddOn::ClipboardMonitor, n == QLatin1String("2") ? QStringLiteral("CLK2") : QString());
    });
    add("ME.MEMOPAD", handOverToMemoPad);

    add("ME.CALENDAR", [](RunContext& run) {
        MacroEngine& e = run.engine;
        const QDateTime working = e.state().dates.working;
        // Uses the run's working date when it is valid, and the current date and time otherwise.
        e.ui().inputDate(working.isValid() ? working : e.desktop().currentDateTime(), engine::RunUi::DateInputMode::Calendar);
        e.Pause(kAfterModal);
    });
    add("ME.README", showReadme);
    add("ME.SINGLESTEP", [](RunContext& run) {
        run.engine.state().singleStepOn = true;
        run.engine.ui().showStepWindow();
    });
    add("ME.STOP", [](RunContext& run) { run.engine.ui().showStopWindow(); });
    add("ME.EVENT.WIN.OFF", [](RunContext& run) {
        // Only the setting is switched off; no panel action runs, and the menus are refreshed to
        // show it.
        run.engine.session().store.settings.WindowEventsOn = false;
        refreshMenus(run.engine);
    });

    // The compact panel: opened on a start view, or brought back when it is open.
    add("ME.PROF.EXPLORER", [](RunContext& run) {
        run.skipActivation = true;
        // The parameter is read leniently as a whole number. Anything outside 0 to kProfileCount
        // falls back to view 0; for example, "-1" gives 0.
        const int view = engine::wholeInt(engine::lenientNumber(parameterAfter(run, "ME.PROF.EXPLORER")));
        if (run.engine.control().showCompactPanel)
            run.engine.control().showCompactPanel(view >= 0 && view <= core::kProfileCount ? view : 0);
    });
    add("ME.SURVEY", [](RunContext& run) {
        if (run.engine.control().showCompactPanel)
            run.engine.control().showCompactPanel(0);
    });
    add("ME.PROFSET.RELOAD", [](RunContext& run) { core::ReloadAll(run.engine.session()); });
    add("ME.PROFSET.SWAP", [](RunContext& run) {
        run.skipActivation = true;
        core::SwapConfigurations(run.engine.session());
    });
    add("ME.CTRL.REFRESH", [](RunContext& run) {
        run.skipActivation = true;
        // The language menu is rebuilt only when the language table loaded.
        if (core::LoadLanguageTable(run.engine.session()))
            run.engine.control().perform(PanelAction::RebuildLanguageMenu);
    });

    // The crypt password: a wrong one shows only when a protected text decrypts to the
    // error text, as everywhere else.
    add("ME.PW.PROTECT", [](RunContext& run) {
        // The password is forgotten only if one is set. The menus are refreshed either way.
        if (run.engine.scrambler().hasPassword())
            run.engine.scrambler().forgetPassword();
        refreshMenus(run.engine);
    });
    add("ME.PW.ENTER", [](RunContext& run) {
        // Any known password is dropped before a new one is asked for.
        run.engine.scrambler().forgetPassword();
        run.engine.scrambler().AskPassword(0);
        refreshMenus(run.engine);
    });
    add("ME.QUIT", [](RunContext& run) { askQuit(run.engine); });
}

void registerSelfControlCommands(MacroEngine& engine)
{
    // Registers every group of self-control commands on one engine.
    registerNestedCallCommand(engine);
    registerSelfControlProfileCommands(engine);
    registerSelfControlPanelCommands(engine);
    registerControlIdCommands(engine);
    registerFunctionKeyCommands(engine);
}

}  // namespace commands
