/*
 * Turns send-syntax text into key events on a platform::Desktop. SendKeyText releases modifiers
 * still held, binds spare keys for characters the layout lacks, and then runs send. send walks the
 * text one code point at a time: modifier signs collect in a mask that applies to the next
 * character, group or braced key name, and each of these is pressed through PressKey. In the Vista
 * kind, the characters that isPastedCharacter selects are removed from the text and pasted one by
 * one through the clipboard; that paste runs send nested, so it neither pastes nor flushes at its
 * end. stopBetweenKeys is asked between characters and repeats, limited by a key count and a time
 * window, and any bindings made on the way are released once the text is done.
 */
#include "engine/KeySender.h"

#include "platform/keys/VirtualKeys.h"
#include "platform/keys/KeyTable.h"

#include <QHash>
#include <chrono>

namespace engine {

namespace {

using platform::vk::Return;

// Key names of braces, upper case; names on one row are alternatives.
const QHash<QString, int>& namedKeys()
{
    // Built once, on first use. send upper-cases a name before it looks it up, so "{enter}" and
    // "{Enter}" both find ENTER.
    static const QHash<QString, int> table = [] {
        QHash<QString, int> t{
            {"SHIFT", 16},    {"UMSCHALT", 16}, {"UMSCH", 16},     {"CTRL", 17},     {"STRG", 17},       {"CONTROL", 17},
            {"ALT", 18},      {"BACKSPACE", 8}, {"BS", 8},         {"BKSP", 8},      {"BACK", 8},        {"BREAK", 19},
            {"CAPSLOCK", 20}, {"DELETE", 46},   {"DEL", 46},       {"DOWN", 40},     {"END", 35},        {"ENTER", 13},
            {"ESC", 27},      {"ESCAPE", 27},   {"HOME", 36},      {"INSERT", 45},   {"INS", 45},        {"LEFT", 37},
            {"NUMLOCK", 144}, {"PGDN", 34},     {"PGUP", 33},      {"PRTSC", 44},    {"RIGHT", 39},      {"SCROLLLOCK", 145},
            {"TAB", 9},       {"UP", 38},
            {"HELP", platform::vk::Help},  // the key name KEY.HELP arrives as {HELP}
        };
        // F1 gets 112 and F16 gets 127 (111 + i).
        for (int i = 1; i <= 16; ++i)
            t.insert(QStringLiteral("F%1").arg(i), 111 + i);
        return t;
    }();
    return table;
}

// Key names with a repeat count: no modifiers, no BACK, and PRTSC is the print key.
const QHash<QString, int>& countedKeys()
{
    // Besides the differences named above, "~" is Enter here, so "{~ 3}" presses Enter three
    // times. A lone "{~}" is not in the named keys and is typed as a literal tilde.
    static const QHash<QString, int> table = [] {
        QHash<QString, int> t{
            {"BACKSPACE", 8}, {"BS", 8},    {"BKSP", 8},     {"BREAK", 19},    {"CAPSLOCK", 20}, {"DELETE", 46},
            {"DEL", 46},      {"DOWN", 40}, {"END", 35},     {"ENTER", 13},    {"~", 13},        {"ESC", 27},
            {"ESCAPE", 27},   {"HOME", 36}, {"INSERT", 45},  {"INS", 45},      {"LEFT", 37},     {"NUMLOCK", 144},
            {"PGDN", 34},     {"PGUP", 33}, {"PRTSC", 42},   {"RIGHT", 39},    {"SCROLLLOCK", 145}, {"TAB", 9},
            {"UP", 38},
        };
        for (int i = 1; i <= 16; ++i)
            t.insert(QStringLiteral("F%1").arg(i), 111 + i);
        return t;
    }();
    return table;
}

// Strict whole-number conversion: digits only.
std::optional<int> wholeNumber(const QString& text)
{
    // Nine digits at most, so toInt cannot overflow (999999999 fits an int). An empty text is not
    // a number.
    if (text.isEmpty() || text.size() > 9)
        return std::nullopt;
    // isDigit also accepts the digits of other scripts, which all lie above '9'; the second test
    // keeps ASCII 0-9 only.
    for (QChar c : text)
        if (!c.isDigit() || c.unicode() > '9')
            return std::nullopt;
    return text.toInt();
}

// A valid surrogate pair is one code point of two units. A lone surrogate comes back as itself
// with one unit, so every walk still advances.
char32_t codePointAt(QStringView text, qsizetype i, int* units)
{
    const QChar c = text[i];
    if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
        *units = 2;
        return QChar::surrogateToUcs4(c, text[i + 1]);
    }
    *units = 1;
    return c.unicode();
}

QString fromCodePoint(char32_t c) { return QString::fromUcs4(&c, 1); }

// A steady clock, so the throttling window does not jump when the wall clock is set.
int64_t monotonicNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace

bool SendVirtualKey(platform::Desktop& desktop, int vk, bool downOnly, bool upOnly, bool noExtended)
{
    // Codes outside 0..255 send nothing and report false.
    if (vk < 0 || vk > 255)
        return false;
    const bool extended = !noExtended && platform::isExtendedKey(vk);
    bool ok = true;
    // The call comes before "&& ok", so the release is still sent when the press failed; ok is
    // true only if every sent event succeeded.
    if (!upOnly)
        ok = desktop.sendKeyEvent(vk, true, extended) && ok;
    if (!downOnly)
        ok = desktop.sendKeyEvent(vk, false, extended) && ok;
    desktop.flushEvents(false);
    return ok;
}

bool KeySender::isPastedCharacter(char32_t c)
{
    // Only 0xA1..0xFF can be pasted, and the listed codes are typed instead: 0xE9 (é) is pasted,
    // 0xE4 (ä) is typed.
    if (c < 0xA1 || c > 0xFF)
        return false;
    // Typed through the layout like ASCII: the German letters and a few signs.
    switch (c) {
    case 0xA7: case 0xB0: case 0xB2: case 0xB3: case 0xB6:
    case 0xC4: case 0xD6: case 0xDC: case 0xDF: case 0xE4: case 0xF6: case 0xFC:
        return false;
    default: return true;
    }
}

KeySender::KeySender(platform::Desktop& desktop, SenderKind kind, std::function<void()> processEvents)
    : desktop_(desktop), kind_(kind), processEvents_(std::move(processEvents))
{
}

bool KeySender::PressKey(int key, int modifiers, int count, bool processBetween)
{
    // A count of zero or less presses nothing, not even the modifiers, and counts as not stopped.
    if (count <= 0)
        return true;
    using namespace platform;
    // The modifiers go down in this order; the release loop below walks the array backwards, so
    // they come up in reverse.
    const std::pair<int, int> modifierKeys[] = {
        {ShiftMod, vk::Shift}, {CtrlMod, vk::Control}, {AltMod, vk::Menu}, {AltGrMod, vk::RMenu}};
    for (const auto& [bit, modifierKey] : modifierKeys)
        if (modifiers & bit)
            desktop_.sendKeyEvent(modifierKey, true, isExtendedKey(modifierKey));
    // Keys from kFirstBackendKey up are never sent as extended.
    const bool extended = key < kFirstBackendKey && isExtendedKey(key);
    bool stopped = false;
    for (int i = 0; i < count; ++i) {
        // A repeat of a million keys is typed like a million characters: it can be
        // stopped, and the program stays responsive while it goes on.
        if (i > 0 && stopBetweenKeys(processBetween)) {
            stopped = true;
            break;
        }
        desktop_.sendKeyEvent(key, true, extended);
        desktop_.sendKeyEvent(key, false, extended);
    }
    for (int i = 3; i >= 0; --i)
        if (modifiers & modifierKeys[i].first)
            desktop_.sendKeyEvent(modifierKeys[i].second, false, isExtendedKey(modifierKeys[i].second));
    return !stopped;
}

bool KeySender::stopBetweenKeys(bool processEvents)
{
    // The full check runs when kCheckEveryKeys keys have passed since the last one, or when
    // kCheckEveryMs have elapsed. lastCheckNs_ starts at 0, so the first call always checks.
    // Example: fast typing checks every 32 keys, while keys more than 5 ms apart are checked each
    // time.
    if (++keysSinceCheck_ < kCheckEveryKeys) {
        const int64_t now = monotonicNs();
        if (now - lastCheckNs_ < kCheckEveryMs * 1'000'000LL)
            return false;
    }
    keysSinceCheck_ = 0;
    lastCheckNs_ = monotonicNs();
    if (processEvents && processEvents_)
        processEvents_();
    // Without an installed stop check, the text never stops here.
    return stopRequested_ && stopRequested_();
}

void KeySender::prepareBindings(QStringView text)
{
    QSet<char32_t> needed;
    for (qsizetype i = 0; i < text.size();) {
        int units = 1;
        const char32_t c = codePointAt(text, i, &units);
        i += units;
        // Control characters, and characters the Vista kind will paste, need no key.
        if (c < 0x20 || (kind_ == SenderKind::Vista && isPastedCharacter(c)))
            continue;
        if (!desktop_.ScanChar(c).producible)
            needed.insert(c);
    }
    if (needed.isEmpty())
        return;
    // Any earlier binding is released first, so only the newest set is held. bound_ tells
    // SendKeyText to release it at the end.
    if (bound_)
        desktop_.releaseCharacters();
    desktop_.bindCharacters(needed);
    bound_ = true;
}

platform::CharKey KeySender::keyFor(char32_t c, QStringView comingText)
{
    const platform::CharKey key = desktop_.ScanChar(c);
    if (key.producible)
        return key;
    // More characters than spare keys: bind this one and the ones still to come.
    prepareBindings(fromCodePoint(c) + comingText.toString());
    return desktop_.ScanChar(c);
}

bool KeySender::typeCharacter(char32_t c, int modifiers, const QString& text, qsizetype from)
{
    const platform::CharKey key = keyFor(c, QStringView(text).mid(from));
    if (!key.producible)
        return false;
    // Pressed once with the pending modifiers plus those the key itself needs, and without
    // processing window events.
    PressKey(key.key, modifiers | key.modifiers, 1, false);
    return true;
}

bool KeySender::waitForFetch(uint64_t before, int timeoutMs)
{
    // Polls every millisecond on the boot clock until the read count is strictly above `before`.
    const int64_t deadline = desktop_.millisecondsSinceBoot() + timeoutMs;
    while (desktop_.clipboardFetches() <= before) {
        if (desktop_.millisecondsSinceBoot() >= deadline)
            return false;
        desktop_.sleepMs(1);
    }
    return true;
}

void KeySender::pasteCharacter(char32_t c)
{
    // The clipboard is cleared, then set to the one character and flushed before Ctrl+V is sent,
    // so the target reads this character.
    desktop_.clearClipboard();
    desktop_.setClipboardText(fromCodePoint(c));
    desktop_.flushEvents(true);
    // The window is taken before the keys go, so the learnt read count belongs to the window that
    // receives the paste.
    const platform::WindowId target = desktop_.foregroundWindow();
    const uint64_t before = desktop_.clipboardFetches();
    send(QStringLiteral("^v"), false, true);
    desktop_.flushEvents(true);
    // The next character must not change the clipboard before the target took this one.
    // A browser reads twice: when the keys arrive, and again when its page handles them,
    // which may be seconds later; only the second read is the paste. How often a window
    // reads is learnt at its first paste.
    waitForFetch(before, kPasteFetchTimeoutMs);
    // At the first paste into a window, it waits up to kSecondReadWaitMs for a second read and
    // stores 2 if one came, else 1. Later, windows stored as 2 wait up to kPasteFetchTimeoutMs for
    // the second read, and windows stored as 1 do not wait again.
    const int reads = readsPerPaste_.value(target, 0);
    if (reads == 0)
        readsPerPaste_.insert(target, waitForFetch(before + 1, kSecondReadWaitMs) ? 2 : 1);
    else if (reads == 2)
        waitForFetch(before + 1, kPasteFetchTimeoutMs);
    desktop_.flushEvents(false);  // the answer to the fetch leaves now
    // A browser asks for the list of formats again after the data and drops the paste
    // when the clipboard has changed or its owner does not answer by then.
    desktop_.sleepMs(kPasteSettleMs);
}

SendResult KeySender::SendKeyText(const QString& text, bool wait)
{
    // Modifiers still held on the desktop are released before any key of the text goes.
    desktop_.releaseHeldModifiers();
    prepareBindings(text);
    SendResult result = send(text, wait, false);
    desktop_.flushEvents(true);
    // Reached on failure too, since the result is returned only afterwards, so bindings never
    // outlive one call.
    if (bound_) {
        desktop_.releaseCharacters();
        bound_ = false;
    }
    return result;
}

SendResult KeySender::send(QString t, bool wait, bool nested)
{
    // Positions count in t, from which pasted characters have already been removed.
    const auto fail = [](qsizetype at, const QString& why) { return SendResult{false, why, at}; };
    int modifiers = 0;
    qsizetype i = 0;
    while (i < t.size()) {
        // Asked before each character; with wait off, window events are processed at the same
        // rate.
        if (stopBetweenKeys(!wait))
            return fail(i, QStringLiteral("stopped"));
        int units = 1;
        const char32_t c = codePointAt(t, i, &units);

        if (kind_ == SenderKind::Vista && !nested && isPastedCharacter(c)) {
            t.remove(i, units);  // the position now holds the next character
            pasteCharacter(c);
            continue;
        }
        switch (c) {
        // Modifiers add up: "+^a" types the key of 'a' with Shift and Ctrl held.
        case '+': modifiers |= platform::ShiftMod; ++i; continue;
        case '^': modifiers |= platform::CtrlMod; ++i; continue;
        case '%': modifiers |= platform::AltMod; ++i; continue;
        // Enter takes the pending modifiers, and they are cleared after it.
        case '~':
            PressKey(Return, modifiers, 1, false);
            modifiers = 0;
            ++i;
            continue;
        case '(': {
            const qsizetype close = t.indexOf(QLatin1Char(')'), i + 1);
            if (close < 0)
                return fail(i, QStringLiteral("\"(\" at position %1 has no \")\"").arg(i + 1));
            // Blanks around the group are dropped. Each character gets the same modifiers, so
            // "+(ab)" types both with Shift, and the rest of the group is passed on for binding.
            const QString group = t.mid(i + 1, close - i - 1).trimmed();
            for (qsizetype g = 0; g < group.size();) {
                int gu = 1;
                const char32_t gc = codePointAt(group, g, &gu);
                if (!typeCharacter(gc, modifiers, group, g + gu))
                    return fail(i, QStringLiteral("character U+%1 cannot be typed").arg(uint(gc), 4, 16, QLatin1Char('0')));
                g += gu;
            }
            modifiers = 0;
            i = close + 1;
            continue;
        }
        case '{': {
            qsizetype close = t.indexOf(QLatin1Char('}'), i + 1);
            if (close < 0)
                return fail(i, QStringLiteral("\"{\" at position %1 has no \"}\"").arg(i + 1));
            // Trace of "{}}": the first "}" gives close = 1, the following "}" moves it to 2, and
            // the name becomes "}".
            if (close + 1 < t.size() && t[close + 1] == QLatin1Char('}'))
                ++close;  // "{}}" names the closing brace
            QString name = t.mid(i + 1, close - i - 1).trimmed();
            if (name.isEmpty() && close + 1 < t.size() && t[close + 1] == QLatin1Char('}')) {
                name = QStringLiteral("}");
                ++close;
            }
            const qsizetype next = close + 1;
            // An empty name sends nothing; it only drops the pending modifiers.
            if (name.isEmpty()) {
                modifiers = 0;
                i = next;
                continue;
            }
            const QString upper = name.toUpper();
            int key = 0;
            int count = 1;
            // Sets the key of a character and merges the modifiers that key needs into the pending
            // ones; false when no key could be had.
            const auto charKey = [&](char32_t ch) -> bool {
                const platform::CharKey k = keyFor(ch, QString());
                key = k.key;
                modifiers |= k.modifiers;
                return k.producible;
            };
            const qsizetype blank = upper.indexOf(QLatin1Char(' '));
            // Tried in order: a named key, a single special sign, "NAME n" with a repeat, and a
            // bare character code. "{DOWN 3}" presses 40 three times, "{65}" types 'A', and "{65
            // 2}" types it twice.
            if (const auto it = namedKeys().constFind(upper); it != namedKeys().constEnd()) {
                key = *it;
            } else if (upper.size() == 1 && QStringLiteral("{}[]+^%~()").contains(upper[0])) {
                if (!charKey(upper[0].unicode()))
                    return fail(i, QStringLiteral("key {%1} cannot be typed").arg(name));
            } else if (blank > 0) {
                const auto repeat = wholeNumber(upper.mid(blank + 1).trimmed());
                if (!repeat)
                    return fail(i, QStringLiteral("unknown key name {%1}").arg(name));
                const QString base = upper.left(blank);
                count = *repeat;
                if (const auto counted = countedKeys().constFind(base); counted != countedKeys().constEnd()) {
                    key = *counted;
                } else {
                    const auto code = wholeNumber(base);
                    if (!code || !charKey(char32_t(*code)))
                        return fail(i, QStringLiteral("unknown key name {%1}").arg(name));
                }
            } else {
                const auto code = wholeNumber(upper);
                if (!code || *code > 0x10FFFF || !charKey(char32_t(*code)))
                    return fail(i, QStringLiteral("unknown key name {%1}").arg(name));
            }
            // PressKey returns false only when the stop check ended the repeats.
            if (key != 0 && !PressKey(key, modifiers, count, !wait))
                return fail(i, QStringLiteral("stopped"));
            modifiers = 0;
            i = next;
            continue;
        }
        default:
            // A plain character is typed with the pending modifiers, which are then cleared.
            if (!typeCharacter(c, modifiers, t, i + units))
                return fail(i, QStringLiteral("character U+%1 cannot be typed").arg(uint(c), 4, 16, QLatin1Char('0')));
            modifiers = 0;
            i += units;
            continue;
        }
    }
    // A nested send (the Ctrl+V of a paste) leaves flushing to pasteCharacter.
    if (!nested)
        desktop_.flushEvents(wait);
    return {};
}

}  // namespace engine
