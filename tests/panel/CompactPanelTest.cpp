// The compact panel on the panel: opening it from the commands, the menu and the
// shortcut; its lists and the selected entry; the four send modes through the panel's
// request; the editor request; messages; search; survey; closing and its saved layout.
#include "PanelFixture.h"
#include "PanelTestSupport.h"

#include "core/RunState.h"
#include "engine/PanelControl.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QListWidget>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Sets up a temporary home, a language table and button captions on two profiles, then shows the
// panel and brings the test window to the front. The application-mode send types into that window.
struct CompactFixture : PanelFixture {
    // QTemporaryDir deletes its directory when the fixture is destroyed, so each test starts with
    // an empty home.
    QTemporaryDir home;

    CompactFixture()
    {
        session.home = home.path();
        // Each row is tab-separated and ends in CRLF: number, place, note, then one column per
        // language named in the header. Rows 12, 122 and 159 give the window title and menu text,
        // the search's end message and the chooser's first item seen below.
        session.languageTable.parse(QStringLiteral("No.\tWhere\tNote\tEnglish\tDeutsch\r\n"
                                                   "1\t\t\tEnglish\tDeutsch\r\n"
                                                   "12\t\t\tButton Explorer\tTasten-Explorer\r\n"
                                                   "122\t\t\tNot found.\tNicht gefunden.\r\n"
                                                   "159\t\t\tcurrent profile\taktuelles Profil\r\n"
                                                   "162\t\t\tSend\tSenden\r\n"
                                                   "169\t\t\t&Button Survey\tTastenübersicht\r\n"
                                                   "241\t\t\tFind next\tWeitersuchen\r\n"
                                                   "271\t\t\tSearch for\tSuchen nach\r\n"
                                                   "274\t\t\tpicture\tBild\r\n"
                                                   "276\t\t\tno caption\tohne Beschriftung\r\n"));
        // Profile 0 appears as "Work" and profile 1 as "Home" in the titles. Far's macro holds
        // "needle" twice, which the search test relies on.
        auto& work = session.store.profiles[0];
        work.Buttons[1].Caption = QStringLiteral("Mail");
        work.Buttons[1].ToolTip = QStringLiteral("the address");
        work.Buttons[1].LeftMacro = QStringLiteral("me@example.org");
        auto& home = session.store.profiles[1];
        home.Buttons[3].Caption = QStringLiteral("Far");
        home.Buttons[3].LeftMacro = QStringLiteral("one needle, two needle");
        panel.show();
        // The window forced to the front is the one an application-mode send later types into,
        // even though the panel has focus by then.
        desktop.ForceFore(window);
    }
    // Returns null once the compact panel has closed, which is how the tests check closing.
    panel::frmPanel* compact() const { return panel.compactPanel(); }
    // Dereferences the result without a check, so use this only where opening is expected to
    // succeed.
    panel::frmPanel& open(int startView = 0)
    {
        panel.openCompactPanel(startView);
        return *compact();
    }
    // Lets the one-shot request and the messages happen, however busy the machine.
    void settle()
    {
        QTest::qWait(30);
        // Polls in 10 ms steps for at most 5 s while a request is pending. The short waits before
        // and after give queued messages a turn.
        for (int waited = 0; panel.panelRequestPending() && waited < 5000; waited += 10)
            QTest::qWait(10);
        QTest::qWait(5);
    }
    // Reads whichever list is visible, so the result follows the sort-by-number setting.
    QStringList listed() const
    {
        QStringList names;
        for (int i = 0; i < compact()->visibleList()->count(); ++i)
            names << compact()->visibleList()->item(i)->text();
        return names;
    }
    void select(const QString& name)
    {
        // ASSERT inside a void helper returns only from the helper, so the test itself carries on
        // after a failed lookup.
        const auto items = compact()->visibleList()->findItems(name, Qt::MatchExactly);
        ASSERT_EQ(items.size(), 1) << name.toStdString();
        compact()->visibleList()->setCurrentItem(items.first());
    }
    // Matches the English text from language row 12 and returns the first action with it, or null.
    QAction* explorerEntry() const
    {
        for (QAction* action : panel.findChildren<QAction*>())
            if (action->text() == QLatin1String("Button Explorer"))
                return action;
        return nullptr;
    }
};

}  // namespace

