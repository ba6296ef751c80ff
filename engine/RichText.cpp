#include "engine/RichText.h"

#include "core/TextCodec.h"

#include <QList>

namespace engine {

namespace {

bool isSkippedDestination(const QString& word)
{
    static const QStringList skipped{QStringLiteral("fonttbl"), QStringLiteral("colortbl"), QStringLiteral("stylesheet"),
                                     QStringLiteral("info"),    QStringLiteral("pict"),     QStringLiteral("header"),
                                     QStringLiteral("footer"),  QStringLiteral("listtable"), QStringLiteral("generator")};
    return skipped.contains(word);
}

}  // namespace

QString plainTextOfRtf(const QString& rtf)
{
    // Only text starting with "{\rtf" after leading blanks is parsed; anything else, empty text
    // included, comes back as is.
    if (!rtf.trimmed().startsWith(QLatin1String("{\\rtf")))
        return rtf;
    QString out;
    // The bottom entry stands for the outside of all groups; a new group inherits its parent's
    // flag, so everything nested in a skipped destination is dropped too.
    QList<bool> skipStack{false};  // per group: is its text dropped
    int skipAfterUnicode = 1;      // characters that stand in for a \u character
    int pendingSkip = 0;
    const qsizetype n = rtf.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = rtf[i];
        const bool skipping = skipStack.last();
        if (c == QLatin1Char('{')) {
            skipStack.append(skipping);
            continue;
        }
        if (c == QLatin1Char('}')) {
            // An unbalanced "}" never pops the bottom entry, so last() always has an entry to
            // read.
            if (skipStack.size() > 1)
                skipStack.removeLast();
            continue;
        }
        // Raw line breaks are only formatting in RTF; only \par and \line produce CR LF.
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n'))
            continue;
        if (c != QLatin1Char('\\')) {
            if (pendingSkip > 0)
                --pendingSkip;
            else if (!skipping)
                out.append(c);
            continue;
        }
        // A lone backslash at the very end ends the text.
        if (i + 1 >= n)
            break;
        const QChar next = rtf[i + 1];
        if (next == QLatin1Char('\\') || next == QLatin1Char('{') || next == QLatin1Char('}')) {
            if (!skipping)
                out.append(next);
            ++i;
            continue;
        }
        if (next == QLatin1Char('*')) {
            // Marks the current group as skipped, so "{\*\generator x;}" yields nothing.
            skipStack.last() = true;
            ++i;
            continue;
        }
        if (next == QLatin1Char('\'')) {
            const bool ok = i + 3 < n;
            // The two characters after the quote are read as a hex byte, e.g. "\'e9" gives 0xE9,
            // decoded as Windows-1252.
            const int code = ok ? rtf.mid(i + 2, 2).toInt(nullptr, 16) : 0;
            if (pendingSkip > 0)
                --pendingSkip;
            else if (!skipping)
                out.append(core::decodeWindows1252(QByteArray(1, static_cast<char>(code))));
            // Steps past the quote and both digits; the loop's ++i then moves beyond them.
            i += 3;
            continue;
        }
        // A control word with an optional number and one delimiting blank.
        qsizetype j = i + 1;
        while (j < n && rtf[j].isLetter())
            ++j;
        const QString word = rtf.mid(i + 1, j - i - 1);
        qsizetype k = j;
        if (k < n && (rtf[k] == QLatin1Char('-') || rtf[k].isDigit()))
            ++k;
        while (k < n && rtf[k].isDigit())
            ++k;
        const QString number = rtf.mid(j, k - j);
        if (k < n && rtf[k] == QLatin1Char(' '))
            ++k;
        // The loop's ++i then lands on the first character after the control word.
        i = k - 1;
        if (word.isEmpty())
            continue;  // a control symbol such as "\~": nothing of ours
        if (isSkippedDestination(word)) {
            // The flag belongs to the current group and is popped with it at its "}".
            skipStack.last() = true;
        } else if (skipping) {
        } else if (word == QLatin1String("par") || word == QLatin1String("line")) {
            out.append(QStringLiteral("\r\n"));
        } else if (word == QLatin1String("tab")) {
            out.append(QLatin1Char('\t'));
        } else if (word == QLatin1String("uc")) {
            skipAfterUnicode = number.toInt();
        } else if (word == QLatin1String("u")) {
            int code = number.toInt();
            // RTF writes code units above 32767 as negatives: -3913 + 65536 = 61623.
            if (code < 0)
                code += 65536;
            out.append(QChar(static_cast<char16_t>(code)));
            // The next skipAfterUnicode plain or \'hh characters are the fallback and are dropped.
            pendingSkip = skipAfterUnicode;
        }
    }
    return out;
}

}  // namespace engine
