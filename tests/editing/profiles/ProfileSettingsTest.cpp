// The profile settings (frmOptProfiles): filling, the name filter, the arrows and their
// limits, the colours and the sample, clear, copy, export and import through the
// dialogs, OK with the saved position, Cancel, and the copy dialog.
#include "ProfileTestSupport.h"

#include "core/ProfileFile.h"
#include "editing/EditorGeometry.h"
#include "editing/frmImport.h"
#include "editing/profiles/frmOptProfiles.h"
#include "editing/profiles/frmProfCopy.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

using namespace editing;
using profile_testing::ProfileFixture;
using profile_testing::whenModal;
using Row = frmOptProfiles::Row;

namespace {

// Each test opens a fresh window through open(); the fixture's fakes (panel, notifier, desktop,
// ui) record what the window does.
struct Settings : ProfileFixture {
    std::unique_ptr<frmOptProfiles> window;

    // The current profile is set before any window opens, so every window here edits slot 2.
    Settings() { session.run.currentProfile = 2; }  // "Games": 5 columns, width step 2, colours 2 and 13
    frmOptProfiles& open()
    {
        // Replacing the pointer destroys any window opened earlier, which lets one test open the
        // window several times.
        window = std::make_unique<frmOptProfiles>(session, engine, host);
        return *window;
    }
    QString label(Row row) const { return window->valueLabel(row)->text(); }
    // A disabled arrow ignores click(), so clicking past a limit leaves the value at that limit.
    void click(Row row, bool up, int times = 1)
    {
        for (int i = 0; i < times; ++i)
            (up ? window->plusArrow(row) : window->minusArrow(row))->click();
    }
};

}  // namespace

TEST_F(Settings, OpeningFillsTheFieldsAndSetsTheDialogFlag)
{
    profile(2).FontSize = 0;
    profile(2).FontWeight = 2;
    profile(2).HeightStep = 4;
    frmOptProfiles& w = open();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Edit Profile"));
    EXPECT_EQ(w.nameBox()->text(), QStringLiteral("Games"));
    EXPECT_EQ(label(Row::Columns), QStringLiteral("5"));
    EXPECT_EQ(label(Row::Rows), QStringLiteral("2"));
    // Worked: WidthStep 2 shows as 3, HeightStep 4 as 5, and the colour indices 2 and 13 as 3 and
    // 14.
    EXPECT_EQ(label(Row::Width), QStringLiteral("3"));   // step + 1
    EXPECT_EQ(label(Row::Height), QStringLiteral("5"));
    // FontSize 0 is shown as "default" and weight 2 as "on".
    EXPECT_EQ(label(Row::FontSize), QStringLiteral("default"));
    EXPECT_EQ(label(Row::FontWeight), QStringLiteral("on"));  // bold
    EXPECT_EQ(label(Row::EmptyColour), QStringLiteral("3"));  // index + 1
    EXPECT_EQ(label(Row::GraphicsColour), QStringLiteral("14"));
    EXPECT_EQ(w.switchTitleBox(0)->text(), QStringLiteral("Games window"));
    EXPECT_TRUE(w.savePositionBox()->isChecked());
    EXPECT_TRUE(w.relativeBox()->isChecked());  // PlacementMode 1
    EXPECT_TRUE(w.relativeBox()->isEnabled());
    EXPECT_EQ(w.sampleTextBox()->text(), QStringLiteral("Abc"));
    // Opening sets the engine's dialog flag and cancel() clears it.
    EXPECT_TRUE(engine.state().dialogOpen);
    w.cancel();
    EXPECT_FALSE(engine.state().dialogOpen);
}

