#pragma once
// A whole desktop in memory for tests and dry runs: windows, keyboard and mouse state,
// clipboard, programs, beeps and a virtual clock. Nothing waits and nothing leaves the
// process; everything the program does is written down for the test to check.
#include "platform/Desktop.h"
#include "platform/sim/SimClipboard.h"
#include "platform/sim/SimClock.h"
#include "platform/sim/SimKeyboard.h"
#include "platform/sim/SimRecords.h"
#include "platform/sim/SimWindows.h"

#include <functional>
#include <vector>

namespace platform::sim {

class SimEditor;

class SimDesktop : public Desktop {
public:
    static constexpr int64_t kStartMs = 3'600'000;  // an hour after boot

    // Windows.
    WindowId foregroundWindow() override;
    QString windowTitle(WindowId window, int bufferSize = 256) override;
    bool windowExists(WindowId window) override;
    // In stacking order, top first, hidden and minimised windows included.
    std::vector<WindowInfo> topLevelWindows() override;
    bool ForceFore(WindowId window) override;
    // A maximised window covers the screen.
    std::optional<QRect> windowRect(WindowId window) override;
    bool moveResizeWindow(WindowId window, const QRect& rect) override;
    bool setZOrder(WindowId window, ZOrder order) override;
    bool setShowState(WindowId window, ShowState state) override;
    ShowState showState(WindowId window) override;  // Hidden for unknown windows
    QSize screenSize() override;

    // Keyboard.
    bool isKeyDown(int vk) override;
    // Every call is recorded. Keys no key of this keyboard carries (0, 255, a spare key
    // whose character is not bound) change nothing and return false.
    bool sendKeyEvent(int key, bool down, bool extended = false) override;
    CharKey ScanChar(char32_t character) override;
    QSet<char32_t> bindCharacters(const QSet<char32_t>& characters) override;
    void releaseCharacters() override;
    std::vector<KeyCap> keyboardCaps() override;
    void releaseHeldModifiers() override;
    void flushEvents(bool wait) override;

    // Pointer.
    QPoint pointerPosition() override;
    void setPointerPosition(const QPoint& position) override;
    void mouseButtonEvent(int button, bool down) override;
    // Sees the user's input (playInput) and, as a real display does, the keys and
    // buttons the program sends itself.
    std::unique_ptr<InputWatch> watchInput(InputHandler handler) override;
    // Since the last playInput (or the desktop's start).
    int64_t idleMilliseconds() override;
    // Reported at the end of the call that made the change (the test's or the program's).
    std::unique_ptr<Watch> watchChanges(ChangeHandler handler) override;
    // The program's moves and the user's (playInput, movePointerAsUser).
    std::unique_ptr<Watch> watchPointer(std::function<void(QPoint)> handler) override;

    // Clipboard.
    QString clipboardText() override;
    void setClipboardText(const QString& text) override;
    QString clipboardRichText() override;
    void setClipboardRichText(const QString& rtf, const QString& plainText) override;
    QImage clipboardImage() override;
    void setClipboardImage(const QImage& image) override;
    void clearClipboard() override;
    uint64_t clipboardSequence() override;
    uint64_t clipboardFetches() override { return clipboardFetches_; }
    // The editor's paste: reads the clipboard as a program fetching it.
    QString fetchClipboardText()
    {
        ++clipboardFetches_;
        return clipboardText();
    }

    // Programs, sound, time.
    void beep() override;
    // Fails for names made missing with addMissingProgram(); only successes are recorded.
    bool startProgram(const QString& program, const QString& arguments = QString()) override;
    bool openDocument(const QString& pathOrUrl) override;
    std::vector<int64_t> userProcesses(const QString& executableName) override;
    // A forced signal, or SIGTERM to a process that does not ignore it, ends the process.
    bool endProcess(int64_t pid, bool force) override;
    int64_t millisecondsSinceBoot() override;
    void sleepMs(int milliseconds) override;
    // The wall clock moves with the virtual clock from where setWallClock put it
    // (by default the real time when the desktop was made).
    QDateTime currentDateTime() override;
    QLocale timeLocale() override { return locale_; }  // en_US unless set

