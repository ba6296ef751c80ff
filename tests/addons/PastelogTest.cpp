// The clipboard history's file reader, list, search and the two clipboard edits.
#include "pastelog/EntryList.h"
#include "pastelog/HistoryFile.h"
#include "pastelog/Request.h"
#include "pastelog/TextEdits.h"
#include "core/TextCodec.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using pastelog::HistoryLoad;

// Each "< ### >" line starts an entry. The lines up to the next marker form its text, joined with
// CR LF, without the last line end.
TEST(PastelogHistory, EntriesFollowTheMarkerLines)
{
    const struct {
        const char* file;
        QStringList entries;
    } cases[] = {
        {"< ### >\r\nnewest\r\n< ### >\r\nolder\r\n", {"newest", "older"}},
        // Lines of one entry come back with CR LF; a Linux text's LF stays inside its line.
        {"< ### >\r\nline 1\r\nline 2\r\n< ### >\r\na\nb\r\n", {"line 1\r\nline 2", "a\nb"}},
        // Lines before the first marker and empty entries are no entries.
        {"header\r\n< ### >\r\n< ### >\r\nonly\r\n", {"only"}},
        {"", {}},
        {"no markers at all\r\n", {}},
        // Windows-1252 from the original platform.
        {"< ### >\r\nM\xfc" "ller\r\n", {QStringLiteral("Müller")}},
    };
    // The bytes pass through core::decodeText first, which is what makes the Windows-1252 case
    // come out as Müller.
    for (const auto& c : cases)
        EXPECT_EQ(pastelog::parseHistory(core::decodeText(QByteArray(c.file))), c.entries) << c.file;
}

TEST(PastelogHistory, MissingUnreadableAndHugeFiles)
{
    QTemporaryDir dir;
    // A missing file has its own status, apart from a file that exists but cannot be read.
    EXPECT_EQ(pastelog::readHistory(dir.filePath(QStringLiteral("none.dat"))).status, HistoryLoad::Status::Missing);
    // A folder where the file should be cannot be read.
    EXPECT_EQ(pastelog::readHistory(dir.path()).status, HistoryLoad::Status::Unreadable);

    // Larger than the limit: the newest entries are read, the cut one is dropped.
    QFile file(dir.filePath(QStringLiteral("pastelog.dat")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Each entry takes about 70 bytes with its marker, so the 100 entries come to nearly 7000
    // bytes, far over the 1000-byte limit below.
    for (int i = 0; i < 100; ++i)
        file.write("< ### >\r\nentry " + QByteArray::number(i) + " " + QByteArray(50, 'x') + "\r\n");
    file.close();
    // A 1000-byte limit holds about 14 whole entries. They start with entry 0, the first in the
    // file, which is the newest.
    const HistoryLoad cut = pastelog::readHistory(file.fileName(), 1000);
    EXPECT_EQ(cut.status, HistoryLoad::Status::Truncated);
    ASSERT_FALSE(cut.entries.isEmpty());
    EXPECT_LT(cut.entries.size(), 100);
    EXPECT_TRUE(cut.entries.first().startsWith(QStringLiteral("entry 0 ")));
    EXPECT_TRUE(cut.entries.last().endsWith(QString(50, QLatin1Char('x'))));  // no cut entry kept
    // Without a limit argument the default is large enough for all 100 entries.
    EXPECT_EQ(pastelog::readHistory(file.fileName()).entries.size(), 100);
}

// Matches are taken left to right without overlap, so "aaaa" with "aa" gives two hits, not three.
// count is the number of replacements made. An empty replacement removes the matches, and an empty
// search text changes nothing and counts zero.
TEST(PastelogEdits, RemoveAndReplaceEveryOccurrence)
{
    const struct {
        const char* text;
        const char* find;
        const char* replacement;
        bool matchCase;
        const char* result;
        qsizetype count;
    } cases[] = {
        {"a, b, c", ", ", "", true, "abc", 2},
        {"Foo foo FOO", "foo", "bar", false, "bar bar bar", 3},
        {"Foo foo FOO", "foo", "bar", true, "Foo bar FOO", 1},
        {"aaaa", "aa", "b", true, "bb", 2},  // no overlaps
        {"text", "", "x", true, "text", 0},  // nothing to find changes nothing
        {"text", "none", "x", true, "text", 0},
        {"line 1\r\nline 2", "\r\n", " ", true, "line 1 line 2", 1},
    };
    for (const auto& c : cases) {
        const pastelog::EditResult r = pastelog::replaceEvery(QString::fromUtf8(c.text), QString::fromUtf8(c.find),
                                                              QString::fromUtf8(c.replacement), c.matchCase);
        EXPECT_EQ(r.text, QString::fromUtf8(c.result)) << c.text << " / " << c.find;
        EXPECT_EQ(r.count, c.count) << c.text << " / " << c.find;
    }
}

TEST(PastelogList, LabelsAndSearch)
{
    EXPECT_EQ(pastelog::entryLabel(QStringLiteral("one line")), QStringLiteral("one line"));
    // The label is the first line that has text, trimmed and with its tab turned into a space.
    // "(+2)" counts the further lines, where LF alone also ends a line. The trailing line end adds
    // none.
    EXPECT_EQ(pastelog::entryLabel(QStringLiteral("\r\n  first\tline \r\nsecond\nthird\r\n")), QStringLiteral("first line (+2)"));
    // A maximum of 5 keeps 4 characters plus the ellipsis.
    EXPECT_EQ(pastelog::entryLabel(QStringLiteral("abcdefghij"), 5), QStringLiteral("abcd…"));

    const QStringList entries = {QStringLiteral("Kind regards"), QStringLiteral("kind words"), QStringLiteral("Regards, Anna")};
    // An empty query matches every index. Otherwise each word must occur, in any case, and the
    // indices keep the list order.
    EXPECT_EQ(pastelog::matchingEntries(entries, QString()), (QList<qsizetype>{0, 1, 2}));
    EXPECT_EQ(pastelog::matchingEntries(entries, QStringLiteral("REGARDS")), (QList<qsizetype>{0, 2}));
    // "kind words" lacks "regards" and "Regards, Anna" lacks "kind", so only entry 0 has both.
    EXPECT_EQ(pastelog::matchingEntries(entries, QStringLiteral(" kind  regards ")), (QList<qsizetype>{0}));
    EXPECT_TRUE(pastelog::matchingEntries(entries, QStringLiteral("nothing")).isEmpty());
}

TEST(PastelogRequest, LanguageAndMode)
{
    // The part before '|' is the trimmed language number. The digit after it picks the edit: 1
    // Remove, 2 Replace, anything else the history. Without '|' the whole trimmed parameter is the
    // language, even when it is not a number.
    const struct {
        const char* parameter;
        const char* language;
        pastelog::Mode mode;
    } cases[] = {
        {"1", "1", pastelog::Mode::History},
        {" 0", "0", pastelog::Mode::History},
        {"1|1", "1", pastelog::Mode::Remove},
        {" 0|2", "0", pastelog::Mode::Replace},
        {"0|7", "0", pastelog::Mode::History},  // unknown edits show the history
        {"", "", pastelog::Mode::History},
        {"--unknown", "--unknown", pastelog::Mode::History},
    };
    for (const auto& c : cases) {
        const pastelog::Request r = pastelog::parseRequest(QString::fromUtf8(c.parameter));
        EXPECT_EQ(r.languageNumber, QString::fromUtf8(c.language)) << c.parameter;
        EXPECT_EQ(r.mode, c.mode) << c.parameter;
    }
}

}  // namespace
