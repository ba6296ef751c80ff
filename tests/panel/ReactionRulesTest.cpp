// The rules behind the panel's automatic reactions: the profile switch by title, the
// screen edges, the one-second toggle, the follow placement and the hover title.
#include "panel/AutoSwitch.h"
#include "panel/EdgeHide.h"
#include "panel/PanelCaption.h"

#include <gtest/gtest.h>

using panel::AutoSwitchDecision;
using Kind = panel::AutoSwitchDecision::Kind;

TEST(AutoSwitchRule, DecidesByTheFirstFragmentContainedCaseSensitively)
{
    std::array<core::Profile, core::kProfileCount> profiles;
    profiles[1].SwitchTitles = {QStringLiteral("Notes"), QString(), QString()};
    profiles[3].SwitchTitles = {QString(), QString(), QStringLiteral("Mail")};
    // Profile 4 repeats profile 1's fragment, so the "Notes" case also shows that the
    // lower-numbered profile wins. The empty slots never match, or "my notes" would switch to
    // profile 1.
    profiles[4].SwitchTitles = {QStringLiteral("Notes"), QString(), QString()};  // profile 1 comes first

    struct Case {
        const char* title;
        void (*adjust)(panel::AutoSwitchState&);
        Kind kind;
        int profile;
        const char* lastChecked;
    };
    const auto none = [](panel::AutoSwitchState&) {};
    // Each case gives the expected kind, the profile (-1 for none) and lastChecked afterwards.
    // Switch, Nothing and Hide record the title. Skip leaves "before" in place, except in the
    // "Same" case, where the field already held the title. Empty titles, titles starting with an
    // own caption, the clip history and image memory windows, and the frozen, switched-off and
    // arrange states are all skipped.
    const Case cases[] = {
        {"My Notes - Editor", none, Kind::Switch, 1, "My Notes - Editor"},
        {"Inbox (Mail)", none, Kind::Switch, 3, "Inbox (Mail)"},
        {"my notes - Editor", none, Kind::Nothing, -1, "my notes - Editor"},  // other letter case
        {"my notes - Editor", [](panel::AutoSwitchState& s) { s.autoHide = true; }, Kind::Hide, -1, "my notes - Editor"},
        {"Same", [](panel::AutoSwitchState& s) { s.lastChecked = QStringLiteral("Same"); }, Kind::Skip, -1, "Same"},
        {"", none, Kind::Skip, -1, "before"},
        {"Work - Notes", none, Kind::Skip, -1, "before"},  // starts with the panel's caption
        {"Clip History [SH+F9] Notes", none, Kind::Skip, -1, "before"},
        {"Image Memory [F9] Notes", none, Kind::Skip, -1, "before"},
        {"My Notes", [](panel::AutoSwitchState& s) { s.frozen = true; }, Kind::Skip, -1, "before"},
        {"My Notes", [](panel::AutoSwitchState& s) { s.autoSwitch = false; }, Kind::Skip, -1, "before"},
        {"My Notes", [](panel::AutoSwitchState& s) { s.arrangeMode = true; }, Kind::Skip, -1, "before"},
    };
    for (const Case& c : cases) {
        panel::AutoSwitchState state;
        state.autoSwitch = true;
        state.ownCaptions = {QStringLiteral("Work")};
        state.lastChecked = QStringLiteral("before");
        c.adjust(state);
        const AutoSwitchDecision d = panel::decideAutoSwitch(QString::fromUtf8(c.title), state, profiles);
        EXPECT_EQ(d, (AutoSwitchDecision{c.kind, c.profile, QString::fromUtf8(c.lastChecked)})) << c.title;
    }
}

TEST(EdgeHideRule, PointerPixelsBecomeTwipsRounded)
{
    // 1 and 3 pixels give 15 and 45, but 1000 gives 15013 and 15017. These cases pin the
    // conversion's exact rounding, not a plain factor of 15.
    EXPECT_EQ(panel::pointerTwips({1, 1}), QPoint(15, 15));
    EXPECT_EQ(panel::pointerTwips({3, 3}), QPoint(45, 45));
    EXPECT_EQ(panel::pointerTwips({1000, 1000}), QPoint(15013, 15017));
    EXPECT_EQ(panel::pointerTwips({1916, 1076}), QPoint(28765, 16158));
}

