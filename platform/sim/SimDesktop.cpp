/*
 * Implements the Desktop interface over in-memory parts: SimWindows, SimKeyboard, SimClipboard and
 * SimClock hold the state, and each call reads or changes them and appends what the program sent
 * to lists that tests read. Activating, adding, closing, retitling and showing windows, and every
 * clipboard change, end with reportChanges(). It compares a snapshot with the last one reported
 * and tells change watchers what differs. Keys change the keyboard state first and then reach any
 * attached SimEditor whose window is in the foreground. Input watchers see played input as well as
 * the keys and buttons the program sends.
 */
#include "platform/sim/SimDesktop.h"
#include "platform/sim/UsLayout.h"

#include "platform/Processes.h"
#include "platform/keys/KeyPress.h"
#include "platform/keys/VirtualKeys.h"
#include "platform/sim/SimEditor.h"

#include <algorithm>
#include <array>
#include <utility>

namespace platform::sim {

// ---- Windows ----

WindowId SimDesktop::foregroundWindow() { return windows_.foreground(); }

// bufferSize counts a terminator, as a fixed-size buffer would: 256 gives at most 255 characters,
// and 0 or 1 gives an empty title.
QString SimDesktop::windowTitle(WindowId window, int bufferSize)
{
    const SimWindow* w = windows_.find(window);
    // QString::left() takes a negative count as "everything", hence the clamp.
    return w ? w->title.left(std::max(bufferSize - 1, 0)) : QString();
}

bool SimDesktop::windowExists(WindowId window) { return windows_.find(window) != nullptr; }

std::vector<WindowInfo> SimDesktop::topLevelWindows()
{
    std::vector<WindowInfo> list;
    for (WindowId id : windows_.stackingOrder())
        list.push_back(WindowInfo{id, windows_.find(id)->title});
    return list;
}

// Changes are reported whether or not activate() succeeded, and only then is its result returned.
bool SimDesktop::ForceFore(WindowId window)
{
    const bool done = windows_.activate(window);
    reportChanges();
    return done;
}

std::optional<QRect> SimDesktop::windowRect(WindowId window)
{
    const SimWindow* w = windows_.find(window);
    if (!w)
        return std::nullopt;
    // The stored rect is left as it is, so it shows again once the window is no longer maximised.
    return w->state == ShowState::Maximised ? QRect(QPoint(0, 0), screen_) : w->rect;
}

bool SimDesktop::moveResizeWindow(WindowId window, const QRect& rect)
{
    SimWindow* w = windows_.find(window);
    if (!w)
        return false;
    // Only the stored rect changes, and nothing is reported: snapshots hold no geometry.
    w->rect = rect;
    return true;
}

// Nothing is reported: the snapshot sorts the window list, so reordering alone never counts as a
// WindowList change.
bool SimDesktop::setZOrder(WindowId window, ZOrder order) { return windows_.setZOrder(window, order); }

bool SimDesktop::setShowState(WindowId window, ShowState state)
{
    const bool done = windows_.setShowState(window, state);
    reportChanges();
    return done;
}

ShowState SimDesktop::showState(WindowId window)
{
    const SimWindow* w = windows_.find(window);
    return w ? w->state : ShowState::Hidden;
}

QSize SimDesktop::screenSize() { return screen_; }

// ---- Keyboard ----

bool SimDesktop::isKeyDown(int vk) { return keyboard_.isDown(vk); }

bool SimDesktop::sendKeyEvent(int key, bool down, bool /*extended*/)
{
    // Recorded before the check, so keys this keyboard lacks still appear in events().
    events_.push_back(SentEvent{SentEvent::Kind::Key, down, key});
    if (!keyboard_.hasKey(key))
        return false;
    // sentDown_ remembers the keys the program itself holds, which releaseHeldModifiers() then
    // leaves down.
    if (down)
        sentDown_.insert(key);
    else
        sentDown_.remove(key);
    changeKey(key, down);
    // Only codes up to 255 reach input watchers. They pass through genericModifier() as in
    // playInput and carry the pointer position and the current time.
    if (key <= 255)
        inputWatchers_.deliver(InputEvent{InputEvent::Kind::Key, down, genericModifier(key), pointer_, clock_.now(), key});
    return true;
}

CharKey SimDesktop::ScanChar(char32_t character) { return keyboard_.keyForCharacter(character); }

QSet<char32_t> SimDesktop::bindCharacters(const QSet<char32_t>& characters) { return keyboard_.bind(characters); }

void SimDesktop::releaseCharacters() { keyboard_.release(); }

std::vector<KeyCap> SimDesktop::keyboardCaps() { return usKeyCaps(); }

void SimDesktop::releaseHeldModifiers()
{
    // Generic and sided codes are both checked, because the key state may hold either.
    static constexpr std::array<int, 9> kModifiers{vk::Shift,    vk::Control,  vk::Menu,  vk::LShift, vk::RShift,
                                                   vk::LControl, vk::RControl, vk::LMenu, vk::RMenu};
    // A modifier a macro pressed on purpose (a key-down command) stays down.
    for (int key : kModifiers)
        if (keyboard_.keysDown().contains(key) && !sentDown_.contains(key))
            sendKeyEvent(key, false);
}

// Nothing is queued here, so a flush only counts calls for tests.
void SimDesktop::flushEvents(bool /*wait*/) { ++flushCalls_; }

void SimDesktop::pressPhysicalKey(int vk) { playInput(InputEvent::key(vk, true)); }

void SimDesktop::releasePhysicalKey(int vk) { playInput(InputEvent::key(vk, false)); }

void SimDesktop::playInput(InputEvent event)
{
    // The keycode is filled before vk is passed through genericModifier() below, so it keeps the
    // key as played.
    if (!event.keycode)
        event.keycode = event.vk;
    if (event.kind == InputEvent::Kind::Key) {
        // The key state and editors get the key as played; watchers get it after
        // genericModifier().
        changeKey(event.vk, event.down);
        event.vk = genericModifier(event.vk);
        event.position = pointer_;
    } else {
        // A button changes the key state only; no editor receives it.
        keyboard_.setDown(event.vk, event.down);
        const bool moved = pointer_ != event.position;
        pointer_ = event.position;  // the user's own move: not one of the program's
        // Watchers hear of a move only when the position differs. pointerMoves_ is left alone,
        // because it records the program's moves.
        if (moved)
            pointerWatchers_.deliver(pointer_);
    }
    event.timeMs = clock_.now();
    // Resets idleMilliseconds() to 0; keys the program sends through sendKeyEvent do not.
    lastInputMs_ = event.timeMs;
    inputWatchers_.deliver(event);
}

void SimDesktop::scheduleInput(int64_t delayMs, const InputEvent& event)
{
    // The event is copied into the action, and playInput stamps it with the clock at the moment it
    // runs.
    clock_.schedule(delayMs, [this, event] { playInput(event); });
}

std::unique_ptr<InputWatch> SimDesktop::watchInput(InputHandler handler) { return inputWatchers_.add(std::move(handler)); }

int64_t SimDesktop::idleMilliseconds() { return clock_.now() - lastInputMs_; }

// ---- Changes ----

std::unique_ptr<Watch> SimDesktop::watchChanges(ChangeHandler handler)
{
    // While no watcher exists, reportChanges() returns early and reported_ goes stale, so the
    // first watcher takes a fresh baseline. Later watchers share the one kept current.
    if (changeWatchers_.empty())
        reported_ = snapshot();  // what the new watcher starts from
    return changeWatchers_.add(std::move(handler));
}

SimDesktop::Snapshot SimDesktop::snapshot() const
{
    Snapshot now;
    now.foreground = windows_.foreground();
    if (const SimWindow* w = windows_.find(now.foreground))
        now.title = w->title;
    now.windows = windows_.stackingOrder();
    // Sorted so that only membership counts: the same windows in a new order are no WindowList
    // change.
    std::sort(now.windows.begin(), now.windows.end());
    now.clipboard = clipboard_.sequence();
    return now;
}

// Compares with what was reported last, as a real display's events tell what changed.
void SimDesktop::reportChanges()
{
    if (changeWatchers_.empty())
        return;
    const Snapshot now = snapshot();
    // The new baseline is stored before delivery, so a handler that changes the desktop again is
    // compared with this state and not reported twice.
    const Snapshot before = std::exchange(reported_, now);
    using Kind = DesktopChange::Kind;
    if (now.windows != before.windows)
        changeWatchers_.deliver({Kind::WindowList, now.foreground});
    // A new foreground implies its title, so ForegroundTitle goes out only when the foreground
    // stayed the same.
    if (now.foreground != before.foreground)
        changeWatchers_.deliver({Kind::Foreground, now.foreground});
    else if (now.title != before.title)
        changeWatchers_.deliver({Kind::ForegroundTitle, now.foreground});
    if (now.clipboard != before.clipboard)
        changeWatchers_.deliver({Kind::Clipboard, 0});
}

// The key state changes before the editor sees the key, so a Shift press is already
// down when the next letter arrives.
void SimDesktop::changeKey(int key, bool down)
{
    keyboard_.setDown(key, down);
    // With no foreground window (0), no editor receives the key.
    const WindowId target = windows_.foreground();
    for (SimEditor* editor : editors_)
        if (target != 0 && editor->window() == target)
            editor->applyKey(key, down);
}

// ---- Pointer ----

QPoint SimDesktop::pointerPosition() { return pointer_; }

void SimDesktop::setPointerPosition(const QPoint& position)
{
    // The program's own move is recorded and told to watchers, but the idle time is left alone.
    pointer_ = position;
    pointerMoves_.push_back(position);
    pointerWatchers_.deliver(position);
}

void SimDesktop::movePointerAsUser(QPoint position)
{
    pointer_ = position;
    // Unlike setPointerPosition, this is not recorded as a program move, and it counts as user
    // input for idleMilliseconds().
    lastInputMs_ = clock_.now();
    pointerWatchers_.deliver(position);
}

std::unique_ptr<Watch> SimDesktop::watchPointer(std::function<void(QPoint)> handler)
{
    return pointerWatchers_.add(std::move(handler));
}

void SimDesktop::mouseButtonEvent(int button, bool down)
{
    // Buttons 1, 2 and 3 map to left, right and middle; any other number is ignored without a
    // record.
    static constexpr std::array<int, 3> kButtonKeys{kVkLeftButton, kVkRightButton, kVkMiddleButton};
    if (button < 1 || button > 3)
        return;
    const int vk = kButtonKeys[button - 1];
    events_.push_back(SentEvent{SentEvent::Kind::MouseButton, down, vk, pointer_});
    keyboard_.setDown(vk, down);
    inputWatchers_.deliver(InputEvent{InputEvent::Kind::Button, down, vk, pointer_, clock_.now(), vk});
}

// ---- Clipboard ----

QString SimDesktop::clipboardText() { return clipboard_.text(); }
void SimDesktop::setClipboardText(const QString& text)
{
    clipboard_.setText(text);
    reportChanges();
}
QString SimDesktop::clipboardRichText() { return clipboard_.richText(); }
void SimDesktop::setClipboardRichText(const QString& rtf, const QString& plainText)
{
    clipboard_.setRichText(rtf, plainText);
    reportChanges();
}
QImage SimDesktop::clipboardImage() { return clipboard_.image(); }
void SimDesktop::setClipboardImage(const QImage& image)
{
    clipboard_.setImage(image);
    reportChanges();
}
void SimDesktop::clearClipboard()
{
    clipboard_.clear();
    reportChanges();
}
uint64_t SimDesktop::clipboardSequence() { return clipboard_.sequence(); }

// ---- Programs, sound, time ----

void SimDesktop::beep() { ++beeps_; }

bool SimDesktop::startProgram(const QString& program, const QString& arguments)
{
    if (missing_.contains(program))
        return false;
    // onProgramStarted runs after recording, so a handler that reads startedPrograms() finds this
    // start there.
    started_.push_back(StartedProgram{program, arguments});
    launches_.push_back(started_.back());
    if (onProgramStarted)
        onProgramStarted(started_.back());
    return true;
}

bool SimDesktop::openDocument(const QString& pathOrUrl)
{
    if (missing_.contains(pathOrUrl))
        return false;
    opened_.append(pathOrUrl);
    // Documents join launches_ with empty arguments, which keeps one ordered list of both kinds.
    launches_.push_back(StartedProgram{pathOrUrl, QString()});
    return true;
}

std::vector<int64_t> SimDesktop::userProcesses(const QString& executableName)
{
    std::vector<int64_t> found;
    // Names are compared after executableNameOf(); if that yields an empty name, no process
    // matches.
    const QString wanted = executableNameOf(executableName);
    for (const SimProcess& process : processes_)
        if (!wanted.isEmpty() && process.name == wanted)
            found.push_back(process.pid);
    return found;
}

bool SimDesktop::endProcess(int64_t pid, bool force)
{
    const auto it = std::find_if(processes_.begin(), processes_.end(), [pid](const SimProcess& p) { return p.pid == pid; });
    if (it == processes_.end())
        return false;
    // The signal is recorded even when the process survives it.
    signals_.push_back(SentSignal{pid, force});
    if (force || !it->ignoresTerm)
        processes_.erase(it);
    return true;
}

int64_t SimDesktop::addProcess(const QString& name, bool ignoresTerm)
{
    // Pids count up from 4000, so each added process gets a new one even after others have ended.
    processes_.push_back(SimProcess{nextPid_++, name, ignoresTerm});
    return processes_.back().pid;
}

int64_t SimDesktop::millisecondsSinceBoot() { return clock_.now(); }

// No real wait: this runs every scheduled action due within the span and returns, and a negative
// amount passes no time.
void SimDesktop::sleepMs(int milliseconds) { clock_.advance(milliseconds); }

// Example: the wall clock is set to 12:00:00 at virtual 3,600,000 ms; at 3,605,000 ms it reads
// 12:00:05.
QDateTime SimDesktop::currentDateTime() { return wallClockStart_.addMSecs(clock_.now() - wallClockStartMs_); }

void SimDesktop::setWallClock(const QDateTime& now)
{
    wallClockStart_ = now;
    wallClockStartMs_ = clock_.now();
}

// ---- Test set-up ----

WindowId SimDesktop::addWindow(const QString& title, const QRect& rect)
{
    const WindowId window = windows_.add(title, rect);
    reportChanges();
    return window;
}

bool SimDesktop::closeWindow(WindowId window)
{
    const bool done = windows_.close(window);
    reportChanges();
    return done;
}

void SimDesktop::setWindowTitle(WindowId window, const QString& title)
{
    if (SimWindow* w = windows_.find(window))
        w->title = title;
    // An unknown window changes nothing, and the report then finds nothing new.
    reportChanges();
}

void SimDesktop::setForeground(WindowId window)
{
    windows_.setForeground(window);
    reportChanges();
}

void SimDesktop::setRefusesActivation(WindowId window, bool refuses)
{
    // Nothing is reported: refusing activation is not part of the snapshot.
    if (SimWindow* w = windows_.find(window))
        w->refusesActivation = refuses;
}

bool SimDesktop::isTopmost(WindowId window) const
{
    const SimWindow* w = windows_.find(window);
    return w && w->topmost;
}

void SimDesktop::attachEditor(SimEditor* editor) { editors_.push_back(editor); }

// std::erase removes every entry for this editor, even if it was attached twice.
void SimDesktop::detachEditor(SimEditor* editor) { std::erase(editors_, editor); }

}  // namespace platform::sim
