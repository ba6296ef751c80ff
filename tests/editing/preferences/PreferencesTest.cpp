// The preferences dialog: every setting round-trips through OK into the configuration
// file, Cancel leaves the file, the enable rules, the auto-load backup and lock, the
// language switch and the effects applied at OK.
#include "PreferencesTestSupport.h"

#include "editing/preferences/PrefsChecks.h"
#include "editing/preferences/frmPath.h"
#include "editing/preferences/frmSelctAutoClickBut.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

using namespace preferences_testing;
using core::Settings;

namespace {

// Runs `act` on the next modal dialog that opens above `below` (a nested exec()).
template <typename Dialog>
void whenOpened(QWidget* below, std::function<void(Dialog&)> act)
{
    // The dialog's exec() blocks the test until the dialog closes. A timer created beforehand
    // therefore polls every 5 ms from inside that nested loop for the dialog to appear.
    auto* timer = new QTimer;
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, below, act] {
        auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
        // Skips ticks while no modal widget of the wanted type is active, or while the active one
        // is still the dialog underneath.
        if (!dialog || dialog == below)
            return;
        // The timer is stopped before act runs, so act is called once. deleteLater defers the
        // delete because this code runs inside the timer's own slot.
        timer->stop();
        timer->deleteLater();
        act(*dialog);
    });
    timer->start();
}

}  // namespace

// Stored values appear as controls: 7 shows as "Profile 8" and language 1 as "Deutsch". The dialog
// and menu-block flags are set while it is open. Cancel after a change leaves the file identical,
// clears both flags and makes no panel calls.
TEST_F(PrefsFixture, OpeningShowsTheStoredSettingsAndCancelChangesNothing)
{
    Settings& s = session.store.settings;
    s.YellowToolTips = 1;
    s.FKeysOn = 0;
    s.ClipboardHistoryScan = 2;  // only exactly 1 shows as checked
    s.StartWindowState = 2;
    s.StartProfile = 7;
    s.Language = 1;
    ASSERT_TRUE(core::WriteConfiguration(session));
    const QByteArray before = configBytes();

    editing::frmPrefs& dialog = open();
    EXPECT_TRUE(dialog.checkBox(&Settings::YellowToolTips)->isChecked());
    EXPECT_FALSE(dialog.checkBox(&Settings::FKeysOn)->isChecked());
    EXPECT_FALSE(dialog.checkBox(&Settings::ClipboardHistoryScan)->isChecked());
    EXPECT_EQ(dialog.windowStateList()->currentIndex(), 2);
    EXPECT_EQ(dialog.startProfileList()->count(), core::kProfileCount);
    EXPECT_EQ(dialog.startProfileList()->currentText(), QStringLiteral("Profile 8"));
    EXPECT_EQ(dialog.languageList()->count(), 2);
    EXPECT_EQ(dialog.languageList()->currentText(), QStringLiteral("Deutsch"));
    EXPECT_FALSE(dialog.okButton()->isEnabled());
    EXPECT_TRUE(engine.state().dialogOpen);
    EXPECT_TRUE(engine.state().panelMenuBlock);

    dialog.checkBox(&Settings::CloseHides)->click();
    EXPECT_TRUE(dialog.okButton()->isEnabled());
    dialog.cancelButton()->click();
    // The dialog is destroyed here, so the flag checks below see the state after it has gone.
    prefs.reset();
    EXPECT_EQ(configBytes(), before);
    EXPECT_EQ(s.CloseHides, 0);
    EXPECT_FALSE(engine.state().dialogOpen);
    EXPECT_FALSE(engine.state().panelMenuBlock);
    EXPECT_TRUE(panel.calls.isEmpty());
}

TEST_F(PrefsFixture, CaptionsCarryNoStrayUnderscore)
{
    editing::frmPrefs& dialog = open();
    // Every button's caption is checked, with its object name in the trace.
    for (const QAbstractButton* control : dialog.findChildren<QAbstractButton*>()) {
        SCOPED_TRACE(control->objectName().toStdString());
        EXPECT_FALSE(control->text().endsWith(QLatin1Char('_'))) << control->text().toStdString();
    }
}

