// The button editor's window: opening, placement and layout, OK, Apply, Cancel and closing.
#include "editing/frmOptKeys.h"

#include "core/ConfigFile.h"
#include "core/Session.h"
#include "editing/EditorGeometry.h"
#include "editing/EditorWidgets.h"
#include "editing/WindowPlacement.h"
#include "editing/frmColor.h"
#include "engine/MacroEngine.h"
#include "lint/FactsCache.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <algorithm>

namespace editing {

namespace {
// Gap in pixels between the editor's areas and at its edges, used throughout layOut.
constexpr int kMargin = 6;
// Height of the one-line rows: toggles, rich row and main buttons.
constexpr int kRowHeight = 24;
// Polling interval of checkClipboard, started at the end of the constructor.
constexpr int kClipboardCheckMs = 10;

// Without a primary screen a 1024 x 768 rectangle stands in, so placement and the closing size
// check still have an area.
QRect screenArea()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
}
}  // namespace

frmOptKeys::frmOptKeys(core::Session& session, engine::MacroEngine& engine, EditorHost& host, EditorMemory& memory,
                       QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint),
      session_(session),
      engine_(engine),
      host_(host),
      memory_(memory),
      language_(session, kLanguageForm)
{
    setObjectName(QStringLiteral("frmOptKeys"));
    setWindowTitle(QStringLiteral("Edit Buttons"));
    // The choosers sit in std::function members so they can be replaced.
    chooseFile = [this](FileMode mode) { return chooseFileDialog(this, session_, mode); };
    chooseColour = [this] { return pickColour(session_, this); };

    topLeft_ = new QWidget(this);
    topRight_ = new QWidget(this);
    buildTopLeft(topLeft_);
    buildTopRight(topRight_);
    buildBottom();
    buildLintLine();

    // The panel enters ArrangeMode before anything is selected; finishClosing clears it again.
    session_.run.ArrangeMode = true;
    if (host_.arrangeModeChanged)
        host_.arrangeModeChanged(true);
    loadLanguage();
    sizeActionField();
    fitMinimumSize();
    // The start size is the default grown to the minimum found just above, so a wider language
    // text widens the window.
    resize(kDefaultEditorSize.expandedTo(minimumSize_));
    selectGroup(favouritesGroupIndex());
    longList_->setChecked(memory_.longList);
    infoMode_->setChecked(memory_.infoMode);
    endMark_->setChecked(memory_.textEndMark);
    singleStep_->setChecked(engine_.state().singleStepOn);
    // Opening is no change: only Cancel is offered until the user edits.
    ok_->setEnabled(false);
    apply_->setEnabled(false);
    cancel_->setEnabled(true);
    // Placed once here; showEvent places again once the frame size is known.
    place();

    connect(&clipboardTimer_, &QTimer::timeout, this, &frmOptKeys::checkClipboard);
    clipboardTimer_.start(kClipboardCheckMs);
    // Checked at once so Rich and paste-text are right before the first timer tick.
    checkClipboard();
    // Until here setRecorderAvailable skips refitting and resizeEvent skips showPanelNormal.
    loading_ = false;
}

frmOptKeys::~frmOptKeys() = default;

frmOptKeys* frmOptKeys::open(core::Session& session, engine::MacroEngine& engine, EditorHost& host,
                             EditorMemory& memory, Opening opening)
{
    if (opening == Opening::PanelMenu)
        session.run.currentButton = 0;
    if (host.showPanelNormal)
        host.showPanelNormal();
    if (host.stopWindowCheck)
        host.stopWindowCheck();
    // False when the host has no switchToBordered callback; the answer lets finishClosing switch
    // back to borderless.
    const bool wasBorderless = host.switchToBordered && host.switchToBordered();
    session.run.currentMouseButton = 1;
    auto* editor = new frmOptKeys(session, engine, host, memory);
    // The editor frees itself when closed, so the returned pointer must not be used afterwards.
    editor->setAttribute(Qt::WA_DeleteOnClose);
    editor->wasBorderless_ = wasBorderless;
    editor->show();
    // FillDates runs between SaveOK(0) and SaveOK(1), so the disabled OK and Apply the constructor
    // set survive the filling.
    editor->SaveOK(0);
    editor->FillDates();
    editor->SaveOK(1);
    if (host.editingPointer)
        host.editingPointer(true);
    // Only the Command opening skips the flashing.
    if (opening != Opening::Command && host.flashEditedButton)
        host.flashEditedButton(true);
    return editor;
}

