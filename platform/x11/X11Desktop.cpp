#include <QClipboard>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QtGui/qguiapplication_platform.h>
#include <QMimeData>
#include <QProcess>
#include <QSocketNotifier>
#include <QDesktopServices>
#include <QFileInfo>
#include <QThread>
#include <QTimer>
#include <QUrl>
#include <cstdlib>
#include <ctime>
#include <atomic>
#include <cstdio>
#include <mutex>

#include "platform/Processes.h"
#include "platform/x11/ClipboardFetchCounter.h"
#include "platform/x11/X11Private.h"
#include "platform/x11/X11EmergencyRelease.h"

#include <X11/Xatom.h>
#include <xcb/xcb.h>
#include <X11/extensions/XTest.h>

namespace platform::x11 {

namespace {

// Requests about windows that vanished meanwhile must not end the program.
int ignoreXErrors(Display*, XErrorEvent*) { return 0; }

std::vector<X11Desktop*>& liveDesktops()
{
    static std::vector<X11Desktop*> list;
    return list;
}

// Once the X server is gone there are no keys left to release: end at once, without the
// exit handlers (this may run inside them, when the toolkit noticed first and exited).
std::atomic<bool> displayLost{false};

int onDisplayLost(Display*)
{
    displayLost = true;
    std::fprintf(stderr, "tippomatic: the connection to the X server was lost\n");
    std::_Exit(1);
}

void releaseAllAtExit()
{
    if (displayLost)
        return;
    for (X11Desktop* desktop : liveDesktops())
        desktop->releaseAll();
}

QClipboard* clipboard() { return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) ? QGuiApplication::clipboard() : nullptr; }

}  // namespace

void Atoms::load(Display* d)
{
    // One round trip for all of them, not one each.
    const std::pair<Atom*, const char*> wanted[] = {
        {&netActiveWindow, "_NET_ACTIVE_WINDOW"},
        {&netClientList, "_NET_CLIENT_LIST"},
        {&netClientListStacking, "_NET_CLIENT_LIST_STACKING"},
        {&netWmName, "_NET_WM_NAME"},
        {&utf8String, "UTF8_STRING"},
        {&netWmState, "_NET_WM_STATE"},
        {&netWmStateAbove, "_NET_WM_STATE_ABOVE"},
        {&netWmStateBelow, "_NET_WM_STATE_BELOW"},
        {&netWmStateHidden, "_NET_WM_STATE_HIDDEN"},
        {&netWmStateMaxVert, "_NET_WM_STATE_MAXIMIZED_VERT"},
        {&netWmStateMaxHorz, "_NET_WM_STATE_MAXIMIZED_HORZ"},
        {&netSupportingWmCheck, "_NET_SUPPORTING_WM_CHECK"},
        {&netMoveResizeWindow, "_NET_MOVERESIZE_WINDOW"},
        {&netFrameExtents, "_NET_FRAME_EXTENTS"},
        {&clipboard, "CLIPBOARD"},
        {&targets, "TARGETS"},
        {&wmProtocols, "WM_PROTOCOLS"},
        {&netWmPing, "_NET_WM_PING"},
    };
    constexpr int count = static_cast<int>(std::size(wanted));
    char* names[count];
    Atom values[count] = {};
    for (int i = 0; i < count; ++i)
        names[i] = const_cast<char*>(wanted[i].second);
    XInternAtoms(d, names, count, False, values);
    for (int i = 0; i < count; ++i)
        *wanted[i].first = values[i];
}