TEST_F(PrefsFixture, EveryCheckBoxRoundTripsThroughOkIntoTheFile)
{
    session.store.settings.AutoSwitch = 1;  // so the auto-hide box counts
    ASSERT_TRUE(core::WriteConfiguration(session));
    // For each check box in turn: toggle it, confirm, and read the file back. That box has flipped
    // and every other box is unchanged. AutoHide is skipped, since whether it counts depends on
    // AutoSwitch.
    for (const editing::PrefsCheck& check : editing::prefsChecks()) {
        SCOPED_TRACE(check.name);
        const Settings before = settingsInFile();
        editing::frmPrefs& dialog = open();
        dialog.checkBox(check.setting)->click();
        dialog.okButton()->click();
        prefs.reset();
        const Settings after = settingsInFile();
        // Anything stored other than 1 shows as unchecked, so a click makes it 1. For example, 0
        // becomes 1, 2 becomes 1, and 1 becomes 0.
        EXPECT_EQ(after.*check.setting, before.*check.setting == 1 ? 0 : 1);
        for (const editing::PrefsCheck& other : editing::prefsChecks()) {
            if (other.setting != check.setting && other.setting != &Settings::AutoHide) {
                EXPECT_EQ(after.*other.setting, before.*other.setting) << other.name;
            }
        }
        // And back, so the next row starts from the stored state.
        open().checkBox(check.setting)->click();
        // When returning the AutoSwitch row, the box is forced back to checked, so AutoHide keeps
        // counting for the remaining rows.
        if (check.setting == &Settings::AutoSwitch)
            prefs->checkBox(&Settings::AutoSwitch)->setChecked(true);
        prefs->okButton()->click();
        prefs.reset();
    }
}

TEST_F(PrefsFixture, TheListsRoundTripThroughOkIntoTheFile)
{
    editing::frmPrefs& dialog = open();
    dialog.windowStateList()->setCurrentIndex(1);
    dialog.startProfileList()->setCurrentIndex(9);
    dialog.languageList()->setCurrentIndex(1);
    // setCurrentIndex does not emit activated, which Qt sends only for a user choice, so the test
    // emits it to act like the user.
    emit dialog.startProfileList()->activated(9);
    EXPECT_TRUE(dialog.okButton()->isEnabled());
    dialog.okButton()->click();
    const Settings after = settingsInFile();
    EXPECT_EQ(after.StartWindowState, 1);
    // The list index is stored as it is: index 9 is stored as 9.
    EXPECT_EQ(after.StartProfile, 9);
    EXPECT_EQ(after.Language, 1);
}

// While AutoSwitch is unchecked the auto-hide box is disabled, and its state is not taken over at
// OK. Once AutoSwitch is checked, both are written.
TEST_F(PrefsFixture, AutoHideCountsOnlyWhileAutoSwitchIsChecked)
{
    session.store.settings.AutoHide = 1;
    session.store.settings.AutoSwitch = 0;
    editing::frmPrefs& dialog = open();
    QCheckBox* autoHide = dialog.checkBox(&Settings::AutoHide);
    QCheckBox* autoSwitch = dialog.checkBox(&Settings::AutoSwitch);
    EXPECT_FALSE(autoHide->isEnabled());
    EXPECT_TRUE(autoHide->isChecked());
    autoSwitch->click();
    EXPECT_TRUE(autoHide->isEnabled());
    autoHide->click();  // unchecked now, but ...
    autoSwitch->click();
    EXPECT_FALSE(autoHide->isEnabled());
    dialog.okButton()->click();  // ... without switching it is not taken over
    EXPECT_EQ(settingsInFile().AutoHide, 1);
    EXPECT_EQ(settingsInFile().AutoSwitch, 0);

    open().checkBox(&Settings::AutoSwitch)->click();
    prefs->checkBox(&Settings::AutoHide)->click();
    prefs->okButton()->click();
    EXPECT_EQ(settingsInFile().AutoHide, 0);
    EXPECT_EQ(settingsInFile().AutoSwitch, 1);
}

TEST_F(PrefsFixture, SwitchingAutoLoadOnInformsAndBacksUpTheOldConfigurationFirst)
{
    const QByteArray before = configBytes();
    bool backupBeforeInformation = true;
    // The hook runs on each message shown. At the first message it records whether a backup file
    // already exists.
    notifier.onMessage = [&] {
        // The flag starts true, so the test also fails if the hook never saw a first message.
        if (notifier.shown.size() == 1)
            backupBeforeInformation = !backupFiles().isEmpty();
    };
    open().checkBox(&Settings::AutoLoad)->click();
    prefs->okButton()->click();

    ASSERT_EQ(notifier.shown.size(), 2);
    // The information comes first; the backup is written only after it.
    EXPECT_EQ(notifier.shown[0], QStringLiteral("Information|Auto-load switched on\r\nA backup is made first."));
    EXPECT_TRUE(notifier.shown[1].startsWith(QStringLiteral("Information|Backup written")));
    EXPECT_FALSE(backupBeforeInformation);
    const QStringList backups = backupFiles();
    ASSERT_EQ(backups.size(), 1);
    QFile backup(home + QStringLiteral("/Profiles/") + backups[0]);
    ASSERT_TRUE(backup.open(QIODevice::ReadOnly));
    // The backup holds the configuration as it was before AutoLoad was switched on.
    EXPECT_EQ(backup.readAll(), before);  // the configuration from before the change
    EXPECT_EQ(settingsInFile().AutoLoad, 1);
}

