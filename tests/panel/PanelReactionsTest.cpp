// The panel's automatic reactions on the simulated desktop: the profile switch and hide
// by the window in front, the hover highlight and title, the edge hide and its window.
#include "PanelFixture.h"
#include "PanelTestSupport.h"
#include "core/ConfigFile.h"
#include "engine/PanelControl.h"
#include "panel/dialogs/frmMouseHide.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QMouseEvent>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Adds a fixed wall clock and gives profile 1 ("Home") the switch title "Mail", so the windows
// titled "Inbox - Mail" and "Draft - Mail" below lead to that profile.
struct ReactionFixture : PanelFixture {
    ReactionFixture()
    {
        // Every test starts from the same simulated wall time.
        desktop.setWallClock(QDateTime(QDate(2024, 5, 1), QTime(12, 0)));
        session.store.profiles[1].SwitchTitles[0] = QStringLiteral("Mail");
    }
    // Hidden and minimised count alike, because these tests only check that the panel left the
    // screen, not which way it went.
    bool putAway() const { return !panel.isVisible() || panel.isMinimized(); }
    void moveOver(int button)
    {
        const QPoint at = centre(button);
        // The event carries both the local point and its global position mapped through the grid,
        // so the hover handling sees the pointer on that button's centre.
        QMouseEvent move(QEvent::MouseMove, at, panel.grid()->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(panel.grid(), &move);
    }
    QColor pixel(int button)
    {
        // The grid is grabbed as rendered, so the sample shows what is painted, not a stored
        // colour.
        const QImage image = panel.grid()->grab().toImage();
        // Samples two pixels inside the top-left corner of the button's rectangle, so the pixel
        // lies within that button.
        return image.pixelColor(panel.grid()->buttonRectPixels(button).topLeft() + QPoint(2, 2));
    }
};

}  // namespace

TEST(PanelReactions, WindowInFrontSwitchesOnceAndAutoHideComesBack)
{
    ReactionFixture f;
    f.session.store.settings.AutoSwitch = 1;
    f.session.store.settings.AutoHide = 1;
    f.panel.load();
    // Bringing this window to the front is enough to trigger the automatic switch to profile 1,
    // and with AutoHide on the panel stays visible because a profile claims the title.
    const platform::WindowId mail = f.desktop.addWindow(QStringLiteral("Inbox - Mail"));
    f.desktop.setForeground(mail);
    EXPECT_EQ(f.session.run.currentProfile, 1);
    EXPECT_FALSE(f.putAway());

    // The same title again right after: no new evaluation.
    f.panel.chooseProfile(0);
    f.desktop.setForeground(f.desktop.addWindow(QStringLiteral("Inbox - Mail")));
    EXPECT_EQ(f.session.run.currentProfile, 0);

    // A title no profile claims puts the panel away; a matching one brings it back.
    f.desktop.setForeground(f.window);
    EXPECT_TRUE(f.putAway());
    EXPECT_TRUE(f.panel.autoHidden());
    // Changing the title of the window already in front, with no new foreground change, is enough
    // for a new evaluation that brings back profile 1.
    f.desktop.setWindowTitle(f.window, QStringLiteral("Draft - Mail"));
    EXPECT_FALSE(f.putAway());
    EXPECT_EQ(f.session.run.currentProfile, 1);
}

