// The built program in its --print mode: the same text it would put on the clipboard.
#include <QProcess>

#include <gtest/gtest.h>

namespace {

TEST(SumboxProgram, PrintsTheClipboardText)
{
    const struct {
        QStringList arguments;
        const char* output;
        int exitCode;
    } cases[] = {
        // Split as a shell would; joined again with single blanks.
        {{"3", "+", "4", "*", "(2", "-", "1)"}, "3 + 4 * (2 - 1)=7\n", 0},
        {{" 10/3 "}, "10/3=3.33333333333333\n", 0},
        {{"-2^2"}, "-2^2=-4\n", 0},
        {{"1/0"}, "1/0=\n", 1},
    };
    for (const auto& c : cases) {
        QProcess process;
        process.start(QStringLiteral(SUMBOX_PATH), QStringList{QStringLiteral("--print")} + c.arguments);
        ASSERT_TRUE(process.waitForFinished(60000));
        EXPECT_EQ(process.readAllStandardOutput().toStdString(), c.output);
        EXPECT_EQ(process.exitCode(), c.exitCode) << c.output;
    }
}

}  // namespace