TEST_F(PrefsFixture, LeavingAutoLoadOnOrSwitchingItOffMakesNoBackup)
{
    // AutoLoad is already on in memory. The first OK changes something unrelated, and the second
    // switches AutoLoad off; neither may back up or inform.
    session.store.settings.AutoLoad = 1;
    open().checkBox(&Settings::YellowToolTips)->click();
    prefs->okButton()->click();
    open().checkBox(&Settings::AutoLoad)->click();
    prefs->okButton()->click();
    EXPECT_TRUE(backupFiles().isEmpty());
    EXPECT_TRUE(notifier.shown.isEmpty());
    EXPECT_EQ(settingsInFile().AutoLoad, 0);
}

TEST_F(PrefsFixture, BackupButtonWritesTheStoredConfiguration)
{
    editing::frmPrefs& dialog = open();
    dialog.checkBox(&Settings::CloseHides)->click();
    dialog.backupButton()->click();
    ASSERT_EQ(backupFiles().size(), 1);
    QFile backup(home + QStringLiteral("/Profiles/") + backupFiles()[0]);
    ASSERT_TRUE(backup.open(QIODevice::ReadOnly));
    // The backup is taken from the stored configuration, so the pending click on CloseHides is not
    // in it.
    EXPECT_EQ(backup.readAll(), configBytes());  // the unconfirmed change is not in it
}

TEST_F(PrefsFixture, CloseDatBesideTheFirstAutoLoadPathLocksTheAutoLoadControls)
{
    QDir(home).mkpath(QStringLiteral("shared"));
    Settings& s = session.store.settings;
    s.AutoLoad = 1;
    s.AutoLoadPaths[0] = home + QStringLiteral("/shared/office.tpp");
    s.AutoLoadPaths[1] = home + QStringLiteral("/shared/team.tpp");
    ASSERT_TRUE(core::WriteConfiguration(session));

    // Without close.dat the auto-load controls are enabled; this is the baseline for the locked
    // case below.
    EXPECT_TRUE(open().checkBox(&Settings::AutoLoad)->isEnabled());
    EXPECT_TRUE(prefs->pathButton()->isEnabled());
    prefs.reset();

    // close.dat is placed in the same folder as the first auto-load path.
    writeFile(QStringLiteral("shared/close.dat"), "");
    editing::frmPrefs& dialog = open();
    EXPECT_FALSE(dialog.checkBox(&Settings::AutoLoad)->isEnabled());
    EXPECT_TRUE(dialog.checkBox(&Settings::AutoLoad)->isChecked());
    EXPECT_FALSE(dialog.pathButton()->isEnabled());
    // An unrelated change confirmed while locked keeps AutoLoad and both paths exactly as stored.
    dialog.checkBox(&Settings::CloseHides)->click();
    dialog.okButton()->click();
    const Settings after = settingsInFile();
    EXPECT_EQ(after.AutoLoad, 1);
    EXPECT_EQ(after.AutoLoadPaths[0], s.AutoLoadPaths[0]);
    EXPECT_EQ(after.AutoLoadPaths[1], s.AutoLoadPaths[1]);
}

TEST_F(PrefsFixture, ChoosingAnotherLanguageRecaptionsThePanelAtOnce)
{
    QString quitCaption = QStringLiteral("unset");
    // Registers form 0 with one entry whose setter records the text it receives, and a menu hook
    // that records the language it is told to check.
    session.languageApplier.registerForm(0, {{28, [&](const QString& text) { quitCaption = text; }, {}, {}}});
    int checkedLanguage = -1;
    session.languageApplier.setLanguageMenuHook([&](int language) { checkedLanguage = language; });

    editing::frmPrefs& dialog = open();
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Preferences"));
    dialog.languageList()->setCurrentIndex(1);
    // Emitted by hand, as setCurrentIndex does not send activated.
    emit dialog.languageList()->activated(1);
    EXPECT_EQ(dialog.windowStateList()->itemText(0), QStringLiteral("Shown"));  // an open dialog keeps its texts
    dialog.okButton()->click();

    EXPECT_EQ(quitCaption, QStringLiteral("Beenden"));
    EXPECT_EQ(checkedLanguage, 1);
    // OK recaptions the running panel at once, not only dialogs opened later.
    EXPECT_TRUE(panel.calls.contains(QStringLiteral("recaption")));
    EXPECT_EQ(settingsInFile().Language, 1);

    editing::frmPrefs& again = open();  // the next opening is in the new language
    EXPECT_EQ(again.windowTitle(), QStringLiteral("Einstellungen"));
    EXPECT_EQ(again.windowStateList()->itemText(2), QStringLiteral("Im Infobereich"));
    EXPECT_EQ(again.instantModeLabel()->text(), QStringLiteral("Inst-Modus: aus"));
    // Unregistered so the lambdas, which capture locals of this test, are not kept beyond it.
    session.languageApplier.unregisterForm(0);
}

