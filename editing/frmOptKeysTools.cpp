// The button editor's tool buttons, text tools, toggles and its tools and info menus.
#include "core/AddOns.h"
#include "core/HelpText.h"
#include "core/Session.h"
#include "editing/ButtonSlots.h"
#include "editing/EditorWidgets.h"
#include "editing/frmOptKeys.h"
#include "engine/MacroEngine.h"
#include "engine/TextScrambler.h"
#include "engine/TitlePattern.h"
#include "core/ManualPages.h"

#include <QCheckBox>
#include <QCursor>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSignalBlocker>
#include <QToolButton>

namespace editing {

namespace {
// Numbers of texts in the session's text table, a delay in milliseconds, and the wait passed to
// engine_.Pause after a tool starts.
constexpr int kWindowTitleQuestion = 567;
constexpr int kInformationTitle = 330;
constexpr int kSelectionShownMs = 500;
constexpr double kToolStartWait = 0.5;

// One entry of the tools menu: the add-on to start, the text number of its menu caption, and the
// file name shown in parentheses after that caption.
struct ToolRow {
    core::AddOn addOn;
    int textNumber;
    const char* fileName;
    const char* windowTitle;  // brought to the front once started; nullptr: none
};
const ToolRow kToolRows[] = {
    {core::AddOn::ColourScheme, 609, "recolor", nullptr},
    {core::AddOn::CharacterCodes, 610, "AscProbe", "AscProbe"},
    {core::AddOn::MousePositions, 611, "PointerLog", "PointerLog"},
};

// One entry of the info menu: a fixed caption, or, when it is nullptr, the text numbered pageText
// as the caption.
struct InfoRow {
    const char* caption;
    std::initializer_list<int> texts;  // message lines; empty: a manual page
    int pageText;                      // the manual page's file name
};
// The hint boxes of control IDs 67 to 69 (one box), 70 and 80, then four manual pages.
const InfoRow kInfoRows[] = {
    {"Editing hints", {516, 517, 518, 519, 520, 521, 522, 84, 85}, 0},
    {"Planes and rearranging", {519, 521}, 0},
    {"Protected macros", {237, 238}, 0},
    {nullptr, {}, core::manual::kIndex},
    {nullptr, {}, core::manual::kEditor},
    {nullptr, {}, core::manual::kExplorer},
    {nullptr, {}, core::manual::kCommandReference},
};
}  // namespace

// While crypt_ is checked the text holds scrambled content, and the inserting paths here beep
// instead of changing it.
bool frmOptKeys::textLocked() const { return crypt_->isChecked(); }

// Tools act on the whole button's slots through two stores in memory_: Delete and Cut save the
// slots in memory_.undo before clearing them, Paste saves them there before writing
// memory_.clipboard, and Undo writes memory_.undo back and then empties it.
void frmOptKeys::runTool(Tool tool)
{
    core::Button& edited = button();
    const auto copy = [this, &edited] { memory_.clipboard = slotsOf(edited); };
    const auto remove = [this, &edited] {
        memory_.undo = slotsOf(edited);
        clearButton(edited);
        FillDates();
    };
    switch (tool) {
    case DeleteTool:
        remove();
        break;
    case CopyTool:
        copy();
        break;
    case PasteTool:
        memory_.undo = slotsOf(edited);
        writeSlots(edited, memory_.clipboard);
        FillDates();
        // After a paste, the clipboard is taken again from the button as it is now written.
        copy();
        break;
    case CutTool:
        copy();
        remove();
        break;
    case UndoTool:
        writeSlots(edited, memory_.undo);
        emptySlots(memory_.undo);
        FillDates();
        break;
    }
    showColours();
    // Copy alone leaves the button unchanged, so it alone reports no user change.
    userChanged(tool != CopyTool);
    if (tool == CopyTool)
        tools_[CopyTool]->setEnabled(false);  // until the next refresh: the copy was taken
    caption_->setFocus();
}

void frmOptKeys::runTextTool(TextTool tool)
{
    platform::Desktop& desktop = engine_.desktop();
    // A protected text takes nothing at the cursor; it is refused before anything is asked.
    const bool inserts = tool == FilePathTool || tool == WindowOffsetTool || tool == PasteTextTool;
    // Inserting tools are refused on a locked text before the file dialog or the clipboard is
    // touched; Clear and Copy still run.
    if (inserts && textLocked()) {
        engine_.beep();
        return;
    }
    switch (tool) {
    case FilePathTool: {
        const QString path = chooseFile ? chooseFile(FileMode::AnyFile) : QString();
        if (path.isEmpty())
            return;
        macroBox_->setFocus();
        insertAtCursor(path);
        return;
    }
    case ClearTool:
        macroBox_->clear();
        return;
    case WindowOffsetTool:
        windowOffset();
        return;
    case CopyTextTool: {
        desktop.setClipboardText(macroText());
        macroBox_->selectAll();
        // The whole text stays selected for kSelectionShownMs as a sign of the copy, then the
        // selection is dropped; the timer is tied to macroBox_ as its context.
        QTimer::singleShot(kSelectionShownMs, macroBox_, [box = macroBox_] {
            QTextCursor cursor = box->textCursor();
            cursor.clearSelection();
            box->setTextCursor(cursor);
        });
        return;
    }
    case PasteTextTool: {
        const QString text = desktop.clipboardText();
        if (text.isEmpty()) {
            engine_.beep();
            return;
        }
        macroBox_->setFocus();
        insertAtCursor(boxTextOf(text));
        return;
    }
    }
}

void frmOptKeys::pasteRich()
{
    const QString rtf = engine_.desktop().clipboardRichText();
    // A locked text or a clipboard without rich text beeps; otherwise the rich text is wrapped by
    // richTextBlock and inserted at the cursor.
    if (rtf.isEmpty() || textLocked()) {
        engine_.beep();
        return;
    }
    macroBox_->setFocus();
    insertAtCursor(richTextBlock(rtf));
}

void frmOptKeys::windowOffset()
{
    engine::RunUi& ui = engine_.ui();
    const QString pattern = ui.inputText(session_.text(kWindowTitleQuestion), QStringLiteral("*"), false);
    // The default answer is *, so accepting it unchanged ends here as a cancel does, like any
    // other one-character pattern.
    if (pattern == engine::RunUi::kCancelled || pattern.size() < 2)
        return;
    if (!fitsInCommand(pattern)) {
        engine_.beep();
        return;
    }
    const engine::TitleSearch search = engine::findWindowsByTitle(engine_.desktop(), pattern);
    // With several matching windows the user is asked whether to go on with the last match;
    // declining ends with no change.
    if (search.count > 1 && !engine::goOnWithLastMatch(ui, [this](int n) { return session_.text(n); }, pattern, search))
        return;
    QPoint corner;
    const std::optional<QRect> rect = search.result ? engine_.desktop().windowRect(search.result) : std::nullopt;
    if (rect)
        corner = rect->topLeft();
    else
        engine_.beep();  // no window: the offset stays 0,0
    // The mouse offset command, built from the pattern and the window's top-left corner, goes in
    // front of the macro; the end mark is then reapplied as its checkbox says, and the change is
    // reported.
    const QString macro = withLeadingCommand(macroText(), mouseOffsetCommand(pattern, corner.x(), corner.y()));
    setBoxText(withEndMark(boxTextOf(macro), endMark_->isChecked()));
    onMacroTextChanged();
}

void frmOptKeys::onCryptToggled(bool on)
{
    if (filling_)
        return;
    const QString macro = macroText();
    // Turning on encrypts the whole text and prefixes kCryptPrefix; turning off decrypts only what
    // follows that prefix.
    const QString changed = on ? engine_.scrambler().CryptText(macro, engine::TextScrambler::Direction::Encrypt)
                               : engine_.scrambler().CryptText(macro.mid(kCryptPrefix.size()),
                                                               engine::TextScrambler::Direction::Decrypt);
    // The scrambler's kCryptError text in the result, or turning off a text without the prefix,
    // puts the checkbox back; the QSignalBlocker keeps that reset from calling this handler again.
    if (changed.contains(engine::TextScrambler::kCryptError) || (!on && !macro.startsWith(kCryptPrefix))) {
        engine_.beep();
        const QSignalBlocker block(crypt_);
        crypt_->setChecked(!on);
        return;
    }
    setBoxText(withEndMark(boxTextOf(on ? kCryptPrefix + changed : changed), endMark_->isChecked()));
    onMacroTextChanged();
}

void frmOptKeys::onExitMarkToggled(bool on)
{
    // A locked text refuses the mark: it beeps and the checkbox is reset with its signals blocked.
    if (textLocked()) {
        engine_.beep();
        const QSignalBlocker block(exitMark_);
        exitMark_->setChecked(!on);
        return;
    }
    if (on) {
        macroBox_->setFocus();
        insertAtCursor(kExitMark);
        return;
    }
    // Turning off strips the exit marks from the whole text; removeExitMarks also returns the
    // cursor position shifted for what it removed, which is restored after setPlainText.
    const TextAndCursor removed = removeExitMarks(macroBox_->text(), macroBox_->textCursor().position());
    macroBox_->setPlainText(removed.text);
    QTextCursor cursor = macroBox_->textCursor();
    cursor.setPosition(static_cast<int>(removed.cursor));
    macroBox_->setTextCursor(cursor);
}

void frmOptKeys::onEndMarkToggled()
{
    // Ignored while loading_; otherwise the text change is reported, the cursor moves to the end,
    // and keepCursorBeforeMark then places it relative to the mark.
    if (loading_)
        return;
    onMacroTextChanged();
    QTextCursor cursor = macroBox_->textCursor();
    cursor.movePosition(QTextCursor::End);
    macroBox_->setTextCursor(cursor);
    keepCursorBeforeMark();
}

void frmOptKeys::onSingleStepToggled(bool on)
{
    engine_.state().singleStepOn = on;
    if (on)
        engine_.ui().showStepWindow();
    else
        engine_.ui().closeStepWindow();
}

// In info mode the two key-code fields show the pointer's x and y instead. The clipboard is read
// only when the desktop's sequence number differs from the one last seen; then the paste and
// rich-paste buttons are enabled by whether each kind of text is present.
void frmOptKeys::checkClipboard()
{
    platform::Desktop& desktop = engine_.desktop();
    if (infoMode_->isChecked()) {
        const QPoint pointer = desktop.pointerPosition();
        ascValue_->setText(QString::number(pointer.x()));
        keyValue_->setText(QString::number(pointer.y()));
    }
    const uint64_t sequence = desktop.clipboardSequence();
    if (sequence == clipboardSeen_)
        return;
    clipboardSeen_ = sequence;
    textTools_[PasteTextTool]->setEnabled(!desktop.clipboardText().isEmpty());
    rich_->setEnabled(!desktop.clipboardRichText().isEmpty());
}

void frmOptKeys::showToolsMenu()
{
    QMenu menu(this);
    for (int item = 0; item < static_cast<int>(std::size(kToolRows)); ++item) {
        const ToolRow& row = kToolRows[item];
        menu.addAction(session_.text(row.textNumber) + QStringLiteral(" (") + QLatin1String(row.fileName) + QLatin1Char(')'),
                       this, [this, item] { startTool(item); });
    }
    menu.exec(toolsMenu_->mapToGlobal(QPoint(0, toolsMenu_->height())));
}

void frmOptKeys::startTool(int item)
{
    if (item < 0 || item >= static_cast<int>(std::size(kToolRows)))
        return;
    const ToolRow& row = kToolRows[item];
    const QString program = core::addOnPath(session_.home, row.addOn);
    platform::Desktop& desktop = engine_.desktop();
    // An add-on that is not installed starts nothing and says nothing.
    if (!QFileInfo(program).isExecutable() || !desktop.startProgram(program) || !row.windowTitle)
        return;
    // Only after a successful start, and only for rows with a window title, this waits
    // kToolStartWait, then brings the first top-level window whose title matches exactly to the
    // front and makes it topmost; if none matches yet, nothing more is done.
    engine_.Pause(kToolStartWait);
    for (const platform::WindowInfo& window : desktop.topLevelWindows()) {
        if (desktop.windowTitle(window.id) != QLatin1String(row.windowTitle))
            continue;
        desktop.ForceFore(window.id);
        desktop.setZOrder(window.id, platform::ZOrder::Topmost);
        return;
    }
}

void frmOptKeys::showInfoMenu()
{
    caption_->setFocus();
    QMenu menu(this);
    for (int item = 0; item < static_cast<int>(std::size(kInfoRows)); ++item) {
        const InfoRow& row = kInfoRows[item];
        // A separator comes before row 3, the first manual page row.
        if (item == 3)
            menu.addSeparator();
        const QString caption = row.caption ? QString::fromLatin1(row.caption) : session_.text(row.pageText);
        menu.addAction(caption, this, [this, item] { showInfo(item); });
    }
    menu.exec(info_->mapToGlobal(QPoint(0, info_->height())));
}

void frmOptKeys::showInfo(int item)
{
    if (item < 0 || item >= static_cast<int>(std::size(kInfoRows)))
        return;
    const InfoRow& row = kInfoRows[item];
    // A nonzero pageText shows that manual page in the viewer when ShowHelpText returns one;
    // otherwise the row's texts are joined with CRLF into one information box.
    if (row.pageText != 0) {
        if (const std::optional<QString> page = core::ShowHelpText(session_, row.pageText))
            engine_.ui().showViewer(*page, QImage(), 0);
        return;
    }
    QStringList lines;
    for (int text : row.texts)
        lines.append(session_.text(text));
    engine_.ui().messageBox(engine::RunUi::Icon::Information, session_.text(kInformationTitle),
                            lines.join(QStringLiteral("\r\n")), engine::RunUi::Buttons::Ok);
}

}  // namespace editing
