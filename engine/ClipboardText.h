#pragma once
// The text edits of the clipboard commands, as pure functions on the clipboard text.
#include <QString>
#include <optional>

namespace engine {

// Upper-cases the first character and every character after a separator (tab, CR, LF,
// blank and the characters of `separators`); the last character is never a start.
QString capitaliseInitials(const QString& clip, const QString& separators);
// Swaps the parts of every line around its last (endToFront) or first blank, putting
// `separator` and a blank between them: "John Smith" <-> "Smith, John".
QString swapLineEnds(const QString& clip, const QString& separator, bool endToFront);

struct CutResult {
    QString clip;
    QString cut;
};
// n characters other than CR and LF from the start (fromLeft) or the end; line breaks
// go with them uncounted.
CutResult cutCounted(const QString& clip, long long n, bool fromLeft);
// Everything from position n (1-based) on.
CutResult cutFrom(const QString& clip, long long n);

// Adds one to the last run of digits: a9 -> a10, x19.txt -> x20.txt, 99 -> 100.
QString incrementLastNumber(const QString& clip);
// Removes characters up to code 32 and the no-break space from both ends.
QString trimControlAndBlank(const QString& clip);
// Hexadecimal (mode 0; negative numbers as 32-bit two's complement) or, from
// hexadecimal, decimal (mode 1); other modes give "". Nothing when it overflows.
std::optional<QString> convertNumber(const QString& clip, int mode);
// A parameter taken from the macro: unescaped, and CR becomes CR LF (no LF doubled).
QString literalParameter(QString text);

}  // namespace engine
