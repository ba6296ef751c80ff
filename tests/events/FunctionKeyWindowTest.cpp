// The function-key window: the keyboard picture, choosing keys and levels, assigning,
// clearing, the switches and what OK and the other button leave behind.
#include "core/FunctionKeys.h"
#include "events/ui/KeyboardLayout.h"
#include "events/ui/KeyboardPicture.h"
#include "events/ui/frmFKey.h"
#include "support/SimRun.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

using events::frmFKey;
using events::KeyboardPicture;

namespace {

// The picture's colours are compared exactly. The tests show Esc grey, Z white, a chosen key
// orange, a key assigned at the current level green, the colour-mode marking light blue, and Caps
// Lock with its companions magenta.
const QColor kWhite(Qt::white), kGrey(0xE0, 0xE0, 0xE0), kMagenta(0xFF, 0x00, 0xFF), kGreen(0xC0, 0xFF, 0xC0),
    kLightBlue(0xC0, 0xFF, 0xFF), kOrange(0xFF, 0x80, 0x00);

// Each test gets a temporary home with a Profiles folder, "Main" with captions on buttons 5 and 2,
// "Mail", function keys switched on and a fresh key table in which only key 65 has a name.
struct WindowFixture : SimRun {
    QTemporaryDir home;
    std::unique_ptr<frmFKey> window;

    WindowFixture()
    {
        session.home = home.path();
        QDir(home.path()).mkpath(QStringLiteral("Profiles"));
        auto& main = session.store.profiles[0];
        main.Name = QStringLiteral("Main");
        main.Buttons[5].Caption = QStringLiteral("Copy");
        main.Buttons[2].Caption = QStringLiteral("alpha");
        session.store.profiles[1].Name = QStringLiteral("Mail");
        // The temp-off box is enabled only while this is 1; the last test builds a window with 0
        // to see it disabled.
        session.store.settings.FKeysOn = 1;
        // Replacing the table drops assignments and names from any earlier test in the same
        // session, so each test stores only what it needs.
        core::functionKeys(session) = core::FunctionKeys{};
        keys().setName(65, QStringLiteral("A"));
    }
    core::UserKeys& keys() { return core::functionKeys(session).keys; }
    frmFKey& open()
    {
        // A test stores its assignments and settings before calling open(), because the
        // constructor reads at least FKeysOn.
        window = std::make_unique<frmFKey>(session, engine);
        window->show();
        return *window;
    }
    KeyboardPicture* keyboard() { return window->keyboard(); }
    void click(int key)
    {
        // geometry() is in the parent's coordinates, so the centre lands on the right key only
        // while the labels sit directly on the picture.
        const QRect r = keyboard()->label(key)->geometry();
        QTest::mouseClick(keyboard(), Qt::LeftButton, {}, r.center());
    }
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = {})
    {
        // Presses go to the key catcher, which turns them into key choices or, for modifier keys,
        // into level changes.
        QTest::keyClick(window->keyCatcher(), key, modifiers);
    }
    void choose(QListWidget* list, const QString& text)
    {
        const auto items = list->findItems(text, Qt::MatchExactly);
        // A failed ASSERT here returns only from this helper; the test goes on with the old
        // current item.
        ASSERT_EQ(items.size(), 1) << text.toStdString();
        list->setCurrentItem(items.first());
    }
    // These are the "message" entries of the scripted UI, in the order shown, collected over the
    // whole test so far.
    QStringList warnings() const
    {
        QStringList out;
        for (const auto& shown : ui.shown())
            if (shown.kind == QLatin1String("message"))
                out.append(shown.text);
        return out;
    }
};

}  // namespace

