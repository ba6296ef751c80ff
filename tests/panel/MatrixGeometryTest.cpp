#include "panel/MatrixGeometry.h"

#include <gtest/gtest.h>

using namespace panel;

namespace {
MatrixInputs screenOf(int wPx, int hPx)
{
    MatrixInputs in;
    in.screenTwips = QSize(wPx * kTwipsPerPixel, hPx * kTwipsPerPixel);
    return in;
}
}  // namespace

TEST(MatrixGeometry, SizesFollowTheStepsAndOverrides)
{
    core::Profile p;
    p.Columns = QStringLiteral("1");
    p.Rows = QStringLiteral("1");
    p.WidthStep = 2;
    p.HeightStep = 3;
    MatrixLayout m = computeMatrix(p, screenOf(1920, 1080));
    EXPECT_EQ(m.clientTwips, QSize(360 + 120, 241 + 180));
    EXPECT_TRUE(m.visible[0]);
    EXPECT_FALSE(m.visible[1]);
    EXPECT_EQ(m.buttons[0], QRect(0, 0, 375 + 120, 255 + 180));

    p.MatrixOverride = {26, 11, 1, 1};  // 25 columns, 10 rows, steps 0
    m = computeMatrix(p, screenOf(1920, 1080));
    EXPECT_EQ(m.clientTwips, QSize(25 * 360, 10 * 241));
    EXPECT_TRUE(m.visible[249]);
    EXPECT_EQ(m.buttons[26], QRect(360, 240, 375, 255));
    EXPECT_EQ(m.buttonAt(QPoint(370, 250)), 26);  // overlapping edges: the later one is in front
    EXPECT_EQ(m.buttonAt(QPoint(9100, 100)), -1);
}

TEST(MatrixGeometry, SpanningButtonsCoverTheirNeighbours)
{
    core::Profile p;
    p.Buttons[3].DoubleWidth = 1;
    p.Buttons[24].DoubleWidth = 1;   // last column: the next index lies to the left
    p.Buttons[230].DoubleHeight = 1; // last row: nothing below
    p.Buttons[50].DoubleWidth = 1;
    p.Buttons[50].DoubleHeight = 1;
    p.Buttons[60].DoubleHeight = 1;
    MatrixInputs in = screenOf(1920, 1080);
    in.hasPicture[3] = true;
    in.hasPicture[60] = true;
    const MatrixLayout m = computeMatrix(p, in);
    EXPECT_EQ(m.buttons[3], QRect(3 * 360 + 10, 0, (375 - 30) * 2, 255 - 50));
    EXPECT_EQ(m.buttons[4], QRect(3 * 360 + 10, 0, (375 - 30) * 2 - 20, 255 - 50 - 20));
    EXPECT_EQ(m.buttons[25], QRect(0, 240, 375, 255));  // untouched
    EXPECT_EQ(m.buttons[50], QRect(10, 480, (375 - 30) * 2 - 10 + 10, (255 - 50) * 2 - 60 + 100));
    EXPECT_EQ(m.buttonAt(QPoint(3 * 360 + 500, 50)), 3);
    // Only the button below a tall picture takes the panel colour; a wide one keeps its own.
    EXPECT_EQ(m.coveredByPictureSpan, std::vector<int>{85});
    // Covered and spanning buttons are painted over the separator lines, each spanning
    // button after the one it covers.
    const std::vector<int> over(m.paintOrder.begin() + static_cast<std::ptrdiff_t>(m.firstAboveLines), m.paintOrder.end());
    for (int b : {3, 4, 50, 51, 75, 60, 85})
        EXPECT_NE(std::find(over.begin(), over.end(), b), over.end()) << b;
    const auto at = [&](int b) { return std::find(over.begin(), over.end(), b) - over.begin(); };
    EXPECT_LT(at(4), at(3));
    EXPECT_LT(at(85), at(60));
    EXPECT_EQ(std::find(over.begin(), over.end(), 0), over.end());
}

