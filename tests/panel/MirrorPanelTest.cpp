// The borderless mirror panel: its labels, clicks and keys handed to the panel, the
// switch both ways, the rebuild, and the one window state of both windows.
#include "PanelFixture.h"
#include "PanelTestSupport.h"
#include "core/FunctionKeys.h"
#include "engine/PanelControl.h"

#include <QAction>
#include <QMenu>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Expected colour of an empty button on the mirror, whose back colour is 0.
const QColor kWhite(255, 255, 255);
const QColor kBlue(0, 0, 255);  // palette 9 (0xFF0000 as 0xBBGGRR)

// Prepares profile 0 with a coloured button 0 and a button 25 whose macro switches to profile 1,
// and gives profile 1 a caption "H" that makes the switch visible. borderOff turns the mirror on
// and returns it. The pixel helpers read labels from a fresh grab of the mirror's grid.
struct MirrorFixture : PanelFixture {
    MirrorFixture()
    {
        auto& p = session.store.profiles[0];
        p.EmptyColour = 2;  // grey on the panel; the mirror keeps the button's own colour
        p.Buttons[0].BackColour = QStringLiteral("9");
        p.Buttons[25].Caption = QStringLiteral("B");
        // Switching profile rebuilds the matrix, which lets a later test click a label that the
        // click itself replaces.
        p.Buttons[25].LeftMacro = QStringLiteral("{/ME.PROF.SWITCH 2}");
        session.store.profiles[1].Buttons[0].Caption = QStringLiteral("H");
        panel.show();
        panel.MakeMatrix();  // placed with its frame known, as the panel's load does
    }
    // Sets the request flag and applies it; returns the mirror, or null if none was made.
    panel::frmMain2* borderOff()
    {
        session.run.BorderOffRequested = true;
        panel.SwitchBorder();
        return panel.mirrorWindow();
    }
    // The colour inside the frame of a mirror label, beside its caption.
    QColor labelColour(int b)
    {
        // Grabbed on every call, so the result reflects what is painted at that moment, including
        // press feedback.
        const QRect r = panel.mirrorWindow()->grid()->buttonRectPixels(b);
        return panel.mirrorWindow()->grid()->grab().toImage().pixelColor(r.topLeft() + QPoint(2, 2));
    }
    // Centre of a label in grid coordinates, where the simulated mouse events are sent.
    QPoint mirrorCentre(int b) { return panel.mirrorWindow()->grid()->buttonRectPixels(b).center(); }
};

}  // namespace

