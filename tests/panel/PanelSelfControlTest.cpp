// The self-control commands on the panel: the profile shown, hiding and coming back
// from the tray, showing at a position, the one-click switch that keeps the panel in
// place, nested calls through the release handler, and auto-execute buttons in a ring.
#include "PanelFixture.h"

#include "engine/PanelControl.h"
#include "panel/MatrixGeometry.h"

#include <QTest>
#include <gtest/gtest.h>

namespace {

// Work's button 1 "Call" runs Home's button "H" through a nested call. Home is a 2 x 1 grid whose
// button H types "h", and profile 2 is named "Third". The panel is shown with the fixture window
// in front.
struct SelfControlPanel : PanelFixture {
    SelfControlPanel()
    {
        auto& work = session.store.profiles[0];
        work.Buttons[1].Caption = QStringLiteral("Call");
        work.Buttons[1].LeftMacro = QStringLiteral("{/ME.BUTTON Home,H}");
        auto& home = session.store.profiles[1];
        home.Columns = QStringLiteral("2");
        home.Rows = QStringLiteral("1");
        home.Buttons[0].Caption = QStringLiteral("H");
        home.Buttons[0].LeftMacro = QStringLiteral("h");
        session.store.profiles[2].Name = QStringLiteral("Third");
        panel.MakeMatrix();
        panel.show();
        // The fixture window is forced to the front so that runs which target it have a foreground
        // window.
        desktop.ForceFore(window);
    }
    engine::RunOutcome run(const QString& macro) { return engine.run(macro, window); }
    // Lets the program's one-shot timers run.
    void wait(int milliseconds)
    {
        // The clock is advanced before tick, so the tick sees the elapsed time and fires any
        // timers now due.
        desktop.advance(milliseconds);
        engine.tick();
    }
    bool onScreen() const { return panel.isVisible() && !panel.isMinimized(); }
};

}  // namespace

// Profile numbers in the commands count from 1, so 2 is Home and 3 is Third. In the last case, DEC
// wraps from Work to the last profile, and the three INC steps then give Work, Home and Third.
TEST(PanelSelfControl, ProfileCommandsChangeTheProfileShown)
{
    const struct {
        const char* macro;
        const char* title;
    } cases[] = {
        {"{/ME.PROF.SWITCH 2}", "Home"},
        {"{/ME.PROF.SWITCH 3}", "Third"},
        {"{/ME.PROF.SWITCH 11}", "Work"},
        {"{/ME.PROF.INC}", "Home"},
        {"{/ME.PROF.DEC}{/ME.PROF.INC}{/ME.PROF.INC}{/ME.PROF.INC}", "Third"},
    };
    for (const auto& c : cases) {
        // A fresh fixture for each case makes every macro start from Work.
        SelfControlPanel f;
        f.run(QString::fromUtf8(c.macro));
        EXPECT_EQ(f.panel.windowTitle(), QString::fromUtf8(c.title)) << c.macro;
    }
}

TEST(PanelSelfControl, OverridesRebuildTheMatrix)
{
    SelfControlPanel f;
    const QSize before = f.panel.grid()->sizeHint();
    // One column and four rows give a narrower, taller grid. RESET.PROF then restores exactly the
    // size from before.
    f.run(QStringLiteral("{/ME.PROF.TMP.COL 1}{/ME.PROF.TMP.HIGH 4}"));
    const QSize after = f.panel.grid()->sizeHint();
    EXPECT_LT(after.width(), before.width());
    EXPECT_GT(after.height(), before.height());
    f.run(QStringLiteral("{/ME.PROF.TMP.RESET.PROF}"));
    EXPECT_EQ(f.panel.grid()->sizeHint(), before);
}

TEST(PanelSelfControl, HideThenATrayClickBringsThePanelBack)
{
    SelfControlPanel f;
    f.run(QStringLiteral("{/ME.HIDE}"));
    // HIDE acts after a delay, so the panel is still on screen at once and gone only after the 150
    // ms wait.
    EXPECT_TRUE(f.onScreen());  // 100 ms later
    f.wait(150);
    EXPECT_FALSE(f.onScreen());
    // A left click on the tray icon brings the hidden panel back.
    f.panel.onTrayClick(QSystemTrayIcon::Trigger);
    EXPECT_TRUE(f.onScreen());
}

TEST(PanelSelfControl, ShowPutsThePanelThere)
{
    SelfControlPanel f;
    f.panel.hideToTray();
    f.run(QStringLiteral("{/ME.SHOW 1500,3000}"));
    EXPECT_TRUE(f.onScreen());
    // The panel lands at (200, 100) from the screen's top-left, while LastPosition of profile 0
    // keeps the command's arguments 1500, 3000 as given.
    EXPECT_EQ(f.panel.frameGeometry().topLeft() - f.panel.screen()->geometry().topLeft(), QPoint(200, 100));
    EXPECT_EQ(f.session.store.profiles[0].LastPosition, (std::array<int, 2>{1500, 3000}));
}

