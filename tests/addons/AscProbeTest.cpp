#include "ascprobe/CharacterCode.h"

#include <gtest/gtest.h>

namespace {

TEST(AscProbe, DescribesCharactersByTableCodeAndUnicode)
{
    const struct {
        char32_t character;
        int tableCode;  // -1: none
        const char* unicode;
        const char* name;
        const char* command;
    } cases[] = {
        {U'A', 65, "U+0041", "LATIN CAPITAL LETTER A", "{/CODE.ASC 65}"},
        {U'{', 123, "U+007B", "LEFT CURLY BRACKET", "{/CODE.ASC 123}"},
        {U'é', 233, "U+00E9", "LATIN SMALL LETTER E WITH ACUTE", "{/CODE.ASC 233}"},
        // The table is Windows-1252: the euro sign is code 128, not U+0080.
        {U'€', 128, "U+20AC", "EURO SIGN", "{/CODE.ASC 128}"},
        {U'ł', -1, "U+0142", "LATIN SMALL LETTER L WITH STROKE", ""},
        {U'😀', -1, "U+1F600", "GRINNING FACE", ""},
    };
    for (const auto& c : cases) {
        const ascprobe::CharacterCode code = ascprobe::describeCharacter(c.character);
        EXPECT_EQ(code.tableCode.value_or(-1), c.tableCode) << c.name;
        EXPECT_EQ(code.unicode.toStdString(), c.unicode);
        EXPECT_EQ(code.name.toStdString(), c.name);
        EXPECT_EQ(code.command.toStdString(), c.command);
    }
    // Controls have no name of their own; their alias or kind is shown instead.
    EXPECT_FALSE(ascprobe::describeCharacter(U'\n').name.isEmpty());
    EXPECT_FALSE(ascprobe::describeCharacter(0xE000).name.isEmpty());
}

TEST(AscProbe, TableCodesGoBothWays)
{
    for (int code = ascprobe::kFirstTableCode; code <= ascprobe::kLastTableCode; ++code) {
        const std::optional<char32_t> character = ascprobe::characterOfTableCode(code);
        if (character) {
            EXPECT_EQ(ascprobe::tableCodeOf(*character), code) << code;
        }
    }
    // Unassigned in the table: no character, and nothing maps to them.
    for (int code : {129, 141, 143, 144, 157})
        EXPECT_FALSE(ascprobe::characterOfTableCode(code).has_value()) << code;
    EXPECT_FALSE(ascprobe::characterOfTableCode(256).has_value());
    EXPECT_FALSE(ascprobe::characterOfTableCode(-1).has_value());
}

TEST(AscProbe, TheLastWholeCharacterOfATypedText)
{
    EXPECT_FALSE(ascprobe::lastCharacter(QString()).has_value());
    EXPECT_EQ(ascprobe::lastCharacter(QStringLiteral("ab")), U'b');
    EXPECT_EQ(ascprobe::lastCharacter(QStringLiteral("a😀")), U'😀');  // a pair of UTF-16 units
}

}  // namespace
