/*
 * A deque holds the history newest first, capped at kMostEntries. Free helpers decide which texts
 * get in and how an entry appears in the list and in the preview.
 */
#include "watchlet/ClipHistory.h"

#include <QStringList>

namespace watchlet {

bool ClipHistory::add(const QDateTime& time, const std::optional<QString>& text)
{
    if (text && (text->isEmpty() || looksBinary(*text)))
        return false;
    // An entry without text never counts as a repeat, so each unread change adds one. Only a text
    // equal to the newest entry is refused, not one further down the list.
    if (!entries_.empty() && text && entries_.front().text == text)
        return false;
    entries_.push_front({time, text});
    // The 201st entry pushes the oldest out.
    if (entries_.size() > static_cast<size_t>(kMostEntries))
        entries_.pop_back();
    return true;
}

bool looksBinary(const QString& text)
{
    constexpr qsizetype kLooked = 4096;
    qsizetype odd = 0;
    const qsizetype looked = qMin(text.size(), kLooked);
    for (qsizetype i = 0; i < looked; ++i) {
        const char16_t c = text[i].unicode();
        if (c == 0)
            return true;
        if (c == 0xFFFD || (c < 0x20 && c != u'\t' && c != u'\r' && c != u'\n'))
            ++odd;
    }
    // Only the first 4096 characters count. Of 100 characters looked at, 6 odd ones (6 × 20 = 120
    // > 100) make the text binary, while 5 (100, not more than 100) do not.
    return odd * 20 > looked;
}

QString summaryOf(const QString& text, int maxChars)
{
    QString line;
    line.reserve(qMin<qsizetype>(text.size(), maxChars) + 4);
    bool newLine = false;
    // A run of line breaks collapses into one " ⏎ ", breaks at the start or end leave no mark, and
    // tabs become blanks: "a\tb\r\n\r\nc" gives "a b ⏎ c".
    for (const QChar c : text) {
        if (line.size() >= maxChars)
            return line + QStringLiteral("…");
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            newLine = true;
            continue;
        }
        if (newLine && !line.isEmpty())
            line += QStringLiteral(" ⏎ ");
        newLine = false;
        // Tabs and other controls would break the line's look.
        line += c.isPrint() || c.isSpace() ? (c.isSpace() ? QChar(u' ') : c) : QChar(u'·');
    }
    return line;
}

QString codesOf(const QString& text, Codes codes, int maxChars)
{
    if (codes == Codes::None)
        return {};
    // A code point takes at most two UTF-16 units, so twice maxChars units always hold enough for
    // maxChars code points. Hexadecimal codes are upper case with no prefix: "é" gives E9.
    const QList<uint> points = text.left(static_cast<qsizetype>(maxChars) * 2).toUcs4();
    QStringList parts;
    for (int i = 0; i < points.size() && i < maxChars; ++i)
        parts << (codes == Codes::Decimal ? QString::number(points[i]) : QString::number(points[i], 16).toUpper());
    QString joined = parts.join(QLatin1Char(' '));
    if (points.size() > maxChars || text.size() > static_cast<qsizetype>(maxChars) * 2)
        joined += QStringLiteral(" …");
    return joined;
}

}  // namespace watchlet