TEST(PanelSelfControl, OneClickSwitchKeepsThePanelInPlace)
{
    SelfControlPanel f;
    f.panel.move(f.panel.screen()->geometry().topLeft() + QPoint(320, 240));
    const QPoint at = f.panel.frameGeometry().topLeft();
    // PROF2.INC shows Home without moving the panel's top-left corner.
    f.run(QStringLiteral("{/ME.PROF2.INC}"));
    EXPECT_EQ(f.panel.windowTitle(), QStringLiteral("Home"));
    EXPECT_EQ(f.panel.frameGeometry().topLeft(), at);
    // The single click on Home types "h" and then returns the panel to Work.
    f.panel.clickButton(0, 1);  // the one click on Home
    EXPECT_EQ(f.editor.text(), QStringLiteral("h"));
    EXPECT_EQ(f.panel.windowTitle(), QStringLiteral("Work"));
}

TEST(PanelSelfControl, NestedCallRunsThroughTheReleaseHandler)
{
    SelfControlPanel f;
    int profileDuringCall = -1;
    QString titleDuringCall;
    // The hook runs whenever the run UI processes events. It captures the profile and title only
    // while a caller is recorded, that is, during the nested call.
    f.ui.onProcessEvents = [&] {
        if (f.engine.control().caller) {
            profileDuringCall = f.session.run.currentProfile;
            titleDuringCall = f.panel.windowTitle();
        }
    };
    f.panel.clickButton(1, 1);
    EXPECT_EQ(f.editor.text(), QStringLiteral("h"));
    // During the call profile 1 is current while the title still shows Work. Afterwards profile 0
    // and button 1 are current again and the caller is cleared.
    EXPECT_EQ(profileDuringCall, 1);
    EXPECT_EQ(titleDuringCall, QStringLiteral("Work"));  // the caller's profile stays on screen
    EXPECT_EQ(f.session.run.currentProfile, 0);
    EXPECT_EQ(f.session.run.currentButton, 1);
    EXPECT_FALSE(f.engine.control().caller.has_value());
}

TEST(PanelSelfControl, AutoExecuteButtonsInARingStopWithABox)
{
    SelfControlPanel f;
    // Home's auto-execute button switches to Third, and Third's switches back to Home, so the two
    // form a ring that is stopped by an "Error Message" box mentioning "ring".
    f.session.store.profiles[1].Buttons[0].LeftMacro = QStringLiteral("{/ME.AUTOEXECUTE}{/ME.PROF.SWITCH 3}h");
    f.session.store.profiles[2].Buttons[0].Caption = QStringLiteral("T");
    f.session.store.profiles[2].Buttons[0].LeftMacro = QStringLiteral("{/ME.AUTOEXECUTE}{/ME.PROF.SWITCH 2}t");
    f.panel.switchProfile(1);
    ASSERT_FALSE(f.ui.shown().isEmpty());
    EXPECT_EQ(f.ui.shown().back().title, QStringLiteral("Error Message"));
    EXPECT_TRUE(f.ui.shown().back().text.contains(QStringLiteral("ring")));
    // The panel shows the profile that is current.
    EXPECT_EQ(f.panel.windowTitle(), f.session.store.profiles[f.session.run.currentProfile].Name);
    // Before the stop, the typed text begins with Home's "h", Third's "t" and Home's "h" again.
    EXPECT_TRUE(f.editor.text().startsWith(QStringLiteral("hth")));
}

TEST(PanelSelfControl, AutoExecuteSwitchOnceIsCarriedOut)
{
    SelfControlPanel f;
    // A single auto-execute switch with no ring types "h", ends on Third and shows no box.
    f.session.store.profiles[1].Buttons[0].LeftMacro = QStringLiteral("{/ME.AUTOEXECUTE}{/ME.PROF.SWITCH 3}h");
    f.panel.switchProfile(1);
    EXPECT_EQ(f.editor.text(), QStringLiteral("h"));
    EXPECT_EQ(f.session.run.currentProfile, 2);
    EXPECT_EQ(f.panel.windowTitle(), QStringLiteral("Third"));
    EXPECT_TRUE(f.ui.shown().isEmpty());
}

TEST(PanelSelfControl, HideAfterClickFromACommand)
{
    SelfControlPanel f;
    // With CLICKHIDE.ON the panel leaves the screen after the run. After restorePanel,
    // CLICKHIDE.OFF keeps it on screen.
    f.run(QStringLiteral("{/ME.CLICKHIDE.ON}x"));
    EXPECT_FALSE(f.onScreen());
    f.panel.restorePanel();
    f.run(QStringLiteral("{/ME.CLICKHIDE.OFF}x"));
    EXPECT_TRUE(f.onScreen());
}