TEST_F(PrefsFixture, InfoFrameShowsInstantAndSlowMode)
{
    struct Case {
        bool instant;
        int slow;
        const char* instantText;
        const char* slowText;
    };
    // Off shows as "off", and on shows as "on". A non-zero slow value is added in parentheses, for
    // example 250 gives "Slow-mode: on (250)".
    const Case cases[] = {
        {false, 0, "Inst-mode: off", "Slow-mode: off"},
        {true, 250, "Inst-mode: on", "Slow-mode: on (250)"},
    };
    for (const Case& c : cases) {
        // The engine state is set before each open() so the newly opened dialog reports it.
        engine.state().instantMode = c.instant;
        engine.state().slowMode = c.slow;
        open();
        EXPECT_EQ(prefs->instantModeLabel()->text(), QString::fromLatin1(c.instantText));
        EXPECT_EQ(prefs->slowModeLabel()->text(), QString::fromLatin1(c.slowText));
    }
}

TEST_F(PrefsFixture, OkAppliesTimersTaskbarButtonAndMenus)
{
    session.store.settings.FlashUnderMouse = 1;
    session.run.appliedTaskbarButton = 0;
    open().checkBox(&Settings::TaskbarButton)->click();
    prefs->checkBox(&Settings::DdeOn)->click();
    prefs->okButton()->click();
    // The panel operations expected at this OK, in this order. The taskbar change is applied, and
    // session.run records the applied state afterwards.
    EXPECT_EQ(panel.calls, (QStringList{QStringLiteral("recaption"), QStringLiteral("pointerLeave 1"), QStringLiteral("taskbar 0"),
                                        QStringLiteral("dde 1"), QStringLiteral("refreshMenus")}));
    EXPECT_EQ(session.run.appliedTaskbarButton, 1);

    panel.calls.clear();  // an OK that leaves the box alone does not touch the panel
    open().checkBox(&Settings::FlashUnderMouse)->click();
    prefs->okButton()->click();
    EXPECT_FALSE(panel.calls.join(u',').contains(QStringLiteral("taskbar")));
    // FlashUnderMouse was switched off, so the pointer-leave setting is now passed as 0.
    EXPECT_TRUE(panel.calls.contains(QStringLiteral("pointerLeave 0")));

    panel.calls.clear();  // setting it back applies the operation again
    open().checkBox(&Settings::TaskbarButton)->click();
    prefs->okButton()->click();
    EXPECT_TRUE(panel.calls.contains(QStringLiteral("taskbar 1")));
    // Toggling the box back reapplies the taskbar operation and updates the recorded state again.
    EXPECT_EQ(session.run.appliedTaskbarButton, 0);
}

TEST_F(PrefsFixture, HelpShowsThePreferencesPageInTheViewer)
{
    open().helpButton()->click();
    ASSERT_EQ(ui.shown().size(), 1);
    EXPECT_EQ(ui.shown()[0].kind, QStringLiteral("viewer"));
    // Help opens the viewer with the preferences page text.
    EXPECT_EQ(ui.shown()[0].text, QStringLiteral("Preferences\r\nEvery setting explained."));
}

TEST_F(PrefsFixture, DdeSettingButtonExistsOnlyWithItsWindow)
{
    // No DDE settings button while host.openDdeSettings is unset, although the DdeOn box is there.
    EXPECT_EQ(open().ddeButton(), nullptr);
    EXPECT_NE(prefs->checkBox(&Settings::DdeOn), nullptr);
    int opened = 0;
    host.openDdeSettings = [&opened] { ++opened; };
    // Once the host can open the DDE window, the button exists and calls it exactly once per
    // click.
    open().ddeButton()->click();
    EXPECT_EQ(opened, 1);
}

