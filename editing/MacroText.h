#pragma once
// Transformations of the macro text that the editor's toggles and text tools make:
// the text-end mark, the exit mark, the window-offset command, rich-text blocks and
// what a drop onto the macro box turns into. Macro texts hold line breaks as CR LF;
// the box shows them as single line breaks.
#include <QString>
#include <QStringList>

namespace editing {

// Shown at the end of the box while the text-end-mark toggle is on, so that trailing
// blanks and line breaks are visible; never stored.
inline constexpr QChar kTextEndMark = QChar(0x00B6);
inline const QString kExitMark = QStringLiteral("{<}");
inline const QString kCryptPrefix = QStringLiteral("{/CRYPT}");

QString boxTextOf(const QString& macro);  // CR LF (and a lone CR) become a line break
QString macroOf(const QString& boxText);  // line breaks become CR LF

// The box text as the toggle wants it: with exactly one mark at the end while on, without
// a trailing mark while off.
QString withEndMark(const QString& boxText, bool markOn);
// The stored text of a box: without its last character when that is the mark and the toggle is on.
QString withoutEndMark(const QString& boxText, bool markOn);

struct TextAndCursor {
    QString text;
    qsizetype cursor = 0;
};
// Every exit mark removed; the cursor moves back by the marks removed before it.
TextAndCursor removeExitMarks(const QString& text, qsizetype cursor);

// A command ends at its first "}", so a parameter holding one cannot be written.
bool fitsInCommand(const QString& parameter);
// The window-offset command for a window at (left, top).
QString mouseOffsetCommand(const QString& pattern, int left, int top);
// The command put in front of the macro, or on the line after its "{/BTCH.EXPLICIT}".
QString withLeadingCommand(const QString& macro, const QString& command);

// A pasted rich text as the block the run pastes as one unit.
QString richTextBlock(const QString& rtf);

// What a drop makes of the macro text (box form). Files win over rich text, rich text
// over plain text; plain text that equals an entry of the list shown goes in braces. A
// file whose path cannot be a command parameter changes nothing.
struct Dropped {
    QStringList files;
    QString rtf;
    QString text;
};
QString afterDrop(const QString& current, const Dropped& dropped, const QStringList& listEntries);

}  // namespace editing