TEST(EdgeHideRule, EdgesAndCornersOfTheScreen)
{
    const QSize screen = QSize(1920, 1080) * 15;  // 28800 x 16200 twips
    struct Case {
        QPoint pixels;
        std::vector<int> touched;  // 0 top, 1 bottom, 2 left, 3 right, 4..7 corners
    };
    // Top and left take points near zero: 3 pixels (45 twips) is in, 4 pixels (60 twips) is out.
    // Bottom and right need a point beyond 50 twips short of the far side (16150 of 16200, 28750
    // of 28800). A corner lights with both its sides: 4 is top-left, 5 top-right, 6 bottom-left, 7
    // bottom-right.
    const Case cases[] = {
        {{960, 540}, {}},
        {{960, 0}, {0}},
        {{960, 3}, {0}},           // 45 twips
        {{960, 4}, {}},            // 60 twips
        {{960, 1076}, {1}},        // 16158 > 16150
        {{960, 1075}, {}},         // 16143
        {{0, 540}, {2}},
        {{1916, 540}, {3}},        // 28765 > 28750
        {{1915, 540}, {}},         // 28750 is not beyond
        {{0, 0}, {0, 2, 4}},
        {{1919, 0}, {0, 3, 5}},
        {{0, 1079}, {1, 2, 6}},
        {{1919, 1079}, {1, 3, 7}},
    };
    for (const Case& c : cases) {
        std::vector<int> touched;
        for (int e = 0; e < panel::kEdgeCount; ++e)
            if (panel::edgeTouched(e, panel::pointerTwips(c.pixels), screen))
                touched.push_back(e);
        EXPECT_EQ(touched, c.touched) << c.pixels.x() << "," << c.pixels.y();
    }
    // Only the enabled edges count: a corner alone does not react to its sides.
    std::array<int16_t, panel::kEdgeCount> cornerOnly{};
    cornerOnly[4] = 1;
    EXPECT_FALSE(panel::anyEdgeTouched(panel::pointerTwips({0, 540}), screen, cornerOnly));
    EXPECT_TRUE(panel::anyEdgeTouched(panel::pointerTwips({0, 0}), screen, cornerOnly));
}

TEST(EdgeHideRule, OneToggleASecondAndTheClockStartsAgainAtMidnight)
{
    panel::EdgeTrigger trigger;
    // A trigger passes only once more than a second has gone by since the last one that passed:
    // 101.0 fails, 101.2 passes. Times are seconds since midnight, so 0.5 after 86399.5 is only
    // 1.0 later and fails, while 1.5 passes.
    const std::pair<double, bool> steps[] = {
        {100.0, true}, {100.5, false}, {101.0, false}, {101.2, true},
        {86399.5, true}, {0.5, false}, {1.5, true},  // over midnight
    };
    for (const auto& [seconds, expected] : steps)
        EXPECT_EQ(trigger.tryTrigger(seconds), expected) << seconds;
}

TEST(EdgeHideRule, FollowPlacementIsCentredAndKeptOnTheScreen)
{
    const QRect screen(0, 0, 1920, 1080);
    // The panel is centred on the pointer (960-100, 540-50) and then clamped inside the screen: at
    // most 1920-200 across and 1080-100 down, at least 0. A panel wider than the screen goes to
    // the left edge.
    EXPECT_EQ(panel::followPosition({960, 540}, {200, 100}, screen), QPoint(860, 490));
    EXPECT_EQ(panel::followPosition({10, 10}, {200, 100}, screen), QPoint(0, 0));
    EXPECT_EQ(panel::followPosition({1915, 1075}, {200, 100}, screen), QPoint(1720, 980));
    EXPECT_EQ(panel::followPosition({960, 0}, {2000, 100}, screen), QPoint(0, 0));  // wider than the screen
}

TEST(HoverCaptionRule, ToolTipElseMacrosElseProfileName)
{
    const QString name = QStringLiteral("Work");
    core::Button tip;
    tip.ToolTip = QStringLiteral("Greeting");
    tip.LeftMacro = QStringLiteral("Hello");
    core::Button macros;
    macros.LeftMacro = QString(150, QLatin1Char('x'));
    macros.RightMacro = QStringLiteral("right");
    core::Button rightOnly;
    rightOnly.RightMacro = QStringLiteral("right");
    // The tool tip wins over the macros. Without one, the left macro cut to 100 characters is
    // joined to the right macro with " / ". A right macro alone, or a false second argument, gives
    // the profile name.
    EXPECT_EQ(panel::hoverCaption(tip, true, name), QStringLiteral("Greeting"));
    EXPECT_EQ(panel::hoverCaption(macros, true, name), QString(100, QLatin1Char('x')) + QStringLiteral(" / right"));
    EXPECT_EQ(panel::hoverCaption(rightOnly, true, name), name);
    EXPECT_EQ(panel::hoverCaption(tip, false, name), name);
}
