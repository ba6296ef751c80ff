// Holding a button, the quick-function menu and dropping data on buttons.
#include "PanelFixture.h"
#include "PanelTestSupport.h"

#include <QMimeData>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <gtest/gtest.h>

namespace {

struct HoldFixture : PanelFixture {
    QWidget* grid = panel.grid();

    HoldFixture()
    {
        session.store.profiles[0].Buttons[0].LeftMacro = QStringLiteral("r");
        panel.show();
    }
    void press()
    {
        desktop.mouseButtonEvent(1, true);
        QTest::mousePress(grid, Qt::LeftButton, {}, centre(0));
    }
    void releaseEvent() { QTest::mouseRelease(grid, Qt::LeftButton, {}, centre(0)); }
    // Lets go of the mouse once the held button has run `runs` times; the release event
    // itself arrives inside the repeat loop's pause or only after the loop.
    void letGoAfter(int runs, bool eventInsideLoop)
    {
        ui.onProcessEvents = [this, runs, eventInsideLoop] {
            if (editor.text().size() < runs || !desktop.isKeyDown(platform::kVkLeftButton))
                return;
            desktop.mouseButtonEvent(1, false);
            if (eventInsideLoop)
                releaseEvent();
        };
    }
};

}  // namespace

TEST(PanelHold, ARepeatEndsWithTheReleaseAndLeavesNoFlagBehind)
{
    for (bool eventInsideLoop : {true, false}) {
        SCOPED_TRACE(eventInsideLoop ? "release handled inside the loop" : "release after the loop");
        HoldFixture f;
        f.press();
        f.letGoAfter(3, eventInsideLoop);
        f.panel.repeatWhileHeld();
        f.ui.onProcessEvents = nullptr;
        if (!eventInsideLoop)
            f.releaseEvent();  // only ends the repeat
        EXPECT_EQ(f.editor.text(), QStringLiteral("rrr"));
        // The next click runs exactly once, a programmatic one as well.
        f.panel.clickButton(0, 1);
        EXPECT_EQ(f.editor.text(), QStringLiteral("rrrr"));
        QTest::mouseClick(f.grid, Qt::LeftButton, {}, f.centre(0));
        EXPECT_EQ(f.editor.text(), QStringLiteral("rrrrr"));
    }
}

TEST(PanelHold, ARepeatThatNeverSawItsReleaseDoesNotSwallowProgrammaticClicks)
{
    HoldFixture f;
    f.press();
    f.letGoAfter(2, false);
    f.panel.repeatWhileHeld();
    f.ui.onProcessEvents = nullptr;
    // The release event was lost (say the pointer grab broke): events and nested calls
    // still run, and the next press starts afresh.
    f.panel.clickButton(0, 1);
    EXPECT_EQ(f.editor.text(), QStringLiteral("rrr"));
    QTest::mouseClick(f.grid, Qt::LeftButton, {}, f.centre(0));
    EXPECT_EQ(f.editor.text(), QStringLiteral("rrrr"));
}

TEST(PanelQuickMenu, PasteFileFollowsThePathFormOfTheClipboardText)
{
    struct Case {
        const char* clipboard;
        bool pasteFile;
    };
    const Case cases[] = {
        {"/tmp/not-there.txt", true}, {"~/notes.txt", true}, {"C:\\Data\\x.doc", true}, {"hello", false}, {"http://x.org", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clipboard);
        PanelFixture f;
        f.panel.show();
        f.desktop.setClipboardText(QString::fromUtf8(c.clipboard));
        bool enabled = !c.pasteFile;
        panel_testing::whenPopup([&](QMenu& menu) {
            for (QAction* action : menu.actions())
                if (action->text() == QLatin1String("Paste file"))
                    enabled = action->isEnabled();
            menu.close();
        });
        QTest::mousePress(f.panel.grid(), Qt::RightButton, {}, f.centre(1));  // no right macro: the menu
        EXPECT_EQ(enabled, c.pasteFile);
    }
}

TEST(PanelDrop, LinksAndFilesElsewhereArePastedAsText)
{
    PanelFixture f;
    QTemporaryDir home;
    f.session.home = home.path();
    QDir(home.path()).mkpath(QStringLiteral("Profiles"));
    const auto& buttons = f.session.store.profiles[0].Buttons;

    QMimeData link;  // what a browser gives for a dragged link
    link.setUrls({QUrl(QStringLiteral("https://example.org/page"))});
    link.setText(QStringLiteral("https://example.org/page"));
    f.panel.dropData(1, &link);
    EXPECT_EQ(buttons[1].LeftMacro, QStringLiteral("https://example.org/page"));
    EXPECT_EQ(buttons[1].Caption, QStringLiteral("htt"));
    EXPECT_EQ(f.desktop.clipboardText(), QStringLiteral("https://example.org/page"));

    QMimeData remote;  // a file on another machine, without a text form
    remote.setUrls({QUrl(QStringLiteral("sftp://server/home/me/report.txt"))});
    f.panel.dropData(2, &remote);
    EXPECT_EQ(buttons[2].LeftMacro, QStringLiteral("sftp://server/home/me/report.txt"));
}

TEST(PanelEditing, EmptyButtonsAndCtrlClicksOpenTheEditorWhichThenTakesTheClicks)
{
    PanelFixture f;
    int opened = 0, selected = 0;
    f.panel.editor.open = [&](bool) { ++opened; };
    f.panel.editor.buttonSelected = [&] { ++selected; };
    f.panel.refreshCheckMarks();  // "Edit Keys" is enabled once there is an editor
    f.panel.clickButton(0, 1, Qt::ControlModifier);
    f.panel.clickButton(1, 1);  // empty
    EXPECT_EQ(opened, 2);
    EXPECT_EQ(f.session.run.currentButton, 1);
    f.session.run.EndUserMode = true;
    f.panel.clickButton(1, 1);
    EXPECT_EQ(opened, 2);
    f.session.run.EndUserMode = false;

    f.session.run.ArrangeMode = true;  // the editor is open
    f.panel.clickButton(0, 2);
    EXPECT_EQ(selected, 1);
    EXPECT_EQ(f.session.run.currentMouseButton, 2);
    EXPECT_TRUE(f.editor.text().isEmpty());  // nothing ran

    f.session.run.currentButton = 4;
    for (QAction* action : f.panel.findChildren<QAction*>())
        if (action->text() == QLatin1String("Edit Keys")) {
            action->trigger();
            break;
        }
    EXPECT_EQ(opened, 3);
    EXPECT_EQ(f.session.run.currentButton, 0);
}

TEST(PanelEditing, LiveEditsRedrawOneButtonAndTheEditedButtonFlashes)
{
    PanelFixture f;
    f.panel.show();
    const QRect r = f.panel.grid()->buttonRectPixels(0);
    const auto colourAt = [&] { return f.panel.grid()->grab().toImage().pixelColor(r.left() + 2, r.top() + 2); };
    const QColor before = colourAt();
    f.session.store.profiles[0].Buttons[0].BackColour = QStringLiteral("12");
    f.panel.refreshButton(0);
    const QColor edited = colourAt();
    EXPECT_NE(edited, before);

    f.session.run.currentButton = 0;
    f.panel.setFlashing(true);
    EXPECT_TRUE(f.panel.flashing());
    (void)QTest::qWaitFor([&] { return colourAt() != edited; }, 1000);
    EXPECT_EQ(colourAt(), QColor(0xFF, 0x00, 0xFF));
    f.panel.setFlashing(false);
    EXPECT_EQ(colourAt(), edited);
}
