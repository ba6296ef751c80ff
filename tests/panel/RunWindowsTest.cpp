/*
 * Drives the three windows a run shows through the fixture's ui object: stop, clock and single
 * step. Each test opens a window and reads its widgets and state through accessors. It then clicks
 * them with QTest and checks what reaches the hooks and counters the fixture keeps. Each window is
 * closed either by the user's click or by the run's matching close call, and the tests tell the
 * two apart where it matters.
 */
#include "PanelTestSupport.h"
#include "panel/dialogs/frmSingleStep.h"
#include "panel/dialogs/frmStop.h"
#include "panel/dialogs/frmTimMsg.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>

using panel_testing::RunUiFixture;

namespace {

using RunWindows = RunUiFixture;

// The usable area of the primary screen, which window placement is measured against.
QRect screenArea() { return QApplication::primaryScreen()->availableGeometry(); }

TEST_F(RunWindows, StopWindowAsksTheRunToStopAndClosesWithIt)
{
    int stopRequests = 0;
    // Each click on STOP calls the stopRequested hook; the count must reach two across both
    // clicks.
    ui.hooks.stopRequested = [&] { ++stopRequests; };
    ui.showStopWindow();
    panel::frmStop* window = ui.stopWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Stop action"));
    EXPECT_EQ(window->stopButton()->text(), QStringLiteral("STOP ACTION"));
    EXPECT_EQ(window->findChild<QLabel*>(QStringLiteral("note"))->text(),
              QStringLiteral("Valid for commands only which are not send to Windows !"));
    EXPECT_TRUE(window->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    // Showing the stop window registers its form with the language applier and brings the panel
    // back exactly once.
    EXPECT_TRUE(session.languageApplier.hasForm(panel::frmStop::kLanguageForm));
    EXPECT_EQ(panelBroughtBack, 1);

    QTest::mouseClick(window->stopButton(), Qt::LeftButton);
    ui.showStopWindow();  // a second BTCH.STOP keeps the one window
    EXPECT_EQ(ui.stopWindow(), window);
    QTest::mouseClick(window->stopButton(), Qt::LeftButton);
    EXPECT_EQ(stopRequests, 2);

    // Closing from the run clears the window, so stopWindow() returns null.
    ui.closeStopWindow();
    EXPECT_EQ(ui.stopWindow(), nullptr);
    EXPECT_TRUE(dialogOpenCalls.empty());  // not a modal dialog
}

TEST_F(RunWindows, ClockWindowShowsTimeAndDateAndClosesOnAClick)
{
    ui.showClockWindow(QStringLiteral("14:05"), QStringLiteral("Monday, 3 June 2024 (23. week)"));
    panel::frmTimMsg* window = ui.clockWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->timeLabel()->text(), QStringLiteral("14:05"));
    EXPECT_EQ(window->dateLabel()->text(), QStringLiteral("Monday, 3 June 2024 (23. week)"));
    EXPECT_TRUE(window->windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_TRUE(window->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    // Centred across to within a pixel and placed in the upper half of the screen.
    EXPECT_LE(std::abs(window->frameGeometry().center().x() - screenArea().center().x()), 1);
    EXPECT_LT(window->frameGeometry().top(), screenArea().center().y());

    // A click on the time label closes the window. A later show makes a new window, which
    // closeClockWindow removes as well.
    QTest::mouseClick(window->timeLabel(), Qt::LeftButton);
    EXPECT_EQ(ui.clockWindow(), nullptr);

    ui.showClockWindow(QStringLiteral("14:06"), QStringLiteral("date"));
    ASSERT_NE(ui.clockWindow(), nullptr);
    ui.closeClockWindow();
    EXPECT_EQ(ui.clockWindow(), nullptr);
}

TEST_F(RunWindows, StepWindowFlashesWhileARunWaitsForItsSteps)
{
    ui.showStepWindow();
    panel::frmSingleStep* window = ui.stepWindow();
    ASSERT_NE(window, nullptr);
    // 500 twips from the edges; the frame is only known once shown, so it overhangs.
    const QRect frame = window->frameGeometry();
    // The window is placed by its own size, 33 pixels (500 twips at 15 a pixel) in from the right
    // and bottom. The frame's decoration then pushes the frame's gap smaller by exactly its extra
    // width or height.
    EXPECT_EQ(screenArea().right() - frame.right(), 33 - (frame.width() - window->width()));
    EXPECT_EQ(screenArea().bottom() - frame.bottom(), 33 - (frame.height() - window->height()));
    // Red with break disabled while no step is waiting.
    EXPECT_EQ(window->flashColor(), QColor(Qt::red));
    EXPECT_FALSE(window->breakButton()->isEnabled());

    const QColor face = window->palette().color(QPalette::Button);
    ui.setStepText(QStringLiteral("Dear Sir,{ENTER}"), true);
    EXPECT_EQ(window->stepField()->text(), QStringLiteral("Dear Sir,{ENTER}"));
    EXPECT_EQ(window->flashColor(), QColor(Qt::green));
    // While a step waits (second argument true), each tick alternates between the button face and
    // green, and break stays enabled.
    const QColor expectedFlashes[] = {face, QColor(Qt::green), face};
    for (const QColor& expected : expectedFlashes) {
        window->tick();
        EXPECT_EQ(window->flashColor(), expected);
        EXPECT_TRUE(window->breakButton()->isEnabled());
    }

    QTest::mouseClick(window->breakButton(), Qt::LeftButton);
    EXPECT_TRUE(ui.stepWindowState().breakDown);
    ui.releaseBreak();
    EXPECT_FALSE(ui.stepWindowState().breakDown);

    // Temp-off moves focus to the hidden focusSink. The next tick then shows red, disables break
    // and empties the step field.
    QTest::mouseClick(window->tempOffButton(), Qt::LeftButton);
    EXPECT_TRUE(ui.stepWindowState().tempOff);
    EXPECT_EQ(window->focusWidget()->objectName(), QStringLiteral("focusSink"));
    window->tick();
    EXPECT_EQ(window->flashColor(), QColor(Qt::red));
    EXPECT_FALSE(window->breakButton()->isEnabled());
    EXPECT_TRUE(window->stepField()->text().isEmpty());

    QTest::mouseClick(window->tempOffButton(), Qt::LeftButton);
    ui.setStepText(QStringLiteral("x"), false);  // the run ended
    // A false second argument likewise stops the flashing at the next tick.
    window->tick();
    EXPECT_EQ(window->flashColor(), QColor(Qt::red));
    EXPECT_FALSE(window->breakButton()->isEnabled());
    EXPECT_TRUE(window->stepField()->text().isEmpty());
}

TEST_F(RunWindows, TempOffReleasesBreakOnlyWhenSingleStepIsOff)
{
    bool singleStepOn = true;
    ui.hooks.singleStepOn = [&] { return singleStepOn; };
    ui.showStepWindow();
    panel::frmSingleStep* window = ui.stepWindow();
    ASSERT_NE(window, nullptr);
    ui.setStepText(QStringLiteral("step"), true);
    window->tick();

    // With single step on, temp-off leaves break down; with it off, temp-off releases break.
    // Unchecking temp-off and ticking first makes each round start flashing, and releaseBreak
    // resets it afterwards.
    for (const bool on : {true, false}) {
        SCOPED_TRACE(on ? "single-step on" : "single-step off");
        singleStepOn = on;
        window->tempOffButton()->setChecked(false);
        window->tick();
        QTest::mouseClick(window->breakButton(), Qt::LeftButton);
        ASSERT_TRUE(ui.stepWindowState().breakDown);
        QTest::mouseClick(window->tempOffButton(), Qt::LeftButton);
        EXPECT_EQ(ui.stepWindowState().breakDown, on);
        window->releaseBreak();
    }
}

TEST_F(RunWindows, StepWindowReportsOnlyTheUsersClosing)
{
    int closedByUser = 0;
    ui.hooks.stepWindowClosed = [&] { ++closedByUser; };

    ui.showStepWindow();
    EXPECT_TRUE(ui.stepWindowState().open);
    EXPECT_TRUE(session.languageApplier.hasForm(panel::frmSingleStep::kLanguageForm));
    // Only the off button, the user's way out, calls stepWindowClosed. closeStepWindow below must
    // not call it.
    QTest::mouseClick(ui.stepWindow()->offButton(), Qt::LeftButton);
    EXPECT_EQ(closedByUser, 1);
    EXPECT_FALSE(ui.stepWindowState().open);
    ui.setStepText(QStringLiteral("ignored"), true);  // nothing to show it in; harmless

    ui.showStepWindow();
    ASSERT_TRUE(ui.stepWindowState().open);
    ui.closeStepWindow();  // single-step switched off by the run
    EXPECT_EQ(closedByUser, 1);
    EXPECT_FALSE(ui.stepWindowState().open);
}

}  // namespace
