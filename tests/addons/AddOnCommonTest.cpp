// What every add-on accepts as clipboard text.
#include "common/ClipboardText.h"

#include <gtest/gtest.h>

namespace {

// A CR LF and a tab pass, and so does one bell in a long line, while three control characters in a
// short text fail. An empty string, an embedded NUL, or one character over kMaxClipboardChars are
// refused.
TEST(AddOnClipboardText, BinaryIsNoText)
{
    EXPECT_TRUE(addons::isUsableText(QStringLiteral("Kind regards,\r\n\tAnna")));
    EXPECT_TRUE(addons::isUsableText(QStringLiteral("one bell\a in a long enough line of text to be text, really, a hundred characters or so, as we said ....")));
    EXPECT_FALSE(addons::isUsableText(QString()));
    EXPECT_FALSE(addons::isUsableText(QStringLiteral("PNG") + QChar(0) + QStringLiteral("data")));
    EXPECT_FALSE(addons::isUsableText(QStringLiteral("\x01\x02\x03 abc")));
    EXPECT_FALSE(addons::isUsableText(QString(addons::kMaxClipboardChars + 1, QLatin1Char('a'))));
}

}  // namespace
