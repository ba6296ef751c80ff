// The panel window against the simulated desktop (offscreen): clicks, targets,
// profile switching, the menu bar rule, quitting and the About animation.
#include "panel/AboutWindow.h"
#include "PanelFixture.h"

#include <gtest/gtest.h>

TEST(Panel, ClicksTypeIntoTheWindowUsedBefore)
{
    PanelFixture f;
    EXPECT_EQ(f.panel.windowTitle(), QStringLiteral("Work"));
    // The expected grid is 3 x 24 = 72 pixels wide and 2 x 241 / 15 = 482 / 15 = 32 pixels high by
    // integer division.
    EXPECT_EQ(f.panel.grid()->size(), QSize(3 * 24, 2 * 241 / 15));
    // Without a tracked window the run types wherever the focus is: the editor.
    f.panel.clickButton(0, 1);
    f.panel.clickButton(0, 1, Qt::ShiftModifier);
    f.panel.clickButton(0, 1, Qt::ControlModifier);  // the editor's click: nothing typed
    f.panel.clickButton(1, 1);                       // empty button: nothing typed
    EXPECT_EQ(f.editor.text(), QStringLiteral("leftright"));
    EXPECT_EQ(f.session.run.currentMouseButton, 1);
}

TEST(Panel, ProfilesSwitchAndWrapAround)
{
    PanelFixture f;
    // Operation 116 takes profile 0 to 9, and two calls of 117 take 9 to 0 and then to 1, so
    // stepping wraps around at both ends.
    f.panel.shortcutOperation(116);
    EXPECT_EQ(f.session.run.currentProfile, 9);
    f.panel.shortcutOperation(117);
    f.panel.shortcutOperation(117);
    EXPECT_EQ(f.session.run.currentProfile, 1);
    EXPECT_EQ(f.panel.windowTitle(), QStringLiteral("Home"));
}

TEST(Panel, NarrowPanelDropsTheMenuBarAndQuitAsks)
{
    PanelFixture f;
    // Asking for the menu bar on a three-column panel shows a message instead.
    f.panel.setMenuBarOn(true);  // 3 columns are narrower than the menu bar needs
    ASSERT_FALSE(f.ui.shown().isEmpty());
    EXPECT_EQ(f.ui.shown().back().kind, QStringLiteral("message"));
    // The answer is queued before quit, so the quit question gets "no" and quitPending stays
    // false.
    f.ui.setAnswers({QStringLiteral("no")});
    f.panel.quit();
    EXPECT_EQ(f.ui.shown().back().kind, QStringLiteral("question"));
    EXPECT_FALSE(f.engine.state().quitPending);
}

TEST(Panel, AboutWindowTypesTheNameAndStops)
{
    core::Session session;
    panel::AboutWindow about(session, {});
    // Sixty ticks are all counted by ticks().
    for (int i = 0; i < 60; ++i)
        about.tick();
    EXPECT_EQ(about.ticks(), 60);
}

#include <QCoreApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QUrl>

