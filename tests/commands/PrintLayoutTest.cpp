// The page layout of printed text and pictures, with a font of fixed width so every
// break can be counted: each character 100 twips wide, each line 200 twips high.
#include "commands/PrintLayout.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

using commands::layoutText;
using commands::MarginsMm;

const commands::TextMeasure kFixedFont{[](const QString& text) { return 100.0 * text.size(); }, 200, {}};

// A sheet whose printable area is inset by the offsets on both sides of each direction.
engine::PageGeometry sheet(double width, double height, double offsetX = 0, double offsetY = 0)
{
    return {QSizeF(width, height), QRectF(offsetX, offsetY, width - 2 * offsetX, height - 2 * offsetY)};
}

// Margins of 0 mm (-2) unless given.
MarginsMm noMargins()
{
    return {-2, -2, -2, -2};
}

QList<QStringList> texts(const std::vector<std::vector<engine::PrintedLine>>& pages)
{
    QList<QStringList> out;
    for (const auto& page : pages) {
        QStringList lines;
        for (const auto& line : page)
            lines << line.text;
        out << lines;
    }
    return out;
}

}  // namespace

TEST(PrintLayout, MarginsAreMillimetresLessTheHardwareOffset)
{
    const struct {
        double millimetres;
        double offset;
        double twips;
    } cases[] = {
        {-1, 0, 20 * 56.7},    // the default: 20 mm
        {-2, 0, 0},            // none
        {35, 0, 35 * 56.7},
        {20, 300, 20 * 56.7 - 300},
        {5, 400, 0},           // inside what the printer cannot print on
        {-2, 300, 0},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(commands::marginTwips(c.millimetres, c.offset), c.twips) << c.millimetres << " mm, offset " << c.offset;
}

TEST(PrintLayout, LinesStartAtTheMarginsOfThePrintableArea)
{
    // Paper 12000 x 20000 with offsets 300 and 500: 20 mm left and 10 mm top become
    // 1134 - 300 and 567 - 500 from the printable corner.
    const auto pages = layoutText({QStringLiteral("one\r\ntwo"), QString(), {20, -2, 10, -2}}, sheet(12000, 20000, 300, 500), kFixedFont);
    ASSERT_EQ(pages.size(), 1u);
    ASSERT_EQ(pages[0].size(), 2u);
    EXPECT_DOUBLE_EQ(pages[0][0].position.x(), 1134 - 300);
    EXPECT_NEAR(pages[0][0].position.y(), 567 - 500, 1e-9);
    EXPECT_NEAR(pages[0][1].position.y(), 567 - 500 + 200, 1e-9);
}

TEST(PrintLayout, BreaksLinesAndPages)
{
    // 1000 twips wide: ten characters a line; 1000 high: a page ends once y >= 800, so
    // four lines a page.
    const engine::PageGeometry page = sheet(1000, 1000);
    const struct {
        const char* name;
        QString text;
        QList<QStringList> pages;
    } cases[] = {
        {"every line end alike", QStringLiteral("a\r\nb\nc\rd"), {{"a", "b", "c", "d"}}},
        {"trailing blanks dropped, empty lines kept", QStringLiteral("a   \n\nb"), {{"a", "", "b"}}},
        {"wrap at the last blank", QStringLiteral("aaaa bbbb cccc"), {{"aaaa bbbb ", "cccc"}}},
        {"a blank-less line at the last character that fits", QStringLiteral("abcdefghijklmnopqrstuvwxyz"), {{"abcdefghij", "klmnopqrst", "uvwxyz"}}},
        {"a long word after a blank moves whole", QStringLiteral("ab cdefghijklmn"), {{"ab ", "cdefghijkl", "mn"}}},
        {"exactly the width fits", QStringLiteral("0123456789"), {{"0123456789"}}},
        {"new pages, leading line ends dropped", QStringLiteral("1\n2\n3\n4\n\n\n5\n6"), {{"1", "2", "3", "4"}, {"5", "6"}}},
        {"no blank page after the last line", QStringLiteral("1\n2\n3\n4\n"), {{"1", "2", "3", "4"}}},
        {"nothing to print", QStringLiteral(""), {}},
        {"a single line end", QStringLiteral("\r\n"), {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(texts(layoutText({c.text, QString(), noMargins()}, page, kFixedFont)), c.pages) << c.name;
}

TEST(PrintLayout, TheHeaderOpensEveryPageCentred)
{
    // Four lines of 200 a page: the header takes four, so one text line fits after it.
    const auto pages = layoutText({QStringLiteral("x\ny"), QStringLiteral("HEAD"), noMargins()}, sheet(1000, 1200), kFixedFont);
    EXPECT_EQ(texts(pages), (QList<QStringList>{{"HEAD", "x"}, {"HEAD", "y"}}));
    EXPECT_DOUBLE_EQ(pages[0][0].position.x(), 300);  // (1000 - 400) / 2
    EXPECT_DOUBLE_EQ(pages[0][1].position.y(), 800);
}

TEST(PrintLayout, ASheetTooNarrowForAnyCharacterStillEndsTheText)
{
    const auto pages = layoutText({QStringLiteral("abc"), QString(), {60, 60, -2, -2}}, sheet(1000, 100000), kFixedFont);
    EXPECT_EQ(texts(pages), (QList<QStringList>{{"a", "b", "c"}}));
}

TEST(PrintLayout, PicturesKeepTheirAspect)
{
    // 1000 x 500 pixels are 15000 x 7500 twips; the printable area is 12000 wide, the
    // vertical offset 134, so the fitted picture starts 1000 twips down.
    const engine::PageGeometry page = sheet(12600, 18000, 300, 134);
    const struct {
        QSize pixels;
        bool fitted;
        QRectF rect;
    } cases[] = {
        {{1000, 500}, false, {0, 0, 15000, 7500}},
        {{1000, 500}, true, {0, 1000, 12000, 6000}},
        {{400, 300}, true, {3000, 1000, 6000, 4500}},
    };
    for (const auto& c : cases) {
        const QRectF rect = commands::pictureRect(c.pixels, page, c.fitted);
        EXPECT_NEAR(rect.x(), c.rect.x(), 1e-6) << c.pixels.width() << " " << c.fitted;
        EXPECT_NEAR(rect.y(), c.rect.y(), 1e-6) << c.pixels.width() << " " << c.fitted;
        EXPECT_NEAR(rect.width(), c.rect.width(), 1e-6) << c.pixels.width() << " " << c.fitted;
        EXPECT_NEAR(rect.height(), c.rect.height(), 1e-6) << c.pixels.width() << " " << c.fitted;
    }
}
