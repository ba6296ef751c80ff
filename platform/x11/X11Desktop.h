#pragma once
// The real desktop: an X server with an EWMH window manager, reached through Xlib,
// XTest and XKB on a connection of our own. Clipboard work goes through Qt's clipboard,
// so it needs a QGuiApplication.
#include "platform/Desktop.h"

#include <memory>

namespace platform::x11 {

class X11Desktop : public Desktop {
public:
    // Opens the display named by $DISPLAY; isOpen() tells whether it worked.
    X11Desktop();
    ~X11Desktop() override;
    bool isOpen() const;

    WindowId foregroundWindow() override;
    QString windowTitle(WindowId window, int bufferSize = 256) override;
    bool windowExists(WindowId window) override;
    std::vector<WindowInfo> topLevelWindows() override;
    bool ForceFore(WindowId window) override;
    std::optional<QRect> windowRect(WindowId window) override;
    bool moveResizeWindow(WindowId window, const QRect& rect) override;
    bool setZOrder(WindowId window, ZOrder order) override;
    bool setShowState(WindowId window, ShowState state) override;
    ShowState showState(WindowId window) override;
    QSize screenSize() override;

    bool isKeyDown(int vk) override;
    bool sendKeyEvent(int key, bool down, bool extended = false) override;
    CharKey ScanChar(char32_t character) override;
    QSet<char32_t> bindCharacters(const QSet<char32_t>& characters) override;
    void releaseCharacters() override;
    std::vector<KeyCap> keyboardCaps() override;
    void releaseHeldModifiers() override;
    void flushEvents(bool wait) override;

    QPoint pointerPosition() override;
    void setPointerPosition(const QPoint& position) override;
    void mouseButtonEvent(int button, bool down) override;
    // XInput2 raw events on a connection of the monitor's own; needs a Qt event loop.
    std::unique_ptr<InputWatch> watchInput(InputHandler handler) override;
    int64_t idleMilliseconds() override;  // the screen saver's idle time
    std::unique_ptr<Watch> watchChanges(ChangeHandler handler) override;
    std::unique_ptr<Watch> watchPointer(std::function<void(QPoint)> handler) override;

    QString clipboardText() override;
    void setClipboardText(const QString& text) override;
    QString clipboardRichText() override;
    void setClipboardRichText(const QString& rtf, const QString& plainText) override;
    QImage clipboardImage() override;
    void setClipboardImage(const QImage& image) override;
    void clearClipboard() override;
    void requestClipboardText(QObject* context, qsizetype maxBytes, ClipboardTextHandler done) override;
    uint64_t clipboardSequence() override;
    uint64_t clipboardFetches() override;

    void beep() override;
    bool startProgram(const QString& program, const QString& arguments = QString()) override;
    bool openDocument(const QString& pathOrUrl) override;
    std::vector<int64_t> userProcesses(const QString& executableName) override;
    bool endProcess(int64_t pid, bool force) override;
    int64_t millisecondsSinceBoot() override;
    QDateTime currentDateTime() override;
    QLocale timeLocale() override;
    void sleepMs(int milliseconds) override;

    // Releases every key and mouse button this program pressed and still holds.
    void releasePressedKeys();
    // The above, then the spare-key bindings are undone: what the destructor and the
    // exit handler run, so the keyboard is as it was before us.
    void releaseAll();
    // The X server's current time (one round trip).
    unsigned long serverTime();

    struct Private;

private:
    void clipboardChanged();  // by us or another program
    // Waits for the target to handle the keys typed through bound keys, then unbinds them;
    // keepEventsFlowing waits in an event loop (not possible while the program ends).
    void unbindCharacters(bool keepEventsFlowing);
    // Waits (at most timeoutMs) until the window in front has handled every event it was
    // sent so far, when keys went to it since the last wait. A busy target (a browser)
    // reads our keys long after we sent them, with the keymap and clipboard of that
    // moment: we must not change either under keys it has not read yet.
    void waitForTarget(int timeoutMs);

    std::unique_ptr<Private> d;
};

// Sends what the toolkit has queued for the X server now (a window just shown), rather
// than when its event loop next waits.
void flushToolkitConnection();

}  // namespace platform::x11