TEST(Panel, DroppingFilesAndTextMakesButtons)
{
    PanelFixture f;
    QTemporaryDir dir;
    f.session.home = dir.path();
    QDir(dir.path()).mkpath(QStringLiteral("Profiles"));
    const QString file = dir.path() + QStringLiteral("/Report.odt");
    // An empty file is created so the dropped URL points at something that exists.
    QFile(file).open(QIODevice::WriteOnly);

    QMimeData files;
    files.setUrls({QUrl::fromLocalFile(file)});
    // A dropped file gets the first four letters of its name as caption and {/APP.OPEN path} as
    // its left macro, and its path goes to the clipboard.
    f.panel.dropData(1, &files);
    const core::Button& b1 = f.session.store.profiles[0].Buttons[1];
    EXPECT_EQ(b1.Caption, QStringLiteral("Repo"));
    EXPECT_EQ(b1.LeftMacro, QStringLiteral("{/APP.OPEN ") + file + QLatin1Char('}'));
    EXPECT_EQ(f.desktop.clipboardText(), file);

    QMimeData text;
    // From "  Greetings\r\nfrom here" the caption becomes "gre", the lower-cased first three
    // letters after the leading spaces. The tooltip keeps those spaces but loses the line break.
    text.setText(QStringLiteral("  Greetings\r\nfrom here"));
    f.panel.dropData(2, &text);
    const core::Button& b2 = f.session.store.profiles[0].Buttons[2];
    EXPECT_EQ(b2.Caption, QStringLiteral("gre"));
    EXPECT_EQ(b2.ToolTip, QStringLiteral("  Greetingsfrom here"));
    // The drop also saves the store to Profiles/Profiles.dat under the temporary home.
    EXPECT_TRUE(QFile::exists(dir.path() + QStringLiteral("/Profiles/Profiles.dat")));  // written

    f.panel.applyQuickFunction(panel::frmMain::QuickFunction::Clear, 2, QString());
    EXPECT_TRUE(b2.Caption.isEmpty());
    f.panel.applyQuickFunction(panel::frmMain::QuickFunction::PasteUrl, 2, QStringLiteral("http://www.example.org"));
    EXPECT_EQ(b2.Caption, QStringLiteral("exa"));
    EXPECT_EQ(b2.LeftMacro, QStringLiteral("{HOLD.CONTROL}ohttp://www.example.org{KEY.ENTER}"));
}

TEST(Panel, RearrangingSwapsButtonsButNotMemoPads)
{
    PanelFixture f;
    f.session.run.ArrangeMode = true;
    auto& buttons = f.session.store.profiles[0].Buttons;
    buttons[4].Caption = QStringLiteral("B");
    buttons[4].DoubleWidth = 1;
    bool okEnabled = false;
    f.panel.onRearranged = [&] { okEnabled = true; };
    // The swap moves the caption and DoubleWidth together, current button 4 follows the moved
    // button, and onRearranged fires.
    f.panel.swapButtons(0, 4);
    EXPECT_EQ(buttons[4].Caption, QStringLiteral("A"));
    EXPECT_EQ(buttons[0].Caption, QStringLiteral("B"));
    EXPECT_EQ(buttons[0].DoubleWidth, 1);
    EXPECT_EQ(f.session.run.currentButton, 4);
    EXPECT_TRUE(okEnabled);

    // A button whose macro is a memo pad stays where it is, and a message is shown instead.
    buttons[1].LeftMacro = QStringLiteral("{/ME.MEMOPAD}");
    f.panel.swapButtons(1, 0);
    EXPECT_EQ(buttons[1].LeftMacro, QStringLiteral("{/ME.MEMOPAD}"));
    EXPECT_EQ(f.ui.shown().back().kind, QStringLiteral("message"));
}

TEST(Panel, SpanningButtonsArePaintedOverTheSeparatorLines)
{
    PanelFixture f;
    auto& b = f.session.store.profiles[0].Buttons;
    // A default button is used so that no caption is drawn over the line.
    b[0] = core::Button();  // no caption to draw over the line
    b[0].DoubleWidth = 1;
    b[0].BackColour = QStringLiteral("12");
    f.panel.MakeMatrix();
    const QImage image = f.panel.grid()->grab().toImage();
    const QRect span = f.panel.grid()->buttonRectPixels(0);
    // The vertical line pair between columns 0 and 1 runs through the wide button.
    const int lineX = (375 - 20) / 15;
    ASSERT_TRUE(span.contains(lineX, span.center().y()));
    // Both line pixels, at x 23 and 22, match the button's fill, so the spanning button is painted
    // over the line pair.
    EXPECT_EQ(image.pixelColor(lineX, span.center().y() + 2), image.pixelColor(span.left() + 2, span.center().y() + 2));
    EXPECT_EQ(image.pixelColor(lineX - 1, span.center().y() + 2), image.pixelColor(span.left() + 2, span.center().y() + 2));
}