TEST(MirrorPanel, CopiesThePanelsButtonsInTheirOwnColours)
{
    MirrorFixture f;
    panel::frmMain2* mirror = f.borderOff();
    ASSERT_NE(mirror, nullptr);
    EXPECT_TRUE(f.session.run.Borderless);
    EXPECT_TRUE(mirror->isVisible());
    EXPECT_EQ(mirror->windowTitle(), QStringLiteral("Tippomatic NoBorderStyle"));
    EXPECT_TRUE(mirror->windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_TRUE(mirror->windowFlags().testFlag(Qt::Tool));  // no taskbar entry
    // The panel's client area (3 x 360 by 2 x 241 twips) and 10 twips more, in whole pixels.
    EXPECT_EQ(mirror->size(), QSize(73, 33));
    const auto* grid = mirror->grid();
    // Visibility must agree for every index. ASSERT ends the test at the first disagreement; each
    // visible label must also match the panel's rectangle and caption.
    for (int b = 0; b < core::kButtonCount; ++b) {
        SCOPED_TRACE(b);
        ASSERT_EQ(grid->layout().visible[b], f.panel.grid()->layout().visible[b]);
        if (!grid->layout().visible[b])
            continue;
        EXPECT_EQ(grid->buttonRectPixels(b), f.panel.grid()->buttonRectPixels(b));
        EXPECT_EQ(grid->look(b).caption, f.panel.grid()->look(b).caption);
    }
    // Back colour 9 from the fixture reaches both the label's look and its painted pixels.
    EXPECT_EQ(grid->look(0).background, kBlue);
    EXPECT_EQ(f.labelColour(0), kBlue);
    // An empty button: grey on the panel, white (its own back colour 0) on the mirror.
    EXPECT_NE(f.panel.grid()->look(1).background, kWhite);
    EXPECT_EQ(grid->look(1).background, kWhite);
    EXPECT_EQ(f.labelColour(1), kWhite);
    EXPECT_TRUE(grid->look(0).picture.isNull());
}

TEST(MirrorPanel, ShowsToolTipsForEitherSetting)
{
    // labelLook is static and reads only the store, so a bare Store is enough.
    core::Store store;
    struct Case {
        int yellow, asTitle;
        QString tip, expected;
    } cases[] = {
        {0, 0, QStringLiteral("Tip"), QString()},
        {1, 0, QStringLiteral("Tip"), QStringLiteral(" Tip ")},
        {0, 1, QStringLiteral("Tip"), QStringLiteral(" Tip ")},
        {1, 1, QString(), QString()},
    };
    // Either setting on its own shows the tip with a space on each side. Both off shows nothing,
    // and an empty tip stays empty even with both on.
    for (const Case& c : cases) {
        store.settings.YellowToolTips = static_cast<int16_t>(c.yellow);
        store.settings.ToolTipAsTitle = static_cast<int16_t>(c.asTitle);
        store.profiles[0].Buttons[3].ToolTip = c.tip;
        EXPECT_EQ(panel::frmMain2::labelLook(QStringLiteral("x"), store, 0, 3).toolTip, c.expected)
            << c.yellow << c.asTitle << c.tip.toStdString();
    }
}

TEST(MirrorPanel, SwitchingPutsTheMirrorOverTheButtonsAndBack)
{
    MirrorFixture f;
    // The frame position before the switch, to compare with where the panel comes back.
    const QPoint before = f.panel.frameGeometry().topLeft();
    panel::frmMain2* mirror = f.borderOff();
    ASSERT_NE(mirror, nullptr);
    // The mirror covers the panel's client area: the old frame corner plus the border offset.
    EXPECT_EQ(mirror->pos(), f.panel.geometry().topLeft() - f.panel.frameGeometry().topLeft() + before);
    EXPECT_FALSE(f.panel.isVisible());  // out of sight
    EXPECT_TRUE(mirror->isVisible());

    f.session.run.BorderOffRequested = false;
    // With the request cleared, switching again removes the mirror and restores the panel at its
    // old frame position.
    f.panel.SwitchBorder();
    EXPECT_EQ(f.panel.mirrorWindow(), nullptr);
    EXPECT_FALSE(f.session.run.Borderless);
    EXPECT_TRUE(f.panel.isVisible());
    EXPECT_EQ(f.panel.frameGeometry().topLeft(), before);
}

TEST(MirrorPanel, EveryRebuildMakesTheMirrorAnewWhileTheBorderIsOff)
{
    MirrorFixture f;
    // A QPointer becomes null once the old mirror is deleted, which is checked after the posted
    // deletes run.
    QPointer<panel::frmMain2> first = f.borderOff();
    const QPoint at = first->pos();
    // A rebuild while borderless makes a new mirror at the same position.
    f.panel.MakeMatrix();
    panel::frmMain2* second = f.panel.mirrorWindow();
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first.data());
    EXPECT_EQ(second->pos(), at);
    EXPECT_TRUE(second->isVisible());
    // The old mirror is deleted through a deferred delete, so its pointer turns null only after
    // these events are delivered.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(first.isNull());
    EXPECT_TRUE(f.session.run.Borderless);
    // Another profile: its captions, at its own position.
    f.panel.switchProfile(1);
    ASSERT_NE(f.panel.mirrorWindow(), nullptr);
    // Button 0 of profile 1 carries "H", showing that the new mirror reads the switched profile.
    EXPECT_EQ(f.panel.mirrorWindow()->grid()->look(0).caption, QStringLiteral("H"));
}

