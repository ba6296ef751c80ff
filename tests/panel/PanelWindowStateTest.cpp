// The panel's tray click, window states, profile entries, Swap Profile, the About
// window's links, the user application menu and the program icon.
#include "PanelFixture.h"
#include "PanelTestSupport.h"
#include "core/ConfigFile.h"
#include "core/ConfigOperations.h"
#include "panel/AboutWindow.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

TEST(PanelTray, RightClickShowsTheMenuWhileMinimisedAndRestoresWhenHidden)
{
    PanelFixture f;
    f.panel.show();
    f.panel.showMinimized();
    bool menuShown = false;
    // The callback closes the menu itself, so whenPopup finds it closed afterwards and adds no
    // failure.
    panel_testing::whenPopup([&](QMenu& menu) {
        menuShown = true;
        menu.close();
    });
    f.panel.onTrayClick(QSystemTrayIcon::Context);
    // The short wait lets the zero-delay timer run and find the popup.
    QTest::qWait(20);
    EXPECT_TRUE(menuShown);
    // A right click while minimised shows the menu but leaves the panel minimised. While hidden,
    // the same click restores it instead.
    EXPECT_TRUE(f.panel.isMinimized());

    f.panel.hide();
    f.panel.onTrayClick(QSystemTrayIcon::Context);
    EXPECT_TRUE(f.panel.isVisible());
    EXPECT_FALSE(f.panel.isMinimized());
}

TEST(PanelTray, ClicksWaitOnlyForTheMenuBlock)
{
    PanelFixture f;
    // dialogOpen alone does not stop a tray click from showing the panel, but panelMenuBlock does.
    f.engine.state().dialogOpen = true;  // a window event's flag alone does not block the tray
    f.panel.onTrayClick(QSystemTrayIcon::Trigger);
    EXPECT_TRUE(f.panel.isVisible());
    f.panel.hide();
    f.engine.state().panelMenuBlock = true;
    f.panel.onTrayClick(QSystemTrayIcon::Trigger);
    EXPECT_FALSE(f.panel.isVisible());
}

TEST(PanelWindowState, ComingBackFromMinimisedReturnsTheFocusWhoeverRestoredIt)
{
    PanelFixture f;
    f.session.store.settings.FocusReturn = 1;
    // load makes the editor's window the tracked window in front.
    f.panel.load();  // tracks the editor as the window in front
    f.panel.showMinimized();
    const size_t before = f.desktop.activations().size();
    // Setting the window state directly, not through a panel method, makes the panel treat the
    // restore as one done by the window manager and mark a focus return as pending.
    f.panel.setWindowState(Qt::WindowNoState);  // as the window manager restores it
    EXPECT_TRUE(f.panel.focusReturnPending());
    (void)QTest::qWaitFor([&] { return f.desktop.activations().size() > before; }, 2000);
    ASSERT_GT(f.desktop.activations().size(), before);
    EXPECT_EQ(f.desktop.activations().back(), f.window);
}

TEST(PanelMenus, ProfileEntriesSwitchOnlyToAnotherProfileAndBeepWhileBlocked)
{
    PanelFixture f;
    f.panel.show();
    f.panel.showMinimized();
    // Choosing the profile that is already current does nothing, so the panel stays minimised.
    // Choosing another profile switches and restores it.
    f.panel.chooseProfile(0);  // already current: nothing happens
    EXPECT_TRUE(f.panel.isMinimized());
    f.panel.chooseProfile(1);
    EXPECT_FALSE(f.panel.isMinimized());
    EXPECT_EQ(f.session.run.currentProfile, 1);

    // While panelMenuBlock is set, a profile choice beeps once and leaves the profile unchanged.
    f.engine.state().panelMenuBlock = true;
    const int beeps = f.desktop.beeps();
    f.panel.chooseProfile(0);
    EXPECT_EQ(f.session.run.currentProfile, 1);
    EXPECT_EQ(f.desktop.beeps(), beeps + 1);
}

namespace {

// Keeps a temporary home whose Profiles folder holds a configuration with profile 0 named "first",
// so the tests can tell the two files apart by content.
struct SwapFixture : PanelFixture {
    QTemporaryDir home;

