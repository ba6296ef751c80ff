/*
 * Tests two text transforms. ExpandKeyNames rewrites KEY. and HOLD. names and {<} into send syntax
 * or engine commands, and escapes bare +, ~, ^, %, ( and ). EscapeSendChars and UnescapeSendChars
 * are checked on sample texts and a round trip.
 */
#include "engine/KeyText.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(KeyText, ExpandKeyNames)
{
    const std::pair<const char*, const char*> cases[] = {
        {"{KEY.WINDOWS.LEFT}", "{/CODE.KEY 91}"},
        {"{KEY.WINDOWS.RGHT}{KEY.CONTEXT}", "{/CODE.KEY 92}{/CODE.KEY 93}"},
        {"{KEY.CAPS.NEW}{KEY.NUM.NEW}{KEY.SCROLL.NEW}", "{/CODE.KEY 20}{/CODE.KEY 144}{/CODE.KEY 145}"},
        {"{KEY.ENTER}{KEY.F5}", "{ENTER}{F5}"},
        {"{KEY.{}{KEY.}}", "{{}{}}"},
        {"{HOLD.SHIFT}a", "+a"},
        {"{HOLD.CONTROL}c", "^c"},
        {"{HOLD.SHIFT/CONTROL/ALT}x{HOLD.CONTROL/ALT}y", "+^%x^%y"},
        {"a+b~c^d%e(f)", "a{+}b{~}c{^}d{%}e{(}f{)}"},
        {"{KEY.SPACE}and{SPACE}", " and "},
        {"{CTRL}", "{CTRL}"},  // only CONTROL is a held modifier
        {"{<}", "{/BTCH.EXIT-TAG}"},
        {"{/CLIP.TXT.SET 1+1}", "{/CLIP.TXT.SET 1{+}1}"},
        {"{KEY.KEY.ENTER}", "{ENTER}"},
    };
    for (const auto& [in, out] : cases)
        EXPECT_EQ(ExpandKeyNames(QString::fromUtf8(in)).toStdString(), out) << in;
}

TEST(KeyText, EscapeAndUnescape)
{
    // With true the braces are escaped as well; with false only the modifier and group characters
    // are.
    EXPECT_EQ(EscapeSendChars(QStringLiteral("{a}+"), true).toStdString(), "{{}a{}}{+}");
    EXPECT_EQ(EscapeSendChars(QStringLiteral("{a}+"), false).toStdString(), "{a}{+}");
    EXPECT_EQ(EscapeSendChars(QStringLiteral("((((("), false).toStdString(), "{(}{(}{(}{(}{(}");
    QString text = QStringLiteral("a{+}b{{}{}}{x}{~");
    // Only single-character escapes are undone; {x} and the unclosed "{~" are kept as they are.
    EXPECT_EQ(UnescapeSendChars(text).toStdString(), "a+b{}{x}{~");
    QString roundTrip = EscapeSendChars(QStringLiteral("x^(y){z}%~"), true);
    EXPECT_EQ(UnescapeSendChars(roundTrip).toStdString(), "x^(y){z}%~");
}
