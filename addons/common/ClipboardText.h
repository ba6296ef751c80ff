#pragma once
// What the add-ons accept as clipboard text: binary data that some program offered as
// text (NUL bytes, mostly control characters) is treated as no text at all.
#include <QString>

namespace addons {

// The most characters an add-on takes from the clipboard (about 16 MB of text).
constexpr qsizetype kMaxClipboardChars = 8 * 1024 * 1024;

// True for text an add-on may read and change: not empty, not too long, without NUL
// characters, and with at most one control character (other than tab and line ends) in
// a hundred.
bool isUsableText(const QString& text);

}  // namespace addons
