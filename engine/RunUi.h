#pragma once
// How a macro run reaches the user: dialogs, message boxes, menus and the run's small
// windows. The GUI program answers with Qt windows; tests and `tippomatic-cli run`
// answer from a script.
#include "core/Notifier.h"

#include <QDateTime>
#include <QImage>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

namespace db {
struct Database;
}

namespace engine {

class RunUi {
public:
    using Icon = core::Notifier::Icon;
    using Buttons = core::Notifier::Buttons;
    using Answer = core::Notifier::Answer;
    static inline const QString kCancelled = QStringLiteral("{CANCEL}");

    virtual ~RunUi() = default;

    // Input dialog: caption, preset (shown fully selected); the confirmed text, or
    // "{CANCEL}". In password mode the text box is masked.
    virtual QString inputText(const QString& caption, const QString& preset, bool password) = 0;
    // List dialog: the chosen entry's index, or -1 when cancelled.
    virtual int chooseFromList(const QString& caption, const QStringList& entries, int selected) = 0;
    // Code dialog: digits and , - . only; "" when closed without Enter.
    virtual QString askCode() = 0;
    // A message box with the icon and buttons named.
    virtual Answer messageBox(Icon icon, const QString& title, const QString& text, Buttons buttons) = 0;
    // Popup menu at the mouse position: the picked entry's index, or -1.
    virtual int popupMenu(const QStringList& captions) = 0;
    // Non-modal windows of a run.
    virtual void showStopWindow() = 0;
    virtual void closeStopWindow() = 0;
    virtual void showClockWindow(const QString& time, const QString& dateLine) = 0;
    virtual void closeClockWindow() = 0;

    // Single-step window: shown while single-step mode is on.
    struct StepWindowState {
        bool tempOff = false;
        bool breakDown = false;
        bool open = false;
    };
    virtual void showStepWindow() = 0;
    virtual void closeStepWindow() = 0;
    virtual StepWindowState stepWindowState() = 0;
    virtual void releaseBreak() = 0;
    virtual void setStepText(const QString& text, bool running) = 0;

    // Viewer window, modal: the text in text mode, or the picture when the text is
    // empty. `options` holds the viewer options 1..4 as bits (1 << n).
    virtual void showViewer(const QString& text, const QImage& picture, unsigned options) = 0;
    // Variable dialog, modal: edits variables 1..10 and picks the current one. Returns
    // false when cancelled, leaving both untouched.
    virtual bool editVariables(std::array<float, 11>& values, int& current) = 0;

    // Date input form, modal, preset with a date and time. Normal mode returns the
    // confirmed date and time, or nothing when cancelled. Calendar mode starts at today,
    // only shows the calendar (it has no OK) and returns nothing.
    enum class DateInputMode { Normal, Calendar };
    virtual std::optional<QDateTime> inputDate(const QDateTime& preset, DateInputMode mode) = 0;

    // Record browser, modal, on the program's database: OK stores the chosen record and
    // field in database.result, Cancel stores record -1, the close box leaves it as it was.
    virtual void browseRecords(db::Database& database) = 0;

    // Lets window events happen (timers, clicks, the stop button).
    virtual void processEvents() = 0;
};

}  // namespace engine
