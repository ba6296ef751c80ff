// The task list's text for the clipboard.
#include "endproc/WindowList.h"

#include <gtest/gtest.h>

namespace {

TEST(EndprocList, OneTitleALine)
{
    // Empty and blank titles are dropped, an embedded newline becomes a space, and every kept
    // title ends with LF, the last one too.
    EXPECT_EQ(endproc::windowListText({QStringLiteral("Memo Pad RA - DuvoVod"), QString(), QStringLiteral("  "),
                                       QStringLiteral("two\nlines"), QStringLiteral("E2E")}),
              QStringLiteral("Memo Pad RA - DuvoVod\ntwo lines\nE2E\n"));
    // An empty list gives an empty string, not a lone newline.
    EXPECT_EQ(endproc::windowListText({}), QString());
}

TEST(EndprocList, TheListRequest)
{
    // Case and surrounding spaces are ignored, but the word must be exactly LIST.
    for (const char* yes : {"LIST", "list", " List "})
        EXPECT_TRUE(endproc::isListRequest(QString::fromUtf8(yes))) << yes;
    for (const char* no : {"", "LISTS", "/LIST", "show"})
        EXPECT_FALSE(endproc::isListRequest(QString::fromUtf8(no))) << no;
}

}  // namespace