TEST_F(PrefsFixture, AutoClickButtonDialogStoresTheChoiceAndEnablesOk)
{
    editing::frmPrefs& dialog = open();
    // Registered before the click, because the click opens the choice dialog modally and does not
    // return until it closes.
    whenOpened<editing::frmSelctAutoClickBut>(&dialog, [](editing::frmSelctAutoClickBut& choice) {
        // Profiles are listed with two-digit numbers starting at 1, so index 2 is profile 3. No
        // profile is selected at first.
        EXPECT_EQ(choice.profileList()->itemText(2), QStringLiteral("03: Profile 3"));
        EXPECT_EQ(choice.profileList()->currentIndex(), -1);
        choice.profileList()->setCurrentIndex(2);
        emit choice.profileList()->activated(2);
        // Buttons are listed with three-digit numbers, and only those that have a caption.
        ASSERT_EQ(choice.buttonList()->count(), 2);  // only the buttons with a caption
        EXPECT_EQ(choice.buttonList()->itemText(1), QStringLiteral("042: Greeting"));
        EXPECT_FALSE(choice.okButton()->isEnabled());
        choice.buttonList()->setCurrentIndex(1);
        emit choice.buttonList()->activated(1);
        choice.okButton()->click();
    });
    dialog.autoClickButton()->click();
    EXPECT_EQ(session.store.settings.AutoClickProfile, 3);
    EXPECT_EQ(session.store.settings.AutoClickButton, 42);
    // The choice dialog writes the file itself, independently of the preferences' own OK.
    EXPECT_EQ(settingsInFile().AutoClickButton, 42);  // the dialog writes its own choice
    EXPECT_TRUE(dialog.okButton()->isEnabled());

    dialog.cancelButton()->click();  // whatever the preferences do afterwards
    // Cancelling the preferences does not undo what the choice dialog has already written.
    EXPECT_EQ(settingsInFile().AutoClickProfile, 3);
}

TEST_F(PrefsFixture, AutoClickButtonDialogShowsTheStoredChoice)
{
    session.store.settings.AutoClickProfile = 3;
    session.store.settings.AutoClickButton = 42;
    editing::frmSelctAutoClickBut choice(session, engine);
    // Profile 3 is preselected at index 2, with its button 42.
    EXPECT_EQ(choice.profileList()->currentIndex(), 2);
    EXPECT_EQ(choice.buttonList()->currentText(), QStringLiteral("042: Greeting"));
    EXPECT_FALSE(choice.okButton()->isEnabled());
    // With no profile selected, OK is enabled by hand; both stored values are reset to 0 and the
    // dialog reports a change.
    choice.profileList()->setCurrentIndex(-1);  // no profile chosen: both cleared
    choice.okButton()->setEnabled(true);
    choice.okButton()->click();
    EXPECT_EQ(session.store.settings.AutoClickProfile, 0);
    EXPECT_EQ(session.store.settings.AutoClickButton, 0);
    EXPECT_TRUE(choice.choiceChanged());
}

TEST_F(PrefsFixture, PathButtonOpensTheAutoLoadPathDialog)
{
    editing::frmPrefs& dialog = open();
    whenOpened<editing::frmPath>(&dialog, [](editing::frmPath& paths) {
        paths.pathBox(4)->setText(QStringLiteral("/srv/profiles/five.tpp"));
        paths.okButton()->click();
    });
    // The path dialog stores and writes its paths itself, so the preferences' OK stays disabled
    // afterwards.
    dialog.pathButton()->click();
    EXPECT_EQ(session.store.settings.AutoLoadPaths[4], QStringLiteral("/srv/profiles/five.tpp"));
    EXPECT_EQ(settingsInFile().AutoLoadPaths[4], QStringLiteral("/srv/profiles/five.tpp"));
    EXPECT_FALSE(dialog.okButton()->isEnabled());
}

TEST_F(PrefsFixture, OpenPreferencesRebuildsTheMatrixWhenAsked)
{
    for (bool rebuild : {true, false}) {
        panel.calls.clear();
        // Fires from within the modal loop that openPreferences runs, and cancels the dialog so
        // that the call returns.
        QTimer::singleShot(0, [] {
            if (auto* dialog = qobject_cast<editing::frmPrefs*>(QApplication::activeModalWidget()))
                dialog->cancelButton()->click();
        });
        // Cancelled preferences return false and clear the dialog-open flag. The matrix rebuild
        // happens only when requested.
        EXPECT_FALSE(editing::openPreferences(session, engine, host, nullptr, rebuild));
        EXPECT_EQ(panel.calls.contains(QStringLiteral("MakeMatrix")), rebuild);
        EXPECT_FALSE(engine.state().dialogOpen);
    }
}
