// The button editor's fill, its enable refresh and the live edits of the button's fields.
#include "core/Session.h"
#include "editing/ButtonSlots.h"
#include "editing/EditorTexts.h"
#include "editing/EditorWidgets.h"
#include "editing/frmColor.h"
#include "editing/frmOptKeys.h"
#include "engine/MacroEngine.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QToolButton>

namespace editing {

namespace {
// Text numbers of the plane names; FillDates falls back to "Right" or "Left" when the text is
// empty.
constexpr int kRightPlaneText = 377;
constexpr int kLeftPlaneText = 378;
// kRightPlaneBox is the macro box base on the right plane; kRightMacroSet marks the plane toggle
// while a right macro exists.
const QColor kRightPlaneBox(0xE0, 0xE0, 0xE0);
const QColor kRightMacroSet(0xC0, 0xFF, 0xC0);

// Trims the field, reads it as an integer and clamps it into the palette: " 7 " gives 7, "abc" and
// "-3" give 0, a value too large gives the last entry.
int colourIndex(const QString& field) { return std::clamp(field.trimmed().toInt(), 0, core::kPaletteSize - 1); }

void setBackground(QWidget& widget, QPalette::ColorRole role, const QColor& colour)
{
    QPalette palette = widget.palette();
    palette.setColor(role, colour);
    widget.setPalette(palette);
}
}  // namespace

// Clamps the profile and button indices, so out-of-range run state maps to the first or last slot;
// the result is a reference into the store, so edits go straight into the session.
core::Button& frmOptKeys::button() const
{
    auto& profile = session_.store.profiles[std::clamp(session_.run.currentProfile, 0, core::kProfileCount - 1)];
    return profile.Buttons[std::clamp(session_.run.currentButton, 0, core::kButtonCount - 1)];
}

// Only 2 means the right plane; any other value is the left plane 1.
int frmOptKeys::plane() const { return session_.run.currentMouseButton == 2 ? 2 : 1; }

// Returns a reference, so assigning to it writes the current plane's macro into the button.
QString& frmOptKeys::planeMacro() const { return plane() == 2 ? button().RightMacro : button().LeftMacro; }

// Loads the current button into the controls. filling_ stops the edit handlers and refreshStates
// while the fields are set, and refreshStates then runs once at the end; shownButton_ lets
// buttonSelected tell a new button from a new plane.
void frmOptKeys::FillDates()
{
    filling_ = true;
    shownButton_ = session_.run.currentButton;
    const core::Button& shown = button();
    const bool right = plane() == 2;
    setBackground(*macroBox_, QPalette::Base, right ? kRightPlaneBox : QColor(Qt::white));
    {
        const QSignalBlocker blockPlane(plane_);
        plane_->setChecked(right);
    }
    caption_->setText(shown.Caption);
    imageName_->setText(shown.ImageFile);
    toolTip_->setText(shown.ToolTip);
    for (QLineEdit* box : {caption_, imageName_, toolTip_})
        box->setCursorPosition(0);  // the start of a long text in sight
    doubleWidth_->setChecked(shown.DoubleWidth != 0);
    doubleHeight_->setChecked(shown.DoubleHeight != 0);
    // setBoxText blocks the box's signals, so this load is not stored back as an edit.
    setBoxText(withEndMark(boxTextOf(planeMacro()), endMark_->isChecked()));
    showColours();
    const QString planeText = session_.text(right ? kRightPlaneText : kLeftPlaneText);
    planeLabel_->setText(!planeText.isEmpty() ? planeText : right ? QStringLiteral("Right") : QStringLiteral("Left"));
    {
        const QSignalBlocker blockCrypt(crypt_);
        crypt_->setChecked(planeMacro().startsWith(kCryptPrefix));
    }
    filling_ = false;
    refreshStates();
    lintSoon();
}

// Flag 0 saves the enabled states of OK, Cancel and Apply in that order; any other flag restores
// them, so a save must come first.
void frmOptKeys::SaveOK(int flag)
{
    std::array<QPushButton*, 3> buttons{ok_, cancel_, apply_};
    for (size_t i = 0; i < buttons.size(); ++i) {
        if (flag == 0)
            savedOk_[i] = buttons[i]->isEnabled();
        else
            buttons[i]->setEnabled(savedOk_[i]);
    }
}

void frmOptKeys::EnableOK()
{
    ok_->setEnabled(true);
    apply_->setEnabled(true);
    cancel_->setEnabled(true);
}

// Keeps the enabled state of OK, Cancel and Apply across the reload.
void frmOptKeys::buttonSelected()
{
    // Undo belongs to the button it was made on; another plane of it keeps it.
    if (session_.run.currentButton != shownButton_)
        emptySlots(memory_.undo);
    SaveOK(0);
    FillDates();
    SaveOK(1);
}

// Sets enabled states, captions and colours from the current button and plane; it does nothing
// while recording or filling.
void frmOptKeys::refreshStates()
{
    if (recording_ || filling_)
        return;
    const core::Button& shown = button();
    const ToolStates states = toolStates(shown, plane(), memory_.undo, memory_.clipboard);
    for (Tool tool : {DeleteTool, CutTool, CopyTool})
        tools_[tool]->setEnabled(states.hasContent);
    tools_[UndoTool]->setEnabled(states.undo);
    tools_[PasteTool]->setEnabled(states.paste);

    // REC needs an empty plane macro, while Clear and Copy need a non-empty one.
    const bool empty = planeMacro().isEmpty();
    if (recorderAvailable_)
        rec_->setEnabled(empty);
    textTools_[ClearTool]->setEnabled(!empty);
    textTools_[CopyTextTool]->setEnabled(!empty);
    const QString actionText = session_.text(empty ? texts::kRecordableText : texts::kNotRecordableText);
    action_->setText(actionText);
    // A text replaced as a whole (cleared, a file dropped) is no longer protected.
    if (!planeMacro().startsWith(kCryptPrefix)) {
        const QSignalBlocker blockCrypt(crypt_);
        crypt_->setChecked(false);
    }
    crypt_->setEnabled(!empty);
    // A protected text takes no edits: its context menu offers only Copy, and neither a
    // middle-click paste nor a drag can take text out of it or put text into it.
    macroBox_->setReadOnly(textLocked());

    description_->setVisible(!longList_->isChecked());
    const bool pointer = infoMode_->isChecked();
    infoMode_->setText(pointer ? QStringLiteral("x :") : QStringLiteral("asc :"));
    // The minimum width follows the caption's change between "asc :" and "x :".
    infoMode_->setMinimumWidth(infoMode_->sizeHint().width());
    keyLabel_->setText(pointer ? QStringLiteral("y :") : QStringLiteral("key :"));

    // The plane toggle and its label turn green while the button has a right macro.
    for (QWidget* part : {static_cast<QWidget*>(plane_), static_cast<QWidget*>(planeLabel_)}) {
        // The default palette comes back first, so the green goes away once the right macro is
        // empty.
        part->setPalette(QPalette());
        if (!shown.RightMacro.isEmpty())
            setBackground(*part, QPalette::Window, kRightMacroSet);
    }
    imageClear_->setEnabled(!shown.ImageFile.isEmpty());
    const QSignalBlocker blockExit(exitMark_);
    exitMark_->setChecked(planeMacro().contains(kExitMark));
}

// Indices are stored from 0 and shown from 1: a stored "0" shows as 1.
void frmOptKeys::showColours()
{
    const core::Button& shown = button();
    const int back = colourIndex(shown.BackColour);
    const int text = colourIndex(shown.TextColour);
    backNumber_->setText(QString::number(back + 1));
    textNumber_->setText(QString::number(text + 1));
    QPalette palette = sample_->palette();
    palette.setColor(QPalette::Window, colourOfPaletteEntry(session_.store.palette[back]));
    palette.setColor(QPalette::WindowText, colourOfPaletteEntry(session_.store.palette[text]));
    sample_->setPalette(palette);
}

// Besides blocking the signals, adjusting_ keeps onMacroTextChanged from storing the text; a
// caller that needs it stored calls onMacroTextChanged itself.
void frmOptKeys::setBoxText(const QString& boxText)
{
    const QSignalBlocker block(macroBox_);
    adjusting_ = true;
    macroBox_->fitWrapping(boxText);  // before the layout of a long text starts
    macroBox_->setPlainText(boxText);
    adjusting_ = false;
}

// The end mark is removed first, and macroOf turns the box text into the stored macro.
QString frmOptKeys::macroText() const { return macroOf(withoutEndMark(macroBox_->text(), endMark_->isChecked())); }

void frmOptKeys::insertAtCursor(const QString& text)
{
    // Moves the cursor before the end mark first, so the insert never lands behind it.
    keepCursorBeforeMark();
    macroBox_->textCursor().insertText(text);
    if (text.size() > 1)
        macroBox_->fitWrapping();
}

void frmOptKeys::onMacroTextChanged()
{
    // Skips the changes made while loading, adjusting or filling; only user edits are stored.
    if (loading_ || adjusting_ || filling_)
        return;
    const bool markOn = endMark_->isChecked();
    const QString text = macroBox_->text();
    // When the box text is not what withEndMark gives for the checkbox, the end is corrected: the
    // mark is appended when it is on, and the last character is removed when it is off.
    if (withEndMark(text, markOn) != text) {
        adjusting_ = true;
        QTextCursor end(macroBox_->document());
        end.movePosition(QTextCursor::End);
        if (markOn)
            end.insertText(QString(kTextEndMark));
        else
            end.deletePreviousChar();
        adjusting_ = false;
        keepCursorBeforeMark();
    }
    const QString stored = macroText();
    // An unchanged macro does not enable OK or start a new lint.
    if (stored == planeMacro())
        return;
    planeMacro() = stored;
    refreshStates();
    EnableOK();
    lintSoon();
}

void frmOptKeys::keepCursorBeforeMark()
{
    if (!endMark_->isChecked())
        return;
    QTextCursor cursor = macroBox_->textCursor();
    // characterCount counts one separator past the text, so end is the plain text length; when the
    // cursor is at that end and the text ends with the mark, it moves back one, keeping any
    // selection's anchor.
    const int end = macroBox_->document()->characterCount() - 1;
    if (cursor.position() < end || !macroBox_->text().endsWith(kTextEndMark))
        return;
    cursor.setPosition(end - 1, cursor.hasSelection() ? QTextCursor::KeepAnchor : QTextCursor::MoveAnchor);
    macroBox_->setTextCursor(cursor);
}

// Refreshes the panel button when asked and the host gives a callback, then the states, OK and
// Apply, and the lint.
void frmOptKeys::userChanged(bool panelButtonToo)
{
    if (panelButtonToo && host_.refreshButton)
        host_.refreshButton(session_.run.currentButton);
    refreshStates();
    EnableOK();
    lintSoon();  // a caption is what ME.BUTTON calls
}

void frmOptKeys::stepColour(bool back, int delta)
{
    QString& field = back ? button().BackColour : button().TextColour;
    // Adding kPaletteSize keeps the sum from going negative before %: with N colours, index 0 and
    // delta -1 give (0 - 1 + N) % N = N - 1.
    field = QString::number((colourIndex(field) + delta + core::kPaletteSize) % core::kPaletteSize);
    showColours();
    userChanged(true);
}

void frmOptKeys::pickColourFor(bool back)
{
    QPushButton* pick = back ? backPick_ : textPick_;
    // The pick button's text turns red while chooseColour runs and gets its default palette back
    // afterwards.
    setBackground(*pick, QPalette::ButtonText, Qt::red);
    const int picked = chooseColour ? chooseColour() : -1;
    pick->setPalette(QPalette());
    // A missing callback gives -1, and any index outside the palette leaves the colour as it was.
    if (picked < 0 || picked >= core::kPaletteSize)
        return;
    (back ? button().BackColour : button().TextColour) = QString::number(picked);
    showColours();
    userChanged(true);
}

void frmOptKeys::selectImage()
{
    const QString path = chooseFile ? chooseFile(FileMode::Image) : QString();
    if (path.isEmpty())
        return;
    // The panel finds pictures by name in the Images folder; a file elsewhere, a missing
    // file or one that is no picture would leave an empty button.
    const QFileInfo file(path);
    const QFileInfo folder(imagesFolder(session_.home));
    if (!file.isFile() || file.absoluteDir() != QDir(folder.absoluteFilePath()) || !QImageReader(path).canRead()) {
        engine_.beep();
        return;
    }
    // Only the file name is stored, since the file lies in the images folder.
    button().ImageFile = file.fileName();
    imageName_->setText(button().ImageFile);
    userChanged(false);
}

void frmOptKeys::clearImage()
{
    button().ImageFile.clear();
    imageName_->clear();
    userChanged(false);
}

}  // namespace editing
