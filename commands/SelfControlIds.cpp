// The control ID table: every window, menu and message of the program has a number,
// and ME.CTRL.ID asks for one and carries it out, so a user can reach each by number.
#include "commands/SelfControl.h"

#include "commands/Database.h"
#include "commands/Media.h"

#include "core/AddOns.h"
#include "core/HelpText.h"
#include "core/Paths.h"
#include "core/Session.h"
#include "engine/MacroEngine.h"
#include "engine/PanelControl.h"
#include "engine/Params.h"
#include "engine/PictureFile.h"
#include "core/ManualPages.h"

#include <QLocale>
#include <QRegularExpression>
#include <initializer_list>

namespace commands {

namespace {

using engine::MacroEngine;
using engine::PanelAction;
using engine::RunContext;
using Icon = engine::RunUi::Icon;
using Buttons = engine::RunUi::Buttons;
namespace manual = core::manual;

// carryOutControlId rejects numbers outside 0 to this value, and invalidId names the same range.
constexpr int kHighestId = 97;
constexpr double kAfterModal = 0.1;
// ID 27 pauses this many seconds after it shows the stop window.
constexpr double kStopWindowSeconds = 10.0;
const QString kTitle = QStringLiteral("Tippomatic");

// A text with language texts in braces: "{348}!" is language text 348 and "!".
QString expand(MacroEngine& e, const char* pattern)
{
    // Compiled once and shared by every call. Text outside braces is copied unchanged, so
    // "Tippomatic, {339}" gives "Tippomatic, " followed by language text 339.
    static const QRegularExpression number(QStringLiteral("\\{(\\d+)\\}"));
    QString text = QString::fromUtf8(pattern);
    QString out;
    qsizetype at = 0;
    for (auto it = number.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        out += text.mid(at, m.capturedStart() - at) + e.text(m.captured(1).toInt());
        at = m.capturedEnd();
    }
    return out + text.mid(at);
}

// The message and question boxes of the table.
struct BoxRow {
    // first and last form an inclusive range of IDs. Only the row for 67 to 69 covers more than
    // one ID.
    int first;
    int last;
    Icon icon;
    Buttons buttons;
    const char* title;
    const char* text;
};
// Boxes are looked up first in carryOutControlId. Each ID from 0 to 97 appears in exactly one of
// the five tables, so the order decides nothing.
const BoxRow kBoxes[] = {
    {13, 13, Icon::Information, Buttons::Ok, "Tippomatic", "ID canceled (ex ABC Survey)"},
    {14, 14, Icon::Information, Buttons::Ok, "Tippomatic", "ID canceled (ex ABC definition)"},
    {30, 30, Icon::Question, Buttons::YesNo, "{329}", "INFO"},
    {33, 33, Icon::Warning, Buttons::YesNo, "{335}", "{336}?"},
    {34, 34, Icon::Question, Buttons::YesNo, "{337}", "{338}?"},
    {35, 35, Icon::Information, Buttons::Ok, "Tippomatic, {339}", "{340} 1 {341} !"},
    {36, 36, Icon::Question, Buttons::YesNo, "Tippomatic, {342}", "{235} / {236} : ...\r{343}?"},
    {37, 37, Icon::Warning, Buttons::Ok, "{344}!", "{345} !"},
    {38, 38, Icon::Warning, Buttons::YesNo, "{348}!", "{346} ... {347}\r{336}?"},
    {39, 39, Icon::Warning, Buttons::YesNo, "{348}!", "{349} ...\r{336}?"},
    {40, 40, Icon::Information, Buttons::Ok, "Tippomatic, {330}", "{350} ..."},
    {41, 41, Icon::Information, Buttons::Ok, "{330}", "{351}\r{352}"},
    {42, 42, Icon::Information, Buttons::Ok, "{330}", "{353}\r{354}: \\Profiles {355}"},
    {43, 43, Icon::Warning, Buttons::Ok, "{348}!", "{356} !"},
    {62, 62, Icon::Warning, Buttons::Ok, "{348}!", "{494} !"},
    {63, 63, Icon::Information, Buttons::Ok, "{348}!", "{497}.\r{498}."},
    {64, 64, Icon::Warning, Buttons::Ok, "{348}!", "{499}"},
    {65, 65, Icon::Warning, Buttons::Ok, "{348}!", "{502} !"},
    {67, 69, Icon::Information, Buttons::Ok, "Tippomatic", "{516}\r{517}\r{518}\r{519}\r{520}\r{521}\r{522}\r{84}\r{85}"},
    {70, 70, Icon::Information, Buttons::Ok, "Tippomatic", "{519}\r{521}"},
    {71, 71, Icon::Information, Buttons::Ok, "Tippomatic", "{530}"},
    {76, 76, Icon::Question, Buttons::YesNoCancel, "{348}!", "{71}\r{72}"},
    {78, 78, Icon::Information, Buttons::Ok, "Tippomatic", "{106}"},
    {80, 80, Icon::Information, Buttons::Ok, "Tippomatic", "{237}\r{238}"},
    {86, 86, Icon::Warning, Buttons::Ok, "{348}!", "{578} !"},
    {87, 87, Icon::Warning, Buttons::Ok, "{348}!", "{579} [0] {580} !"},
    {90, 90, Icon::Information, Buttons::Ok, "Tippomatic", "{122}"},
    {95, 95, Icon::Warning, Buttons::Ok, "{348}!", "{604}"},
    {96, 96, Icon::Warning, Buttons::YesNo, "{344}!", "{626}: ...\r\r...\r{616}?"},
};

// Windows and menus of the program, by ID. Those of later stages show that they are
// not there yet.
struct WindowRow {
    int id;
    PanelAction action;
};
// When perform returns false, carryOutControlId shows a "not available" box for the ID instead of
// pausing.
const WindowRow kWindows[] = {
    {4, PanelAction::QuickMenu},
    {6, PanelAction::About},             {7, PanelAction::PreferencesOnly},
    {8, PanelAction::ButtonEditor},      {9, PanelAction::ProfileSettings},
    {11, PanelAction::HideAtMouse},      {12, PanelAction::TimerEvents},
    {16, PanelAction::ColourChooser},    {17, PanelAction::ProfileImport},
    {21, PanelAction::AutoLoadPaths},    {23, PanelAction::ProfileCopy},
    {26, PanelAction::AutoClickButton},  {44, PanelAction::MenuBarOn},
    {45, PanelAction::KeyboardEvents},   {46, PanelAction::WindowEvents},
    {49, PanelAction::OtherEvents},      {66, PanelAction::PictureChooser},
    {73, PanelAction::ProfileCenter},    {75, PanelAction::DdeSettings},
    {82, PanelAction::FileChooser}, {85, PanelAction::FunctionKeys},
    {89, PanelAction::CompactPanel},
};

// Manual pages in the viewer, by the language text that names them.
struct PageRow {
    int id;
    // The language text that names the page, passed to core::ShowHelpText.
    int text;
};
const PageRow kPages[] = {
    {0, manual::kReadme},          {2, manual::kIndex},          {50, manual::kProfileSettings}, {51, manual::kPreferences},
    {52, manual::kEditor},         {53, manual::kExplorer},      {54, manual::kEvents},          {55, manual::kEdgeHide},
    {56, manual::kMacros},         {57, manual::kAutoSwitch},    {58, manual::kRecorder},        {59, manual::kDataFiles},
    {61, manual::kControlIds},     {74, manual::kProfileCenter}, {77, manual::kSwap},            {88, manual::kFunctionKeys},
};

// The clipboard-history add-on with the language number and a suffix.
struct PasteLogRow {
    int id;
    const char* suffix;
};
// ID 15 passes the language number alone; 24 and 25 append "|1" or "|2" to it.
const PasteLogRow kPasteLog[] = {{15, ""}, {24, "|1"}, {25, "|2"}};

using IdAction = void (*)(RunContext&);
struct ActionRow {
    int id;
    IdAction action;
};

void showManualPage(RunContext& run, int text)
{
    MacroEngine& e = run.engine;
    const std::optional<QString> page = core::ShowHelpText(e.session(), text);
    // When ShowHelpText returns no page, nothing is shown.
    if (!page)
        return;
    // An empty page becomes a single space before it reaches the viewer.
    e.state().viewerText = page->isEmpty() ? QStringLiteral(" ") : *page;
    e.showViewer();
}

void dateMessage(RunContext& run)
{
    MacroEngine& e = run.engine;
    const QDateTime now = e.desktop().currentDateTime();
    const QLocale locale = e.desktop().timeLocale();
    // The first arg call fills %1 and %2, the second fills the week number into %3, and the third
    // fills %4 to %6. This gives lines like "<330>:", the long date, "3. <389>", and the short
    // time followed by text 331.
    const QString text = QStringLiteral("%1:\r%2\r%3. %4\r%5 %6")
                             .arg(e.text(330), locale.toString(now.date(), QLocale::LongFormat))
                             .arg(now.date().weekNumber())
                             .arg(e.text(389), locale.toString(now.time(), QLocale::ShortFormat), e.text(331));
    e.ui().messageBox(Icon::Information, kTitle + QLatin1Char(' ') + e.text(330), text, Buttons::Ok);
}

// Shows two counts: the clipboard text's length, and its length without CR and LF. For "ab\r\ncd"
// these are 6 and 4.
void clipboardLength(RunContext& run)
{
    MacroEngine& e = run.engine;
    QString text = e.desktop().clipboardText();
    const qsizetype all = text.size();
    text.remove(QLatin1Char('\r'));
    text.remove(QLatin1Char('\n'));
    e.ui().messageBox(Icon::Information, e.text(332),
                      QStringLiteral("%1 %2\r%3 %4").arg(all).arg(e.text(333)).arg(text.size()).arg(e.text(334)), Buttons::Ok);
}

// Does the same as the ME.SINGLESTEP command.
void singleStep(RunContext& run)
{
    run.engine.state().singleStepOn = true;
    run.engine.ui().showStepWindow();
}

// The rows are not sorted by ID. The lookup is linear, so their order does not matter.
const ActionRow kActions[] = {
    {1, [](RunContext& run) {
         MacroEngine& e = run.engine;
         // Opens the command reference, whose file name in the manual folder is a language text.
         e.desktop().openDocument(core::ResolvePath(e.session().home, manual::kFolder + e.text(manual::kCommandReference)));
     }},
    {3, [](RunContext& run) {
         if (run.engine.control().popupMenu)
             run.engine.control().popupMenu(0);
     }},
    {5, showCdMenu},
    {10, [](RunContext& run) { showWithdrawnWarning(run.engine); }},
    {79, [](RunContext& run) { recordBrowser(run, false); }},
    {81, [](RunContext& run) { recordBrowser(run, true); }},
    {19, [](RunContext& run) { showWithdrawnWarning(run.engine); }},
    {20, [](RunContext& run) { showWithdrawnWarning(run.engine); }},
    {18, [](RunContext& run) { run.engine.ui().inputText(QString(), QString(), false); }},
    {22, [](RunContext& run) {
         run.engine.startAddOn(core::AddOn::ImageMemory, core::addOnNumber(run.engine.session().store.settings.Language));
     }},
    {27, [](RunContext& run) {
         run.engine.ui().showStopWindow();
         // The run waits ten seconds after the stop window appears.
         run.engine.Pause(kStopWindowSeconds);
     }},
    {28, [](RunContext& run) {
         MacroEngine& e = run.engine;
         // A null image means nothing is shown.
         const QImage picture = engine::readPicture(run, core::ResolvePath(e.session().home, manual::kFolder + manual::kPicture));
         if (!picture.isNull())
             e.showViewer(picture);
     }},
    {29, [](RunContext& run) {
         run.engine.state().viewerText = QStringLiteral("INFO");
         run.engine.showViewer();
     }},
    {31, dateMessage},
    {32, clipboardLength},
    {47, [](RunContext& run) { run.engine.ui().inputText(run.engine.text(437), QString(), true); }},
    {48, [](RunContext& run) { run.engine.ui().inputText(run.engine.text(438), QString(), true); }},
    {60, [](RunContext& run) {
         // The same panel-menu block as ME.COLOR.EDIT: only a beep when it is set.
         if (run.engine.state().panelMenuBlock)
             run.engine.beep();
         else
             run.engine.startAddOn(core::AddOn::ColourScheme);
     }},
    {72, [](RunContext& run) { run.engine.beep(); }},
    {83, [](RunContext& run) { run.engine.ui().inputText(run.engine.text(567), QStringLiteral("*"), false); }},
    {91, [](RunContext& run) { run.engine.ui().inputText(run.engine.text(271), QString(), false); }},
    {84, [](RunContext& run) { run.engine.ui().chooseFromList(run.engine.text(569), {}, -1); }},
    {92, [](RunContext& run) {
         MacroEngine& e = run.engine;
         const QDateTime working = e.state().dates.working;
         e.ui().inputDate(working.isValid() ? working : e.desktop().currentDateTime(), engine::RunUi::DateInputMode::Normal);
     }},
    {93, [](RunContext& run) {
         MacroEngine& e = run.engine;
         const QDateTime working = e.state().dates.working;
         e.ui().inputDate(working.isValid() ? working : e.desktop().currentDateTime(), engine::RunUi::DateInputMode::Calendar);
     }},
    {94, [](RunContext& run) {
         auto& state = run.engine.state();
         run.engine.ui().editVariables(state.variables, state.currentVariable);
     }},
    {97, singleStep},
};

void invalidId(MacroEngine& e, const QString& typed)
{
    // The typed text is shown as trimmed by the caller, followed by the valid range.
    e.ui().messageBox(Icon::Information, kTitle,
                      QStringLiteral("Invalid ID-No. (") + typed + QStringLiteral(") !\rPlease enter a number from 0 to %1.").arg(kHighestId),
                      Buttons::Ok);
}

}  // namespace

// Returns true once a row for the ID has been carried out. Returns false for an ID outside 0 to
// kHighestId, or one no table holds.
bool carryOutControlId(RunContext& run, int id)
{
    MacroEngine& e = run.engine;
    if (id < 0 || id > kHighestId)
        return false;
    for (const BoxRow& row : kBoxes)
        if (id >= row.first && id <= row.last) {
            // Both title and text have their {n} language texts expanded before the box is shown.
            e.ui().messageBox(row.icon, expand(e, row.title), expand(e, row.text), row.buttons);
            return true;
        }
    for (const PageRow& row : kPages)
        if (row.id == id) {
            showManualPage(run, row.text);
            return true;
        }
    for (const PasteLogRow& row : kPasteLog)
        if (row.id == id) {
            e.startAddOn(core::AddOn::ClipboardHistory,
                         core::addOnNumber(e.session().store.settings.Language) + QString::fromLatin1(row.suffix));
            return true;
        }
    for (const WindowRow& row : kWindows)
        if (row.id == id) {
            // The pause follows only a window that actually opened.
            if (e.control().perform(row.action))
                e.Pause(kAfterModal);
            else
                e.ui().messageBox(Icon::Information, kTitle,
                                  QStringLiteral("ID-No. %1: this window is not available.").arg(id), Buttons::Ok);
            return true;
        }
    for (const ActionRow& row : kActions)
        if (row.id == id) {
            row.action(run);
            return true;
        }
    return false;
}

void registerControlIdCommands(MacroEngine& engine)
{
    engine.registerHandler(QStringLiteral("ME.CTRL.ID"), [](RunContext& run) {
        MacroEngine& e = run.engine;
        // ME.CTRL.ID never lets the panel be activated after it, whatever the ID does.
        run.skipActivation = true;
        const QString typed = e.ui().askCode();
        // Closed without Enter: nothing to carry out.
        if (!typed.trimmed().isEmpty()) {
            // strictNumber rejects text that is not a number, so "abc" leads to the invalid-ID
            // box.
            const std::optional<double> value = engine::strictNumber(typed);
            if (!value || !carryOutControlId(run, engine::wholeInt(*value)))
                invalidId(e, typed.trimmed());
        }
        // The button editor keeps the arrange mode while it is open.
        const auto& editorOpen = e.control().editorOpen;
        // Arrange mode is cleared even when nothing was typed, unless an editorOpen hook reports
        // the button editor as open.
        if (!(editorOpen && editorOpen()))
            e.session().run.ArrangeMode = false;
    });
}

}  // namespace commands