TEST(MirrorPanel, AClickOnAMirrorLabelRunsTheButtonWithFeedbackOnTheLabel)
{
    MirrorFixture f;
    f.borderOff();
    QWidget* grid = f.panel.mirrorWindow()->grid();
    // Press and release are sent separately, so the label can be inspected while it is held.
    QTest::mousePress(grid, Qt::LeftButton, {}, f.mirrorCentre(0));
    QCoreApplication::processEvents();
    // While pressed, the label is painted magenta as feedback.
    EXPECT_EQ(f.labelColour(0), QColor(255, 0, 255));
    QTest::mouseRelease(grid, Qt::LeftButton, {}, f.mirrorCentre(0));
    QCoreApplication::processEvents();
    // The macro has run by the release, and the label is back to its own blue.
    EXPECT_EQ(f.editor.text(), QStringLiteral("left"));
    EXPECT_EQ(f.labelColour(0), kBlue);
    QTest::mouseClick(grid, Qt::LeftButton, Qt::ShiftModifier, f.mirrorCentre(0));  // Shift: the right macro
    QCoreApplication::processEvents();
    EXPECT_EQ(f.editor.text(), QStringLiteral("leftright"));

    // A button that rebuilds the matrix replaces the very mirror that was clicked.
    QTest::mouseClick(grid, Qt::LeftButton, {}, f.mirrorCentre(25));
    // Lets the switch and rebuild finish before the new mirror is checked.
    QCoreApplication::processEvents();
    EXPECT_EQ(f.session.run.currentProfile, 1);
    ASSERT_NE(f.panel.mirrorWindow(), nullptr);
    EXPECT_EQ(f.panel.mirrorWindow()->grid()->look(0).caption, QStringLiteral("H"));
}

TEST(MirrorPanel, AKeyOnTheMirrorRunsTheFunctionKeysButton)
{
    MirrorFixture f;
    f.session.store.settings.FKeysOn = 1;
    auto& home = f.session.store.profiles[1];
    home.Name = QStringLiteral("Home");
    home.Buttons[4].Caption = QStringLiteral("Copy");
    home.Buttons[4].LeftMacro = QStringLiteral("copied");
    // Resets the session's function-key table, so only the binding stored below exists.
    core::functionKeys(f.session) = core::FunctionKeys{};
    // The binding joins a profile name and a caption with '|', which picks button 4 of the profile
    // named Home.
    core::functionKeys(f.session).keys.store(116, 3, QStringLiteral("Home|Copy"));  // Ctrl+F5
    f.borderOff();
    // The key goes to the mirror window, and the panel's function-key handling runs the bound
    // button.
    QTest::keyClick(f.panel.mirrorWindow(), Qt::Key_F5, Qt::ControlModifier);
    QCoreApplication::processEvents();
    EXPECT_EQ(f.editor.text(), QStringLiteral("copied"));
}

TEST(MirrorPanel, BothWindowsShareOneState)
{
    MirrorFixture f;
    f.borderOff();
    panel::frmMain2* mirror = f.panel.mirrorWindow();
    EXPECT_TRUE(f.panel.isOwnWindow(static_cast<platform::WindowId>(mirror->winId())));

    // Minimised from the menu (it acts on the mirror): both are; restored: both are.
    f.engine.control().perform(engine::PanelAction::Minimize);
    EXPECT_TRUE(mirror->isMinimized());
    EXPECT_TRUE(f.panel.isMinimized());
    // restorePanel brings back both windows.
    f.panel.restorePanel();
    EXPECT_FALSE(mirror->isMinimized());
    EXPECT_FALSE(f.panel.isMinimized());
    // The window manager minimises the mirror.
    mirror->setWindowState(Qt::WindowMinimized);
    // A state change made on the mirror directly is passed on to the panel.
    EXPECT_TRUE(f.panel.isMinimized());
    // A rebuild keeps the state: the new mirror comes minimised.
    f.panel.MakeMatrix();
    ASSERT_NE(f.panel.mirrorWindow(), nullptr);
    EXPECT_TRUE(f.panel.mirrorWindow()->isMinimized());
    // showNormal on the panel restores the mirror as well.
    f.panel.showNormal();
    EXPECT_FALSE(f.panel.mirrorWindow()->isMinimized());

    // Hidden and shown together, also across a rebuild.
    f.panel.hide();
    // Hiding the panel before a rebuild makes the new mirror start hidden; restorePanel then shows
    // it.
    f.panel.MakeMatrix();
    EXPECT_FALSE(f.panel.mirrorWindow()->isVisible());
    f.panel.restorePanel();
    EXPECT_TRUE(f.panel.mirrorWindow()->isVisible());
}