TEST(FunctionKeyWindow, DrawsEveryKeyOfTheLayoutWithItsNameOrCap)
{
    WindowFixture f;
    f.keys().setName(13, QStringLiteral("Return"));
    f.open();
    // The simulated desktop has a US keyboard: no key left of Z.
    EXPECT_EQ(f.keyboard()->places().size(), 104u);
    // Esc "00,00,04,01,01": left 90, top 180, 360 x 360 twips; grey.
    EXPECT_EQ(f.keyboard()->label(27)->geometry(), QRect(6, 12, 24, 24));
    // Pixels are 15 twips each: Esc's left of 90 and top of 180 twips become 6 and 12, and 360
    // twips become 24.
    EXPECT_EQ(f.keyboard()->colour(27), kGrey);
    EXPECT_EQ(f.keyboard()->colour(90), kWhite);
    // A place step is 90 twips (6 px) across and a row is 360 twips (24 px) down, after the 6 px
    // margin: Y at step 26, row 3 gives 26 * 6 + 6 = 162 and 3 * 24 = 72.
    EXPECT_EQ(f.keyboard()->label(89)->geometry(), QRect(26 * 6 + 6, 3 * 24, 24, 24));  // Y "26,3"
    EXPECT_EQ(f.keyboard()->label(90)->geometry(), QRect(9 * 6 + 6, 5 * 24, 24, 24));   // Z "09,5"
    EXPECT_EQ(f.keyboard()->wholeCaption(219), QStringLiteral("["));
    struct Caption {
        int key;
        QString text;
    };
    // Keys 1, 2 and 3 show the same captions as 16, 18 and 17. Key 4 shows the name given to 13,
    // so naming 13 "Return" reaches the keypad Enter too.
    const Caption captions[] = {{65, "A"},     {16, "shft"}, {17, "ctrl"}, {18, "alt"},    {1, "shft"},
                                {2, "alt"},    {3, "ctrl"},  {13, "Return"}, {4, "Return"}, {112, "F1"}};
    // The keypad Enter is too narrow for "Return" at a readable size: it shows it cut.
    for (const Caption& c : captions) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(f.keyboard()->wholeCaption(c.key), c.text);
        // Key 4's label shows the cut text, so only its whole caption is compared.
        if (c.key != 4) {
            EXPECT_EQ(f.keyboard()->label(c.key)->text(), c.text);
        }
    }
    // Each modifier key has a check box laid exactly over its label; these are the boxes the level
    // test clicks.
    for (int key : {16, 17, 18, 1, 2, 3})
        EXPECT_EQ(f.keyboard()->modifierBox(key)->geometry(), f.keyboard()->label(key)->geometry());
    // Caps Lock (20) cannot be assigned; the other keys listed here share its colour.
    for (int key : {20, 91, 92, 93, 144, 145})
        EXPECT_EQ(f.keyboard()->colour(key), kMagenta);
}

TEST(FunctionKeyWindow, SmallKeysShowTheirCaptionsInAReadableSize)
{
    WindowFixture f;
    // The name is too long to fit even at the smallest point size, so its label is cut while the
    // whole caption keeps the name.
    f.keys().setName(35, QStringLiteral("Ende der Zeile"));  // too long for any size
    f.open();
    const struct {
        int key;
        const char* caption;
    } keys[] = {{145, "Scroll"}, {36, "Home"}, {33, "PgUp"}, {34, "PgDn"}, {19, "Pause"}, {44, "Print"}, {35, "Ende der Zeile"}};
    for (const auto& k : keys) {
        SCOPED_TRACE(k.caption);
        const QLabel* key = f.keyboard()->label(k.key);
        // The font never drops below the smallest size, and the shown text always fits the label's
        // contents rect.
        EXPECT_GE(key->font().pointSizeF(), KeyboardPicture::kSmallestPointSize);
        EXPECT_LE(QFontMetrics(key->font()).horizontalAdvance(key->text()), key->contentsRect().width());
        EXPECT_EQ(f.keyboard()->wholeCaption(k.key), QString::fromUtf8(k.caption));
    }
    // "Scroll" fits by a smaller font, without being cut.
    EXPECT_EQ(f.keyboard()->label(145)->text(), QStringLiteral("Scroll"));  // narrower, not cut
}