TEST(CompactPanel, OpensFromCommandsShortcutAndMenuAndTheMenuClosesIt)
{
    CompactFixture f;
    f.engine.run(QStringLiteral("{/ME.SURVEY}"), f.window);
    ASSERT_NE(f.compact(), nullptr);
    EXPECT_EQ(f.compact()->windowTitle(), QStringLiteral("Button Explorer: Work"));
    // Item 0 is the bracketed current-profile entry and item 1 names profile 0, so profile entries
    // sit one index above their profile number; 11 items in all are expected.
    EXPECT_EQ(f.compact()->chooser()->itemText(0), QStringLiteral("[current profile]"));
    EXPECT_EQ(f.compact()->chooser()->count(), 11);
    EXPECT_TRUE(f.session.store.profiles[0].Name == f.compact()->chooser()->itemText(1));
    // While the compact panel is open, the code dialog is anchored at its top-left; after it
    // closes the anchor goes back to the panel's corner, as checked below.
    EXPECT_TRUE(f.panel.isOwnWindow(static_cast<platform::WindowId>(f.compact()->winId())));
    EXPECT_EQ(f.panel.codeDialogAnchor(), f.compact()->frameGeometry().topLeft());

    QAction* entry = f.explorerEntry();
    ASSERT_NE(entry, nullptr);
    EXPECT_TRUE(entry->isChecked());
    entry->trigger();  // asks it to close
    // Closing goes through a queued request, so the test waits before expecting a null panel and
    // an unchecked menu entry.
    f.settle();
    EXPECT_EQ(f.compact(), nullptr);
    EXPECT_FALSE(entry->isChecked());

    // Argument 2 selects chooser index 2, which is profile 1 ("Home").
    f.engine.run(QStringLiteral("{/ME.PROF.EXPLORER 2}"), f.window);
    ASSERT_NE(f.compact(), nullptr);
    EXPECT_EQ(f.compact()->chooser()->currentIndex(), 2);
    EXPECT_EQ(f.compact()->windowTitle(), QStringLiteral("Button Explorer: Home"));
    // Open already: the command only brings it back.
    f.compact()->showMinimized();
    // The panel is already open, so argument 1 is ignored: the chooser stays at 2 and only the
    // minimised window is restored.
    f.engine.run(QStringLiteral("{/ME.PROF.EXPLORER 1}"), f.window);
    EXPECT_EQ(f.compact()->chooser()->currentIndex(), 2);
    EXPECT_FALSE(f.compact()->isMinimized());
    f.compact()->close();
    f.settle();
    EXPECT_EQ(f.panel.codeDialogAnchor(), f.panel.frameGeometry().topLeft());
    // The shortcut route is the third way of opening the panel covered here.
    f.panel.shortcutOperation(121);
    EXPECT_NE(f.compact(), nullptr);
}

