/*
 * Exercises the list-choice dialog (frmCombo) through ui.chooseFromList and the code-entry window
 * (frmASCASK) through ui.askCode. As in the input tests, whenModal hooks the shown dialog so it
 * can be read and answered before the blocking call returns. The position tests set
 * ui.hooks.listAnchor or ui.hooks.codeAnchor to a point standing for the panel. Both dialogs are
 * then expected 13 pixels right of and below that point. With no anchor, the list is centred and
 * the code window sits 13 pixels from the screen's corner. The fixture's beeps counter counts
 * refused keys.
 */
#include "PanelTestSupport.h"
#include "panel/dialogs/frmASCASK.h"
#include "panel/dialogs/frmCombo.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>

using panel::frmASCASK;
using panel::frmCombo;
using panel_testing::RunUiFixture;
using panel_testing::whenModal;

namespace {

// chooseFromList returns the preselected index when it is accepted unchanged, and -1 when
// cancelled.
const QStringList kEntries{QStringLiteral("Alpha"), QStringLiteral("Beta"), QStringLiteral("Gamma")};

using ListDialog = RunUiFixture;
using CodeDialog = RunUiFixture;

TEST_F(ListDialog, ChoosesOrCancelsPlacedBelowRightOfThePanel)
{
    struct Case {
        const char* name;
        std::function<void(frmCombo&)> answer;
        int expected;
    };
    // Down moves from the preselected index 1 to 2, Enter accepts the preselection, and both
    // Cancel and the close box give -1.
    const Case cases[] = {
        {"next entry by key, OK",
         [](frmCombo& d) {
             QTest::keyClick(d.list(), Qt::Key_Down);
             QTest::mouseClick(d.okButton(), Qt::LeftButton);
         },
         2},
        {"preselected entry, Enter", [](frmCombo& d) { QTest::keyClick(d.list(), Qt::Key_Return); }, 1},
        {"Cancel", [](frmCombo& d) { QTest::mouseClick(d.cancelButton(), Qt::LeftButton); }, -1},
        {"close box", [](frmCombo& d) { d.close(); }, -1},
    };
    // Stands for the panel at (100, 50); every case expects the dialog at (113, 63).
    ui.hooks.listAnchor = [] { return std::optional<QPoint>(QPoint(100, 50)); };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int visible = 0;
        QPoint position;
        whenModal<frmCombo>([&](frmCombo& d) {
            // The list must show up to 15 entries before it scrolls.
            visible = d.list()->maxVisibleItems();
            position = d.pos();
            c.answer(d);
        });
        EXPECT_EQ(ui.chooseFromList(QStringLiteral(" "), kEntries, 1), c.expected);
        EXPECT_EQ(visible, 15);
        EXPECT_EQ(position, QPoint(113, 63));  // 200 twips = 13 pixels
    }
    // Four openings, each reported as true then false, so the values alternate.
    EXPECT_EQ(dialogOpenCalls, (std::vector<bool>{true, false, true, false, true, false, true, false}));
}

// No listAnchor is set, so the dialog is centred, and accept() returns the preselected index 0.
TEST_F(ListDialog, CentredWithoutPanel)
{
    QPoint centre;
    whenModal<frmCombo>([&](frmCombo& d) {
        centre = d.frameGeometry().center();
        d.accept();
    });
    EXPECT_EQ(ui.chooseFromList(QStringLiteral("Choose a table"), kEntries, 0), 0);
    EXPECT_LE((centre - QApplication::primaryScreen()->availableGeometry().center()).manhattanLength(), 4);
}

TEST_F(CodeDialog, TakesOnlyNumberCharactersAndEndsOnEnter)
{
    // An anchor at (40, 20) puts the code window at (53, 33).
    ui.hooks.codeAnchor = [] { return std::optional<QPoint>(QPoint(40, 20)); };
    QString afterLetters, afterAllowed, afterBackspace, afterEscape;
    int beepsAfterLetters = 0;
    bool stillOpenAfterEscape = false;
    QPoint position;
    whenModal<frmASCASK>([&](frmASCASK& d) {
        position = d.pos();
        QLineEdit* box = d.textBox();
        // The digits pass. The lowercase letter, the capital and the exclamation mark are each
        // refused with a beep, leaving "65" and three beeps.
        QTest::keyClicks(box, QStringLiteral("6a5X!"));
        afterLetters = box->text();
        beepsAfterLetters = beeps;
        // Besides digits, the comma, minus sign and full stop are accepted.
        QTest::keyClicks(box, QStringLiteral(",-.7"));
        afterAllowed = box->text();
        QTest::keyClick(box, Qt::Key_Backspace);
        afterBackspace = box->text();
        // Escape does not close this window; it is refused with a fourth beep like any other key
        // that is not accepted.
        QTest::keyClick(box, Qt::Key_Escape);
        stillOpenAfterEscape = d.isVisible();
        // Return ends the dialog, and askCode returns the text then in the box.
        QTest::keyClick(box, Qt::Key_Return);
    });
    // Backspace removed the 7, so the result keeps the typed separators.
    EXPECT_EQ(ui.askCode(), QStringLiteral("65,-."));
    EXPECT_EQ(afterLetters, QStringLiteral("65"));
    EXPECT_EQ(beepsAfterLetters, 3);
    EXPECT_EQ(afterAllowed, QStringLiteral("65,-.7"));
    EXPECT_EQ(afterBackspace, QStringLiteral("65,-."));
    EXPECT_TRUE(stillOpenAfterEscape);
    EXPECT_EQ(beeps, 4);  // Escape is refused as well
    EXPECT_EQ(position, QPoint(53, 33));
    EXPECT_EQ(dialogOpenCalls, (std::vector<bool>{true, false}));
}

TEST_F(CodeDialog, SmallToolWindowClosedWithoutEnterGivesNothing)
{
    QString caption, toolTip;
    bool tool = false, fixed = false;
    QPoint position;
    whenModal<frmASCASK>([&](frmASCASK& d) {
        caption = d.windowTitle();
        toolTip = d.textBox()->toolTip();
        // Masks the flags down to the window type, so extra hint flags do not disturb the
        // comparison.
        tool = (d.windowFlags() & Qt::WindowType_Mask) == Qt::Tool;
        // Equal minimum and maximum sizes mean the window cannot be resized.
        fixed = d.minimumSize() == d.maximumSize();
        position = d.pos();
        QTest::keyClicks(d.textBox(), QStringLiteral("42"));
        d.close();
    });
    // Closing without Return discards the typed 42, and askCode returns an empty string.
    EXPECT_EQ(ui.askCode(), QString());
    EXPECT_EQ(caption, QStringLiteral("Val."));
    EXPECT_EQ(toolTip, QStringLiteral(" Please insert ascii code and finish with [ENTER] "));
    EXPECT_TRUE(tool);
    EXPECT_TRUE(fixed);
    EXPECT_EQ(position, QPoint(13, 13));  // no panel: 200 twips from the screen's corner
}

}  // namespace
