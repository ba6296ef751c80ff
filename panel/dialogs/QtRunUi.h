#pragma once
// The GUI program's answer to a run's questions: the dialogs, boxes, menus and small
// windows of a run as Qt windows. The run's dialogs are modal; the stop, clock and
// step windows live beside the run until it or the user closes them.
#include "engine/RunUi.h"

#include <QPoint>
#include <QPointer>
#include <functional>
#include <optional>

class QDialog;

namespace core {
struct Session;
}

namespace panel {

class frmSingleStep;
class frmStop;
class frmTimMsg;

class QtRunUi : public engine::RunUi {
public:
    // What the windows need from the rest of the program; read each time they are used.
    struct Hooks {
        // Corner the list dialog is placed from (the panel's); none: centred.
        std::function<std::optional<QPoint>()> listAnchor;
        // Corner the code dialog is placed from (compact, mirror or main panel);
        // none: the screen's corner.
        std::function<std::optional<QPoint>()> codeAnchor;
        // true when a run's modal dialog (input, list, code, variable, date input, record
        // browser) opens, false when it closes.
        std::function<void(bool open)> dialogOpen;
        // The stop window's button.
        std::function<void()> stopRequested;
        // The step window was closed by the user ("Off" or its close box).
        std::function<void()> stepWindowClosed;
        // Whether single-step mode is on; unset counts as on.
        std::function<bool()> singleStepOn;
        // A refused key in the code or variable dialog; unset: QApplication::beep.
        std::function<void()> beep;
        // Sets the panel-menu block (true while the viewer, the date input form or the record
        // browser is open) and returns the value it had, which is put back when that window
        // closes. Unset: no block.
        std::function<bool(bool block)> panelMenuBlock;
    };

    explicit QtRunUi(core::Session& session, Hooks hooks = {});
    ~QtRunUi() override;
    QtRunUi(const QtRunUi&) = delete;
    QtRunUi& operator=(const QtRunUi&) = delete;

    Hooks hooks;

    QString inputText(const QString& caption, const QString& preset, bool password) override;
    int chooseFromList(const QString& caption, const QStringList& entries, int selected) override;
    QString askCode() override;
    Answer messageBox(Icon icon, const QString& title, const QString& text, Buttons buttons) override;
    int popupMenu(const QStringList& captions) override;
    void showStopWindow() override;
    void closeStopWindow() override;
    void showClockWindow(const QString& time, const QString& dateLine) override;
    void closeClockWindow() override;
    void showStepWindow() override;
    void closeStepWindow() override;
    StepWindowState stepWindowState() override;
    void releaseBreak() override;
    void setStepText(const QString& text, bool running) override;
    void showViewer(const QString& text, const QImage& picture, unsigned options) override;
    bool editVariables(std::array<float, 11>& values, int& current) override;
    // The date input form on the system's clock and date names; it sets the panel-menu
    // block while open, as the viewer does.
    std::optional<QDateTime> inputDate(const QDateTime& preset, DateInputMode mode) override;
    void browseRecords(db::Database& database) override;
    void processEvents() override;

    // The open non-modal windows (nullptr when closed).
    frmStop* stopWindow() const;
    frmTimMsg* clockWindow() const;
    frmSingleStep* stepWindow() const;

private:
    // Runs a dialog modally with the dialog-open flag set; true when it was accepted.
    bool runModal(QDialog& dialog);
    std::function<void()> beeper() const;

    core::Session& session_;
    QPointer<frmStop> stop_;
    QPointer<frmTimMsg> clock_;
    QPointer<frmSingleStep> step_;
};

}  // namespace panel
