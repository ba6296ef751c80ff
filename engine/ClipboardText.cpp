/*
 * Text edits on the clipboard string; each function takes the clip and returns a new value without
 * changing the input. Counts given to the cutting functions may be negative, and countFor then
 * measures them back from the clip's length. Number reading and the unescaping of macro parameters
 * are left to lenientNumber and UnescapeSendChars from the included headers.
 */
#include "engine/ClipboardText.h"

#include "engine/KeyText.h"
#include "engine/Params.h"

#include <QStringList>
#include <cmath>

namespace engine {

namespace {

// CR and LF each count as a break, so a CR LF pair passes through cutCounted as two uncounted
// characters.
bool isLineBreak(QChar c) { return c == QLatin1Char('\r') || c == QLatin1Char('\n'); }

// A count from a parameter: negative counts from the clip's length.
long long countFor(long long n, qsizetype length) { return n < 0 ? length + n : n; }

}  // namespace

QString capitaliseInitials(const QString& clip, const QString& separators)
{
    if (clip.isEmpty())
        return clip;
    const QString breaks = QStringLiteral("\t\r\n ") + separators.trimmed();
    QString out = clip;
    out[0] = out[0].toUpper();
    // With separators "-", the text "ab-cd" becomes "Ab-Cd". The loop stops one character short of
    // the end, so a break in the last position has nothing after it to raise.
    for (qsizetype i = 0; i + 1 < out.size(); ++i)
        if (breaks.contains(out[i]))
            out[i + 1] = out[i + 1].toUpper();
    return out;
}

QString swapLineEnds(const QString& clip, const QString& separator, bool endToFront)
{
    QString text = clip;
    // LF is dropped first so that CR LF and a lone CR split the same way.
    text.remove(QLatin1Char('\n'));
    QStringList lines = text.split(QLatin1Char('\r'));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();  // the clip's own final line break
    for (QString& line : lines) {
        const qsizetype blank = endToFront ? line.lastIndexOf(QLatin1Char(' ')) : line.indexOf(QLatin1Char(' '));
        if (blank < 0)
            continue;
        // For "John Smith" with endToFront and separator ",", the last blank is at 4, so the line
        // becomes "Smith" + ", " + "John", giving "Smith, John".
        line = line.mid(blank + 1) + separator + QLatin1Char(' ') + line.left(blank);
    }
    return lines.join(QStringLiteral("\r\n"));
}

CutResult cutCounted(const QString& clip, long long n, bool fromLeft)
{
    // With n = -2 on a 10-character clip, 8 characters are wanted. A wanted count of zero or less
    // cuts nothing.
    const long long wanted = countFor(n, clip.size());
    CutResult r{clip, {}};
    long long counted = 0;
    while (counted < wanted && !r.clip.isEmpty()) {
        const QChar c = fromLeft ? r.clip.front() : r.clip.back();
        if (fromLeft) {
            r.cut.append(c);
            r.clip.remove(0, 1);
        } else {
            r.cut.prepend(c);
            r.clip.chop(1);
        }
        if (!isLineBreak(c))
            ++counted;
    }
    return r;
}

CutResult cutFrom(const QString& clip, long long n)
{
    // With n = -3 on "abcdef", from is 3, so the clip keeps "ab" and the cut is "cdef".
    const long long from = std::max<long long>(1, countFor(n, clip.size()));
    if (from > clip.size())
        return {clip, {}};
    return {clip.left(from - 1), clip.mid(from - 1)};
}

QString incrementLastNumber(const QString& clip)
{
    QString out = clip;
    qsizetype i = out.size() - 1;
    while (i >= 0 && !out[i].isDigit())
        --i;
    if (i < 0)
        return out;
    while (true) {
        if (out[i] != QLatin1Char('9')) {
            out[i] = QChar(out[i].unicode() + 1);
            return out;
        }
        out[i] = QLatin1Char('0');
        // The carry has run past the start of the digit run: "a99" first becomes "a00", then a 1
        // is inserted before the zeros, giving "a100".
        if (i == 0 || !out[i - 1].isDigit()) {
            out.insert(i, QLatin1Char('1'));
            return out;
        }
        --i;
    }
}

QString trimControlAndBlank(const QString& clip)
{
    const auto trimmed = [](QChar c) { return c.unicode() <= 32 || c.unicode() == 160; };
    qsizetype begin = 0, end = clip.size();
    while (begin < end && trimmed(clip[begin]))
        ++begin;
    while (end > begin && trimmed(clip[end - 1]))
        --end;
    return clip.mid(begin, end - begin);
}

std::optional<QString> convertNumber(const QString& clip, int mode)
{
    if (mode == 0) {
        const double value = std::round(lenientNumber(clip));
        // The negated range test also rejects NaN, because both comparisons are false for it.
        if (!(value >= -2147483648.0 && value <= 9007199254740992.0))
            return std::nullopt;
        // For example, -1 becomes FFFFFFFF.
        const qulonglong bits = value < 0 ? static_cast<quint32>(static_cast<qint32>(value)) : static_cast<qulonglong>(value);
        return QString::number(bits, 16).toUpper();
    }
    if (mode == 1) {
        QString text = clip.trimmed();
        if (!text.startsWith(QLatin1Char('&')))
            text.prepend(QStringLiteral("&H"));
        return QString::number(static_cast<long long>(lenientNumber(text)));
    }
    // Unknown modes give an empty string rather than nothing.
    return QString();
}

QString literalParameter(QString text)
{
    UnescapeSendChars(text);
    // Each CR LF is parked as NUL before the lone CRs are, so no pair is doubled: "a\r\nb\rc" ends
    // as "a\r\nb\r\nc".
    text.replace(QStringLiteral("\r\n"), QString(QChar(0)));
    text.replace(QLatin1Char('\r'), QChar(0));
    text.replace(QChar(0), QStringLiteral("\r\n"));
    return text;
}

}  // namespace engine
