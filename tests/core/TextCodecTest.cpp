/*
 * Checks that decodeText reads UTF-8, skips a byte-order mark and falls back to Windows-1252 for
 * bytes that are not valid UTF-8, and that splitLines ends lines only at CR or CR LF.
 */
#include "core/TextCodec.h"

#include <gtest/gtest.h>

using core::decodeText;
using core::splitLines;

TEST(TextCodec, ReadsUtf8AndFallsBackToWindows1252)
{
    EXPECT_EQ(decodeText(QByteArray("Gr\xc3\xbc\xc3\x9f\x65")), QString::fromUtf8("Gr\u00fc\u00dfe"));
    EXPECT_EQ(decodeText(QByteArray("\xef\xbb\xbf" "abc")), QStringLiteral("abc"));  // BOM skipped
    // Bytes of a file written in Windows-1252: umlauts, euro sign, typographic quotes.
    EXPECT_EQ(decodeText(QByteArray("Gr\xfc\xdf\x65 \x80 \x84x\x93")), QString::fromUtf8("Gr\u00fc\u00dfe \u20ac \u201ex\u201c"));
}

TEST(TextCodec, LinesEndAtCrOrCrLfButNotAtLoneLf)
{
    // A lone LF stays inside its line, and a trailing break adds no empty line, though a blank
    // line before it is kept.
    EXPECT_EQ(splitLines(QStringLiteral("a\r\nb\rc\nd\r\n")), (QStringList{"a", "b", "c\nd"}));
    EXPECT_EQ(splitLines(QStringLiteral("a\r\n\r\n")), (QStringList{"a", ""}));
    EXPECT_EQ(splitLines(QStringLiteral("last")), (QStringList{"last"}));
    EXPECT_TRUE(splitLines(QString()).isEmpty());
}