TEST(PanelReactions, HoverHighlightsExactlyOneButtonAndShowsItsMacroAsTitle)
{
    ReactionFixture f;
    f.session.store.settings.FlashUnderMouse = 1;
    f.session.store.settings.ToolTipAsTitle = 1;
    f.session.store.profiles[0].Buttons[1].ToolTip = QStringLiteral("Tip");
    f.session.store.profiles[0].Buttons[1].Caption = QStringLiteral("B");
    // The matrix is rebuilt after button 1 changes, so the grid draws the new caption.
    f.panel.MakeMatrix();
    f.panel.show();
    const auto* grid = f.panel.grid();
    f.moveOver(0);
    // Button 0 has no tooltip, so with ToolTipAsTitle the title is its left and right macros
    // joined by " / ".
    EXPECT_EQ(f.panel.windowTitle(), QStringLiteral("left / right"));
    f.moveOver(1);
    EXPECT_EQ(grid->highlighted(), 1);
    EXPECT_EQ(f.panel.windowTitle(), QStringLiteral("Tip"));
    // The highlighted button is filled with its text colour. Button 0 returns to its normal
    // background once the pointer moves on.
    EXPECT_EQ(f.pixel(1), grid->look(1).text);        // colours exchanged
    EXPECT_EQ(f.pixel(0), grid->look(0).background);  // the old one is back to normal
    // Button 2 has neither caption nor macros, so the title falls back to the profile name "Work".
    f.moveOver(2);  // an empty button: the profile name
    EXPECT_EQ(f.panel.windowTitle(), QStringLiteral("Work"));

    f.moveOver(0);
    QEvent leave(QEvent::Leave);
    // Leave is sent to the panel itself, not to the grid. It clears the highlight (-1) and
    // restores the profile name as the title.
    QApplication::sendEvent(&f.panel, &leave);
    EXPECT_EQ(grid->highlighted(), -1);
    EXPECT_EQ(f.panel.windowTitle(), QStringLiteral("Work"));

    // While the stopwatch runs, hovering leaves the title unchanged.
    f.engine.state().dates.stopwatchRunning = true;  // the stopwatch owns the title
    f.moveOver(0);
    EXPECT_EQ(f.panel.windowTitle(), QStringLiteral("Work"));
}

TEST(PanelReactions, TouchingAnEdgeHidesAndTheNextTouchAfterASecondBringsItBack)
{
    ReactionFixture f;
    auto& s = f.session.store.settings;
    s.EdgeHideOn = 1;
    s.EdgeHideEdges[0] = 1;  // top
    s.EdgeHideFollow = 1;
    f.panel.load();
    // A point away from every edge changes nothing.
    f.desktop.movePointerAsUser({500, 300});
    EXPECT_FALSE(f.putAway());
    // Touching the chosen top edge hides the panel and sets FrozenInTray.
    f.desktop.movePointerAsUser({500, 0});
    EXPECT_TRUE(f.putAway());
    EXPECT_TRUE(f.session.run.FrozenInTray);
    f.desktop.movePointerAsUser({500, 300});
    // Another touch within a second of the first does not toggle the panel back.
    f.desktop.movePointerAsUser({500, 0});  // within the second: no second toggle
    EXPECT_TRUE(f.putAway());

    // After 1.5 s, y = 1 still counts as touching the top edge here, and the panel comes back with
    // FrozenInTray cleared.
    f.desktop.advance(1500);
    f.desktop.movePointerAsUser({500, 1});
    EXPECT_FALSE(f.putAway());
    EXPECT_FALSE(f.session.run.FrozenInTray);
    const QRect frame = f.panel.frameGeometry();
    // With EdgeHideFollow the panel returns centred on the pointer's x of 500, and its top is
    // clamped to 0 so it stays on the screen.
    EXPECT_EQ(frame.top(), 0);  // centred on the pointer, kept on the screen
    EXPECT_EQ(frame.left() + frame.width() / 2, 500);

    // While a dialog of ours is open the edges do nothing.
    f.desktop.advance(1500);
    // With dialogOpen set, a touch 1.5 s after the last toggle still does not hide the panel.
    f.engine.state().dialogOpen = true;
    f.desktop.movePointerAsUser({500, 0});
    EXPECT_FALSE(f.putAway());
}

