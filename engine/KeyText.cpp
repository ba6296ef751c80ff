/*
 * Rewrites macro key names into send syntax and escapes send-special characters by enclosing them
 * in braces. ExpandKeyNames applies its replacements in a fixed order: virtual-key names, then the
 * KEY. and HOLD. prefixes and SPACE, then escaping, and only then the held-modifier names, so the
 * signs those produce stay unescaped. commandEnd and commandTextOf read a command back out of
 * escaped text, skipping escaped characters while they look for its closing brace.
 */
#include "engine/KeyText.h"

#include "core/TextCodec.h"

#include <utility>

namespace engine {

namespace {

// Repeats until no match is left, since a replacement can form a new one: "{KEY.KEY.X}" becomes
// "{KEY.X}" and then "{X}".
void replaceUntilGone(QString& text, const QString& pattern, const QString& replacement)
{
    while (text.contains(pattern))
        text.replace(pattern, replacement);
}

// Key names sent as virtual-key commands instead of through the key sender.
const std::pair<const char*, const char*> kVirtualKeyNames[] = {
    {"{KEY.WINDOWS.LEFT}", "{/CODE.KEY 91}"}, {"{KEY.WINDOWS.RGHT}", "{/CODE.KEY 92}"},
    {"{KEY.CONTEXT}", "{/CODE.KEY 93}"},      {"{KEY.SCROLL.NEW}", "{/CODE.KEY 145}"},
    {"{KEY.NUM.NEW}", "{/CODE.KEY 144}"},     {"{KEY.CAPS.NEW}", "{/CODE.KEY 20}"},
};

// Held modifiers apply to the next character, group or key name.
const std::pair<const char*, const char*> kHeldModifiers[] = {
    {"{SHIFT}", "+"},          {"{CONTROL}", "^"},     {"{ALT}", "%"},       {"{SHIFT/CONTROL}", "+^"},
    {"{SHIFT/ALT}", "+%"},     {"{CONTROL/ALT}", "^%"}, {"{SHIFT/CONTROL/ALT}", "+^%"},
};

bool isSendSpecial(QChar c, bool braces)
{
    switch (c.unicode()) {
    case '+':
    case '^':
    case '%':
    case '~':
    case '(':
    case ')': return true;
    case '{':
    case '}': return braces;
    default: return false;
    }
}

}  // namespace

QString ExpandKeyNames(const QString& macro)
{
    QString text = macro;
    for (const auto& [from, to] : kVirtualKeyNames)
        replaceUntilGone(text, QString::fromLatin1(from), QString::fromLatin1(to));
    // This comes after the virtual-key names, so "{KEY.CONTEXT}" becomes "{/CODE.KEY 93}" rather
    // than "{CONTEXT}".
    replaceUntilGone(text, QStringLiteral("{KEY."), QStringLiteral("{"));
    replaceUntilGone(text, QStringLiteral("{HOLD."), QStringLiteral("{"));
    replaceUntilGone(text, QStringLiteral("{SPACE}"), QStringLiteral(" "));
    text = EscapeSendChars(text, false);
    // Escaping came first, so the modifiers produced here stay unescaped.
    for (const auto& [from, to] : kHeldModifiers)
        replaceUntilGone(text, QString::fromLatin1(from), QString::fromLatin1(to));
    // "<" is not a send sign, so "{<}" survives the escaping and is replaced last.
    replaceUntilGone(text, QStringLiteral("{<}"), QStringLiteral("{/BTCH.EXIT-TAG}"));
    return text;
}

QString EscapeSendChars(const QString& text, bool escapeBraces)
{
    QString out = text;
    // Each escape adds two characters, so out is never longer than three times text; i <
    // out.size() is the bound that ends the walk.
    const qsizetype walkEnd = 3 * text.size();
    for (qsizetype i = 0; i < walkEnd && i < out.size(); ++i) {
        const QChar c = out[i];
        if (!isSendSpecial(c, escapeBraces))
            continue;
        out.replace(i, 1, QLatin1Char('{') + c + QLatin1Char('}'));
        i += 2;  // continue behind the inserted closing brace
    }
    return out;
}

QString& UnescapeSendChars(QString& text)
{
    // Left to right; all eight escapes, braces included, turn back into one character, e.g.
    // "a{+}b" becomes "a+b".
    for (qsizetype i = 0; i + 2 < text.size(); ++i) {
        if (text[i] == QLatin1Char('{') && text[i + 2] == QLatin1Char('}') && isSendSpecial(text[i + 1], true))
            text.replace(i, 3, text[i + 1]);
    }
    return text;
}

qsizetype commandEnd(QStringView restText)
{
    for (qsizetype i = 0; i < restText.size(); ++i) {
        const QChar c = restText[i];
        // Only escapes of + ^ % ~ ( ) are skipped; the first other "}" ends the command.
        if (c == QLatin1Char('{') && i + 2 < restText.size() && restText[i + 2] == QLatin1Char('}') && isSendSpecial(restText[i + 1], false))
            i += 2;
        else if (c == QLatin1Char('}'))
            return i;
    }
    return -1;
}

QString commandTextOf(QStringView restText, qsizetype end)
{
    // Skips the first two characters of the rest text and stops before the closing brace at `end`.
    QString text = restText.mid(2, end - 2).toString();
    return UnescapeSendChars(text);
}

std::optional<QString> characterOfCode(int code)
{
    if (code < 0 || code > 255)
        return std::nullopt;
    // One byte decoded as Windows-1252, so 65 gives "A".
    return core::decodeWindows1252(QByteArray(1, static_cast<char>(code)));
}

}  // namespace engine
