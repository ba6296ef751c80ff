/*
 * Tests the clipboard watcher's start options and its history of copied texts. It also tests the
 * helpers that decide whether content is binary and that build a one-line summary or a list of
 * character codes. parseOptions reads a three-digit switch string and the clock and code-mode
 * words, and passes over arguments it does not know. ClipHistory keeps the newest entry first and
 * is capped at kMostEntries.
 */
#include "watchlet/ClipHistory.h"
#include "watchlet/WatchletOptions.h"

#include <gtest/gtest.h>

namespace {

TEST(Watchlet, OptionsFromTheStartParameters)
{
    using watchlet::Codes;
    // In a three-digit string the digits set on-top, compact and minimised, in that order. '1x1'
    // is not all digits, so it changes nothing. In the last row the unknown '--bogus' is skipped
    // and '110' still applies.
    const struct {
        QStringList arguments;
        bool onTop, compact, minimised, clock;
        Codes codes;
    } cases[] = {
        {{}, false, false, false, false, Codes::None},
        {{"100"}, true, false, false, false, Codes::None},
        {{"011"}, false, true, true, false, Codes::None},
        {{"1x1"}, false, false, false, false, Codes::None},  // not three digits: ignored
        {{"CLK2"}, false, false, false, true, Codes::None},
        {{"dec"}, false, false, false, false, Codes::Decimal},
        {{"HEX"}, false, false, false, false, Codes::Hexadecimal},
        {{"--bogus", "110"}, true, true, false, false, Codes::None},
    };
    for (const auto& c : cases) {
        const watchlet::Options o = watchlet::parseOptions(c.arguments);
        const std::string name = c.arguments.join(QLatin1Char(' ')).toStdString();
        EXPECT_EQ(o.onTop, c.onTop) << name;
        EXPECT_EQ(o.compact, c.compact) << name;
        EXPECT_EQ(o.minimised, c.minimised) << name;
        EXPECT_EQ(o.clock, c.clock) << name;
        EXPECT_EQ(o.codes, c.codes) << name;
    }
}

TEST(Watchlet, HistoryTakesNewTextsNewestFirst)
{
    watchlet::ClipHistory history;
    const QDateTime t = QDateTime::currentDateTime();
    // add returns true only when an entry goes to the top of the list. The refused cases below
    // leave the list as it was.
    EXPECT_TRUE(history.add(t, QStringLiteral("one")));
    EXPECT_TRUE(history.add(t, QStringLiteral("two")));
    EXPECT_FALSE(history.add(t, QStringLiteral("two")));  // copied back from the list
    EXPECT_FALSE(history.add(t, QString()));              // a picture: no text
    EXPECT_FALSE(history.add(t, QString::fromUtf8("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16)));  // a picture as "text"
    EXPECT_TRUE(history.add(t, std::nullopt));            // too long: listed as such
    // 'one' is accepted again because it is not the newest entry. The older 'one' stays, so the
    // list holds one, the too-long entry, two, one.
    EXPECT_TRUE(history.add(t, QStringLiteral("one")));
    ASSERT_EQ(history.entries().size(), 4u);
    EXPECT_EQ(history.entries()[0].text, QStringLiteral("one"));
    EXPECT_FALSE(history.entries()[1].text.has_value());
    EXPECT_EQ(history.entries()[2].text, QStringLiteral("two"));

    // Adding kMostEntries + 10 texts pushes the oldest ones out. The last one added, number
    // kMostEntries + 9, comes first.
    for (int i = 0; i < watchlet::kMostEntries + 10; ++i)
        history.add(t, QString::number(i));
    ASSERT_EQ(history.entries().size(), static_cast<size_t>(watchlet::kMostEntries));
    EXPECT_EQ(history.entries().front().text, QString::number(watchlet::kMostEntries + 9));
}

TEST(Watchlet, BinaryDataIsNoText)
{
    // Line breaks, tabs, accented letters and an emoji are text. A NUL, other control characters,
    // and a run of U+FFFD replacement characters count as binary.
    EXPECT_FALSE(watchlet::looksBinary(QStringLiteral("Dear customer,\r\n\tthank you")));
    EXPECT_FALSE(watchlet::looksBinary(QStringLiteral("Grüße, 😀")));
    EXPECT_TRUE(watchlet::looksBinary(QString(QChar(0))));
    EXPECT_TRUE(watchlet::looksBinary(QStringLiteral("\x01\x02\x03 abc")));
    EXPECT_TRUE(watchlet::looksBinary(QString(30, QChar(0xFFFD)) + QStringLiteral("IHDR")));
}

TEST(Watchlet, SummaryAndCodesOfAText)
{
    // A run of line breaks, CR LF or LF and a blank line included, becomes one ' ⏎ ', and a tab
    // becomes a blank. Past the given length the text is cut and '…' is added. A control character
    // shows as '·'.
    EXPECT_EQ(watchlet::summaryOf(QStringLiteral("a\r\nb\n\nc"), 50), QStringLiteral("a ⏎ b ⏎ c"));
    EXPECT_EQ(watchlet::summaryOf(QStringLiteral("tab\there"), 50), QStringLiteral("tab here"));
    EXPECT_EQ(watchlet::summaryOf(QStringLiteral("abcdef"), 3), QStringLiteral("abc…"));
    EXPECT_EQ(watchlet::summaryOf(QString(QChar(0x07)), 5), QStringLiteral("·"));
    // codesOf gives one number per code point, not per UTF-16 unit, so the emoji appears as 1F600.
    // The last argument caps how many codes are shown, with '…' marking the cut. Codes::None gives
    // an empty text.
    EXPECT_EQ(watchlet::codesOf(QStringLiteral("A€"), watchlet::Codes::Decimal, 10), QStringLiteral("65 8364"));
    EXPECT_EQ(watchlet::codesOf(QStringLiteral("A€😀"), watchlet::Codes::Hexadecimal, 10), QStringLiteral("41 20AC 1F600"));
    EXPECT_EQ(watchlet::codesOf(QStringLiteral("abc"), watchlet::Codes::Decimal, 2), QStringLiteral("97 98 …"));
    EXPECT_TRUE(watchlet::codesOf(QStringLiteral("abc"), watchlet::Codes::None, 2).isEmpty());
}

}  // namespace
