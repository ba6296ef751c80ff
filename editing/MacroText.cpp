/*
 * Pure string functions over the macro and box forms of the text. None of them keep state; each
 * builds its result from const inputs.
 */
#include "editing/MacroText.h"

namespace editing {

namespace {
const QString kCrLf = QStringLiteral("\r\n");
const QString kExplicit = QStringLiteral("{/BTCH.EXPLICIT}");
}  // namespace

bool fitsInCommand(const QString& parameter) { return !parameter.contains(QLatin1Char('}')); }

QString boxTextOf(const QString& macro)
{
    QString text = macro;
    text.replace(kCrLf, QStringLiteral("\n"));
    // CR LF is replaced first, so each pair becomes one break rather than two; only the CRs left
    // alone after that become breaks.
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

QString macroOf(const QString& boxText)
{
    QString text = boxText;
    return text.replace(QLatin1Char('\n'), kCrLf);
}

QString withEndMark(const QString& boxText, bool markOn)
{
    if (markOn)
        return boxText.endsWith(kTextEndMark) ? boxText : boxText + kTextEndMark;
    // Off: only one trailing mark is dropped, and chopped(1) removes that single character.
    return boxText.endsWith(kTextEndMark) ? boxText.chopped(1) : boxText;
}

QString withoutEndMark(const QString& boxText, bool markOn)
{
    return markOn && boxText.endsWith(kTextEndMark) ? boxText.chopped(1) : boxText;
}

TextAndCursor removeExitMarks(const QString& text, qsizetype cursor)
{
    TextAndCursor result{text, cursor};
    qsizetype at = 0;
    // The search resumes at the removal point, because the text after it has shifted left.
    while ((at = result.text.indexOf(kExitMark, at)) >= 0) {
        result.text.remove(at, kExitMark.size());
        // Example: text "ab{<}cd" with the mark at 2. Cursor 6 becomes 3; cursor 3, 4 or 5 becomes
        // 2.
        if (result.cursor >= at + kExitMark.size())
            result.cursor -= kExitMark.size();
        else if (result.cursor > at)
            result.cursor = at;
    }
    return result;
}

QString mouseOffsetCommand(const QString& pattern, int left, int top)
{
    // Example: pattern "main", left -4, top 10 gives "{/MOUSE.OFFSET main,-4,10}".
    return QStringLiteral("{/MOUSE.OFFSET %1,%2,%3}").arg(pattern).arg(left).arg(top);
}

QString withLeadingCommand(const QString& macro, const QString& command)
{
    if (!macro.startsWith(kExplicit))
        return command + macro;
    // Whatever followed the marker on its line stays, on the line after the command.
    QString rest = macro.mid(kExplicit.size());
    // Only the one CR LF right after the marker is consumed, so the command does not leave an
    // empty line below itself.
    if (rest.startsWith(kCrLf))
        rest.remove(0, kCrLf.size());
    // Example: "{/BTCH.EXPLICIT}" + CR LF + "abc" with command C gives the marker, CR LF, C, CR
    // LF, then "abc".
    return kExplicit + kCrLf + command + kCrLf + rest;
}

QString richTextBlock(const QString& rtf) { return QStringLiteral("{/RICH.BEGIN}") + rtf + QStringLiteral("{/RICH.END}"); }

QString afterDrop(const QString& current, const Dropped& dropped, const QStringList& listEntries)
{
    if (!dropped.files.isEmpty()) {
        // Only the last of several dropped files is used.
        const QString& file = dropped.files.constLast();
        return fitsInCommand(file) ? QStringLiteral("{/APP.OPEN ") + file + QLatin1Char('}') : current;
    }
    if (!dropped.rtf.isEmpty())
        return richTextBlock(dropped.rtf);
    if (dropped.text.isEmpty())
        return current;
    // A list entry goes in braces as written. Any other text is converted to box form; in both
    // cases the result is appended on a new line when the box already holds text.
    const QString text = listEntries.contains(dropped.text) ? QLatin1Char('{') + dropped.text + QLatin1Char('}')
                                                            : boxTextOf(dropped.text);
    return current.isEmpty() ? text : current + QLatin1Char('\n') + text;
}

}  // namespace editing