X11Desktop::X11Desktop() : d(std::make_unique<Private>())
{
    d->display = XOpenDisplay(nullptr);
    if (!d->display)
        return;
    XSetErrorHandler(ignoreXErrors);
    d->root = DefaultRootWindow(d->display);
    d->atoms.load(d->display);
    d->keyboard.display = d->display;
    int major = XkbMajorVersion, minor = XkbMinorVersion;
    XkbQueryExtension(d->display, nullptr, &d->xkbEventBase, nullptr, &major, &minor);
    XSelectInput(d->display, d->root, PropertyChangeMask);
    d->keyboard.drainEvents = [this](bool readConnection) {
        while (XEventsQueued(d->display, readConnection ? QueuedAfterReading : QueuedAlready)) {
            XEvent event;
            XNextEvent(d->display, &event);
            if (event.type == PropertyNotify) {
                // The window in front counts only once it is listed: both changes renew it.
                if (event.xproperty.window == d->root
                    && (event.xproperty.atom == d->atoms.netActiveWindow || event.xproperty.atom == d->atoms.netClientList))
                    d->activeKnown = false;
            } else if (event.type == d->xkbEventBase) {
                d->keyboard.stale = true;  // keymap or layout group changed
            }
        }
    };
    // What the root tells this connection is read as it comes, not only at our next
    // request: a flood of root property changes would otherwise pile up unread (in the
    // server, then all at once in Xlib's queue, whose memory is never given back).
    if (QCoreApplication::instance()) {
        auto* notifier = new QSocketNotifier(ConnectionNumber(d->display), QSocketNotifier::Read, d->lifetime.get());
        QObject::connect(notifier, &QSocketNotifier::activated, notifier, [this] {
            // A wait for a ping's answer (which lets the event loop run) reads them itself.
            if (!d->waitingForPing)
                d->keyboard.drainEvents(true);
        });
    }
    XkbSelectEvents(d->display, XkbUseCoreKbd, XkbMapNotifyMask | XkbNewKeyboardNotifyMask,
                    XkbMapNotifyMask | XkbNewKeyboardNotifyMask);
    // Layout group switches change which keys produce which characters.
    XkbSelectEventDetails(d->display, XkbUseCoreKbd, XkbStateNotify, XkbGroupStateMask, XkbGroupStateMask);
    // Other programs taking the clipboard count as changes too.
    if (QClipboard* cb = clipboard())
        QObject::connect(cb, &QClipboard::dataChanged, d->lifetime.get(), [this] { clipboardChanged(); });
    static std::once_flag once;
    std::call_once(once, [] {
        // The list is made before the exit handler is registered, so it is destroyed
        // after the handler has run, not before.
        liveDesktops();
        XSetIOErrorHandler(onDisplayLost);
        std::atexit(releaseAllAtExit);
    });
    ClipboardFetchCounter::instance().install(static_cast<uint32_t>(d->atoms.clipboard), static_cast<uint32_t>(d->atoms.targets));
    liveDesktops().push_back(this);
    noteInputConnection(ConnectionNumber(d->display));
}

X11Desktop::~X11Desktop()
{
    auto& list = liveDesktops();
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
    if (!d->display)
        return;
    releaseAll();
    noteInputConnection(-1);
    XCloseDisplay(d->display);
}

bool X11Desktop::isOpen() const { return d->display != nullptr; }

void flushToolkitConnection()
{
    auto* gui = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    if (auto* x11 = gui ? gui->nativeInterface<QNativeInterface::QX11Application>() : nullptr)
        if (xcb_connection_t* connection = x11->connection())
            xcb_flush(connection);
}

WindowId X11Desktop::foregroundWindow()
{
    if (!d->display)
        return 0;
    d->keyboard.drainEvents(true);
    if (d->activeKnown)
        return d->activeCache;
    if (const auto active = readActiveWindow(d->display, d->root, d->atoms)) {
        d->activeCache = *active;
        d->activeKnown = true;
        return d->activeCache;
    }
    Window focus = 0;
    int revert = 0;
    XGetInputFocus(d->display, &focus, &revert);
    return focus > PointerRoot ? focus : 0;
}