TEST(CompactPanel, ListsEntriesAndShowsTheSelectedOne)
{
    CompactFixture f;
    panel::frmPanel& c = f.open();
    // Mail shows its left macro on an E0 grey base, while A_R shows the text "right" on a darker
    // D0 base, so the box colour tells the two kinds of entry apart.
    EXPECT_EQ(f.listed(), (QStringList{"A", "A_R", "Mail"}));
    f.select(QStringLiteral("Mail"));
    EXPECT_EQ(c.numberLabel()->text(), QStringLiteral("1"));
    EXPECT_EQ(c.sample()->text(), QStringLiteral("Mail"));
    EXPECT_EQ(c.tipLabel()->text(), QStringLiteral("the address"));
    EXPECT_EQ(c.textBox()->toPlainText(), QStringLiteral("me@example.org"));
    EXPECT_EQ(c.textBox()->palette().color(QPalette::Base), QColor(0xE0, 0xE0, 0xE0));
    f.select(QStringLiteral("A_R"));
    EXPECT_EQ(c.textBox()->toPlainText(), QStringLiteral("right"));
    EXPECT_EQ(c.textBox()->palette().color(QPalette::Base), QColor(0xD0, 0xD0, 0xD0));

    // Sorting by number shows the other list; choosing a profile rebuilds both.
    c.settingAction(panel::frmPanel::Setting::SortByNumber)->trigger();
    // Sorting by number swaps which list widget is shown instead of resorting one list.
    EXPECT_EQ(c.visibleList(), c.listByNumber());
    EXPECT_TRUE(c.listByName()->isHidden());
    c.chooser()->setCurrentIndex(2);
    // setCurrentIndex does not emit activated, so the test emits it itself, as a user choice
    // would.
    emit c.chooser()->activated(2);
    EXPECT_EQ(f.listed(), (QStringList{"Far"}));
    EXPECT_FALSE(c.editAction()->isEnabled());  // only for the current profile
}

TEST(CompactPanel, SendModeCaptionsAndTheFourModes)
{
    CompactFixture f;
    panel::frmPanel& c = f.open();
    // Mode numbers here are 0 application, 1 clipboard, 2 editor and 3 printer; the send action
    // and the sample's tooltip both name the mode.
    c.setSendMode(1);
    EXPECT_EQ(c.sendAction()->text(), QStringLiteral("&SEND --> Clipboard"));
    EXPECT_EQ(c.sample()->toolTip(), QStringLiteral(" SEND --> Clipboard "));
    f.select(QStringLiteral("Mail"));
    // A send only posts the panel's request, so the clipboard is filled after settle().
    c.send();
    f.settle();
    EXPECT_EQ(f.desktop.clipboardText(), QStringLiteral("me@example.org"));

    // Application: the button runs as a click on its own profile, typing into the window
    // used before; the profile shown on the panel stays.
    c.setSendMode(0);
    // Far is the only entry in Home, so it is what gets sent.
    c.chooser()->setCurrentIndex(2);
    emit c.chooser()->activated(2);
    c.send();
    f.settle();
    EXPECT_EQ(f.editor.text(), QStringLiteral("one needle, two needle"));
    // The run uses the entry's own profile, but the profile shown stays 0 and no caller is left
    // set afterwards.
    EXPECT_EQ(f.session.run.currentProfile, 0);
    EXPECT_FALSE(f.engine.control().caller.has_value());

    // Editor: the text file opened with the desktop's handler.
    c.setSendMode(2);
    c.send();
    f.settle();
    // Editor mode writes the text to a file and hands the path to the desktop's opener; the test
    // reads back the last path opened.
    ASSERT_FALSE(f.desktop.openedDocuments().isEmpty());
    QFile file(f.desktop.openedDocuments().last());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(file.readAll()), QStringLiteral("one needle, two needle"));

    // Printer: without the printing routine it says so.
    c.setSendMode(3);
    c.send();
    f.settle();
    // With no print routine set, printer mode shows a message instead of printing.
    ASSERT_FALSE(f.ui.shown().isEmpty());
    EXPECT_TRUE(f.ui.shown().last().text.contains(QLatin1String("not available")));
    // The stub writes the text to the clipboard so the test can see what was printed; returning
    // true reports success and the error pointer is left alone.
    f.panel.printText = [&f](const QString& text, core::FileError*) {
        f.desktop.setClipboardText(QStringLiteral("printed ") + text);
        return true;
    };
    c.send();
    f.settle();
    EXPECT_EQ(f.desktop.clipboardText(), QStringLiteral("printed one needle, two needle"));
}

TEST(CompactPanel, ASendDuringANestedCallDoesNothing)
{
    CompactFixture f;
    panel::frmPanel& c = f.open();
    c.setSendMode(0);
    f.select(QStringLiteral("Mail"));
    // With a caller set, the send counts as coming from inside a running button and types nothing.
    f.engine.control().caller = engine::ButtonRef{0, 0};
    c.send();
    f.settle();
    EXPECT_EQ(f.editor.text(), QString());
    // Clears the caller again so the fixture is torn down with no nested call left over.
    f.engine.control().caller.reset();
}

