// The formatter's request and its reshaping rules.
#include "shapetext/TextShape.h"

#include <gtest/gtest.h>

namespace {

using shapetext::Shape;

TEST(ShapetextRequest, NumberThenSymbols)
{
    const struct {
        const char* parameter;
        bool request;
        int width;
        const char* symbols;
    } cases[] = {
        {"72,> ", true, 72, "> "},
        {" 0", true, 0, ""},
        {"-1", true, -1, ""},
        {"-5,#", true, -1, "#"},  // any negative number leaves the lines
        {"20,a,b", true, 20, "a,b"},  // the symbols run to the end
        {"", false, 0, ""},
        {"wide,>", false, 0, ""},  // not a number: no request (the dialog)
        {"--help", false, 0, ""},
    };
    for (const auto& c : cases) {
        const std::optional<Shape> shape = shapetext::parseShape(QString::fromUtf8(c.parameter));
        ASSERT_EQ(shape.has_value(), c.request) << c.parameter;
        if (shape) {
            EXPECT_EQ(shape->width, c.width) << c.parameter;
            EXPECT_EQ(shape->symbols, QString::fromUtf8(c.symbols)) << c.parameter;
        }
    }
}

TEST(ShapetextShape, JoinWrapLeaveAndSymbols)
{
    const struct {
        const char* text;
        int width;
        const char* symbols;
        const char* result;
    } cases[] = {
        // 0 joins each paragraph's lines; blank lines between paragraphs stay.
        {"one\ntwo\n\nthree\nfour", 0, "", "one two\n\nthree four"},
        // n wraps at n characters, words whole; the text's CR LF and final line end stay.
        {"the quick brown fox jumps\r\n", 10, "", "the quick\r\nbrown fox\r\njumps\r\n"},
        {"a verylongword b", 5, "", "a\nverylongword\nb"},
        // The symbols go in front of every line and count towards the width.
        {"the quick brown fox", 12, "> ", "> the quick\n> brown fox"},
        {"one\n\ntwo", 0, "> ", "> one\n>\n> two"},
        // -1 leaves the lines, the symbols still go in front.
        {"keep   this\nas is", -1, "# ", "# keep   this\n# as is"},
        {"keep\nas is", -1, "", "keep\nas is"},
        // Runs of blanks and tabs inside a paragraph become one blank when joined.
        {"a \t b\n   c", 0, "", "a b c"},
        {"", 10, "> ", ">"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(shapetext::shapeText(QString::fromUtf8(c.text), Shape{c.width, QString::fromUtf8(c.symbols)}).toStdString(),
                  c.result)
            << c.text << " @" << c.width;
}

}  // namespace