QString X11Desktop::windowTitle(WindowId window, int bufferSize)
{
    if (!d->display || !window)
        return {};
    QString title;
    const auto utf8 = windowProperty<unsigned char>(d->display, window, d->atoms.netWmName, d->atoms.utf8String);
    if (!utf8.empty()) {
        title = QString::fromUtf8(reinterpret_cast<const char*>(utf8.data()), static_cast<qsizetype>(utf8.size()));
    } else {
        XTextProperty property{};
        if (XGetWMName(d->display, window, &property) && property.value) {
            title = QString::fromLocal8Bit(reinterpret_cast<const char*>(property.value), static_cast<qsizetype>(property.nitems));
            XFree(property.value);
        }
    }
    return bufferSize > 0 ? title.left(bufferSize - 1) : QString();
}

bool X11Desktop::windowExists(WindowId window)
{
    if (!d->display || !window)
        return false;
    XWindowAttributes attributes;
    return XGetWindowAttributes(d->display, window, &attributes) != 0;
}

std::vector<WindowInfo> X11Desktop::topLevelWindows()
{
    std::vector<WindowInfo> out;
    if (!d->display)
        return out;
    // The stacking list runs from the bottom up; without it, the mapping order stands in.
    auto windows = windowProperty<Window>(d->display, d->root, d->atoms.netClientListStacking, XA_WINDOW);
    if (windows.empty())
        windows = windowProperty<Window>(d->display, d->root, d->atoms.netClientList, XA_WINDOW);
    for (auto it = windows.rbegin(); it != windows.rend(); ++it)
        out.push_back({*it, windowTitle(*it, 4096)});
    return out;
}

bool X11Desktop::ForceFore(WindowId window)
{
    if (!d->display || !windowExists(window))
        return false;
    if (foregroundWindow() == window)
        return true;
    const bool managed = hasWindowManager(d->display, d->root, d->atoms);
    int attempt = 0;
    const auto request = [&] {
        // A current server time lets the window manager see the request as newer than
        // the user's last click (a zero time may be refused as focus stealing).
        const Time now = serverTime();
        if (managed && attempt % 2 == 0) {
            // Source indication 2: a pager-like request that window managers honour.
            sendNetMessage(d->display, d->root, window, d->atoms.netActiveWindow, 2, static_cast<long>(now),
                           static_cast<long>(foregroundWindow()));
        } else {
            XRaiseWindow(d->display, window);
            XSetInputFocus(d->display, window, RevertToParent, now);
            if (managed)
                sendNetMessage(d->display, d->root, window, d->atoms.netActiveWindow, 2, static_cast<long>(now), 0);
        }
        ++attempt;
        XFlush(d->display);
    };
    const auto focusInside = [&] {
        Window focus = 0;
        int revert = 0;
        XGetInputFocus(d->display, &focus, &revert);
        // The focus may sit on the client window or a child of it.
        for (int depth = 0; focus && focus != d->root && depth < 8; ++depth) {
            if (focus == window)
                return true;
            Window rootReturn = 0, parent = 0, *children = nullptr;
            unsigned int count = 0;
            if (!XQueryTree(d->display, focus, &rootReturn, &parent, &children, &count))
                return false;
            if (children)
                XFree(children);
            focus = parent;
        }
        return false;
    };
    // Keys sent before the switch is complete would reach the old window. A busy window
    // manager (it reloads the keymap after every change) may need the request again.
    QElapsedTimer timer;
    timer.start();
    qint64 nextRequest = 0;
    while (timer.elapsed() < 2000) {
        if (timer.elapsed() >= nextRequest) {
            request();
            nextRequest += 500;
        }
        if (foregroundWindow() == window && focusInside()) {
            // A click on our panel may still be on its way to the window manager, which
            // would then take the focus back: active twice in a row, a round trip apart,
            // counts. (A run looks again after its pause, before it types.)
            XSync(d->display, False);
            if (foregroundWindow() == window && focusInside())
                return true;
            nextRequest = timer.elapsed();
            continue;
        }
        QThread::usleep(500);
    }
    return false;
}