    SwapFixture()
    {
        session.home = home.path();
        QDir(home.path()).mkpath(QStringLiteral("Profiles"));
        session.store.profiles[0].Name = QStringLiteral("first");
        core::WriteConfiguration(session);
    }
    void writeSecond(const QByteArray& content)
    {
        QFile file(home.path() + QStringLiteral("/Profiles/profiles2.dat"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    QByteArray read(const char* name) const
    {
        QFile file(home.path() + QStringLiteral("/Profiles/") + QLatin1String(name));
        // A file that cannot be opened reads as an empty array.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};

}  // namespace

TEST(PanelSwap, SwapProfileReloadsThePanelOnTheOtherFile)
{
    SwapFixture f;
    core::Store second;
    // The second store starts on profile 1, "second", whose first button auto-executes and types
    // "x".
    second.settings.StartProfile = 1;
    second.profiles[1].Name = QStringLiteral("second");
    second.profiles[1].Buttons[0].Caption = QStringLiteral("Auto");
    second.profiles[1].Buttons[0].LeftMacro = QStringLiteral("{/ME.AUTOEXECUTE}x");
    f.writeSecond(core::serializeConfiguration(second).toUtf8());
    f.panel.load();
    f.panel.switchProfile(1);
    // Another window is brought forward until the panel's history gets a second entry, so there is
    // history for the reload to clear.
    f.desktop.ForceFore(f.desktop.addWindow(QStringLiteral("Other")));
    (void)QTest::qWaitFor([&] { return f.panel.history().recent()[1] != 0; }, 2000);
    ASSERT_NE(f.panel.history().recent()[1], 0u);
    f.desktop.ForceFore(f.window);

    // After the swap the panel shows "second". Its history holds only the window in front, and the
    // auto-execute button has typed "x".
    ASSERT_TRUE(core::SwapConfigurations(f.session));
    EXPECT_EQ(f.panel.windowTitle(), QStringLiteral("second"));
    EXPECT_TRUE(f.panel.isVisible());
    // The reloaded panel starts afresh: its history holds only the window in front, and
    // the buttons that run themselves ran on the new store's start profile.
    EXPECT_EQ(f.panel.history().recent()[0], f.window);
    EXPECT_EQ(f.panel.history().recent()[1], 0u);
    EXPECT_EQ(f.editor.text(), QStringLiteral("x"));
    // The old configuration, still containing "first", now lives in Profiles2.dat.
    EXPECT_TRUE(f.read("Profiles2.dat").contains("first"));
}

TEST(PanelSwap, AnUnreadableSecondFileKeepsTheUsersDataAndTheFiles)
{
    SwapFixture f;
    f.writeSecond("this is no configuration\r\n");
    f.panel.load();
    // Snapshot of the first file, compared after the failed swap.
    const QByteArray first = f.read("Profiles.dat");

    // A second file that cannot be read makes the swap fail and leaves the store, the panel and
    // both files as they were.
    EXPECT_FALSE(core::SwapConfigurations(f.session));
    EXPECT_EQ(f.session.store.profiles[0].Name, QStringLiteral("first"));
    EXPECT_EQ(f.panel.windowTitle(), QStringLiteral("first"));
    EXPECT_TRUE(f.panel.isVisible());
    EXPECT_EQ(f.read("Profiles.dat"), first);
    EXPECT_EQ(f.read("Profiles2.dat"), QByteArray("this is no configuration\r\n"));
}

TEST(PanelAbout, LinksOpenTheLocalPagesAndCloseTheWindowWhichBlocksTheMenus)
{
    PanelFixture f;
    f.session.home = QStringLiteral("/opt/tp");
    QStringList opened;
    // The opener records each path and reports success.
    panel::AboutWindow about(f.session, [&](const QString& path) {
        opened.append(path);
        return true;
    });
    ASSERT_EQ(about.links().size(), 4);
    about.show();
    // Link 0 opens manual/index.txt under home and closes the About window.
    about.openLink(0);
    EXPECT_EQ(opened, QStringList{QStringLiteral("/opt/tp/manual/index.txt")});
    EXPECT_FALSE(about.isVisible());

    // Opened from the menus, it blocks them while open.
    bool blocked = false;
    // Opened from the menu, the About window is modal. The callback sees panelMenuBlock set while
    // it is open, then closes it through link 3.
    panel_testing::whenModal<panel::AboutWindow>([&](panel::AboutWindow& window) {
        blocked = f.engine.state().panelMenuBlock;
        window.openLink(3);
    });
    // Triggers the first "About..." action found and stops there.
    for (QAction* action : f.panel.findChildren<QAction*>())
        if (action->text() == QLatin1String("About...")) {
            action->trigger();
            break;
        }
    EXPECT_TRUE(blocked);
    // The block is cleared once the window has closed. Link 3 goes through the desktop and opens a
    // document ending in readme.txt.
    EXPECT_FALSE(f.engine.state().panelMenuBlock);
    ASSERT_FALSE(f.desktop.openedDocuments().isEmpty());
    EXPECT_TRUE(f.desktop.openedDocuments().back().endsWith(QLatin1String("readme.txt")));
}

TEST(PanelAbout, LinksLeadToThePagesOfTheLanguageChosen)
{
    PanelFixture f;
    f.session.home = QStringLiteral("/opt/tp");
    // Language 1 picks the second language column, so each link takes the translated file name
    // from its numbered table row.
    f.session.languageTable.parse(QStringLiteral("No.\tWhere\tNote\tEnglish\tDeutsch\r\n"
                                                 "2\t\t\treadme.txt\tliesmich.txt\r\n"
                                                 "3\t\t\tcommands.txt\tbefehle.txt\r\n"
                                                 "4\t\t\tindex.txt\tindex_de.txt\r\n"
                                                 "467\t\t\tdatafiles.txt\tdatafiles_de.txt\r\n"));
    f.session.store.settings.Language = 1;
    const panel::AboutWindow about(f.session, {});
    // Three links lie in the manual folder. The fourth, the readme, lies directly under home.
    EXPECT_EQ(about.links(), (QStringList{QStringLiteral("/opt/tp/manual/index_de.txt"), QStringLiteral("/opt/tp/manual/befehle.txt"),
                                          QStringLiteral("/opt/tp/manual/datafiles_de.txt"), QStringLiteral("/opt/tp/liesmich.txt")}));
}

TEST(PanelLoad, TheUserApplicationMenuOpensItsEntriesAndTheWindowsCarryTheIcon)
{
    PanelFixture f;
    // Each entry is a name, a program and optional arguments split by "*". The empty third entry
    // adds no menu item, which leaves two actions.
    f.session.userApplications = {QStringLiteral("Notes*/usr/bin/notes*--new"), QStringLiteral("Site*https://example.org"),
                                  QString()};
    f.panel.load();
    ASSERT_NE(f.panel.userAppMenu(), nullptr);
    const auto actions = f.panel.userAppMenu()->actions();
    ASSERT_EQ(actions.size(), 2);
    EXPECT_EQ(actions[0]->text(), QStringLiteral("Notes"));
    actions[0]->trigger();
    actions[1]->trigger();
    ASSERT_EQ(f.desktop.startedPrograms().size(), 2u);
    EXPECT_EQ(f.desktop.startedPrograms()[0].program, QStringLiteral("/usr/bin/notes"));
    EXPECT_EQ(f.desktop.startedPrograms()[0].arguments, QStringLiteral("--new"));
    // An entry without arguments starts its target, here a URL, as the program.
    EXPECT_EQ(f.desktop.startedPrograms()[1].program, QStringLiteral("https://example.org"));

    // Processing events lets the panel's first appearance set the icon, whose centre pixel must
    // then not be transparent.
    QCoreApplication::processEvents();  // the icon follows the panel's first appearance
    EXPECT_FALSE(f.panel.windowIcon().isNull());
    EXPECT_FALSE(f.panel.windowIcon().pixmap(32).toImage().pixelColor(16, 16) == QColor(Qt::transparent));
}
