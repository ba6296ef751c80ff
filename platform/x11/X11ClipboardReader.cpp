#include <QPointer>
#include <QTimer>

#include "platform/x11/X11ClipboardReader.h"
#include "platform/x11/X11EventConnection.h"

#include <X11/Xatom.h>
#include <algorithm>
#include <cstring>
#include <optional>
#include <vector>

namespace platform::x11 {

namespace {

struct Waiter {
    QPointer<QObject> context;
    bool hadContext = false;
    qsizetype maxBytes = 0;
    Desktop::ClipboardTextHandler done;
};

}  // namespace

struct X11ClipboardReader::Private {
    X11EventConnection connection;
    Window window = 0;
    Atom clipboard = 0, utf8String = 0, incr = 0, property = 0;
    std::vector<Waiter> current;  // served by the request under way
    std::vector<Waiter> next;     // came while it was under way
    bool busy = false;
    bool incremental = false;  // the owner sends a large text in pieces
    Atom asked = 0;            // the text format asked for
    qsizetype limit = 0;
    QByteArray data;
    QTimer timeout;

    struct Answer {
        Atom type = 0;
        int format = 0;
        unsigned long count = 0;  // items of `format` bits
        unsigned long after = 0;  // bytes left unread
        QByteArray data;
    };
    std::optional<Answer> readAnswer(long longs, bool remove);

