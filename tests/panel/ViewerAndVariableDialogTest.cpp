/*
 * Checks the viewer and the variable dialog, both opened modally through the fixture's ui object.
 * Each test first registers with whenModal what to do once the dialog is up. That callback records
 * what it sees into locals and answers by a click, a key, close or reject. The test checks those
 * locals after the opening call has returned. The Viewer fixture adds the language rows the
 * viewer's captions come from and records the panel menu block. The variable dialog tests use the
 * plain fixture and the values from sampleValues.
 */
#include "PanelTestSupport.h"
#include "panel/dialogs/frmVarDef.h"
#include "panel/dialogs/frmViewImg.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <utility>

using panel::frmVarDef;
using panel::frmViewImg;
using panel_testing::RunUiFixture;
using panel_testing::whenModal;

namespace {

QRect screenArea() { return QApplication::primaryScreen()->availableGeometry(); }

struct Viewer : RunUiFixture {
    // Every value passed to the panelMenuBlock hook, in the order of the calls.
    std::vector<bool> blockCalls;
    // The block as the hook holds it. The hook hands back the previous value through std::exchange
    // so the viewer can restore it.
    bool block = false;

    Viewer()
    {
        // An English-only language table; rows 326 and 327 hold the captions the picture and text
        // tests expect.
        session.languageTable.parse(QStringLiteral("No.\tWhere\tNote\tEnglish\r\n"
                                                   "1\t\t\tEnglish\r\n"
                                                   "326\t\t\tPicture shown\r\n"
                                                   "327\t\t\tText shown\r\n"));
        ui.hooks.panelMenuBlock = [this](bool on) {
            blockCalls.push_back(on);
            return std::exchange(block, on);
        };
    }
};

// A filled picture of the given size; only its size matters to the tests.
QImage testPicture(QSize size)
{
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    return picture;
}

TEST_F(Viewer, TextModeLookAndOptions)
{
    struct Case {
        unsigned options;
        bool maximized;
        bool systemBackground;
        bool closeShown;
        int pointSize;
    };
    // Each option bit changes one thing. kMaximized sets the window state. kSystemBackground uses
    // the palette's Base instead of light grey. kNoCloseButton hides the close button. kSmallFont
    // turns 12 point into 10.
    const Case cases[] = {
        {0, false, false, true, 12},
        {frmViewImg::kMaximized, true, false, true, 12},
        {frmViewImg::kSystemBackground, false, true, true, 12},
        {frmViewImg::kNoCloseButton, false, false, false, 12},
        {frmViewImg::kSmallFont, false, false, true, 10},
    };
    const QColor systemBase = QApplication::palette().color(QPalette::Base);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.options);
        whenModal<frmViewImg>([&](frmViewImg& d) {
            // The text box shows the text with CRLF turned into newlines, read-only and unwrapped,
            // with both scroll bars always on, in dark blue typewriter type.
            const QPlainTextEdit* text = d.textBox();
            EXPECT_EQ(d.windowTitle(), QStringLiteral("Text shown"));
            EXPECT_TRUE(d.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
            EXPECT_FALSE(d.picture()->isVisible());
            EXPECT_EQ(text->toPlainText(), QStringLiteral("first line\nsecond line"));
            EXPECT_TRUE(text->isReadOnly());
            EXPECT_EQ(text->lineWrapMode(), QPlainTextEdit::NoWrap);
            EXPECT_EQ(text->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
            EXPECT_EQ(text->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
            EXPECT_EQ(text->palette().color(QPalette::Text), QColor(0, 0, 0xC0));
            EXPECT_EQ(text->palette().color(QPalette::Base),
                      c.systemBackground ? systemBase : QColor(0xE0, 0xE0, 0xE0));
            EXPECT_EQ(text->font().pointSize(), c.pointSize);
            EXPECT_EQ(text->font().styleHint(), QFont::TypeWriter);
            EXPECT_EQ(d.closeButton()->isVisible(), c.closeShown);
            EXPECT_EQ(d.windowState().testFlag(Qt::WindowMaximized), c.maximized);
            if (!c.maximized) {
                // Unmaximized, the window takes 80 percent of the screen's width and 66.6 percent
                // of its height, centred to within 4 pixels.
                EXPECT_EQ(d.size(), QSize(screenArea().width() * 8 / 10, screenArea().height() * 666 / 1000));
                EXPECT_LE((d.frameGeometry().center() - screenArea().center()).manhattanLength(), 4);
            }
            // Without a close button, Escape still closes the viewer.
            if (c.closeShown)
                QTest::mouseClick(d.closeButton(), Qt::LeftButton);
            else
                QTest::keyClick(&d, Qt::Key_Escape);
        });
        // The answer registered above runs while this call shows the dialog, once per case.
        ui.showViewer(QStringLiteral("first line\r\nsecond line"), QImage(), c.options);
    }
}

TEST_F(Viewer, TextFollowsTheWindowAndAClickInItFocusesClose)
{
    QRect textBefore, textAfter;
    QPoint cornerGapBefore, cornerGapAfter;
    QWidget* focusAfterClick = nullptr;
    whenModal<frmViewImg>([&](frmViewImg& d) {
        // Distance from the window's bottom-right corner to the close button's own; it must not
        // change with the window's size.
        const auto cornerGap = [&d] {
            return QPoint(d.width(), d.height()) - d.closeButton()->geometry().bottomRight();
        };
        textBefore = d.textBox()->geometry();
        cornerGapBefore = cornerGap();
        // Shrinking the window by 100 x 50 must shrink the text box by the same amount, with the
        // text staying at the top-left.
        d.resize(d.size() - QSize(100, 50));
        textAfter = d.textBox()->geometry();
        cornerGapAfter = cornerGap();
        // A click in the text moves focus to the close button, so the Escape that follows is sent
        // to that button and still closes the dialog.
        QTest::mouseClick(d.textBox()->viewport(), Qt::LeftButton, {}, QPoint(20, 10));
        focusAfterClick = d.focusWidget();
        QTest::keyClick(focusAfterClick, Qt::Key_Escape);
    });
    ui.showViewer(QStringLiteral("some text"), QImage(), 0);
    EXPECT_EQ(textBefore.topLeft(), QPoint(0, 0));
    EXPECT_EQ(textAfter.size(), textBefore.size() - QSize(100, 50));
    EXPECT_GT(cornerGapBefore.x(), 0);
    EXPECT_EQ(cornerGapAfter, cornerGapBefore);
    EXPECT_NE(focusAfterClick, nullptr);
    EXPECT_EQ(focusAfterClick ? focusAfterClick->objectName() : QString(), QStringLiteral("close"));
}

TEST_F(Viewer, PictureModeSizedToThePictureClosesOnClickOrEscape)
{
    const QSize pictureSize(240, 160);
    // The two ways to close a picture: a click on it, or Escape on the window.
    const std::function<void(frmViewImg&)> answers[] = {
        [](frmViewImg& d) { QTest::mouseClick(d.picture(), Qt::LeftButton, {}, QPoint(5, 5)); },
        [](frmViewImg& d) { QTest::keyClick(&d, Qt::Key_Escape); },
    };
    for (const auto& answer : answers) {
        QString caption, toolTip;
        QSize size;
        bool textShown = true, onTop = false;
        QPoint centre;
        whenModal<frmViewImg>([&](frmViewImg& d) {
            caption = d.windowTitle();
            toolTip = d.picture()->toolTip();
            size = d.size();
            // In picture mode neither the text box nor the close button is visible, and the window
            // is exactly the picture's size.
            textShown = d.textBox()->isVisible() || d.closeButton()->isVisible();
            onTop = d.windowFlags().testFlag(Qt::WindowStaysOnTopHint);
            centre = d.frameGeometry().center();
            answer(d);
        });
        ui.showViewer(QString(), testPicture(pictureSize), frmViewImg::kNoCloseButton);
        EXPECT_EQ(caption, QStringLiteral("Picture shown"));
        EXPECT_EQ(toolTip, QStringLiteral(" Click to close Image view "));
        EXPECT_EQ(size, pictureSize);
        EXPECT_FALSE(textShown);
        EXPECT_TRUE(onTop);
        EXPECT_LE((centre - screenArea().center()).manhattanLength(), 4);
    }
}

TEST_F(Viewer, PictureLargerThanTheScreenStartsAtTheCorner)
{
    QPoint position;
    whenModal<frmViewImg>([&](frmViewImg& d) {
        position = d.pos();
        d.reject();
    });
    // A picture 400 x 300 larger than the usable screen cannot be centred, so the window starts at
    // the top-left corner.
    ui.showViewer(QString(), testPicture(screenArea().size() + QSize(400, 300)), 0);
    EXPECT_EQ(position, QPoint(0, 0));
}

TEST_F(Viewer, SetsThePanelMenuBlockWhileOpenAndRestoresIt)
{
    // Runs with the block first off, then already on. The viewer turns the block on while open and
    // then hands back the earlier value, so the hook sees true followed by that value.
    for (const bool before : {false, true}) {
        SCOPED_TRACE(before);
        block = before;
        blockCalls.clear();
        bool blockedWhileOpen = false;
        whenModal<frmViewImg>([&](frmViewImg& d) {
            blockedWhileOpen = block;
            d.reject();
        });
        ui.showViewer(QStringLiteral("x"), QImage(), 0);
        EXPECT_TRUE(blockedWhileOpen);
        EXPECT_EQ(block, before);
        EXPECT_EQ(blockCalls, (std::vector<bool>{true, before}));
    }
    EXPECT_TRUE(dialogOpenCalls.empty());  // the viewer is not one of the dialogs
}

// Values 1..10 as the run holds them; index 0 is unused.
std::array<float, 11> sampleValues()
{
    // 1.5 shows the decimal separator in the locale tests, and 1000 is the text the selection test
    // expects in box 10.
    return {0, 1.5f, -2, 0, 4, 5, 6, 7, 8, 9, 1000};
}

using VariableDialog = RunUiFixture;

TEST_F(VariableDialog, RowsOfRadioAndValueInAnOnTopToolWindow)
{
    QStringList captions, texts;
    std::vector<int> rowTops;
    int checked = 0;
    bool tool = false, onTop = false, okEnabled = true;
    QString caption;
    QPoint centre;
    whenModal<frmVarDef>([&](frmVarDef& d) {
        for (int n = 1; n <= frmVarDef::kRows; ++n) {
            captions << d.rowButton(n)->text();
            texts << d.valueBox(n)->text();
            rowTops.push_back(d.valueBox(n)->y());
            if (d.rowButton(n)->isChecked())
                checked = n;
        }
        caption = d.windowTitle();
        // Only the window type bits are compared, so Qt::Tool is checked apart from hints such as
        // stays-on-top.
        tool = (d.windowFlags() & Qt::WindowType_Mask) == Qt::Tool;
        onTop = d.windowFlags().testFlag(Qt::WindowStaysOnTopHint);
        okEnabled = d.okButton()->isEnabled();
        centre = d.frameGeometry().center();
        d.reject();
    });
    // The default locale is process-wide; the C locale makes 1.5 show as "1.5".
    QLocale::setDefault(QLocale::c());
    std::array<float, 11> values = sampleValues();
    int current = 4;
    // Rejecting returns false, and the values are not stored.
    EXPECT_FALSE(ui.editVariables(values, current));
    // Row captions pad the number to two places, so "VAR  1" has two spaces and "VAR 10" one.
    EXPECT_EQ(captions.first(), QStringLiteral("VAR  1"));
    EXPECT_EQ(captions.last(), QStringLiteral("VAR 10"));
    EXPECT_EQ(texts, (QStringList{"1.5", "-2", "0", "4", "5", "6", "7", "8", "9", "1000"}));
    for (size_t i = 1; i < rowTops.size(); ++i)
        EXPECT_EQ(rowTops[i] - rowTops[i - 1], 24);  // 360 twips
    // The current row's radio button starts checked, and OK starts disabled until something
    // changes.
    EXPECT_EQ(checked, 4);
    EXPECT_EQ(caption, QStringLiteral("xVAR Define"));
    EXPECT_TRUE(tool);
    EXPECT_TRUE(onTop);
    EXPECT_FALSE(okEnabled);
    EXPECT_LE((centre - screenArea().center()).manhattanLength(), 4);
}

TEST_F(VariableDialog, ValueBoxesTakeOnlyNumberCharacters)
{
    QString typed;
    int beepsAfterTyping = 0;
    whenModal<frmVarDef>([&](frmVarDef& d) {
        QLineEdit* box = d.valueBox(2);
        box->clear();
        // Typing "1a,5 x-.9" lets digits, comma, minus and point in; a, the blank and x are
        // refused with a beep each. Backspace then removes the 9, leaving "1,5-.".
        QTest::keyClicks(box, QStringLiteral("1a,5 x-.9"));
        QTest::keyClick(box, Qt::Key_Backspace);
        typed = box->text();
        beepsAfterTyping = beeps;
        d.reject();
    });
    std::array<float, 11> values = sampleValues();
    int current = 1;
    ui.editVariables(values, current);
    EXPECT_EQ(typed, QStringLiteral("1,5-."));
    EXPECT_EQ(beepsAfterTyping, 3);  // a, blank, x
}

TEST_F(VariableDialog, OkIsEnabledByAChangeOfValueOrSelection)
{
    // Typing in a box, picking another row and Clear each enable OK on their own.
    const std::function<void(frmVarDef&)> changes[] = {
        [](frmVarDef& d) { QTest::keyClicks(d.valueBox(3), QStringLiteral("7")); },
        [](frmVarDef& d) { QTest::mouseClick(d.rowButton(6), Qt::LeftButton); },
        [](frmVarDef& d) { QTest::mouseClick(d.clearButton(), Qt::LeftButton); },
    };
    for (const auto& change : changes) {
        bool enabledBefore = true, enabledAfter = false;
        whenModal<frmVarDef>([&](frmVarDef& d) {
            enabledBefore = d.okButton()->isEnabled();
            change(d);
            enabledAfter = d.okButton()->isEnabled();
            d.reject();
        });
        std::array<float, 11> values = sampleValues();
        int current = 2;
        ui.editVariables(values, current);
        EXPECT_FALSE(enabledBefore);
        EXPECT_TRUE(enabledAfter);
    }
}

TEST_F(VariableDialog, OkStoresTheBoxesAndTheSelectedRow)
{
    struct Case {
        QLocale locale;
        QString shownFirst;
    };
    // The first box follows the default locale, showing "1.5" in C and "1,5" in German, and reads
    // back as 1.5 either way.
    const Case cases[] = {{QLocale::c(), QStringLiteral("1.5")}, {QLocale(QLocale::German), QStringLiteral("1,5")}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.locale.name().toStdString());
        QLocale::setDefault(c.locale);
        QString shownFirst;
        whenModal<frmVarDef>([&](frmVarDef& d) {
            shownFirst = d.valueBox(1)->text();
            // Both separators are read: "2,25" gives 2.25 in either locale. "-0.5abc" keeps its
            // leading number, -0.5, and "x" gives 0. Boxes left alone store their shown values
            // again, and row 7 becomes current.
            d.valueBox(2)->setText(QStringLiteral("2,25"));
            d.valueBox(3)->setText(QStringLiteral("-0.5abc"));
            d.valueBox(4)->setText(QStringLiteral("x"));
            QTest::mouseClick(d.rowButton(7), Qt::LeftButton);
            QTest::mouseClick(d.okButton(), Qt::LeftButton);
        });
        std::array<float, 11> values = sampleValues();
        int current = 1;
        EXPECT_TRUE(ui.editVariables(values, current));
        EXPECT_EQ(shownFirst, c.shownFirst);
        const std::array<float, 11> expected{0, 1.5f, 2.25f, -0.5f, 0, 5, 6, 7, 8, 9, 1000};
        EXPECT_EQ(values, expected);
        EXPECT_EQ(current, 7);
    }
    QLocale::setDefault(QLocale::c());
    // Each opening reports true on open and false on close through the fixture, so two cases give
    // two pairs.
    EXPECT_EQ(dialogOpenCalls, (std::vector<bool>{true, false, true, false}));
}

TEST_F(VariableDialog, ClearSetsAllToZeroAndSelectsTheFirst)
{
    whenModal<frmVarDef>([&](frmVarDef& d) {
        // Clear zeroes every box and selects row 1, and OK stores both.
        QTest::mouseClick(d.clearButton(), Qt::LeftButton);
        QTest::mouseClick(d.okButton(), Qt::LeftButton);
    });
    std::array<float, 11> values = sampleValues();
    int current = 5;
    EXPECT_TRUE(ui.editVariables(values, current));
    EXPECT_EQ(values, (std::array<float, 11>{}));
    EXPECT_EQ(current, 1);
}

TEST_F(VariableDialog, CancelEscapeOrCloseBoxLeaveTheValues)
{
    // Cancel, Escape in a box and closing the window all discard the edits, return false and leave
    // current as it was. The dialog still reports open then closed.
    const std::function<void(frmVarDef&)> answers[] = {
        [](frmVarDef& d) { QTest::mouseClick(d.cancelButton(), Qt::LeftButton); },
        [](frmVarDef& d) { QTest::keyClick(d.valueBox(1), Qt::Key_Escape); },
        [](frmVarDef& d) { d.close(); },
    };
    for (const auto& answer : answers) {
        dialogOpenCalls.clear();
        whenModal<frmVarDef>([&](frmVarDef& d) {
            d.valueBox(1)->setText(QStringLiteral("99"));
            QTest::mouseClick(d.rowButton(9), Qt::LeftButton);
            answer(d);
        });
        std::array<float, 11> values = sampleValues();
        int current = 3;
        EXPECT_FALSE(ui.editVariables(values, current));
        EXPECT_EQ(values, sampleValues());
        EXPECT_EQ(current, 3);
        EXPECT_EQ(dialogOpenCalls, (std::vector<bool>{true, false}));
    }
}

TEST_F(VariableDialog, EnteringSelectsTheTextAndAnEmptyBoxBecomesZero)
{
    QString selected, leftEmpty;
    whenModal<frmVarDef>([&](frmVarDef& d) {
        // Focus events need the window active; the activation arrives as an event.
        d.activateWindow();
        QCoreApplication::processEvents();
        // A click into a box selects its whole text.
        QTest::mouseClick(d.valueBox(10), Qt::LeftButton, {}, QPoint(3, 3));
        selected = d.valueBox(10)->selectedText();
        d.valueBox(5)->setFocus();
        d.valueBox(5)->clear();
        // Leaving a box that was emptied fills it with "0".
        d.valueBox(6)->setFocus();
        leftEmpty = d.valueBox(5)->text();
        d.reject();
    });
    std::array<float, 11> values = sampleValues();
    int current = 1;
    ui.editVariables(values, current);
    EXPECT_EQ(selected, QStringLiteral("1000"));
    EXPECT_EQ(leftEmpty, QStringLiteral("0"));
}

}  // namespace