TEST(FunctionKeyWindow, KeysAreChosenByClickOrKeyPressAndChosenAgainToLetGo)
{
    WindowFixture f;
    f.open();
    // The profile list stays disabled until a key is chosen.
    EXPECT_FALSE(f.window->profileList()->isEnabled());
    f.click(65);
    EXPECT_EQ(f.window->selectedKey(), 65);
    EXPECT_EQ(f.window->codeField()->text(), QStringLiteral("65"));
    EXPECT_EQ(f.window->nameBox()->text(), QStringLiteral("A"));
    EXPECT_EQ(f.keyboard()->colour(65), kOrange);
    EXPECT_TRUE(f.window->profileList()->isEnabled());
    // The 11 rows are the off entry followed by the ten profiles.
    EXPECT_EQ(f.window->profileList()->count(), 11);

    // Choosing another key hands the orange mark over; F5 arrives as code 116.
    f.press(Qt::Key_F5);
    EXPECT_EQ(f.window->selectedKey(), 116);
    EXPECT_EQ(f.keyboard()->colour(65), kWhite);
    f.press(Qt::Key_Tab);  // swallowed as a key choice, not a focus move
    EXPECT_EQ(f.window->selectedKey(), 9);
    // When the simulated desktop leaves the window inactive, focus cannot be checked, so either
    // result passes.
    EXPECT_TRUE(f.window->keyCatcher()->hasFocus() || !f.window->isActiveWindow());
    // Choosing the chosen key again lets it go and disables the lists again.
    f.press(Qt::Key_Tab);
    EXPECT_FALSE(f.window->selectedKey());
    EXPECT_FALSE(f.window->profileList()->isEnabled());

    f.click(20);  // Caps Lock cannot be assigned
    EXPECT_FALSE(f.window->selectedKey());
    // A refused key gives exactly one message, with its code in brackets and ending in " !".
    ASSERT_EQ(f.warnings().size(), 1);
    EXPECT_TRUE(f.warnings()[0].contains(QStringLiteral(" [20] ")));
    EXPECT_TRUE(f.warnings()[0].endsWith(QStringLiteral(" !")));
}

TEST(FunctionKeyWindow, TheLevelFollowsTheBoxesTheArrowsAndTheModifierKeys)
{
    WindowFixture f;
    f.open();
    f.click(65);
    auto* w = f.window.get();
    // At level 0 the down and zero buttons have nowhere to go.
    EXPECT_FALSE(w->levelDownButton()->isEnabled());
    EXPECT_FALSE(w->levelZeroButton()->isEnabled());
    // The level is a sum of Shift 1, Ctrl 2 and Alt 4. Ctrl gives 2, adding Shift gives 3, and
    // AltGr sets Ctrl + Alt without Shift, giving 6.
    f.keyboard()->modifierBox(KeyboardPicture::kCtrlKey)->click();
    EXPECT_EQ(w->level(), 2);
    // The left and right boxes of one modifier are checked together.
    EXPECT_TRUE(f.keyboard()->modifierBox(KeyboardPicture::kRightCtrlKey)->isChecked());
    f.keyboard()->modifierBox(KeyboardPicture::kRightShiftKey)->click();
    EXPECT_EQ(w->level(), 3);
    EXPECT_TRUE(f.keyboard()->modifierBox(KeyboardPicture::kShiftKey)->isChecked());
    f.keyboard()->modifierBox(KeyboardPicture::kAltGrKey)->click();  // Ctrl + Alt, no Shift
    EXPECT_EQ(w->level(), 6);
    EXPECT_FALSE(f.keyboard()->modifierBox(KeyboardPicture::kShiftKey)->isChecked());
    // 7 is the top level, so the up button disables there.
    w->levelUpButton()->click();
    EXPECT_EQ(w->level(), 7);
    EXPECT_FALSE(w->levelUpButton()->isEnabled());
    w->levelDownButton()->click();
    EXPECT_EQ(w->level(), 6);
    w->levelZeroButton()->click();
    EXPECT_EQ(w->level(), 0);
    // Alt pressed on the catcher toggles the Alt box: 0 becomes 4 and key 65 stays chosen.
    f.press(Qt::Key_Alt);  // toggles its box instead of choosing the key
    EXPECT_EQ(w->level(), 4);
    EXPECT_EQ(w->selectedKey(), 65);
    EXPECT_EQ(w->levelLabel()->text(), QStringLiteral("4"));

    // Another key starts at level 0 unless "Fix Shift" is on.
    f.click(66);
    EXPECT_EQ(w->level(), 0);
    w->setLevel(5);
    w->fixShiftBox()->setChecked(true);
    f.click(67);
    EXPECT_EQ(w->level(), 5);
}