TEST(MatrixGeometry, PositionRules)
{
    core::Profile p;
    p.Columns = QStringLiteral("5");
    p.Rows = QStringLiteral("2");
    p.AnchorTop = QStringLiteral("3000");
    p.AnchorLeft = QStringLiteral("1500");
    MatrixInputs in = screenOf(1000, 800);  // 15000 x 12000 twips
    in.frameTwips = QSize(0, 300);
    EXPECT_EQ(computeMatrix(p, in).windowTwips, QPoint(1500, 12000 - 3000));

    p.PlacementMode = 1;
    p.PlacementLeft = 1;  // exactly 1: centred
    p.PlacementTop = -600;
    const int width = 5 * 360;
    EXPECT_EQ(computeMatrix(p, in).windowTwips, QPoint(15000 / 2 - width / 2, 600));
    p.PlacementLeft = 2000;  // distance from the right edge
    EXPECT_EQ(computeMatrix(p, in).windowTwips.x(), 15000 - 2000);
    p.PlacementLeft = 1e9;   // clamped into the screen
    EXPECT_EQ(computeMatrix(p, in).windowTwips.x(), 0);

    p.LastPosition = {4500, 300};  // where it was last shown wins over the anchors
    EXPECT_EQ(computeMatrix(p, in).windowTwips, QPoint(300, 4500));
    in.explicitPosition = QPoint(90, 45);
    EXPECT_EQ(computeMatrix(p, in).windowTwips, QPoint(90, 45));
    in.arrangeMode = true;
    EXPECT_FALSE(computeMatrix(p, in).positionSet);
}

TEST(MatrixGeometry, TheWholeWindowStaysInTheWorkArea)
{
    core::Profile p;
    p.Columns = QStringLiteral("25");
    p.Rows = QStringLiteral("10");  // 9000 x 2410 twips, anchored to the bottom edge
    MatrixInputs in = screenOf(1280, 1024);  // 19200 x 15360 twips
    in.frameTwips = QSize(30, 345);
    in.menuBarTwips = QSize(6000, 285);
    const int height = 2410 + 285 + 345;  // buttons, menu bar and frame
    EXPECT_EQ(computeMatrix(p, in).windowTwips, QPoint(0, 15360 - height));

    in.workAreaTwips = QRect(600, 450, 19200 - 600, 15360 - 450 - 600);  // docks left, top, bottom
    EXPECT_EQ(computeMatrix(p, in).windowTwips, QPoint(600, 15360 - 600 - height));
    p.LastPosition = {15, 15};
    EXPECT_EQ(computeMatrix(p, in).windowTwips, QPoint(600, 450));

    // A menu bar wider than the buttons widens the window.
    p.Columns = QStringLiteral("1");
    p.Rows = QStringLiteral("1");
    p.LastPosition = {300, 19000};
    in.workAreaTwips = QRect();
    EXPECT_EQ(computeMatrix(p, in).windowTwips, QPoint(19200 - 6000 - 30, 300));
}

#include "panel/ForegroundHistory.h"

TEST(ForegroundHistory, TargetIsTheNewestForeignWindow)
{
    ForegroundHistory history;
    const auto own = [](platform::WindowId w) { return w == 7; };
    EXPECT_EQ(history.target(own), 0u);
    for (platform::WindowId w : {3u, 3u, 5u, 7u})
        history.observe(w, own);
    EXPECT_EQ(history.recent()[0], 7u);
    EXPECT_EQ(history.recent()[1], 5u);
    EXPECT_EQ(history.recent()[2], 3u);  // repeats are stored once
    EXPECT_EQ(history.target(own), 5u);
    EXPECT_EQ(history.foreignPair()[0], 5u);
    EXPECT_EQ(history.foreignPair()[1], 3u);

    ForegroundHistory onlyOwn;
    onlyOwn.observe(7, own);
    EXPECT_EQ(onlyOwn.target(own), 0u);
}

TEST(ClipboardHistory, KeepsDistinctTextsWithinTheLimit)
{
    ClipboardHistory history(10);
    for (const char* text : {"abc", "abc", "defg", "abc", "hij"})
        history.observe(QString::fromLatin1(text));
    EXPECT_EQ(history.entries(), (QStringList{"hij", "defg", "abc"}));
    history.observe(QString(10, QLatin1Char('x')));
    EXPECT_EQ(history.entries().size(), 1);  // a text of the whole limit stays alone
    history.observe(QString(11, QLatin1Char('y')));
    EXPECT_EQ(history.entries(), (QStringList{QString(10, QLatin1Char('x'))}));  // a longer one is not kept
}
