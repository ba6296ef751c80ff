/*
 * Implements engine::RunUi with Qt windows. Modal dialogs are built on the stack and run through
 * runModal, which brackets exec with hooks.dialogOpen; the viewer, the date form and the record
 * browser also set the panel-menu block and put back its earlier value. The stop, clock and step
 * windows are created on the heap with WA_DeleteOnClose and tracked by QPointer, so a deleted
 * window reads as null. Each show call reuses an open window or makes a new one.
 */
#include "panel/dialogs/QtRunUi.h"

#include "panel/dialogs/frmASCASK.h"
#include "panel/dialogs/frmCombo.h"
#include "panel/dialogs/frmDBSelect.h"
#include "panel/dialogs/frmDateInp.h"
#include "panel/dialogs/frmInput.h"
#include "panel/dialogs/frmSingleStep.h"
#include "panel/dialogs/frmStop.h"
#include "panel/dialogs/frmTimMsg.h"
#include "panel/dialogs/frmVarDef.h"
#include "panel/dialogs/frmViewImg.h"

#include <QApplication>
#include <QCoreApplication>
#include <QCursor>
#include <QEventLoop>
#include <QMenu>
#include <QMessageBox>

#include "panel/MessageBoxNotifier.h"

namespace panel {

namespace {
// A window that was closed may wait for its deferred deletion; it counts as closed.
template <typename Window>
Window* openWindow(const QPointer<Window>& window)
{
    // QPointer becomes null once the window is deleted; a closed window still waiting for its
    // deletion is not visible and is treated the same.
    return window && window->isVisible() ? window.data() : nullptr;
}

template <typename Window>
void closeWindow(QPointer<Window>& window)
{
    // Closing deletes the window through WA_DeleteOnClose; the pointer is cleared at once so the
    // next show call builds a fresh window.
    if (window)
        window->close();
    window = nullptr;
}
}  // namespace

QtRunUi::QtRunUi(core::Session& session, Hooks hooks) : hooks(std::move(hooks)), session_(session) {}

QtRunUi::~QtRunUi()
{
    // Deleting (not closing) keeps the windows from calling back into their owner.
    delete stop_.data();
    delete clock_.data();
    delete step_.data();
}

bool QtRunUi::runModal(QDialog& dialog)
{
    dialog.setWindowModality(Qt::ApplicationModal);
    if (hooks.dialogOpen)
        hooks.dialogOpen(true);
    // exec runs a nested event loop; dialogOpen(false) follows whether the dialog was accepted or
    // not.
    const int result = dialog.exec();
    if (hooks.dialogOpen)
        hooks.dialogOpen(false);
    return result == QDialog::Accepted;
}

std::function<void()> QtRunUi::beeper() const
{
    // The returned function is a copy of hooks.beep taken now, so changing the hook later does not
    // reach a dialog already built.
    return hooks.beep ? hooks.beep : [] { QApplication::beep(); };
}

QString QtRunUi::inputText(const QString& caption, const QString& preset, bool password)
{
    frmInput dialog(session_, caption, preset, password);
    runModal(dialog);
    return dialog.inputResult();
}

void QtRunUi::browseRecords(db::Database& database)
{
    frmDBSelect browser(session_, database);
    // The block's earlier value is restored rather than false, so a block already set by an outer
    // window stays in place.
    const bool blockBefore = hooks.panelMenuBlock ? hooks.panelMenuBlock(true) : false;
    runModal(browser);
    if (hooks.panelMenuBlock)
        hooks.panelMenuBlock(blockBefore);
}

int QtRunUi::chooseFromList(const QString& caption, const QStringList& entries, int selected)
{
    frmCombo dialog(session_, caption, entries, selected, hooks.listAnchor ? hooks.listAnchor() : std::nullopt);
    runModal(dialog);
    return dialog.chosenIndex();
}

QString QtRunUi::askCode()
{
    const std::optional<QPoint> anchor = hooks.codeAnchor ? hooks.codeAnchor() : std::nullopt;
    // Without an anchor the dialog is placed from the screen point (0, 0).
    frmASCASK dialog(session_, anchor.value_or(QPoint(0, 0)), beeper());
    runModal(dialog);
    return dialog.codeInput();
}

engine::RunUi::Answer QtRunUi::messageBox(Icon icon, const QString& title, const QString& text, Buttons buttons)
{
    return showMessageBox(icon, title, text, buttons);
}

int QtRunUi::popupMenu(const QStringList& captions)
{
    QMenu menu;
    for (const QString& caption : captions)
        menu.addAction(caption);
    const QAction* picked = menu.exec(QCursor::pos());
    // A dismissed menu gives -1; the actions were added in caption order, so the action's index is
    // the caption's index.
    return picked ? static_cast<int>(menu.actions().indexOf(picked)) : -1;
}

void QtRunUi::showStopWindow()
{
    if (!openWindow(stop_)) {
        // The callback captures this, so the window must not outlive this object; the destructor
        // deletes it.
        stop_ = new frmStop(session_, [this] {
            if (hooks.stopRequested)
                hooks.stopRequested();
        });
        stop_->setAttribute(Qt::WA_DeleteOnClose);
    }
    stop_->show();
    stop_->raise();
}

void QtRunUi::closeStopWindow() { closeWindow(stop_); }

void QtRunUi::showClockWindow(const QString& time, const QString& dateLine)
{
    if (!openWindow(clock_)) {
        clock_ = new frmTimMsg;
        clock_->setAttribute(Qt::WA_DeleteOnClose);
    }
    clock_->setTexts(time, dateLine);
    clock_->show();
    clock_->raise();
}

void QtRunUi::closeClockWindow() { closeWindow(clock_); }

void QtRunUi::showStepWindow()
{
    if (!openWindow(step_)) {
        step_ = new frmSingleStep(session_);
        step_->setAttribute(Qt::WA_DeleteOnClose);
        step_->setOnClosed([this] {
            if (hooks.stepWindowClosed)
                hooks.stepWindowClosed();
        });
        step_->setSingleStepOn([this] { return !hooks.singleStepOn || hooks.singleStepOn(); });
    }
    step_->show();
    step_->raise();
}

void QtRunUi::closeStepWindow()
{
    // The run closes it when single-step mode ends; no need to report that back.
    if (step_)
        step_->setOnClosed({});
    closeWindow(step_);
}

engine::RunUi::StepWindowState QtRunUi::stepWindowState()
{
    const frmSingleStep* window = openWindow(step_);
    if (!window)
        return {};
    // A closed window gives a default-constructed state; an open one reports its two buttons and
    // true.
    return {window->tempOffDown(), window->breakDown(), true};
}

void QtRunUi::releaseBreak()
{
    if (frmSingleStep* window = openWindow(step_))
        window->releaseBreak();
}

void QtRunUi::setStepText(const QString& text, bool running)
{
    if (frmSingleStep* window = openWindow(step_))
        window->setStepText(text, running);
}

void QtRunUi::showViewer(const QString& text, const QImage& picture, unsigned options)
{
    frmViewImg viewer(session_, text, picture, options);
    // The viewer does not go through runModal, so dialogOpen is not called for it, and its exec
    // result is ignored.
    viewer.setWindowModality(Qt::ApplicationModal);
    const bool blockBefore = hooks.panelMenuBlock ? hooks.panelMenuBlock(true) : false;
    viewer.exec();
    if (hooks.panelMenuBlock)
        hooks.panelMenuBlock(blockBefore);
}

bool QtRunUi::editVariables(std::array<float, 11>& values, int& current)
{
    frmVarDef dialog(session_, values, current, beeper());
    if (!runModal(dialog))
        return false;
    // Values are written back only on accept; Cancel leaves both values and current untouched.
    dialog.storeInto(values, current);
    return true;
}

std::optional<QDateTime> QtRunUi::inputDate(const QDateTime& preset, DateInputMode mode)
{
    // The current time is handed to the form as a function rather than as a fixed value.
    frmDateInp form(session_, preset, mode, QLocale::system(), [] { return QDateTime::currentDateTime(); });
    const bool blockBefore = hooks.panelMenuBlock ? hooks.panelMenuBlock(true) : false;
    runModal(form);
    if (hooks.panelMenuBlock)
        hooks.panelMenuBlock(blockBefore);
    return form.chosen();
}

// Handles pending events for at most 10 milliseconds before returning.
void QtRunUi::processEvents() { QCoreApplication::processEvents(QEventLoop::AllEvents, 10); }

frmStop* QtRunUi::stopWindow() const { return openWindow(stop_); }

frmTimMsg* QtRunUi::clockWindow() const { return openWindow(clock_); }

frmSingleStep* QtRunUi::stepWindow() const { return openWindow(step_); }

}  // namespace panel