    bool ensureOpen();
    void start();
    void ask(Atom target);
    void handle(const XEvent& event);
    void takeWhole();
    void takePiece();
    void finish(std::optional<QByteArray> bytes);
};

bool X11ClipboardReader::Private::ensureOpen()
{
    if (connection.isOpen())
        return true;
    return connection.open([this](Display* display) {
        Atom atoms[4] = {};
        char* names[] = {const_cast<char*>("CLIPBOARD"), const_cast<char*>("UTF8_STRING"), const_cast<char*>("INCR"),
                         const_cast<char*>("TIPPOMATIC_CLIPBOARD_TEXT")};
        XInternAtoms(display, names, 4, False, atoms);
        clipboard = atoms[0], utf8String = atoms[1], incr = atoms[2], property = atoms[3];
        XSetWindowAttributes attributes{};
        attributes.event_mask = PropertyChangeMask;  // the pieces of a large text
        window = XCreateWindow(display, DefaultRootWindow(display), -10, -10, 1, 1, 0, 0, InputOnly, CopyFromParent,
                               CWEventMask, &attributes);
        return window != 0;
    });
}

void X11ClipboardReader::Private::start()
{
    current = std::move(next);
    next.clear();
    if (current.empty())
        return;
    if (!ensureOpen()) {
        finish(std::nullopt);
        return;
    }
    limit = 0;
    for (const Waiter& w : current)
        limit = std::max(limit, w.maxBytes);
    busy = true;
    incremental = false;
    data.clear();
    ask(utf8String);
}

void X11ClipboardReader::Private::ask(Atom target)
{
    asked = target;
    Display* display = connection.display();
    XDeleteProperty(display, window, property);  // an answer to an earlier request is no answer to this one
    XConvertSelection(display, clipboard, target, property, window, CurrentTime);
    connection.flush();  // a quick "no text" answer may be read while sending
    timeout.start(kAnswerTimeoutMs);
}

void X11ClipboardReader::Private::handle(const XEvent& event)
{
    if (!busy)
        return;
    if (event.type == SelectionNotify && event.xselection.requestor == window && event.xselection.selection == clipboard) {
        if (event.xselection.target != asked)
            return;  // a late answer to a request given up on
        if (event.xselection.property == None) {
            // No text in the newer form: the older one, else there is no text.
            if (asked == utf8String)
                ask(XA_STRING);
            else
                finish(QByteArray());
            return;
        }
        takeWhole();
    } else if (event.type == PropertyNotify && incremental && event.xproperty.window == window
               && event.xproperty.atom == property && event.xproperty.state == PropertyNewValue) {
        takePiece();
    }
}

// One read of the answer's property, up to `longs` 32-bit units; nothing when it failed.
std::optional<X11ClipboardReader::Private::Answer> X11ClipboardReader::Private::readAnswer(long longs, bool remove)
{
    Answer answer;
    unsigned char* value = nullptr;
    if (XGetWindowProperty(connection.display(), window, property, 0, longs, remove ? True : False, AnyPropertyType, &answer.type,
                           &answer.format, &answer.count, &answer.after, &value)
        != Success)
        return std::nullopt;
    if (value) {
        // Xlib hands 32-bit items over as longs.
        const qsizetype itemSize = answer.format == 32 ? qsizetype(sizeof(long)) : answer.format / 8;
        answer.data = QByteArray(reinterpret_cast<const char*>(value), static_cast<qsizetype>(answer.count) * itemSize);
        XFree(value);
    }
    return answer;
}

// The answer's size is looked at before its data: a text longer than asked for is
// deleted unread.
void X11ClipboardReader::Private::takeWhole()
{
    Display* display = connection.display();
    const auto head = readAnswer(0, false);
    if (!head) {
        finish(std::nullopt);
        return;
    }
    if (head->type == incr) {
        // The owner sends it in pieces once we delete the announcement; its value is a
        // lower bound of the size.
        long announced = 0;
        const auto announcement = readAnswer(1, false);
        if (announcement && announcement->format == 32 && announcement->count == 1)
            std::memcpy(&announced, announcement->data.constData(), sizeof announced);
        XDeleteProperty(display, window, property);
        XFlush(display);
        if (announced > limit) {
            finish(std::nullopt);
            return;
        }
        incremental = true;
        timeout.start(kAnswerTimeoutMs);
        return;
    }
    if (static_cast<qsizetype>(head->after) > limit || head->format != 8) {
        XDeleteProperty(display, window, property);
        XFlush(display);
        finish(head->format == 8 ? std::nullopt : std::optional<QByteArray>(QByteArray()));
        return;
    }
    const auto whole = readAnswer(static_cast<long>((head->after + 3) / 4), true);
    finish(whole ? whole->data : QByteArray());
}

void X11ClipboardReader::Private::takePiece()
{
    const auto piece = readAnswer(0x1fffffff, true);
    if (!piece) {
        finish(std::nullopt);
        return;
    }
    const bool last = piece->format != 8 || piece->data.isEmpty();
    if (!last)
        data.append(piece->data);
    XFlush(connection.display());
    if (data.size() > limit) {
        // The owner goes on sending into a property nobody reads; that costs it nothing.
        finish(std::nullopt);
        return;
    }
    if (last) {
        finish(std::move(data));
        return;
    }
    timeout.start(kAnswerTimeoutMs);
}

void X11ClipboardReader::Private::finish(std::optional<QByteArray> bytes)
{
    timeout.stop();
    busy = false;
    incremental = false;
    data = QByteArray();
    const qsizetype byteSize = bytes ? bytes->size() : 0;
    std::optional<QString> text;
    if (bytes)
        text = asked == XA_STRING ? QString::fromLatin1(*bytes) : QString::fromUtf8(*bytes);
    bytes.reset();  // one copy of the text at a time
    std::vector<Waiter> served = std::move(current);
    current.clear();
    for (Waiter& w : served) {
        if (w.hadContext && !w.context)
            continue;
        w.done(text && byteSize <= w.maxBytes ? text : std::nullopt);
    }
    if (!next.empty())
        QTimer::singleShot(0, &timeout, [this] {
            if (!busy)
                start();
        });
}

X11ClipboardReader::X11ClipboardReader() : d(std::make_unique<Private>())
{
    d->timeout.setSingleShot(true);
    QObject::connect(&d->timeout, &QTimer::timeout, [this] { d->finish(std::nullopt); });
    d->connection.onEvent = [this](XEvent& event) { d->handle(event); };
}

X11ClipboardReader::~X11ClipboardReader() = default;

void X11ClipboardReader::request(QObject* context, qsizetype maxBytes, Desktop::ClipboardTextHandler done)
{
    d->next.push_back({context, context != nullptr, maxBytes, std::move(done)});
    if (!d->busy)
        d->start();
}

}  // namespace platform::x11