    // ---- What a test sets up and plays as the user ----
    WindowId addWindow(const QString& title, const QRect& rect = QRect(100, 100, 640, 480));
    bool closeWindow(WindowId window);
    void setWindowTitle(WindowId window, const QString& title);
    // The user clicks into a window: it becomes the foreground without an activation.
    void setForeground(WindowId window);
    void setRefusesActivation(WindowId window, bool refuses);
    void setScreenSize(const QSize& size) { screen_ = size; }
    // Keys the user holds: they change the key state and reach the foreground editor
    // and the input monitor, but are not recorded as sent.
    void pressPhysicalKey(int vk);
    void releasePhysicalKey(int vk);
    // The user presses or releases a key or mouse button now: the key state, the
    // foreground editor (keys) and the pointer (buttons, which move it to the event's
    // position) change as with real input, then the input monitor's watchers see it,
    // stamped with the current time. Sided modifiers reach them as Shift, Ctrl, Alt;
    // the event's keycode, when 0, becomes the key as played.
    void playInput(InputEvent event);
    // The user moves the mouse: the pointer and its watchers follow, and the idle time
    // starts again.
    void movePointerAsUser(QPoint position);
    // A scripted input list: the same, `delayMs` from now, when the clock gets there.
    void scheduleInput(int64_t delayMs, const InputEvent& event);
    void setSpareKeyCount(int count) { keyboard_.setSpareKeyCount(count); }
    void addMissingProgram(const QString& program) { missing_.insert(program); }
    // A process of the user running the executable `name`; returns its pid.
    int64_t addProcess(const QString& name, bool ignoresTerm = false);
    // Plays the part of a started program (an add-on answering through the clipboard).
    std::function<void(const StartedProgram&)> onProgramStarted;
    // The wall clock reads `now` at this moment of the virtual clock.
    void setWallClock(const QDateTime& now);
    void setTimeLocale(const QLocale& locale) { locale_ = locale; }
    void advance(int64_t milliseconds) { clock_.advance(milliseconds); }
    // A wait in which only time passes: to `untilMs` at once, or to the next scheduled action.
    void advanceIdle(int64_t untilMs) { clock_.advanceIdle(untilMs); }
    void schedule(int64_t delayMs, std::function<void()> action) { clock_.schedule(delayMs, std::move(action)); }

    // ---- What a test checks afterwards ----
    const std::vector<SentEvent>& events() const { return events_; }
    void clearEvents() { events_.clear(); }
    const std::vector<WindowId>& activations() const { return windows_.activations(); }
    const std::vector<WindowId>& stackingOrder() const { return windows_.stackingOrder(); }
    bool isTopmost(WindowId window) const;
    const QSet<char32_t>& boundCharacters() const { return keyboard_.bound(); }
    int bindCalls() const { return keyboard_.bindCalls(); }
    int releaseCalls() const { return keyboard_.releaseCalls(); }
    int flushCalls() const { return flushCalls_; }
    int beeps() const { return beeps_; }
    const std::vector<StartedProgram>& startedPrograms() const { return started_; }
    const QStringList& openedDocuments() const { return opened_; }
    // Every program started and document opened, in order (documents without arguments).
    const std::vector<StartedProgram>& launches() const { return launches_; }
    const std::vector<SimProcess>& processes() const { return processes_; }
    const std::vector<SentSignal>& signalsSent() const { return signals_; }
    const std::vector<QPoint>& pointerMoves() const { return pointerMoves_; }

    // ---- For SimEditor: editors register here to receive the keys of their window ----
    void attachEditor(SimEditor* editor);
    void detachEditor(SimEditor* editor);

private:
    void changeKey(int key, bool down);
    struct Snapshot {
        WindowId foreground = 0;
        QString title;
        std::vector<WindowId> windows;  // sorted
        uint64_t clipboard = 0;
    };
    Snapshot snapshot() const;
    void reportChanges();

    SimWindows windows_;
    SimKeyboard keyboard_;
    SimClipboard clipboard_;
    SimClock clock_{kStartMs};
    QDateTime wallClockStart_ = QDateTime::currentDateTime();
    int64_t wallClockStartMs_ = kStartMs;
    QLocale locale_{QLocale::English, QLocale::UnitedStates};
    QSize screen_{1920, 1080};
    std::vector<SimEditor*> editors_;
    std::vector<SentEvent> events_;
    QSet<QString> missing_;
    QSet<int> sentDown_;  // keys we pressed and have not released
    std::vector<StartedProgram> started_;
    QStringList opened_;
    std::vector<StartedProgram> launches_;
    std::vector<SimProcess> processes_;
    std::vector<SentSignal> signals_;
    int64_t nextPid_ = 4000;
    QPoint pointer_;
    std::vector<QPoint> pointerMoves_;
    int flushCalls_ = 0;
    uint64_t clipboardFetches_ = 0;
    int beeps_ = 0;
    InputWatchers inputWatchers_;
    int64_t lastInputMs_ = kStartMs;
    Watchers<DesktopChange> changeWatchers_;
    Watchers<QPoint> pointerWatchers_;
    Snapshot reported_;
};

}  // namespace platform::sim