TEST_F(Settings, TheNameBoxRefusesCharactersWithABeep)
{
    frmOptProfiles& w = open();
    w.nameBox()->clear();
    // The '.' is dropped and beeps once.
    QTest::keyClicks(w.nameBox(), QStringLiteral("a.b"));
    EXPECT_EQ(w.nameBox()->text(), QStringLiteral("ab"));
    EXPECT_EQ(desktop.beeps(), 1);
    QTest::keyClicks(w.nameBox(), QStringLiteral("/\\:|<>+;,?*!\""));
    EXPECT_EQ(w.nameBox()->text(), QStringLiteral("ab"));
    // Thirteen more refused characters add thirteen beeps to the first one, giving 14.
    EXPECT_EQ(desktop.beeps(), 14);
    QTest::keyClicks(w.nameBox(), QString(40, QLatin1Char('x')));
    // Typing stops at 31 characters; backspace is still accepted there and shortens the name to
    // 30.
    EXPECT_EQ(w.nameBox()->text().size(), 31);
    QTest::keyClick(w.nameBox(), Qt::Key_Backspace);
    EXPECT_EQ(w.nameBox()->text().size(), 30);
    // Pasted text obeys the same rule.
    w.nameBox()->clear();
    w.nameBox()->insert(QStringLiteral("../x"));
    // Emitting textEdited by hand runs the same cleaning on the whole text, so "../x" becomes "x".
    emit w.nameBox()->textEdited(w.nameBox()->text());
    EXPECT_EQ(w.nameBox()->text(), QStringLiteral("x"));
    // The name reaches the store only with OK.
    EXPECT_EQ(profile(2).Name, QStringLiteral("Games"));
}

TEST_F(Settings, AnEmptyNameDisablesOkAndExport)
{
    frmOptProfiles& w = open();
    w.nameBox()->clear();
    // Both buttons follow the name box: an empty name disables them and typing a character enables
    // them again.
    EXPECT_FALSE(w.okButton()->isEnabled());
    EXPECT_FALSE(w.exportButton()->isEnabled());
    QTest::keyClicks(w.nameBox(), QStringLiteral("N"));
    EXPECT_TRUE(w.okButton()->isEnabled());
    EXPECT_TRUE(w.exportButton()->isEnabled());
}

TEST_F(Settings, MatrixAndSizeArrowsStoreAtOnceWithinTheirLimits)
{
    frmOptProfiles& w = open();
    // Thirty clicks stop at the column limit of 25, which is stored in the profile at once, and
    // the plus arrow is disabled.
    click(Row::Columns, true, 30);
    EXPECT_EQ(label(Row::Columns), QStringLiteral("25"));
    EXPECT_EQ(profile(2).Columns, QStringLiteral("25"));
    EXPECT_FALSE(w.plusArrow(Row::Columns)->isEnabled());
    // Rows run from 1 to 10, with the arrow at each end disabled.
    click(Row::Rows, false, 3);
    EXPECT_EQ(profile(2).Rows, QStringLiteral("1"));
    EXPECT_FALSE(w.minusArrow(Row::Rows)->isEnabled());
    click(Row::Rows, true, 12);
    EXPECT_EQ(profile(2).Rows, QStringLiteral("10"));
    EXPECT_FALSE(w.plusArrow(Row::Rows)->isEnabled());
    // Width runs down to step 0, shown as 1.
    click(Row::Width, false, 5);
    EXPECT_EQ(label(Row::Width), QStringLiteral("1"));
    EXPECT_EQ(profile(2).WidthStep, 0);
    EXPECT_FALSE(w.minusArrow(Row::Width)->isEnabled());
    // Height accepts step 11 with its plus arrow still enabled, past the size the sample can show.
    click(Row::Height, true, 11);
    EXPECT_EQ(profile(2).HeightStep, 11);
    EXPECT_TRUE(w.plusArrow(Row::Height)->isEnabled());
    // A step above 9: the sample stops growing and shows the marker.
    EXPECT_FALSE(w.sampleMarker()->isHidden());
    // Worked: 60 × 9 + 255 = 795 twips, rounded up to 53 pixels at 15 twips per pixel, the height
    // of step 9.
    EXPECT_EQ(w.sample()->height(), (60 * 9 + 255 + 14) / 15);
    // The width step is 0 here, giving 375 twips, rounded up to 25 pixels.
    EXPECT_EQ(w.sample()->width(), (375 + 14) / 15);
}