TEST(FunctionKeyWindow, ChoosingInTheListsAssignsAtOnceAndBothEnterKeysFollow)
{
    WindowFixture f;
    f.open();
    f.click(4);  // the keypad Enter
    // Level 2 in the window is index 3 in the key table: the stored index is the level plus one.
    f.window->setLevel(2);
    f.choose(f.window->profileList(), QStringLiteral("Main"));
    // Choosing a profile without a button stores the cleared mark.
    EXPECT_EQ(f.keys().text(4, 3), core::kKeyCleared);  // a profile without a button clears
    // Row 0 is the off entry, then Main's two captions; "alpha" comes before "Copy", so the sort
    // ignores case.
    EXPECT_EQ(f.window->buttonList()->count(), 3);
    EXPECT_EQ(f.window->buttonList()->item(1)->text(), QStringLiteral("alpha"));  // sorted
    f.choose(f.window->buttonList(), QStringLiteral("Copy"));
    EXPECT_EQ(f.keys().text(4, 3), QStringLiteral("Main|Copy"));
    // An assignment to the keypad Enter (4) is stored for key 13 as well.
    EXPECT_EQ(f.keys().text(13, 3), QStringLiteral("Main|Copy"));
    EXPECT_EQ(f.keyboard()->colour(13), kGreen);
    f.window->setLevel(0);
    // At level 0 key 13 has no assignment, so it falls back to grey. With the colour mode box on,
    // it turns light blue even here.
    EXPECT_EQ(f.keyboard()->colour(13), kGrey);
    f.window->colourModeBox()->setChecked(true);
    EXPECT_EQ(f.keyboard()->colour(13), kLightBlue);

    // Shown again: the lists stand on the assignment.
    f.click(13);
    f.window->setLevel(2);
    EXPECT_EQ(f.window->profileList()->currentItem()->text(), QStringLiteral("Main"));
    EXPECT_EQ(f.window->buttonList()->currentItem()->text(), QStringLiteral("Copy"));
    // Row 0, the off entry, clears the assignment again.
    f.window->profileList()->setCurrentRow(0);
    EXPECT_EQ(f.keys().text(4, 3), core::kKeyCleared);
}

TEST(FunctionKeyWindow, AnAssignmentWhoseButtonIsGoneIsResetWhenShown)
{
    WindowFixture f;
    // Level 0 names a button Main lacks. Level 3 names Main's Copy in other letter cases, which
    // still matches because case is ignored.
    f.keys().store(65, 1, QStringLiteral("Main|Gone"));
    f.keys().store(65, 4, QStringLiteral("main|copy"));
    f.open();
    f.click(65);
    ASSERT_EQ(f.warnings().size(), 1);
    // The message names the missing profile and button after the " !", separated by a carriage
    // return.
    EXPECT_TRUE(f.warnings()[0].endsWith(QStringLiteral(" !\rMain / Gone")));
    EXPECT_EQ(f.keys().text(65, 1), core::kKeyReset);
    // The level steps up to the next one that shows an assignment.
    EXPECT_EQ(f.window->level(), 3);
    EXPECT_EQ(f.window->buttonList()->currentItem()->text(), QStringLiteral("Copy"));
    // With "Fix Shift" on the level stays.
    f.keys().store(66, 1, QStringLiteral("Gone|Copy"));
    f.keys().store(66, 2, QStringLiteral("Main|Copy"));
    f.window->setLevel(0);
    f.window->fixShiftBox()->setChecked(true);
    f.click(66);
    // With "Fix Shift" the level stays at 0. The missing profile "Gone" resolves to row 0 of the
    // profile list, and the entry is reset.
    EXPECT_EQ(f.window->level(), 0);
    EXPECT_EQ(f.window->profileList()->currentRow(), 0);
    EXPECT_EQ(f.keys().text(66, 1), core::kKeyReset);
}