TEST(CompactPanel, EditRequestWaitsForThePanelAndComesBackToTheEntry)
{
    CompactFixture f;
    int editorOpened = 0;
    // Counts editor openings; the flag argument is ignored.
    f.panel.editor.open = [&editorOpened](bool) { ++editorOpened; };
    panel::frmPanel& c = f.open();
    f.select(QStringLiteral("Mail"));
    c.editSelected();
    // Until the request has run, the list and chooser stay disabled so the selection cannot change
    // under it.
    EXPECT_TRUE(c.waitingForPanel());
    EXPECT_FALSE(c.visibleList()->isEnabled());
    EXPECT_FALSE(c.chooser()->isEnabled());
    f.settle();
    // Afterwards the panel's current button is Mail's index 1, and Mail is selected again.
    EXPECT_EQ(editorOpened, 1);
    EXPECT_EQ(f.session.run.currentButton, 1);
    EXPECT_FALSE(c.waitingForPanel());
    EXPECT_TRUE(c.visibleList()->isEnabled());
    EXPECT_EQ(c.visibleList()->currentItem()->text(), QStringLiteral("Mail"));
}

TEST(CompactPanel, MessagesRefreshCloseAndAutoSync)
{
    CompactFixture f;
    panel::frmPanel& c = f.open();
    f.session.store.profiles[0].Buttons[5].Caption = QStringLiteral("New");
    // With auto-sync off, a panel rebuild leaves the lists stale until a message 3 asks for a
    // refresh.
    f.panel.MakeMatrix();  // auto-sync is off: the lists stay
    f.settle();
    EXPECT_EQ(f.listed(), (QStringList{"A", "A_R", "Mail"}));
    f.panel.postCompactMessage(3);  // profiles changed
    f.settle();
    EXPECT_EQ(f.listed(), (QStringList{"A", "A_R", "Mail", "New"}));

    // Auto-sync disables the manual refresh, because each rebuild now refills the lists.
    c.settingAction(panel::frmPanel::Setting::AutoSync)->trigger();
    EXPECT_FALSE(c.refreshAction()->isEnabled());
    f.session.store.profiles[0].Buttons[6].Caption = QStringLiteral("Newer");
    f.panel.MakeMatrix();
    f.settle();
    EXPECT_EQ(f.listed().size(), 5);

    // A send's own rebuild is ignored once.
    f.session.store.profiles[0].Buttons[7].Caption = QStringLiteral("Zzz");
    // Zzz was added before this send, but the send's own rebuild is skipped once, so the count
    // stays at 5.
    c.setSendMode(0);
    f.select(QStringLiteral("Mail"));
    c.send();
    f.settle();
    EXPECT_EQ(f.listed().size(), 5);

    // Message 1 closes the compact panel.
    f.panel.postCompactMessage(1);
    f.settle();
    EXPECT_EQ(f.compact(), nullptr);
    // Auto-sync keeps its value while the program runs.
    f.open();
    EXPECT_TRUE(f.compact()->settings().autoSync);
}

