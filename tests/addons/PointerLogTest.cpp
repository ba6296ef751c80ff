/*
 * Tests pointerlog. goSetCommand writes a screen position as a MOUSE.GO.SET command, negative
 * coordinates included. PositionList returns each command as its position is taken and joins all
 * of them with CR LF. Past kMostPositions it drops the oldest first.
 */
#include "pointerlog/PositionList.h"

#include <gtest/gtest.h>

namespace {

TEST(PointerLog, PositionsAsMoveCommands)
{
    EXPECT_EQ(pointerlog::goSetCommand(QPoint(0, 0)), QStringLiteral("{/MOUSE.GO.SET 0,0}"));
    EXPECT_EQ(pointerlog::goSetCommand(QPoint(1279, 1023)), QStringLiteral("{/MOUSE.GO.SET 1279,1023}"));
    // Left of or above the first screen.
    EXPECT_EQ(pointerlog::goSetCommand(QPoint(-5, -10)), QStringLiteral("{/MOUSE.GO.SET -5,-10}"));

    pointerlog::PositionList list;
    EXPECT_EQ(list.take(QPoint(10, 20)), QStringLiteral("{/MOUSE.GO.SET 10,20}"));
    list.take(QPoint(30, 40));
    EXPECT_EQ(list.allCommands(), QStringLiteral("{/MOUSE.GO.SET 10,20}\r\n{/MOUSE.GO.SET 30,40}"));
}

TEST(PointerLog, ALongSessionKeepsTheNewestPositions)
{
    pointerlog::PositionList list;
    for (int i = 0; i < pointerlog::kMostPositions + 5; ++i)
        list.take(QPoint(i, 0));
    // Five positions over the limit push out x = 0 to 4, so the list runs from x = 5 to x =
    // kMostPositions + 4.
    ASSERT_EQ(list.commands().size(), pointerlog::kMostPositions);
    EXPECT_EQ(list.commands().front(), pointerlog::goSetCommand(QPoint(5, 0)));
    EXPECT_EQ(list.commands().back(), pointerlog::goSetCommand(QPoint(pointerlog::kMostPositions + 4, 0)));
    list.clear();
    EXPECT_TRUE(list.allCommands().isEmpty());
}

}  // namespace