TEST_F(Settings, FontSizeRunsFromDefaultToFortyTwoAndBack)
{
    profile(2).FontSize = 0;
    frmOptProfiles& w = open();
    EXPECT_FALSE(w.minusArrow(Row::FontSize)->isEnabled());
    // From default the first step is 8, then 10.
    click(Row::FontSize, true);
    EXPECT_EQ(label(Row::FontSize), QStringLiteral("8"));
    click(Row::FontSize, true);
    EXPECT_EQ(label(Row::FontSize), QStringLiteral("10"));
    // Ten to 42 takes 16 steps; the remaining clicks hit the disabled arrow, and 42 is stored and
    // shown in the sample.
    click(Row::FontSize, true, 20);
    EXPECT_EQ(label(Row::FontSize), QStringLiteral("42"));
    EXPECT_EQ(profile(2).FontSize, 42);
    EXPECT_FALSE(w.plusArrow(Row::FontSize)->isEnabled());
    EXPECT_EQ(w.sample()->font().pointSize(), 42);
    // Seventeen steps of 2 take 42 back down to 8, and one more returns to default, stored as 0.
    click(Row::FontSize, false, 17);
    EXPECT_EQ(label(Row::FontSize), QStringLiteral("8"));
    click(Row::FontSize, false);
    EXPECT_EQ(label(Row::FontSize), QStringLiteral("default"));
    EXPECT_EQ(profile(2).FontSize, 0);
}

TEST_F(Settings, WeightStepsShowInTheSampleAndAreStoredOnlyByOk)
{
    session.store.settings.ActiveFontBold = false;
    profile(2).FontWeight = 0;
    frmOptProfiles& w = open();
    EXPECT_FALSE(w.minusArrow(Row::FontWeight)->isEnabled());
    // Weight 1 shows "off" and weight 2 shows "on", after which the plus arrow is disabled.
    click(Row::FontWeight, true);
    EXPECT_EQ(label(Row::FontWeight), QStringLiteral("off"));  // normal
    click(Row::FontWeight, true);
    EXPECT_EQ(label(Row::FontWeight), QStringLiteral("on"));  // bold
    EXPECT_FALSE(w.plusArrow(Row::FontWeight)->isEnabled());
    EXPECT_TRUE(w.sample()->font().bold());
    // The sample turns bold, but the store keeps 0 until OK writes 2 to the store and to the file.
    EXPECT_EQ(profile(2).FontWeight, 0);
    w.ok();
    EXPECT_EQ(profile(2).FontWeight, 2);
    EXPECT_EQ(onDisk()->profiles[2].FontWeight, 2);
}

TEST_F(Settings, ColoursAreStoredAtOnceAndCancelReadsTheLastWrittenOnesBack)
{
    frmOptProfiles& w = open();
    // The empty colour stops at index 15, shown as 16, and is stored at once.
    click(Row::EmptyColour, true, 20);
    EXPECT_EQ(label(Row::EmptyColour), QStringLiteral("16"));
    EXPECT_EQ(profile(2).EmptyColour, 15);
    EXPECT_FALSE(w.plusArrow(Row::EmptyColour)->isEnabled());
    // The colour picker is replaced by a hook; its return value is the palette index.
    w.chooseColour = [] { return 4; };
    w.pickButton(true)->click();
    EXPECT_EQ(label(Row::GraphicsColour), QStringLiteral("5"));
    EXPECT_EQ(profile(2).GraphicsColour, 4);
    EXPECT_EQ(w.colourSample(true)->palette().color(QPalette::Window), QColor(0xC0, 0, 0));  // palette 4: dark red
    // A return of −1 leaves the graphics colour at 4.
    w.chooseColour = [] { return -1; };  // the picker cancelled
    w.pickButton(true)->click();
    EXPECT_EQ(profile(2).GraphicsColour, 4);
    // Switch titles are also stored as they are typed.
    w.switchTitleBox(1)->setText(QStringLiteral("Solitaire"));
    EXPECT_EQ(profile(2).SwitchTitles[1], QStringLiteral("Solitaire"));

    // Cancel reads back the colours and titles that were last written, 2 and 13 and an empty
    // title, and rebuilds the panel.
    w.cancelButton()->click();
    EXPECT_EQ(w.result(), QDialog::Rejected);
    EXPECT_EQ(profile(2).EmptyColour, 2);
    EXPECT_EQ(profile(2).GraphicsColour, 13);
    EXPECT_TRUE(profile(2).SwitchTitles[1].isEmpty());
    EXPECT_TRUE(panel.calls.contains(QStringLiteral("MakeMatrix")));
}

TEST_F(Settings, TheCloseBoxIsCancel)
{
    frmOptProfiles& w = open();
    w.show();
    // Columns go from 5 to 6 in the store, and closing the window reverts that like Cancel.
    click(Row::Columns, true);
    w.close();
    EXPECT_EQ(profile(2).Columns, QStringLiteral("5"));
    EXPECT_FALSE(engine.state().dialogOpen);
}

