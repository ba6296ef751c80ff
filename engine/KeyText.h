#pragma once
// Translation of a macro text's key names into send syntax, and the escaping of the
// characters that have a meaning in send syntax.
#include <QString>
#include <optional>

namespace engine {

// Key names ("{KEY.ENTER}", "{HOLD.SHIFT}" ...) become send syntax; literal + ^ % ~ ( )
// are escaped. Applied once to a macro text before it runs.
QString ExpandKeyNames(const QString& macro);
// Encloses + ^ % ~ ( ) (and, with escapeBraces, { and }) in braces.
QString EscapeSendChars(const QString& text, bool escapeBraces);
// Turns "{+}", "{^}", "{%}", "{~}", "{(}", "{)}", "{{}", "{}}" back into the character.
QString& UnescapeSendChars(QString& text);
// Index of the "}" that ends the command at the start of a rest text; escaped
// characters in its parameter ("{+}", "{(}" ...) do not end it. -1 when none does.
qsizetype commandEnd(QStringView restText);
// A command's text as the macro wrote it: its escaped characters turned back.
QString commandTextOf(QStringView restText, qsizetype end);
// The character with a code 0..255 as macros count them: Windows-1252, so 128 is "€".
// Nothing for other codes.
std::optional<QString> characterOfCode(int code);

}  // namespace engine