TEST(MirrorPanel, PositionsAreThePanelsAndTheMirrorFollowsThem)
{
    MirrorFixture f;
    f.borderOff();
    // The macro's coordinates are relative to the screen the panel is on, so that screen's origin
    // is added.
    const QPoint origin = f.panel.screen()->geometry().topLeft();
    f.engine.run(QStringLiteral("{/ME.SHOW 300,600}"), f.window, QPoint());  // top 20 px, left 40 px
    // The border offset, since the mirror covers the panel's client area rather than its frame.
    const QPoint offset = f.panel.geometry().topLeft() - f.panel.frameGeometry().topLeft();
    ASSERT_NE(f.panel.mirrorWindow(), nullptr);
    EXPECT_EQ(f.panel.mirrorWindow()->pos(), origin + QPoint(40, 20) + offset);
    // The engine reports the panel position in twips as (left, top), the reverse of the macro's
    // argument order.
    EXPECT_EQ(f.engine.control().panelPosition(), QPoint(600, 300));
}

TEST(MirrorPanel, AfterASwitchByTheWindowInFrontThatWindowGetsTheKeyboardBack)
{
    MirrorFixture f;
    f.session.store.settings.AutoSwitch = 1;
    // A foreground window titled like "Mail - Inbox" selects profile 1.
    f.session.store.profiles[1].SwitchTitles[0] = QStringLiteral("Mail");
    f.borderOff();
    const platform::WindowId mail = f.desktop.addWindow(QStringLiteral("Mail - Inbox"));
    f.desktop.setForeground(mail);
    // The activation count before the switch, so the wait below looks only for activations that
    // follow it.
    const size_t before = f.desktop.activations().size();
    f.panel.foregroundChanged();
    EXPECT_EQ(f.session.run.currentProfile, 1);
    // The reactivation happens later, so the test polls for up to 3 seconds.
    ASSERT_TRUE(QTest::qWaitFor([&] { return f.desktop.activations().size() > before; }, 3000));
    // The window that caused the switch gets the keyboard back, not the mirror.
    EXPECT_EQ(f.desktop.activations().back(), mail);
}

TEST(MirrorPanel, BorderOffWorksFromTheMenuAndTheCommands)
{
    MirrorFixture f;
    // Finds a menu entry by its exact caption; a missing entry fails the test and yields null.
    const auto entry = [](QMenu& menu, const char* caption) {
        for (QAction* action : menu.actions())
            if (action->text() == QLatin1String(caption))
                return action;
        ADD_FAILURE() << "no entry " << caption;
        return static_cast<QAction*>(nullptr);
    };
    panel_testing::whenPopup([&](QMenu& menu) {
        QAction* borderOff = entry(menu, "Border off");
        EXPECT_TRUE(borderOff->isEnabled());
        EXPECT_FALSE(borderOff->isChecked());
        menu.close();
        borderOff->trigger();
    });
    f.panel.showTrayMenu(0);
    // A short wait lets the popup and the triggered action complete.
    QTest::qWait(20);
    ASSERT_NE(f.panel.mirrorWindow(), nullptr);
    panel_testing::whenPopup([&](QMenu& menu) {
        EXPECT_TRUE(entry(menu, "Border off")->isChecked());
        // While borderless, the "Menu On" entry is disabled.
        EXPECT_FALSE(entry(menu, "Menu On")->isEnabled());
        menu.close();
    });
    f.panel.showTrayMenu(0);
    QTest::qWait(20);

    // Each step gives the state expected after its macro. SWITCH toggles the mode, while OFF and
    // ON set it, so repeating them changes nothing.
    const struct {
        const char* macro;
        bool borderless;
    } steps[] = {
        {"{/ME.BORDER.SWITCH}", false}, {"{/ME.BORDER.SWITCH}", true}, {"{/ME.BORDER.OFF}", true},
        {"{/ME.BORDER.ON}", false},     {"{/ME.BORDER.ON}", false},    {"{/ME.BORDER.OFF}", true},
    };
    for (const auto& step : steps) {
        f.engine.run(QString::fromLatin1(step.macro), f.window, QPoint());
        EXPECT_EQ(f.panel.mirrorWindow() != nullptr, step.borderless) << step.macro;
        EXPECT_EQ(f.session.run.Borderless, step.borderless) << step.macro;
        // The panel itself is hidden exactly when the mirror is up.
        EXPECT_NE(f.panel.isVisible(), step.borderless) << step.macro;
    }
}

