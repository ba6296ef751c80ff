// The auto-load path dialog: filled from the settings, files dropped on a box, Clear,
// the file manager on the Profiles folder, OK stores and writes, Cancel does not.
#include "PreferencesTestSupport.h"

#include "core/Paths.h"
#include "editing/preferences/frmPath.h"

#include <QCoreApplication>
#include <QDropEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>

using namespace preferences_testing;

namespace {

struct PathFixture : PrefsFixture {
    // Holds the path dialog; each openPaths() call replaces and destroys the previous one.
    std::unique_ptr<editing::frmPath> paths;

    editing::frmPath& openPaths()
    {
        // host.openUrl is handed over so that the Explorer button's request is recorded; the
        // Explorer test reads it back from panel.calls.
        paths = std::make_unique<editing::frmPath>(session, engine, host.openUrl);
        paths->show();
        return *paths;
    }

    // Drops data on a box as a drag from the file manager does.
    static void drop(QLineEdit* box, const QMimeData& data)
    {
        // The box must accept the drag-enter, otherwise the drop that follows would not be
        // delivered to it.
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(box, &enter);
        EXPECT_TRUE(enter.isAccepted());
        QDropEvent dropped(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(box, &dropped);
    }
};

}  // namespace

// Slot 3 is shown in the dialog as number 4: its first loaded name reads "Stored 4". The second
// name comes from the profile store, and the panel menu is blocked while the dialog is open.
TEST_F(PathFixture, ShowsThePathsAndBothLoadedNamesOfEachSlot)
{
    session.store.settings.AutoLoadPaths[3] = QStringLiteral("/srv/profiles/four.tpp");
    session.store.profiles[3].LoadedName[1] = QStringLiteral("Office");
    editing::frmPath& dialog = openPaths();
    EXPECT_EQ(dialog.pathBox(3)->text(), QStringLiteral("/srv/profiles/four.tpp"));
    EXPECT_TRUE(dialog.pathBox(0)->text().isEmpty());
    EXPECT_EQ(dialog.loadedName(3, 0)->text(), QStringLiteral("Stored 4"));
    EXPECT_EQ(dialog.loadedName(3, 1)->text(), QStringLiteral("Office"));
    EXPECT_TRUE(engine.state().panelMenuBlock);
}

TEST_F(PathFixture, DroppedFilesPutTheLastPathIntoTheBox)
{
    editing::frmPath& dialog = openPaths();
    QMimeData files;
    // Two files dropped at once: only the last one, second.tpp, ends up in the box.
    files.setUrls({QUrl::fromLocalFile(QStringLiteral("/data/first.tpp")), QUrl::fromLocalFile(QStringLiteral("/data/second.tpp"))});
    drop(dialog.pathBox(2), files);
    EXPECT_EQ(dialog.pathBox(2)->text(), QStringLiteral("/data/second.tpp"));

    dialog.pathBox(2)->setText(QStringLiteral("old"));
    QMimeData single;
    single.setUrls({QUrl::fromLocalFile(QStringLiteral("/data/third.tpp"))});
    drop(dialog.pathBox(2), single);
    EXPECT_EQ(dialog.pathBox(2)->text(), QStringLiteral("/data/third.tpp"));  // replaces, never appends
}

TEST_F(PathFixture, ClearEmptiesAllBoxesAndAnEditOffersItAgain)
{
    // Every slot is filled, so Clear has something to empty in each box.
    for (int slot = 0; slot < core::kProfileCount; ++slot)
        session.store.settings.AutoLoadPaths[slot] = QStringLiteral("/p/%1.tpp").arg(slot);
    editing::frmPath& dialog = openPaths();
    dialog.clearButton()->click();
    for (int slot = 0; slot < core::kProfileCount; ++slot)
        EXPECT_TRUE(dialog.pathBox(slot)->text().isEmpty()) << slot;
    // With every box empty, Clear is disabled; any edit, here in slot 6, enables it again.
    EXPECT_FALSE(dialog.clearButton()->isEnabled());
    dialog.pathBox(6)->setText(QStringLiteral("/p/new.tpp"));
    EXPECT_TRUE(dialog.clearButton()->isEnabled());
}

TEST_F(PathFixture, ExplorerOpensTheProfilesFolderAndWaitsForAChange)
{
    editing::frmPath& dialog = openPaths();
    dialog.explorerButton()->click();
    // Explorer asks the host to open the Profiles folder, resolved under the session home.
    EXPECT_EQ(panel.calls, QStringList{QStringLiteral("open ") + core::ResolvePath(home, QStringLiteral("Profiles"))});
    // The button stays disabled until a path box changes.
    EXPECT_FALSE(dialog.explorerButton()->isEnabled());
    dialog.pathBox(0)->setText(QStringLiteral("x"));
    EXPECT_TRUE(dialog.explorerButton()->isEnabled());
}

TEST_F(PathFixture, OkStoresAndWritesThePathsCancelDoesNot)
{
    session.store.settings.AutoLoadPaths[1] = QStringLiteral("/p/two.tpp");
    // The configuration is written with slot 1 filled, so the Cancel pass can compare bytes and
    // the OK pass can show slot 1 being cleared.
    ASSERT_TRUE(core::WriteConfiguration(session));
    const QByteArray before = configBytes();

    openPaths().pathBox(0)->setText(QStringLiteral("/p/one.tpp"));
    paths->cancelButton()->click();
    // After Cancel the file is byte-identical and slot 0 stays empty in memory.
    EXPECT_EQ(configBytes(), before);
    EXPECT_TRUE(session.store.settings.AutoLoadPaths[0].isEmpty());

    openPaths().pathBox(0)->setText(QStringLiteral("/p/one.tpp"));
    // paths now refers to the dialog opened on the line above, not the cancelled one.
    paths->pathBox(1)->clear();
    paths->okButton()->click();
    const core::Settings after = settingsInFile();
    EXPECT_EQ(after.AutoLoadPaths[0], QStringLiteral("/p/one.tpp"));
    EXPECT_TRUE(after.AutoLoadPaths[1].isEmpty());
    EXPECT_EQ(session.store.settings.AutoLoadPaths[0], QStringLiteral("/p/one.tpp"));
}