unsigned long X11Desktop::serverTime()
{
    // A zero-length change of a property on a window of ours comes back with the time.
    if (!d->timeWindow) {
        d->timeWindow = XCreateSimpleWindow(d->display, d->root, -10, -10, 1, 1, 0, 0, 0);
        XSelectInput(d->display, d->timeWindow, PropertyChangeMask);
    }
    const Atom atom = XInternAtom(d->display, "_TIPPOMATIC_TIME", False);
    XChangeProperty(d->display, d->timeWindow, atom, XA_STRING, 8, PropModeAppend, nullptr, 0);
    XEvent event;
    XWindowEvent(d->display, d->timeWindow, PropertyChangeMask, &event);
    return event.xproperty.time;
}

std::optional<QRect> X11Desktop::windowRect(WindowId window)
{
    XWindowAttributes a;
    if (!d->display || !XGetWindowAttributes(d->display, window, &a))
        return std::nullopt;
    int x = 0, y = 0;
    Window child = 0;
    XTranslateCoordinates(d->display, window, d->root, 0, 0, &x, &y, &child);
    return QRect(x, y, a.width, a.height);
}

bool X11Desktop::setZOrder(WindowId window, ZOrder order)
{
    if (!windowExists(window))
        return false;
    constexpr long remove = 0, add = 1;
    switch (order) {
    case ZOrder::Top: XRaiseWindow(d->display, window); break;
    case ZOrder::Bottom: XLowerWindow(d->display, window); break;
    case ZOrder::Topmost:
        sendNetMessage(d->display, d->root, window, d->atoms.netWmState, add, d->atoms.netWmStateAbove, 0, 2);
        break;
    case ZOrder::NotTopmost:
        sendNetMessage(d->display, d->root, window, d->atoms.netWmState, remove, d->atoms.netWmStateAbove, 0, 2);
        break;
    }
    XFlush(d->display);
    return true;
}

bool X11Desktop::setShowState(WindowId window, ShowState state)
{
    if (!windowExists(window))
        return false;
    constexpr long remove = 0, add = 1;
    switch (state) {
    case ShowState::Minimised: XIconifyWindow(d->display, window, DefaultScreen(d->display)); break;
    case ShowState::Maximised:
        XMapWindow(d->display, window);
        sendNetMessage(d->display, d->root, window, d->atoms.netWmState, add, d->atoms.netWmStateMaxVert,
                       d->atoms.netWmStateMaxHorz, 2);
        break;
    case ShowState::Normal:
        XMapWindow(d->display, window);
        sendNetMessage(d->display, d->root, window, d->atoms.netWmState, remove, d->atoms.netWmStateMaxVert,
                       d->atoms.netWmStateMaxHorz, 2);
        break;
    case ShowState::Hidden: XWithdrawWindow(d->display, window, DefaultScreen(d->display)); break;
    }
    XFlush(d->display);
    return true;
}

ShowState X11Desktop::showState(WindowId window)
{
    XWindowAttributes a;
    if (!d->display || !XGetWindowAttributes(d->display, window, &a))
        return ShowState::Hidden;
    const auto states = windowProperty<Atom>(d->display, window, d->atoms.netWmState, XA_ATOM);
    const auto has = [&](Atom atom) { return std::find(states.begin(), states.end(), atom) != states.end(); };
    if (has(d->atoms.netWmStateHidden))
        return ShowState::Minimised;
    if (a.map_state != IsViewable)
        return ShowState::Hidden;
    if (has(d->atoms.netWmStateMaxVert) && has(d->atoms.netWmStateMaxHorz))
        return ShowState::Maximised;
    return ShowState::Normal;
}

QSize X11Desktop::screenSize()
{
    if (!d->display)
        return {};
    const int screen = DefaultScreen(d->display);
    return {DisplayWidth(d->display, screen), DisplayHeight(d->display, screen)};
}

