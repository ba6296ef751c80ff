#pragma once
// Translation of a macro text's key names into send syntax, and the escaping of the
// characters that have a meaning in send syntax.
#include <QString>

namespace engine {

// Key names ("{KEY.ENTER}", "{HOLD.SHIFT}" ...) become send syntax; literal + ^ % ~ ( )
// are escaped. Applied once to a macro text before it runs.
QString ExpandKeyNames(const QString& macro);
// Encloses + ^ % ~ ( ) (and, with escapeBraces, { and }) in braces.
QString EscapeSendChars(const QString& text, bool escapeBraces);
// Turns "{+}", "{^}", "{%}", "{~}", "{(}", "{)}", "{{}", "{}}" back into the character.
QString& UnescapeSendChars(QString& text);

}  // namespace engine
