#pragma once
// The plain text of a rich-text (RTF) block, offered beside it on the clipboard for
// targets that take no rich text.
#include <QString>

namespace engine {

// Control words are dropped, \par and \line become CR LF, \tab a tab, \'hh and \uN
// their characters; groups of fonts, colours, styles and \* destinations are skipped.
// A text that is no RTF comes back unchanged.
QString plainTextOfRtf(const QString& rtf);

}  // namespace engine