void X11Desktop::flushEvents(bool wait)
{
    if (!d->display)
        return;
    d->keyboard.flushDeferred();
    if (wait)
        XSync(d->display, False);
    else
        XFlush(d->display);
    // The toolkit's connection carries our answers to clipboard requests: a target
    // waiting for one must not wait for the toolkit's next idle moment.
    flushToolkitConnection();
}

QString X11Desktop::clipboardText()
{
    QClipboard* cb = clipboard();
    return cb ? cb->text() : QString();
}

void X11Desktop::requestClipboardText(QObject* context, qsizetype maxBytes, ClipboardTextHandler done)
{
    QClipboard* cb = clipboard();
    if (!d->display || !cb || cb->ownsClipboard()) {
        Desktop::requestClipboardText(context, maxBytes, std::move(done));  // our own text needs no owner
        return;
    }
    if (!d->clipboardReader)
        d->clipboardReader = std::make_unique<X11ClipboardReader>();
    d->clipboardReader->request(context, maxBytes, std::move(done));
}

void X11Desktop::waitForTarget(int timeoutMs)
{
    if (!d->display || !d->keysSinceTargetWait)
        return;
    d->keysSinceTargetWait = false;
    d->keyboard.flushDeferred();
    XSync(d->display, False);
    const Window target = foregroundWindow();
    if (!target)
        return;
    // The window manager's liveness ping: it goes into the target's queue behind our keys,
    // and the target sends it back to the root window once it has read that far.
    Atom* protocols = nullptr;
    int count = 0;
    bool answersPing = false;
    if (XGetWMProtocols(d->display, target, &protocols, &count)) {
        answersPing = std::find(protocols, protocols + count, d->atoms.netWmPing) != protocols + count;
        XFree(protocols);
    }
    if (!answersPing)
        return;
    static long serial = 0;
    const long cookie = ++serial;
    XWindowAttributes rootAttributes{};
    XGetWindowAttributes(d->display, d->root, &rootAttributes);
    XSelectInput(d->display, d->root, rootAttributes.your_event_mask | SubstructureNotifyMask);
    d->waitingForPing = true;
    XEvent ping{};
    ping.xclient.type = ClientMessage;
    ping.xclient.window = target;
    ping.xclient.message_type = d->atoms.wmProtocols;
    ping.xclient.format = 32;
    ping.xclient.data.l[0] = static_cast<long>(d->atoms.netWmPing);
    ping.xclient.data.l[1] = cookie;  // echoed back: tells our ping from the window manager's
    ping.xclient.data.l[2] = static_cast<long>(target);
    XSendEvent(d->display, target, False, NoEventMask, &ping);
    XFlush(d->display);
    const auto answered = [&](const XEvent& event) {
        return event.type == ClientMessage && event.xclient.message_type == d->atoms.wmProtocols
            && static_cast<Atom>(event.xclient.data.l[0]) == d->atoms.netWmPing && event.xclient.data.l[1] == cookie;
    };
    QElapsedTimer timer;
    timer.start();
    bool done = false;
    while (!done && timer.elapsed() < timeoutMs) {
        XEvent event;
        while (!done && XCheckTypedWindowEvent(d->display, d->root, ClientMessage, &event))
            done = answered(event);
        if (!done)
            sleepMs(1);  // the toolkit answers the target's clipboard requests meanwhile
    }
    d->waitingForPing = false;
    XSelectInput(d->display, d->root, rootAttributes.your_event_mask);
    XSync(d->display, False);
}

void X11Desktop::setClipboardText(const QString& text)
{
    waitForTarget(kTargetWaitMs);
    if (QClipboard* cb = clipboard()) {
        cb->setText(text);
        ++d->clipboardSequence;
    }
}

