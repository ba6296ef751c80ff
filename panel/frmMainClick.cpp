// The panel's mouse handling on the buttons: press, release, hold to repeat, the
// quick-function menu, dropping data on a button and rearranging buttons.
#include "commands/SelfControl.h"
#include "core/CommandLine.h"
#include "core/ConfigFile.h"
#include "core/OwnTexts.h"
#include "core/RunState.h"
#include "core/Session.h"
#include "core/Startup.h"
#include "engine/MacroEngine.h"
#include "panel/frmMain.h"

#include <QCursor>
#include <QFileInfo>
#include <QMenu>
#include <QMimeData>
#include <QUrl>

namespace panel {

namespace {

// The colour a button shows while the left mouse button presses it; the next line gives the right
// button's colour.
const QColor kLeftFeedback(0xFF, 0x00, 0xFF);
const QColor kRightFeedback(0x80, 0x80, 0xFF);

// A clipboard text "Paste file" accepts: an absolute path as the program writes paths
// (a drive form "X:\" or "X:/", or "/" or "~/").
bool looksLikeFilePath(const QString& text)
{
    // Characters 1 and 2 of the text are its drive part: "C:\data" gives ":\" and "D:/x" gives
    // ":/". A text shorter than three characters yields a shorter piece, which matches neither
    // form.
    const QString drive = text.mid(1, 2);
    return drive == QLatin1String(":\\") || drive == QLatin1String(":/") || text.startsWith(QLatin1Char('/'))
        || text.startsWith(QLatin1String("~/"));
}

}  // namespace

// Marks the pressed button and records it as current without running anything. The macro runs on
// release through onReleased, or repeatedly through repeatWhileHeld once holdTimer_ fires while
// the mouse is still down.
void frmMain::onPressed(int button, Qt::MouseButton mouseButton, Qt::KeyboardModifiers)
{
    flashTimer_.stop();
    engine_.state().breakRequest = true;  // a press ends a single-step wait
    if (session_.run.ArrangeMode)
        grid_->clearFeedback();  // the flashing button among them
    const bool right = mouseButton == Qt::RightButton;
    setFeedback(button, right ? kRightFeedback : kLeftFeedback);
    session_.run.currentButton = button;
    const core::Button& b = session_.store.profiles[session_.run.currentProfile].Buttons[button];
    // A right press on a button without a right macro opens the quick menu instead, except while
    // arranging or in end-user mode. The menu runs modally, so the feedback is cleared only after
    // it closes.
    if (right && b.RightMacro.isEmpty() && !session_.run.ArrangeMode && !session_.run.EndUserMode) {
        showQuickMenu(button);
        setFeedback(button, QColor());
    }
    // Only a side that has a macro arms the hold timer. pressedMouseButton_ keeps that side (1
    // left, 2 right) for the repeat loop.
    if (!(right ? b.RightMacro : b.LeftMacro).isEmpty()) {
        pressedMouseButton_ = right ? 2 : 1;
        holdTimer_.start();
    }
    // Cleared on every press, so a stale flag from an earlier repeat cannot swallow this button's
    // release.
    repeatDone_ = false;
}

// A release runs the button once, unless a hold is still repeating or has just ended. In either
// case the clicks already happened in repeatWhileHeld.
void frmMain::onReleased(int button, Qt::MouseButton mouseButton, Qt::KeyboardModifiers modifiers)
{
    // Only the release of the mouse ends a repeat; clicks made by the program (events,
    // nested calls) never meet these flags.
    if (holding_) {
        holdTimer_.stop();
        releasedDuringHold_ = true;  // the loop ends at its next check and runs no more
        return;
    }
    if (repeatDone_) {
        holdTimer_.stop();
        repeatDone_ = false;
        return;
    }
    // The side is passed as 1 or 2. Shift later turns a left click into a right one.
    clickButton(button, mouseButton == Qt::RightButton ? 2 : 1, modifiers);
}

// Clicks the current button again and again while either mouse button is physically down.
// releasedDuringHold_ is set only by onReleased, so it changes only if events are handled during
// the click or the pause.
void frmMain::repeatWhileHeld()
{
    holdTimer_.stop();
    // Guards against re-entry when the timer fires again while the loop is running.
    if (holding_)
        return;
    const int button = session_.run.currentButton;
    holding_ = true;
    releasedDuringHold_ = false;
    // Both physical buttons are checked because the hold may have started from either side.
    while (!releasedDuringHold_ && (desktop_.isKeyDown(platform::kVkLeftButton) || desktop_.isKeyDown(platform::kVkRightButton))) {
        clickButton(button, pressedMouseButton_);
        if (releasedDuringHold_)
            break;
        engine_.Pause(0.05);
    }
    holding_ = false;
    // When the buttons came up before their release event arrived, that event is still to
    // come and must only end the repeat; the next press clears the flag in any case.
    repeatDone_ = !releasedDuringHold_;
}

// Runs one button's macro for a side (1 left, 2 right). The macro field is chosen as side + 1, so
// side 1 reads field 2 and side 2 reads field 3.
void frmMain::clickButton(int button, int mouseButton, Qt::KeyboardModifiers modifiers)
{
    holdTimer_.stop();
    if (modifiers & Qt::ShiftModifier)
        mouseButton = 2;
    // An automatic click keeps whatever feedback is shown. Arrange mode keeps the selection
    // marking.
    if (!session_.run.ArrangeMode && !automaticClick_)
        setFeedback(button, QColor());
    session_.run.currentButton = button;
    session_.run.currentMouseButton = mouseButton;
    if (session_.run.ArrangeMode) {
        // The button editor is open: the click chooses the button (and plane) it edits.
        if (editor.buttonSelected)
            editor.buttonSelected();
        return;
    }
    // Converts the cursor position from pixels to twips by multiplying by kTwipsPerPixel, the unit
    // the macro engine receives.
    const QPoint clickTwips = QCursor::pos() * kTwipsPerPixel;
    // The predicate tells the history which windows to skip: every window that is not a target
    // candidate.
    const platform::WindowId target = history_.target([this](platform::WindowId w) { return !isTargetCandidate(w); });
    const QString macro = session_.store.profiles[session_.run.currentProfile].Buttons[button].field(mouseButton + 1);
    // An empty macro, or any click with Ctrl held, opens the editor instead of running.
    if (macro.isEmpty() || (modifiers & Qt::ControlModifier)) {
        openEditor();  // an empty button, or Ctrl: edit it
        return;
    }
    engine_.run(macro, target, clickTwips);
}

bool frmMain::runButtonByName(const QString& profileName, const QString& caption, int mouseButton)
{
    // Converts the 1-based side to the 0-based value callButtonByName takes. The result is true
    // only when the call reports Ran.
    return commands::callButtonByName(engine_, profileName, caption, mouseButton - 1) == commands::NestedCall::Ran;
}

void frmMain::startClick()
{
    if (!core::startClickDue(session_))
        return;
    auto& s = session_.store.settings;
    // The settings store profile and button as 1-based numbers: AutoClickProfile 2 and
    // AutoClickButton 5 give profile index 1, button index 4.
    const int profile = s.AutoClickProfile - 1, button = s.AutoClickButton - 1;
    // Checked before the click, while the left macro is as configured.
    const bool tour = session_.store.profiles[profile].Buttons[button].LeftMacro.startsWith(QLatin1String("{/ME.TOUR}"));
    clickAutomatically(profile, button);
    if (tour) {
        // A tour runs once.
        s.AutoClickOn = s.AutoClickProfile = s.AutoClickButton = 0;
        core::WriteConfiguration(session_);
    }
}

// Rewrites the button's caption, tool tip and left macro from pasted or dropped data. The right
// macro is never touched. The matrix is then rebuilt and the configuration saved.
void frmMain::applyQuickFunction(QuickFunction function, int button, const QString& data)
{
    core::Button& b = session_.store.profiles[session_.run.currentProfile].Buttons[button];
    // Takes the first 50 characters before removing CR and LF, so a tip can end up shorter than
    // 50. An empty result becomes "?".
    const auto tip = [](QString text) {
        text = text.left(50);
        text.remove(QLatin1Char('\r'));
        text.remove(QLatin1Char('\n'));
        return text.isEmpty() ? QStringLiteral("?") : text;
    };
    switch (function) {
    case QuickFunction::PasteText:
        b.LeftMacro = data;
        b.ToolTip = tip(data);
        // "  Hello world" gives the caption "hel".
        b.Caption = data.trimmed().left(3).toLower();
        break;
    case QuickFunction::PasteUrl: {
        b.LeftMacro = QStringLiteral("{HOLD.CONTROL}o") + data + QStringLiteral("{KEY.ENTER}");
        b.ToolTip = tip(data);
        QString name = data;
        for (const char* prefix : {"http://", "www.", "ftp://"})
            if (name.startsWith(QLatin1String(prefix), Qt::CaseInsensitive))
                name = name.mid(static_cast<qsizetype>(strlen(prefix)));
        b.Caption = name.left(3).toLower();
        break;
    }
    case QuickFunction::PasteRich:
        b.LeftMacro = QStringLiteral("{/RICH.BEGIN}") + data + QStringLiteral("{/RICH.END}");
        b.Caption = QStringLiteral("rich");
        b.ToolTip = QStringLiteral("Rich-Text");
        break;
    case QuickFunction::PasteFile: {
        b.ToolTip = data;
        b.LeftMacro = QStringLiteral("{/APP.OPEN ") + data + QLatin1Char('}');
        QString name = data;
        name.replace(QLatin1Char('\\'), QLatin1Char('/'));
        // "C:\docs\report.txt" gives "repo". Without any slash, lastIndexOf returns -1, so the
        // whole name is used.
        b.Caption = name.mid(name.lastIndexOf(QLatin1Char('/')) + 1).left(4);
        break;
    }
    case QuickFunction::Clear:
        b.Caption.clear();
        b.ToolTip.clear();
        b.LeftMacro.clear();
        break;
    }
    MakeMatrix();
    core::WriteConfiguration(session_);
}

void frmMain::showQuickMenu(int button)
{
    const core::Button& b = session_.store.profiles[session_.run.currentProfile].Buttons[button];
    const QString clip = desktop_.clipboardText();
    const QString lower = clip.toLower();
    const QString rich = desktop_.clipboardRichText();
    // Pasting is offered only if the clipboard holds text that differs from the button's current
    // left macro.
    const bool canPaste = !clip.isEmpty() && clip != b.LeftMacro;
    const bool isUrl = lower.startsWith(QLatin1String("http://")) || lower.startsWith(QLatin1String("ftp://"))
        || lower.startsWith(QLatin1String("www"));
    QMenu menu(this);
    const auto add = [&](const QString& caption, QuickFunction function, const QString& data, bool enabled) {
        // Each action captures its data by value, so it applies the clipboard contents read when
        // the menu opened.
        QAction* action = menu.addAction(caption, this, [this, function, button, data] { applyQuickFunction(function, button, data); });
        action->setEnabled(enabled);
    };
    add(core::OwnText(session_, QStringLiteral("Paste text")), QuickFunction::PasteText, clip, canPaste);
    add(core::OwnText(session_, QStringLiteral("Paste url")), QuickFunction::PasteUrl, clip, canPaste && isUrl);
    add(core::OwnText(session_, QStringLiteral("Paste doc/rich")), QuickFunction::PasteRich, rich, canPaste && !rich.isEmpty());
    add(core::OwnText(session_, QStringLiteral("Paste file")), QuickFunction::PasteFile, clip, canPaste && looksLikeFilePath(clip));
    menu.addSeparator();
    // A configured text 32 replaces the built-in caption, and text 19 does the same for the editor
    // entry below. Clear is enabled only if the button has a caption or a left macro.
    add(session_.text(32).isEmpty() ? core::OwnText(session_, QStringLiteral("Clear")) : session_.text(32), QuickFunction::Clear, QString(),
        !b.Caption.isEmpty() || !b.LeftMacro.isEmpty());
    QAction* edit = menu.addAction(session_.text(19).isEmpty() ? core::OwnText(session_, QStringLiteral("Keys Edit")) : session_.text(19), this,
                                   [this] { openEditor(); });
    edit->setEnabled(static_cast<bool>(editor.open));
    menu.exec(QCursor::pos());
}

// Fills a button from dropped data. A local file wins over RTF, and RTF wins over plain text or
// links. The file and text cases also leave the dropped value on the clipboard.
void frmMain::dropData(int button, const QMimeData* data)
{
    if (session_.run.ArrangeMode || button < 0)
        return;
    // Cleared first, so an RTF drop leaves the clipboard empty.
    desktop_.clearClipboard();
    session_.run.currentButton = button;
    QString path;
    QStringList links;
    for (const QUrl& url : data->urls()) {
        if (url.isLocalFile())
            path = url.toLocalFile();  // the last dropped file
        else
            links.append(url.toString());
    }
    if (!path.isEmpty()) {
        desktop_.setClipboardText(path);
        applyQuickFunction(QuickFunction::PasteFile, button, path);
        return;
    }
    for (const char* type : {"text/rtf", "application/rtf"})
        if (data->hasFormat(QString::fromLatin1(type))) {
            // The RTF bytes are decoded as UTF-8.
            applyQuickFunction(QuickFunction::PasteRich, button, QString::fromUtf8(data->data(QString::fromLatin1(type))));
            return;
        }
    // Links and files elsewhere are typed as their text (browsers carry the link as text).
    const QString text = data->hasText() ? data->text() : links.join(QStringLiteral("\r\n"));
    // With no text and no links, nothing changes.
    if (!text.isEmpty()) {
        desktop_.setClipboardText(text);
        applyQuickFunction(QuickFunction::PasteText, button, text);
    }
}

// Exchanges two buttons of the current profile with all their contents. Out-of-range or equal
// indices do nothing.
void frmMain::swapButtons(int from, int to)
{
    auto& buttons = session_.store.profiles[session_.run.currentProfile].Buttons;
    if (from < 0 || to < 0 || from >= core::kButtonCount || to >= core::kButtonCount || from == to)
        return;
    // A memo-pad button keeps its place.
    if (buttons[from].LeftMacro.contains(QLatin1String("/ME.MEMOPAD")) || buttons[to].LeftMacro.contains(QLatin1String("/ME.MEMOPAD"))) {
        engine_.ui().messageBox(engine::RunUi::Icon::Warning, session_.text(348), session_.text(604), engine::RunUi::Buttons::Ok);
        return;
    }
    // onRearranged runs after the swap, and the selection then follows the moved button to its new
    // place.
    std::swap(buttons[from], buttons[to]);
    if (onRearranged)
        onRearranged();
    session_.run.currentButton = to;
    MakeMatrix();
}

void frmMain::clickAutomatically(int profile, int button)
{
    // Runs a button of any profile as a left click. The current profile and button are restored
    // afterwards, so the user's selection is unchanged.
    const int savedProfile = session_.run.currentProfile, savedButton = session_.run.currentButton;
    session_.run.currentProfile = profile;
    // Set only around this call, so clickButton leaves the shown feedback alone.
    automaticClick_ = true;
    clickButton(button, 1);
    automaticClick_ = false;
    session_.run.currentProfile = savedProfile;
    session_.run.currentButton = savedButton;
}

bool frmMain::clickRequestedButton(const QString& request)
{
    const auto place = core::findRequestedButton(session_.store, request);
    // While the editor is open a click would choose the button to edit, not run it.
    if (!place || session_.run.ArrangeMode) {
        session_.notifier().beep();
        return false;
    }
    clickAutomatically(place->profile, place->button);
    return true;
}

}  // namespace panel
