/*
 * Checks clipboard text in one pass and stops at the first NUL.
 */
#include "common/ClipboardText.h"

namespace addons {

bool isUsableText(const QString& text)
{
    if (text.isEmpty() || text.size() > kMaxClipboardChars)
        return false;
    qsizetype controls = 0;
    for (const QChar c : text) {
        if (c.isNull())
            return false;
        if (c.unicode() < 0x20 && c != QLatin1Char('\t') && c != QLatin1Char('\n') && c != QLatin1Char('\r'))
            ++controls;
    }
    // A 250-character text passes with 2 such controls but fails with 3.
    return controls * 100 <= text.size();
}

}  // namespace addons