QString X11Desktop::clipboardRichText()
{
    QClipboard* cb = clipboard();
    const QMimeData* data = cb ? cb->mimeData() : nullptr;
    for (const char* type : {"text/rtf", "application/rtf", "text/richtext"})
        if (data && data->hasFormat(QString::fromLatin1(type)))
            return QString::fromUtf8(data->data(QString::fromLatin1(type)));
    return {};
}

void X11Desktop::setClipboardRichText(const QString& rtf, const QString& plainText)
{
    if (QClipboard* cb = clipboard()) {
        auto* data = new QMimeData;
        data->setData(QStringLiteral("text/rtf"), rtf.toUtf8());
        data->setText(plainText);
        cb->setMimeData(data);
        ++d->clipboardSequence;
    }
}

QImage X11Desktop::clipboardImage()
{
    QClipboard* cb = clipboard();
    return cb ? cb->image() : QImage();
}

void X11Desktop::setClipboardImage(const QImage& image)
{
    if (QClipboard* cb = clipboard()) {
        cb->setImage(image);
        ++d->clipboardSequence;
    }
}

void X11Desktop::clearClipboard()
{
    waitForTarget(kTargetWaitMs);
    if (QClipboard* cb = clipboard()) {
        cb->clear();
        ++d->clipboardSequence;
    }
}

uint64_t X11Desktop::clipboardSequence() { return d->clipboardSequence; }

uint64_t X11Desktop::clipboardFetches() { return ClipboardFetchCounter::instance().count(); }

void X11Desktop::beep()
{
    if (d->display) {
        XBell(d->display, 0);
        XFlush(d->display);
    }
}

bool X11Desktop::startProgram(const QString& program, const QString& arguments)
{
    const QFileInfo info(program);
    if (info.isFile() && info.isExecutable())
        return QProcess::startDetached(program, QProcess::splitCommand(arguments));
    if (arguments.isEmpty() && !info.exists()) {
        const QStringList parts = QProcess::splitCommand(program);
        if (!parts.isEmpty())
            return QProcess::startDetached(parts.first(), parts.mid(1));
    }
    if (arguments.isEmpty())
        return openDocument(program);
    return QProcess::startDetached(program, QProcess::splitCommand(arguments));
}

std::vector<int64_t> X11Desktop::userProcesses(const QString& executableName) { return userProcessesNamed(executableName); }

bool X11Desktop::endProcess(int64_t pid, bool force) { return signalUserProcess(pid, force); }

bool X11Desktop::openDocument(const QString& pathOrUrl)
{
    const QUrl url = QFileInfo::exists(pathOrUrl) ? QUrl::fromLocalFile(pathOrUrl) : QUrl::fromUserInput(pathOrUrl);
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return QDesktopServices::openUrl(url);
    return QProcess::startDetached(QStringLiteral("xdg-open"), {url.toString()});
}

int64_t X11Desktop::millisecondsSinceBoot()
{
    timespec ts{};
    clock_gettime(CLOCK_BOOTTIME, &ts);
    return static_cast<int64_t>(ts.tv_sec) * 1000 + ts.tv_nsec / 1000000;
}

QDateTime X11Desktop::currentDateTime() { return QDateTime::currentDateTime(); }

// Qt answers date names and formats of the system locale from LC_TIME.
QLocale X11Desktop::timeLocale() { return QLocale::system(); }

void X11Desktop::sleepMs(int milliseconds)
{
    // Events keep flowing meanwhile: clipboard requests of a target are answered.
    if (milliseconds <= 0)
        return;
    if (QCoreApplication::instance()) {
        QEventLoop loop;
        // Precise: a coarse timer may end a 10 ms wait up to a millisecond late, and a
        // run's 50 ms pause before typing is made of such waits.
        QTimer::singleShot(milliseconds, Qt::PreciseTimer, &loop, &QEventLoop::quit);
        loop.exec();
    } else {
        QThread::msleep(static_cast<unsigned long>(milliseconds));
    }
}

}  // namespace platform::x11