TEST(PanelReactions, WithClickConfirmationOnlyAPressOnTheEdgeHides)
{
    ReactionFixture f;
    auto& s = f.session.store.settings;
    s.EdgeHideOn = 1;
    s.EdgeHideEdges[7] = 1;  // bottom-right corner
    s.EdgeHideClick = 1;
    f.panel.load();
    const QSize screen = f.desktop.screenSize();
    const QPoint corner(screen.width() - 1, screen.height() - 1);
    // With EdgeHideClick set, merely reaching the chosen corner hides nothing.
    f.desktop.movePointerAsUser(corner);
    EXPECT_FALSE(f.putAway());
    // A press and release on the right edge at y = 300 has no effect, because only the corner is
    // chosen.
    f.desktop.movePointerAsUser({corner.x(), 300});  // the right edge alone is not chosen
    f.desktop.playInput(platform::InputEvent::button(platform::kVkLeftButton, true, {corner.x(), 300}));
    f.desktop.playInput(platform::InputEvent::button(platform::kVkLeftButton, false, {corner.x(), 300}));
    EXPECT_FALSE(f.putAway());
    // A press alone on the corner hides the panel; no release is needed.
    f.desktop.playInput(platform::InputEvent::button(platform::kVkLeftButton, true, corner));
    EXPECT_TRUE(f.putAway());
}

TEST(PanelReactions, EdgeHideWindowStoresWritesAndSwitchesTheWatchOn)
{
    ReactionFixture f;
    // The home directory is temporary and gets a Profiles folder, so the settings the dialog saves
    // land in a throwaway place that can be read back below.
    QTemporaryDir home;
    f.session.home = home.path();
    QDir(home.path()).mkpath(QStringLiteral("Profiles"));
    f.panel.load();
    // The callback is queued before perform is called, because perform opens the dialog modally
    // and only returns after the callback has pressed OK.
    testing_support::whenModal<panel::frmMouseHide>([](panel::frmMouseHide& dialog) {
        // The edge and follow boxes stay disabled until "On" is checked.
        EXPECT_FALSE(dialog.edgeBox(0)->isEnabled());  // only while "On" is checked
        EXPECT_FALSE(dialog.followBox()->isEnabled());
        dialog.onBox()->setChecked(true);
        EXPECT_TRUE(dialog.edgeBox(0)->isEnabled());
        dialog.edgeBox(2)->setChecked(true);  // left
        dialog.followBox()->setChecked(true);
        dialog.okButton()->click();
    });
    EXPECT_TRUE(f.engine.control().perform(engine::PanelAction::HideAtMouse));  // ME.MOUSEHIDE, control 11
    const auto& s = f.session.store.settings;
    EXPECT_EQ(s.EdgeHideOn, 1);
    EXPECT_EQ(s.EdgeHideEdges[2], 1);
    EXPECT_EQ(s.EdgeHideFollow, 1);
    // The click box was never touched, so EdgeHideClick keeps its 0.
    EXPECT_EQ(s.EdgeHideClick, 0);
    // dialogOpen is cleared again once the dialog has closed.
    EXPECT_FALSE(f.engine.state().dialogOpen);

    // A fresh Session that reads from the same home shows that the settings reached the file, not
    // just the in-memory store.
    core::Session reread;
    reread.home = home.path();
    ASSERT_TRUE(core::ReadConfiguration(reread, false));
    EXPECT_EQ(reread.store.settings.EdgeHideOn, 1);
    EXPECT_EQ(reread.store.settings.EdgeHideEdges[2], 1);

    // The menu entry mirrors the new state: it is checked and enabled.
    for (QAction* action : f.panel.findChildren<QAction*>())
        if (action->text() == QStringLiteral("Hide at Mouse Position")) {
            EXPECT_TRUE(action->isChecked());
            EXPECT_TRUE(action->isEnabled());
        }
    // The chosen left edge now hides the panel on a plain touch at x = 0, since click confirmation
    // stayed off.
    f.desktop.movePointerAsUser({0, 300});
    EXPECT_TRUE(f.putAway());
}