TEST_F(Settings, OkWritesNameMatrixAndTheCentredPosition)
{
    // The temporary matrix is set only to show that OK clears it.
    profile(2).MatrixOverride = {3, 3, 0, 0};
    frmOptProfiles& w = open();
    w.nameBox()->setText(QStringLiteral("Card games"));
    click(Row::Columns, true);
    // The panel's centre exactly at the screen's middle.
    panel.screen = QRect(0, 0, 1600, 1200);
    // Worked: 650 + 300 / 2 = 800, half of 1600, so the panel is centred horizontally; its top at
    // 900 lies in the lower half of 1200.
    panel.geometry = QRect(650, 900, 300, 100);
    w.okButton()->click();
    EXPECT_EQ(w.result(), QDialog::Accepted);
    auto disk = onDisk();
    ASSERT_TRUE(disk);
    const core::Profile& saved = disk->profiles[2];
    EXPECT_EQ(saved.Name, QStringLiteral("Card games"));
    EXPECT_EQ(saved.Columns, QStringLiteral("6"));
    EXPECT_EQ(saved.AnchorTop, QStringLiteral(" 4500"));   // (1200 - 900) x 15
    // 650 × 15 = 9750 twips, with the leading space of a positive number.
    EXPECT_EQ(saved.AnchorLeft, QStringLiteral(" 9750"));
    EXPECT_EQ(saved.PlacementMode, 1);
    EXPECT_EQ(saved.PlacementLeft, 1);
    // In the lower half the top placement is the screen height minus the top: 4500.
    EXPECT_EQ(saved.PlacementTop, 4500);
    EXPECT_EQ(profile(2).MatrixOverride, (std::array<int16_t, 4>{}));
    // OK calls the panel in this order: menus, then compact 3, then MakeMatrix.
    EXPECT_EQ(panel.calls, (QStringList{QStringLiteral("menus"), QStringLiteral("compact 3"), QStringLiteral("MakeMatrix")}));
    EXPECT_FALSE(engine.state().dialogOpen);
}