TEST(FunctionKeyWindow, ClearingAndOkWriteTheFile)
{
    WindowFixture f;
    f.keys().store(65, 1, QStringLiteral("Main|Copy"));
    f.keys().store(65, 2, QStringLiteral("Main|Copy"));
    f.keys().store(66, 5, QStringLiteral("Main|Copy"));
    f.open();
    auto* w = f.window.get();
    // Clearing needs a chosen key in the per-key modes.
    EXPECT_FALSE(w->clearButton()->isEnabled());
    f.click(65);
    EXPECT_TRUE(w->clearButton()->isEnabled());
    // The default mode clears only stored index 1, the current level 0.
    w->clearButton()->click();  // this key, this level
    EXPECT_EQ(f.keys().text(65, 1), core::kKeyCleared);
    EXPECT_EQ(f.keys().text(65, 2), QStringLiteral("Main|Copy"));
    w->clearModeList()->setCurrentIndex(frmFKey::ThisKeyAllLevels);
    w->clearButton()->click();
    EXPECT_EQ(f.keys().text(65, 2), core::kKeyCleared);
    // The redraw after clearing puts the mode list back to this key, this level.
    EXPECT_EQ(w->clearModeList()->currentIndex(), frmFKey::ThisKeyThisLevel);  // back after the redraw
    EXPECT_EQ(f.keys().text(66, 5), QStringLiteral("Main|Copy"));

    w->clearModeList()->setCurrentIndex(frmFKey::AllKeysAllLevels);
    // Clearing every key and level needs no chosen key beyond the one already chosen.
    EXPECT_TRUE(w->clearButton()->isEnabled());
    w->clearButton()->click();
    w->tempOffBox()->setChecked(true);
    // OK accepts, keeps TempOff in the session and writes the key file.
    w->okButton()->click();
    EXPECT_EQ(w->result(), QDialog::Accepted);
    EXPECT_TRUE(core::functionKeys(f.session).TempOff);
    QFile file(core::userKeysPath(f.session));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = file.readAll().split('\n');
    // Each line ends in "\r\n", so splitting on '\n' leaves one empty piece after the last line.
    ASSERT_EQ(lines.size(), core::kUserKeyLines + 1);
    EXPECT_EQ(lines[65], QByteArray("A\r"));
    // Every assignment line after the name lines reads "OFF" once everything is cleared.
    for (int line = core::kUserKeyCount; line < core::kUserKeyLines; ++line)
        ASSERT_EQ(lines[line], QByteArray("OFF\r")) << line;
}

TEST(FunctionKeyWindow, TheOtherButtonKeepsChangesInMemoryOnly)
{
    WindowFixture f;
    f.open();
    f.click(65);
    f.window->nameBox()->setFocus();
    QTest::keyClicks(f.window->nameBox(), QStringLiteral("x"));
    // Typing changes the name in memory and on the key label at once.
    EXPECT_EQ(f.keys().name(65), QStringLiteral("Ax"));
    EXPECT_EQ(f.keyboard()->label(65)->text(), QStringLiteral("Ax"));
    f.window->tempOffBox()->setChecked(true);
    // The other button rejects the dialog, writes no file and drops TempOff, but the name edit
    // stays in memory.
    f.window->cancelButton()->click();
    EXPECT_EQ(f.window->result(), QDialog::Rejected);
    EXPECT_FALSE(QFile::exists(core::userKeysPath(f.session)));
    EXPECT_FALSE(core::functionKeys(f.session).TempOff);
    EXPECT_EQ(f.keys().name(65), QStringLiteral("Ax"));
}

TEST(FunctionKeyWindow, TheSwitchLinesTheSurveyAndTheTitle)
{
    WindowFixture f;
    f.keys().store(116, 3, QStringLiteral("Main|Copy"));
    f.open();
    auto* w = f.window.get();
    EXPECT_TRUE(w->tempOffBox()->isEnabled());
    // The state line ends with session text 8 while function keys are on, and with text 9 once
    // temp-off is checked.
    EXPECT_TRUE(w->stateLine()->text().endsWith(QStringLiteral(" : ") + f.session.text(8)));
    w->tempOffBox()->setChecked(true);
    EXPECT_TRUE(w->tempStateLine()->text().endsWith(QStringLiteral(" : ") + f.session.text(9)));

    w->surveyButton()->click();
    ASSERT_FALSE(f.ui.shown().isEmpty());
    EXPECT_EQ(f.ui.shown().last().kind, QStringLiteral("viewer"));
    // The survey lists stored index 3 (level 2) as CTRL and shows a key without a name by its
    // code.
    EXPECT_TRUE(f.ui.shown().last().text.contains(QStringLiteral("CTRL+(Key 116)......: Main / Copy")));

    // The title lists levels 0 to 7, with "-" where a level has no assignment.
    EXPECT_EQ(w->titleFor(116), QStringLiteral("   0:-  1:-  2:Main/Copy  3:-  4:-  5:-  6:-  7:-"));
    // With no key chosen, the title is session text 570.
    EXPECT_EQ(w->titleFor(-1), f.session.text(570));

    f.session.store.settings.FKeysOn = 0;
    // A second window is built with FKeysOn 0 to see the constructor disable the box and show
    // "--".
    frmFKey off(f.session, f.engine);
    EXPECT_FALSE(off.tempOffBox()->isEnabled());
    EXPECT_TRUE(off.tempStateLine()->text().endsWith(QStringLiteral(" : --")));
}
