#pragma once
// The desktop as the program's logic sees it: windows, keyboard, pointer, clipboard,
// programs and time. One small interface with two back ends: x11/ (the real X server)
// and sim/ (a simulated desktop for tests and dry runs). Nothing outside those two
// folders touches a window system directly.
#include "platform/InputMonitor.h"

#include <QDateTime>
#include <QImage>
#include <QLocale>
#include <QPoint>
#include <QRect>
#include <QSet>
#include <QSize>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QObject;

namespace platform {

using WindowId = uint64_t;  // a top-level client window; 0 = none

enum class ShowState { Normal, Minimised, Maximised, Hidden };
enum class ZOrder { Top, Bottom, Topmost, NotTopmost };

struct WindowInfo {
    WindowId id = 0;
    QString title;
};

// Modifier bits of the key sender's modifier set.
enum Modifier : int { ShiftMod = 1, CtrlMod = 2, AltMod = 4, AltGrMod = 8 };

// The key that produces a character and the modifiers it needs. `key` is a virtual
// key (0..255) or, from kFirstBackendKey on, a back-end key for a key that has no
// virtual key of its own (layout keys, spare keys bound to characters the layout
// lacks); callers only hand such keys back to sendKeyEvent.
struct CharKey {
    int key = 255;
    int modifiers = ShiftMod | CtrlMod | AltMod;
    bool producible = false;
};
constexpr int kFirstBackendKey = 0x100;

// A key of the keyboard's character block as the layout in use has it. `position` is
// the key's XKB name: "TLDE", "AE01".."AE12", "AD01".."AD12", "AC01".."AC11", "BKSL",
// "LSGT", "AB01".."AB10"; `vk` the virtual key it gives (as the input monitor reports
// it); `plain` and `shifted` what it types alone and with Shift (a dead key shows its
// accent), "" for nothing.
struct KeyCap {
    QString position;
    int vk = 0;
    QString plain;
    QString shifted;
};

// Virtual keys of the mouse buttons, as the key state reports them.
constexpr int kVkLeftButton = 1;
constexpr int kVkRightButton = 2;
constexpr int kVkMiddleButton = 4;

// What changed on the desktop, reported after the fact.
struct DesktopChange {
    enum class Kind {
        Foreground,       // another window (or none) is in front
        ForegroundTitle,  // the window in front changed its title
        WindowList,       // a top-level window appeared or went away
        Clipboard,        // the clipboard has a new content
    };
    Kind kind = Kind::Foreground;
    WindowId window = 0;  // the window in front, for Foreground and ForegroundTitle
    bool operator==(const DesktopChange&) const = default;
};
using ChangeHandler = std::function<void(const DesktopChange&)>;

class Desktop {
public:
    virtual ~Desktop() = default;

    // Windows.
    virtual WindowId foregroundWindow() = 0;
    // The title cut to bufferSize - 1 characters (the caller names its buffer size).
    virtual QString windowTitle(WindowId window, int bufferSize = 256) = 0;
    virtual bool windowExists(WindowId window) = 0;
    virtual std::vector<WindowInfo> topLevelWindows() = 0;  // in stacking order, top first
    // Brings the window to the front and reports success only once it is really active.
    virtual bool ForceFore(WindowId window) = 0;
    // The client area in screen pixels.
    virtual std::optional<QRect> windowRect(WindowId window) = 0;
    // Moves and sizes the client area; returns once the window manager has carried it
    // out (or, bounded, gave up), so what follows sees the new geometry.
    virtual bool moveResizeWindow(WindowId window, const QRect& rect) = 0;
    virtual bool setZOrder(WindowId window, ZOrder order) = 0;
    virtual bool setShowState(WindowId window, ShowState state) = 0;
    virtual ShowState showState(WindowId window) = 0;
    virtual QSize screenSize() = 0;