void frmOptKeys::layOut()
{
    // Nothing is laid out while recording.
    if (recording_)
        return;
    const EditorLayout layout = editorLayout(size(), longList_->isChecked());
    // The right column is at least as wide as its widest row (the group names) needs.
    const int leftWidth = std::max(std::min(layout.leftWidth, width() - 3 * kMargin - topRight_->minimumSizeHint().width()), 100);
    const int rightX = kMargin + leftWidth + kMargin;
    // The right column takes the rest, at least 60 pixels.
    const int rightWidth = std::max(width() - rightX - kMargin, 60);
    // The macro box sits directly above the toggle row, and the command list starts at the same
    // height.
    const int boxTop = layout.toggleRowY - kMargin - layout.macroBoxHeight;
    const int listTop = boxTop;
    topLeft_->setGeometry(kMargin, kMargin, leftWidth, boxTop - 2 * kMargin);
    topRight_->setGeometry(rightX, kMargin, rightWidth, listTop - 2 * kMargin);
    // The lint line takes the bottom of the macro box's room.
    const int lintHeight = lintLine_->fontMetrics().height() + 4;
    // The box gives up lintHeight at its bottom, clamped to 0 when its room is smaller than one
    // line.
    macroBox_->setGeometry(kMargin, boxTop, leftWidth, std::max(layout.macroBoxHeight - lintHeight, 0));
    lintLine_->setGeometry(kMargin, boxTop + std::max(layout.macroBoxHeight - lintHeight, 0), leftWidth, lintHeight);
    fitLintLine();
    list_->setGeometry(rightX, listTop, rightWidth, layout.commandListHeight);
    toggleRow_->setGeometry(kMargin, layout.toggleRowY, leftWidth, kRowHeight);
    richRow_->setGeometry(kMargin, layout.richRowY, leftWidth, kRowHeight + 4);
    // The description fills the right column down to the bottom margin, at least 20 pixels high.
    description_->setGeometry(rightX, layout.descriptionY, rightWidth, std::max(height() - layout.descriptionY - kMargin, 20));
    mainRow_->setGeometry(kMargin, layout.mainButtonsY, leftWidth, kRowHeight + 2);
}

void frmOptKeys::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Not while recording or after closing; otherwise the editor relays out, raises itself,
    // returns the panel to normal outside construction and sets panelMenuBlock, which
    // finishClosing clears.
    if (recording_ || closed_)
        return;
    layOut();
    raise();
    if (host_.showPanelNormal && !loading_)
        host_.showPanelNormal();
    engine_.state().panelMenuBlock = true;
}

void frmOptKeys::place()
{
    // Without a panel geometry callback an empty rectangle is passed to placeNearPanel with the
    // remembered geometry.
    const QRect panel = host_.panelGeometry ? host_.panelGeometry() : QRect();
    placeNearPanel(*this, screenArea(), panel, memory_.geometry);
}

void frmOptKeys::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Placed before the window manager framed it; now the frame can be counted.
    if (!framePlaced_ && !frameMargins(*this).isNull()) {
        framePlaced_ = true;
        place();
    }
}

void frmOptKeys::fitMinimumSize()
{
    // The left column is as wide as its widest row needs in the font and language shown,
    // even where that is wider than the editor's smallest size allows.
    int column = 0;
    for (const QWidget* row : {topLeft_, toggleRow_, richRow_, mainRow_})
        column = std::max(column, row->minimumSizeHint().width());
    // The right part needs at least kBesideLeftColumn, or the right column's minimum plus three
    // margins.
    const int right = std::max(kBesideLeftColumn, topRight_->minimumSizeHint().width() + 3 * kMargin);
    minimumSize_ = kMinimumEditorSize.expandedTo(QSize(column + right, 0));
    // While recording the minimum is only stored, not applied.
    if (!recording_)
        setMinimumSize(minimumSize_);
}

void frmOptKeys::setRecorderAvailable(bool available)
{
    recorderAvailable_ = available;
    recorderBox_->setVisible(available);
    // Showing or hiding the box changes the left column's needs.
    if (!loading_)
        fitMinimumSize();  // the constructor fits it once everything is built
    if (!available) {
        rec_->setEnabled(false);
        delay_->setEnabled(false);
        return;
    }
    // With a recorder, refreshStates sets REC and Delay.
    refreshStates();
}

void frmOptKeys::apply()
{
    core::WriteConfiguration(session_);
    macroBox_->setFocus();
    // After writing there is nothing left to apply or read back; OK keeps its state.
    apply_->setEnabled(false);
    cancel_->setEnabled(false);
}

void frmOptKeys::ok()
{
    // closingByButton_ tells closeEvent not to read the file back.
    emptySlots(memory_.undo);
    core::WriteConfiguration(session_);
    closingByButton_ = true;
    close();
}

void frmOptKeys::cancel()
{
    emptySlots(memory_.undo);
    // Reading back with the flag set drops the edits already made in the store.
    core::ReadConfiguration(session_, true);
    closingByButton_ = true;
    close();
}

void frmOptKeys::closeEvent(QCloseEvent* event)
{
    // OK, Cancel and the close box all end here; a close after finishClosing is simply accepted.
    if (closed_) {
        event->accept();
        return;
    }
    if (recording_)
        stopRecording();  // keeps what was recorded
    // A close started by neither OK nor Cancel acts as Cancel.
    if (!closingByButton_) {
        // The close box is Cancel.
        emptySlots(memory_.undo);
        core::ReadConfiguration(session_, true);
    }
    finishClosing();
    event->accept();
}

void frmOptKeys::finishClosing()
{
    // Undoes what open and the constructor set up, then stores the toggles and geometry in memory_
    // for the next opening.
    closed_ = true;
    clipboardTimer_.stop();
    if (host_.flashEditedButton)
        host_.flashEditedButton(false);
    session_.run.ArrangeMode = false;
    engine_.state().panelMenuBlock = false;
    if (host_.arrangeModeChanged)
        host_.arrangeModeChanged(false);
    if (host_.editingPointer)
        host_.editingPointer(false);
    if (host_.MakeMatrix)
        host_.MakeMatrix();
    // The panel goes back to borderless only if it was borderless when the editor opened.
    if (wasBorderless_ && host_.switchBackToBorderless)
        host_.switchBackToBorderless();
    // The geometry is kept only when the editor is narrower than the screen's available width.
    if (screenArea().width() > width())
        memory_.geometry = geometry();
    memory_.longList = longList_->isChecked();
    memory_.infoMode = infoMode_->isChecked();
    memory_.textEndMark = endMark_->isChecked();
}

}  // namespace editing