TEST(CompactPanel, SearchFindsNamesThenTextsAndSaysWhenNothingIsLeft)
{
    CompactFixture f;
    panel::frmPanel& c = f.open();
    // The answer is typed in capitals but stored in lower case. It is found in Far's macro in
    // Home, so the chooser moves to index 2.
    f.ui.setAnswers({QStringLiteral("NEEDLE")});
    c.startSearch();
    EXPECT_EQ(c.searchText(), QStringLiteral("needle"));
    EXPECT_EQ(c.continueAction()->text(), QStringLiteral("Find next [needle]  F3"));
    EXPECT_EQ(c.chooser()->currentIndex(), 2);
    EXPECT_EQ(c.textBox()->textCursor().selectedText(), QStringLiteral("needle"));
    // In "one needle, two needle" the hits start at 4 and 16.
    EXPECT_EQ(c.textBox()->textCursor().selectionStart(), 4);
    c.continueSearch();
    EXPECT_EQ(c.textBox()->textCursor().selectionStart(), 16);
    // With no hit left, the search shows "Not found." and resets the chooser and position to 0.
    c.continueSearch();
    ASSERT_FALSE(f.ui.shown().isEmpty());
    EXPECT_EQ(f.ui.shown().last().text, QStringLiteral("Not found."));
    EXPECT_EQ(c.chooser()->currentIndex(), 0);
    EXPECT_EQ(c.searchPosition(), 0);

    // A name hit keeps the focus on the list; regular-expression characters count as text.
    f.session.store.profiles[0].Buttons[9].Caption = QStringLiteral("a.*b");
    // refill() puts the new caption into the lists before searching.
    c.refill();
    f.ui.setAnswers({QStringLiteral(".*")});
    c.startSearch();
    ASSERT_NE(c.visibleList()->currentItem(), nullptr);
    EXPECT_EQ(c.visibleList()->currentItem()->text(), QStringLiteral("a.*b"));
}

TEST(CompactPanel, SurveyGoesToTheViewerAndTheEditor)
{
    CompactFixture f;
    panel::frmPanel& c = f.open();
    c.showSurvey();
    ASSERT_FALSE(f.ui.shown().isEmpty());
    EXPECT_EQ(f.ui.shown().last().kind, QStringLiteral("viewer"));
    // Each caption is padded with dots to 15 characters, then ": " and its left or right macro,
    // with CRLF line ends; for example "A" plus 14 dots.
    EXPECT_EQ(f.ui.shown().last().text, QStringLiteral("Button Survey:\r\n\r\nA..............: left\r\n"
                                                       "A_R............: right\r\nMail...........: me@example.org\r\n"));
    // Writes the survey to picmem/editor.txt and asks the desktop to open that file.
    c.surveyInEditor();
    ASSERT_FALSE(f.desktop.openedDocuments().isEmpty());
    EXPECT_TRUE(f.desktop.openedDocuments().last().endsWith(QLatin1String("picmem/editor.txt")));
}

TEST(CompactPanel, ClosingStoresTheLayoutUnlessMinimisedOrReloading)
{
    CompactFixture f;
    // Placing the configuration in the temporary home lets closing write it without touching a
    // real file.
    f.session.run.ConfigPath = f.home.filePath(QStringLiteral("Profiles.dat"));
    panel::frmPanel& c = f.open();
    c.setSendMode(2);
    c.settingAction(panel::frmPanel::Setting::SortByNumber)->trigger();
    c.setGeometry(100, 120, 500, 400);
    c.close();
    f.settle();
    const auto& layout = f.session.store.settings.CompactPanelLayout;
    // Index 2 holds the 500 width times 15, and index 8 holds send mode 2.
    EXPECT_EQ(layout[2], 500 * 15);
    EXPECT_EQ(layout[6], -1);
    EXPECT_EQ(layout[8], 2);
    EXPECT_TRUE(QFile::exists(f.session.run.ConfigPath));

    // Reopened at that place with those settings.
    panel::frmPanel& again = f.open();
    // Reopening restores the send mode, the sort and the 500 by 400 size.
    EXPECT_EQ(again.settings().sendMode, 2);
    EXPECT_TRUE(again.settings().sortByNumber);
    EXPECT_EQ(again.size(), QSize(500, 400));

    // Minimised or for a reload: nothing stored.
    again.setSendMode(1);
    // A minimised close stores nothing, so index 8 stays 2 rather than 1.
    again.showMinimized();
    again.close();
    f.settle();
    EXPECT_EQ(layout[8], 2);
    f.open().setSendMode(3);
    // Closing for a reload returns true and also skips storing, so mode 3 is not saved.
    EXPECT_TRUE(f.panel.closeCompactPanel(true));
    f.settle();
    EXPECT_EQ(layout[8], 2);
    EXPECT_EQ(f.compact(), nullptr);
}
