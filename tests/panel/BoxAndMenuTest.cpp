/*
 * Drives the run UI's message box and popup menu the way a user would. whenModal and whenPopup
 * register a callback that acts on the box or menu once it shows, and the blocking call then
 * returns the answer. The message box tests check how each icon and button set maps to the answer,
 * that line endings are turned into plain newlines, that the box stays on top and that it is at
 * least as wide as its title bar. The popup test checks that a click gives the zero-based entry
 * index and that Escape gives -1.
 */
#include "PanelTestSupport.h"
#include "panel/dialogs/TitleWidth.h"

#include <QAbstractButton>
#include <QAction>
#include <QMessageBox>
#include <QTest>

using Answer = engine::RunUi::Answer;
using Buttons = engine::RunUi::Buttons;
using Icon = engine::RunUi::Icon;
using panel_testing::RunUiFixture;
using panel_testing::whenModal;
using panel_testing::whenPopup;

namespace {

using BoxAndMenu = RunUiFixture;

// Each case pairs a run icon and button set with the Qt icon expected, the button to click and the
// answer that click must give.
TEST_F(BoxAndMenu, MessageBoxGivesTheClickedButton)
{
    struct Case {
        Icon icon;
        Buttons buttons;
        QMessageBox::Icon shownIcon;
        QMessageBox::StandardButton click;
        Answer expected;
    };
    const Case cases[] = {
        {Icon::Question, Buttons::YesNo, QMessageBox::Question, QMessageBox::Yes, Answer::Yes},
        {Icon::Question, Buttons::YesNo, QMessageBox::Question, QMessageBox::No, Answer::No},
        {Icon::Warning, Buttons::YesNoCancel, QMessageBox::Warning, QMessageBox::Cancel, Answer::Cancel},
        {Icon::Critical, Buttons::OkCancel, QMessageBox::Critical, QMessageBox::Ok, Answer::Ok},
        {Icon::Information, Buttons::Ok, QMessageBox::Information, QMessageBox::Ok, Answer::Ok},
        {Icon::None, Buttons::Ok, QMessageBox::NoIcon, QMessageBox::Ok, Answer::Ok},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.expected));
        QMessageBox::Icon shownIcon{};
        QString title, text;
        int buttonCount = 0;
        bool onTop = false;
        // Registered before messageBox is called, because the modal box blocks. The callback
        // records the box's properties and then clicks a button, which closes the box and lets the
        // call return.
        whenModal<QMessageBox>([&](QMessageBox& box) {
            shownIcon = box.icon();
            title = box.windowTitle();
            text = box.text();
            buttonCount = static_cast<int>(box.buttons().size());
            onTop = box.windowFlags().testFlag(Qt::WindowStaysOnTopHint);
            box.button(c.click)->click();
        });
        // Both "\r\n" and a lone "\r" must come out as "\n" in the shown text.
        EXPECT_EQ(ui.messageBox(c.icon, QStringLiteral("Tippomatic Info"), QStringLiteral("one\r\ntwo\rthree"), c.buttons),
                  c.expected);
        EXPECT_EQ(shownIcon, c.shownIcon);
        EXPECT_EQ(title, QStringLiteral("Tippomatic Info"));
        EXPECT_EQ(text, QStringLiteral("one\ntwo\nthree"));
        // YesNoCancel shows 3 buttons, Ok shows 1, and the other sets show 2.
        EXPECT_EQ(buttonCount, c.buttons == Buttons::YesNoCancel ? 3 : (c.buttons == Buttons::Ok ? 1 : 2));
        EXPECT_TRUE(onTop);
    }
}

// A short text under a long title would otherwise give a box too narrow to show its title. The
// width is compared with titleBarWidth for the same title.
TEST_F(BoxAndMenu, BoxesAreWideEnoughForTheirTitles)
{
    // A short question under a long title (the quit question, the error box).
    for (const char* title : {"Quit Tippomatic", "Error Message / Fehler Meldung"}) {
        SCOPED_TRACE(title);
        int width = 0;
        whenModal<QMessageBox>([&](QMessageBox& box) {
            width = box.width();
            box.button(QMessageBox::Yes)->click();
        });
        ui.messageBox(Icon::Warning, QString::fromLatin1(title), QStringLiteral("Are you sure?"), Buttons::YesNo);
        EXPECT_GE(width, panel::titleBarWidth(QString::fromLatin1(title)));
    }
}

TEST_F(BoxAndMenu, PopupMenuGivesThePickedEntryOrMinusOne)
{
    const QStringList captions{QStringLiteral("First"), QStringLiteral("Second"), QStringLiteral("Third")};
    QStringList shown;
    whenPopup([&](QMenu& menu) {
        for (const QAction* action : menu.actions())
            shown << action->text();
        // Clicks the centre of the second entry, so the expected result is index 1.
        QTest::mouseClick(&menu, Qt::LeftButton, {}, menu.actionGeometry(menu.actions().at(1)).center());
    });
    EXPECT_EQ(ui.popupMenu(captions), 1);
    EXPECT_EQ(shown, captions);

    // Escape closes the menu without a pick, so the result is -1.
    whenPopup([](QMenu& menu) { QTest::keyClick(&menu, Qt::Key_Escape); });
    EXPECT_EQ(ui.popupMenu(captions), -1);
}

}  // namespace