TEST_F(Settings, OpensItsFrame300TwipsAboveThePanelElseBelow)
{
    // The 300-twip gap converted to pixels, the distance kept between the frame and the panel.
    const int gap = editing::pixels(300);
    const struct {
        const char* name;
        QRect panel;
        bool above;
    } cases[] = {{"room above", QRect(400, 900, 300, 120), true}, {"no room above", QRect(400, 20, 300, 120), false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        panel.geometry = c.panel;
        frmOptProfiles& w = open();
        w.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
        const QRect frame = w.frameGeometry();
        // Only a framed window makes frame and geometry differ, so this check ensures the frame
        // edges are what is measured.
        ASSERT_NE(frame, w.geometry());  // framed: the frame is what keeps the distance
        if (c.above)
            EXPECT_EQ(frame.bottom() + 1 + gap, c.panel.top());
        else
            EXPECT_EQ(frame.top(), c.panel.bottom() + 1 + gap);
        // In either case the frame is centred horizontally on the panel's screen.
        EXPECT_EQ(frame.left(), (panel.screen.width() - frame.width()) / 2);
        w.cancelButton()->click();
    }
}

TEST_F(Settings, WithoutSavePositionTheStoredPlaceStays)
{
    frmOptProfiles& w = open();
    w.savePositionBox()->setChecked(false);
    // Without save position the relative box is disabled.
    EXPECT_FALSE(w.relativeBox()->isEnabled());
    w.ok();
    // OK then keeps the stored placement 102 and anchor "0" on disk.
    EXPECT_EQ(onDisk()->profiles[2].PlacementTop, 102);
    EXPECT_EQ(onDisk()->profiles[2].AnchorTop, QStringLiteral("0"));
}

TEST_F(Settings, ClearProfileSendsThePanelAwayAndRebuilds)
{
    frmOptProfiles& w = open();
    w.clearButton()->click();
    // Clearing sends the panel away with 1 and then with 0 before rebuilding it, and asks no
    // question.
    EXPECT_EQ(panel.calls, (QStringList{QStringLiteral("away 1"), QStringLiteral("away 0"), QStringLiteral("MakeMatrix")}));
    // Slot 2 gets the free name numbered from 1, "#3", and the cleared buttons; the name box and
    // the labels follow.
    EXPECT_EQ(profile(2).Name, QStringLiteral("#3 - free"));
    EXPECT_EQ(profile(2).Buttons[0].Caption, QStringLiteral("Opt"));
    EXPECT_EQ(profile(2).Buttons[0].ToolTip, QStringLiteral("Profiles"));
    EXPECT_EQ(w.nameBox()->text(), QStringLiteral("#3 - free"));
    EXPECT_EQ(label(Row::Columns), QStringLiteral("25"));
    EXPECT_TRUE(notifier.shown.isEmpty());  // no question
    w.cancel();
    // Clear is not written to disk, so Cancel brings "Games" back.
    EXPECT_EQ(profile(2).Name, QStringLiteral("Games"));
}

TEST_F(Settings, CopyProfileThroughTheCopyDialog)
{
    frmOptProfiles& w = open();
    w.nameBox()->setText(QStringLiteral("Mail"));  // as edited: the copy dialog's "To :"
    // whenModal runs the callback on the next modal copy dialog, which opens when the copy button
    // is clicked below.
    whenModal<frmProfCopy>([](frmProfCopy& copy) {
        EXPECT_EQ(copy.toField()->text(), QStringLiteral("Mail"));
        EXPECT_EQ(copy.copyList()->count(), 10);
        EXPECT_EQ(copy.copyList()->currentIndex(), 0);
        EXPECT_TRUE(copy.okButton()->isEnabled());
        // An entry whose name equals "To :" disables OK.
        copy.chooseEntry(1);  // "Mail" equals "To :"
        EXPECT_FALSE(copy.okButton()->isEnabled());
        // Entry 4 is copied into slot 2: name with " (copy)", buttons and columns, while
        // PlacementTop 102 stays with the slot.
        copy.chooseEntry(4);
        EXPECT_TRUE(copy.okButton()->isEnabled());
        copy.okButton()->click();
    });
    w.copyButton()->click();
    EXPECT_EQ(profile(2).Name, QStringLiteral("Music (copy)"));
    EXPECT_EQ(profile(2).Buttons[1].ImageFile, QStringLiteral("music.png"));
    EXPECT_EQ(profile(2).PlacementTop, 102);
    EXPECT_EQ(w.nameBox()->text(), QStringLiteral("Music (copy)"));
    EXPECT_EQ(label(Row::Columns), QStringLiteral("7"));
    EXPECT_TRUE(panel.calls.contains(QStringLiteral("MakeMatrix")));
    // Nothing written: Cancel brings Games back.
    EXPECT_EQ(onDisk()->profiles[2].Name, QStringLiteral("Games"));
}

TEST_F(Settings, CopyDialogCancelChangesNothing)
{
    // Cancel leaves copiedFrom() at −1 and the store unchanged.
    frmProfCopy copy(session, QStringLiteral("Games"));
    copy.chooseEntry(0);
    copy.cancelButton()->click();
    EXPECT_EQ(copy.copiedFrom(), -1);
    EXPECT_EQ(profile(2).Name, QStringLiteral("Games"));
    // Two slots with equal names cannot be copied into each other.
    profile(5).Name = QStringLiteral("Games");
    frmProfCopy same(session, QStringLiteral("Games"));
    // Slot 5 is not the current slot, but its name equals "To :", so OK stays disabled.
    same.chooseEntry(5);
    EXPECT_FALSE(same.okButton()->isEnabled());
}

TEST_F(Settings, ExportAndImportThroughTheDialogs)
{
    frmOptProfiles& w = open();
    w.nameBox()->setText(QStringLiteral("Cards"));
    // Export writes the file named after the name box into Profiles and reports its name.
    w.exportButton()->click();
    ASSERT_TRUE(exists(QStringLiteral("Profiles/Cards.tpp")));
    EXPECT_TRUE(notifier.anyTextContains(QStringLiteral("Cards.tpp")));

    // Change the profile, then import the file back after the warning.
    click(Row::Columns, true, 3);
    profile(2).Buttons[0].Caption = QStringLiteral("changed");
    notifier.shown.clear();
    // Yes is queued for the overwrite warning, which comes before the file chooser.
    notifier.answers = {core::Notifier::Answer::Yes};
    whenModal<frmImport>([](frmImport& chooser) {
        EXPECT_EQ(chooser.mode(), ChooserMode::ProfileImport);
        chooser.clickFile(QStringLiteral("Cards.tpp"));
        chooser.okButton()->click();
    });
    w.importButton()->click();
    ASSERT_FALSE(notifier.shown.isEmpty());
    EXPECT_EQ(notifier.shown[0].title, QStringLiteral("Warning !"));
    EXPECT_EQ(notifier.shown[0].text, QStringLiteral("Profile <Cards> will be overwritten !\rAre you sure?"));
    // The name comes from the file, and the columns and caption from what was exported.
    EXPECT_EQ(profile(2).Name, QStringLiteral("Cards"));  // the file's name
    EXPECT_EQ(profile(2).Buttons[0].Caption, QStringLiteral("Games 1"));
    EXPECT_EQ(label(Row::Columns), QStringLiteral("5"));
    EXPECT_EQ(w.nameBox()->text(), QStringLiteral("Cards"));
}

TEST_F(Settings, ImportAnsweredNoOrChooserCancelledChangesNothing)
{
    frmOptProfiles& w = open();
    int chooserOpened = 0;
    // The file chooser is replaced by a hook; an empty result counts as a cancelled choice.
    w.chooseProfileFile = [&chooserOpened] {
        ++chooserOpened;
        return QString();
    };
    notifier.answers = {core::Notifier::Answer::No};
    w.importProfile();
    // Answering No to the warning means the chooser is never opened.
    EXPECT_EQ(chooserOpened, 0);
    notifier.answers = {core::Notifier::Answer::Yes};
    w.importProfile();
    EXPECT_EQ(chooserOpened, 1);
    // A cancelled chooser changes neither the profile nor the panel.
    EXPECT_EQ(profile(2).Name, QStringLiteral("Games"));
    EXPECT_TRUE(panel.calls.isEmpty());
}

TEST_F(Settings, HelpButtonsShowTheirPagesInTheViewer)
{
    frmOptProfiles& w = open();
    // Each help button shows its own text in the viewer.
    w.helpButton()->click();
    w.switchHelpButton()->click();
    ASSERT_EQ(ui.shown().size(), 2);
    EXPECT_EQ(ui.shown()[0].kind, QStringLiteral("viewer"));
    EXPECT_EQ(ui.shown()[0].text, QStringLiteral("Profile help\r\nsecond line"));
    EXPECT_EQ(ui.shown()[1].text, QStringLiteral("Switch help"));
}

TEST_F(Settings, OpeningFromTheMenuBordersABorderlessPanelMeanwhile)
{
    // A borderless panel is given a border while the window is open and loses it again when the
    // window closes after OK; openProfileSettings returns true for OK.
    panel.borderless = true;
    whenModal<frmOptProfiles>([](frmOptProfiles& w) { w.okButton()->click(); });
    EXPECT_TRUE(openProfileSettings(session, engine, host));
    EXPECT_EQ(panel.calls.first(), QStringLiteral("bordered"));
    EXPECT_EQ(panel.calls.last(), QStringLiteral("borderless"));

    panel.calls.clear();
    panel.borderless = false;
    // Closing the window counts as Cancel: the call returns false, and a panel that was not
    // borderless is rebuilt but not made borderless again.
    whenModal<frmOptProfiles>([](frmOptProfiles& w) { w.close(); });
    EXPECT_FALSE(openProfileSettings(session, engine, host));
    EXPECT_EQ(panel.calls, (QStringList{QStringLiteral("bordered"), QStringLiteral("MakeMatrix")}));
}

TEST_F(Settings, TheCopyDialogOnItsOwnShowsTheCurrentName)
{
    // On its own the copy dialog fills "To :" with the current profile's name.
    whenModal<frmProfCopy>([](frmProfCopy& copy) {
        EXPECT_EQ(copy.toField()->text(), QStringLiteral("Games"));
        copy.chooseEntry(0);
        copy.okButton()->click();
    });
    EXPECT_TRUE(openProfileCopy(session));
    // Entry 0 is copied into the current slot 2, and openProfileCopy returns true.
    EXPECT_EQ(profile(2).Name, QStringLiteral("Office (copy)"));
}
