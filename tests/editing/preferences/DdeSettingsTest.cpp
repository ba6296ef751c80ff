// The DDE settings window: the three names shown, OK offered after an edit, stored and
// written with OK, untouched with Cancel.
#include "editing/preferences/frmDDE.h"
#include "editing/preferences/PreferencesTestSupport.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using preferences_testing::PrefsFixture;

// Checks that the window stays on top and shows the three stored names. OK stays disabled until an
// edit is made; after OK the edited name is in memory and in the file.
TEST_F(PrefsFixture, DdeSettingsShowEditAndStoreTheThreeNames)
{
    editing::frmDDE dde(session, engine);
    EXPECT_TRUE(dde.windowFlags() & Qt::WindowStaysOnTopHint);
    const QStringList shown{dde.nameBox(0)->text(), dde.nameBox(1)->text(), dde.nameBox(2)->text()};
    EXPECT_EQ(shown, (QStringList{QStringLiteral("TP_DDE"), QStringLiteral("Tippomatic|TP_DDE"), QStringLiteral("DDE_Send")}));
    EXPECT_FALSE(dde.okButton()->isEnabled());
    // The typed key goes after the existing text, so "Tippomatic|TP_DDE" becomes
    // "Tippomatic|TP_DDE2".
    QTest::keyClicks(dde.nameBox(1), QStringLiteral("2"));
    EXPECT_TRUE(dde.okButton()->isEnabled());
    dde.okButton()->click();
    EXPECT_EQ(session.store.settings.DdeNames[1], QStringLiteral("Tippomatic|TP_DDE2"));
    // Read back from the written configuration, not from memory.
    EXPECT_EQ(settingsInFile().DdeNames[1], QStringLiteral("Tippomatic|TP_DDE2"));
}

TEST_F(PrefsFixture, DdeSettingsCancelKeepsTheNames)
{
    editing::frmDDE dde(session, engine);
    QTest::keyClicks(dde.nameBox(0), QStringLiteral("X"));
    dde.cancelButton()->click();
    // Cancel leaves both the in-memory settings and the file untouched.
    EXPECT_EQ(session.store.settings.DdeNames[0], QStringLiteral("TP_DDE"));
    EXPECT_EQ(settingsInFile().DdeNames[0], QStringLiteral("TP_DDE"));
}