    // Keyboard. Key state covers keys and mouse buttons (down state only).
    virtual bool isKeyDown(int vk) = 0;
    // One key event; `extended` marks keys without a character value.
    virtual bool sendKeyEvent(int key, bool down, bool extended = false) = 0;
    // The key and shift state that produce a character in the current layout.
    virtual CharKey ScanChar(char32_t character) = 0;
    // Makes characters the layout lacks typeable (spare keys bound in one keymap change)
    // until releaseCharacters(); a second call may replace earlier bindings. Returns the
    // requested characters that are now typeable (layout characters included).
    virtual QSet<char32_t> bindCharacters(const QSet<char32_t>& characters) = 0;
    virtual void releaseCharacters() = 0;
    // The character keys of the keyboard layout in use (XKB on a real display, US in the
    // simulation); empty when the display cannot tell.
    virtual std::vector<KeyCap> keyboardCaps() = 0;
    // Releases the modifier keys the user still holds so they do not leak into typing.
    virtual void releaseHeldModifiers() = 0;
    // Returns once the events sent so far have been handled by the server (wait = true)
    // or at least sent (wait = false).
    virtual void flushEvents(bool wait) = 0;

    // Pointer (screen pixels).
    virtual QPoint pointerPosition() = 0;
    virtual void setPointerPosition(const QPoint& position) = 0;
    virtual void mouseButtonEvent(int button, bool down) = 0;  // 1 left, 2 right, 3 middle

    // Input monitor: every key and mouse-button press and release of the display reaches
    // the handler (the program's own sent keys included) until the returned watch is
    // destroyed. nullptr when the display cannot report input.
    virtual std::unique_ptr<InputWatch> watchInput(InputHandler handler) = 0;
    // How long no key, button or pointer movement came from the user (milliseconds).
    virtual int64_t idleMilliseconds() = 0;

    // Every movement of the pointer (screen pixels), the program's own included, reaches
    // the handler until the returned watch is destroyed; a burst of movements may come as
    // its last position. Nothing is spent while the pointer rests.
    virtual std::unique_ptr<Watch> watchPointer(std::function<void(QPoint)> handler) = 0;

    // Desktop changes reach the handler once they are complete (from the event loop on a
    // real display) until the returned watch is destroyed. Nothing is polled: while no
    // one watches, nothing is spent.
    virtual std::unique_ptr<Watch> watchChanges(ChangeHandler handler) = 0;

    // Clipboard.
    virtual QString clipboardText() = 0;
    virtual void setClipboardText(const QString& text) = 0;
    virtual QString clipboardRichText() = 0;  // RTF, "" when none
    virtual void setClipboardRichText(const QString& rtf, const QString& plainText) = 0;
    virtual QImage clipboardImage() = 0;
    virtual void setClipboardImage(const QImage& image) = 0;
    virtual void clearClipboard() = 0;
    // Asks for the clipboard's text without waiting for its owner (for watchers, which
    // must never hang on a program that does not answer): `done` gets the text ("" when
    // the clipboard holds none), or nothing when the owner did not answer within a second
    // or the text is longer than maxBytes (UTF-8), which is then never read. On a real
    // display it runs later from the event loop, and not at all once `context` is gone.
    using ClipboardTextHandler = std::function<void(std::optional<QString>)>;
    virtual void requestClipboardText(QObject* context, qsizetype maxBytes, ClipboardTextHandler done)
    {
        (void)context;
        QString text = clipboardText();
        if (text.size() > maxBytes || text.toUtf8().size() > maxBytes)
            done(std::nullopt);
        else
            done(std::move(text));
    }
    // Grows by one whenever the clipboard content changes owner.
    virtual uint64_t clipboardSequence() = 0;
    // Grows by one whenever another program fetched the text we put on the clipboard;
    // a paste is complete only then (the next change or our exit would spoil it).
    virtual uint64_t clipboardFetches() = 0;

    // Programs, sound, time.
    virtual void beep() = 0;
    // Starts an executable (arguments split as a shell would) or opens a document, folder
    // or URL with the desktop's default handler.
    virtual bool startProgram(const QString& program, const QString& arguments = QString()) = 0;
    virtual bool openDocument(const QString& pathOrUrl) = 0;
    // This user's processes running the executable of that name (this one excluded), and
    // ending one of them: SIGTERM, or SIGKILL when forced. Another user's are never touched.
    virtual std::vector<int64_t> userProcesses(const QString& executableName) = 0;
    virtual bool endProcess(int64_t pid, bool force) = 0;
    virtual int64_t millisecondsSinceBoot() = 0;
    // The wall clock: the local date and time now.
    virtual QDateTime currentDateTime() = 0;
    // The locale of date and time names and formats (LC_TIME).
    virtual QLocale timeLocale() = 0;
    // Waits without blocking the event loop (virtual time in the simulation).
    virtual void sleepMs(int milliseconds) = 0;
};

}  // namespace platform