TEST(MirrorPanel, StartsBorderlessAndMinimisedWhenThePreferencesSaySo)
{
    PanelFixture f;
    f.session.store.settings.SwitchBorderless = 1;
    f.session.store.settings.StartWindowState = 1;
    f.panel.load();
    // The start-up switch completes later, so the test waits up to 2 seconds for a minimised
    // mirror.
    ASSERT_TRUE(QTest::qWaitFor([&] { return f.panel.mirrorWindow() && f.panel.mirrorWindow()->isMinimized(); }, 2000));
    EXPECT_TRUE(f.panel.isMinimized());
    // The start-up switch goes through the same request flag as the menu entry.
    EXPECT_TRUE(f.session.run.BorderOffRequested);
    f.panel.restorePanel();
    EXPECT_FALSE(f.panel.mirrorWindow()->isMinimized());
    EXPECT_TRUE(f.panel.mirrorWindow()->isVisible());
}

TEST(MirrorPanel, TheScreenEdgesHideTheMirrorAndBringItBackAtThePointer)
{
    MirrorFixture f;
    // A fixed wall clock makes the timed steps below repeatable.
    f.desktop.setWallClock(QDateTime(QDate(2024, 5, 1), QTime(12, 0)));
    auto& s = f.session.store.settings;
    s.EdgeHideOn = 1;
    s.EdgeHideEdges[0] = 1;  // top
    s.EdgeHideFollow = 1;
    f.panel.load();
    f.borderOff();
    // The pointer first moves away from the edge, so the next move counts as arriving at the top
    // edge.
    f.desktop.movePointerAsUser({500, 300});
    f.desktop.movePointerAsUser({500, 0});
    ASSERT_NE(f.panel.mirrorWindow(), nullptr);
    EXPECT_TRUE(f.panel.mirrorWindow()->isMinimized());  // put away (minimised: no tray here)
    EXPECT_TRUE(f.panel.isMinimized());
    // After 1.5 seconds, touching the edge again brings the mirror back.
    f.desktop.advance(1500);
    f.desktop.movePointerAsUser({500, 1});
    const panel::frmMain2* mirror = f.panel.mirrorWindow();
    EXPECT_TRUE(mirror->isVisible());
    EXPECT_FALSE(mirror->isMinimized());
    EXPECT_FALSE(f.panel.isVisible());
    EXPECT_EQ(mirror->frameGeometry().top(), 0);  // centred on the pointer, kept on the screen
    // The frame's horizontal centre lands on the pointer's x of 500.
    EXPECT_EQ(mirror->frameGeometry().left() + mirror->frameGeometry().width() / 2, 500);
}

TEST(MirrorPanel, ClosingTheMirrorIsClosingThePanel)
{
    MirrorFixture f;
    // With CloseHides set, closing puts the panel away instead of ending it.
    f.session.store.settings.CloseHides = 1;
    f.borderOff();
    f.panel.mirrorWindow()->close();
    // Lets the close be handled before the state is checked.
    QCoreApplication::processEvents();
    // Put away with the panel, as its close box would (minimised: no tray here).
    ASSERT_NE(f.panel.mirrorWindow(), nullptr);
    EXPECT_TRUE(f.panel.mirrorWindow()->isMinimized());
    EXPECT_TRUE(f.panel.isMinimized());
    // The closed mirror still exists, and restoring the panel restores it too.
    f.panel.restorePanel();
    EXPECT_FALSE(f.panel.mirrorWindow()->isMinimized());
}
