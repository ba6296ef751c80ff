// The record browser on a small table: what it shows, its buttons' limits, the splitter,
// the keys, the three ways it closes and the two sets of layout numbers.
#include "core/Session.h"
#include "db/Database.h"
#include "panel/dialogs/QtRunUi.h"
#include "panel/dialogs/RecordListModel.h"
#include "panel/dialogs/frmDBSelect.h"
#include "support/ModalDialogs.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QListView>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>
#include <ostream>
#include <utility>

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

using db::Stepper;
using panel::frmDBSelect;
using testing_support::whenModal;

constexpr int kRecords = 10;
constexpr int kFields = 4;

// A SQLite file with the table Orders: record r (zero-based) holds "r<r>", " name <r> ",
// r * 10 and null.
void writeOrders(const QString& path, int records)
{
    const QString connection = QStringLiteral("fixture");
    {
        QSqlDatabase sql = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        sql.setDatabaseName(path);
        ASSERT_TRUE(sql.open());
        QSqlQuery query(sql);
        ASSERT_TRUE(query.exec(QStringLiteral("CREATE TABLE Orders (id TEXT, name TEXT, amount INTEGER, note TEXT)")));
        sql.transaction();
        ASSERT_TRUE(query.prepare(QStringLiteral("INSERT INTO Orders VALUES (?, ?, ?, NULL)")));
        for (int r = 0; r < records; ++r) {
            query.addBindValue(QStringLiteral("r%1").arg(r));
            query.addBindValue(QStringLiteral(" name %1 ").arg(r));
            query.addBindValue(r * 10);
            ASSERT_TRUE(query.exec());
        }
        sql.commit();
    }
    QSqlDatabase::removeDatabase(connection);
}

struct Browser : ::testing::Test {
    QTemporaryDir home;
    core::Session session;
    db::Database database;
    panel::QtRunUi ui{session};
    std::vector<bool> dialogOpenCalls;
    std::vector<bool> blockCalls;
    bool block = false;
    db::BrowserLayout& layout = session.store.settings.DbBrowserLayout;

    Browser()
    {
        session.home = home.path();
        QDir(home.path()).mkpath(QStringLiteral("Profiles"));
        ui.hooks.dialogOpen = [this](bool open) { dialogOpenCalls.push_back(open); };
        ui.hooks.panelMenuBlock = [this](bool on) {
            blockCalls.push_back(on);
            return std::exchange(block, on);
        };
        writeOrders(home.filePath(QStringLiteral("shop.db")), kRecords);
        open(QStringLiteral("SQLite"), home.filePath(QStringLiteral("shop.db")), QStringLiteral("Orders"));
    }

    void open(const QString& connect, const QString& databaseName, const QString& recordSource)
    {
        database.source.close();
        database.source.connect = connect;
        database.source.databaseName = databaseName;
        database.source.recordSource = recordSource;
        ASSERT_TRUE(database.source.refresh()) << database.source.lastError().description.toStdString();
        database.open = true;
        database.cache.clear();
    }

    // Opens the browser, waits until its lists are filled and hands it to `act`.
    void browse(std::function<void(frmDBSelect&)> act)
    {
        whenModal<frmDBSelect>([act](frmDBSelect& d) {
            if (!QTest::qWaitFor([&d] { return d.filled(); }, 5000)) {
                ADD_FAILURE() << "the lists were not filled";
                return;
            }
            act(d);
        });
        ui.browseRecords(database);
    }

    bool configWritten() const { return QFile::exists(home.path() + QStringLiteral("/Profiles/Profiles.dat")); }
};

QStringList lines(const frmDBSelect& d)
{
    QStringList out;
    for (int r = 0; r < d.recordModel()->rowCount(); ++r)
        out << d.recordModel()->index(r).data().toString();
    return out;
}

QStringList lines(const QListWidget* list)
{
    QStringList out;
    for (int r = 0; r < list->count(); ++r)
        out << list->item(r)->text();
    return out;
}

void clickRecord(frmDBSelect& d, int row)
{
    QListView* list = d.recordList();
    const QRect rect = list->visualRect(d.recordModel()->index(row));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rect.center());
}

void clickField(frmDBSelect& d, int row)
{
    QListWidget* list = d.fieldList();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
}

TEST_F(Browser, ShowsTheTableAtTheCurrentRecordAndField)
{
    database.source.setPosition(3);
    database.currentField = 1;
    const QString title = home.filePath(QStringLiteral("shop.db")) + QStringLiteral("  Orders  SQLite  *  Select a Record...");
    browse([&title](frmDBSelect& d) {
        EXPECT_EQ(d.windowTitle(), title);
        // First opening: F 1, T 5, column mode, automatic widths (at most W 5).
        const QStringList shown = lines(d);
        ASSERT_EQ(shown.size(), kRecords);
        EXPECT_EQ(shown[0], QStringLiteral("01: r0 | name  | 0  | "));
        EXPECT_EQ(shown[9], QStringLiteral("10: r9 | name  | 90 | "));
        EXPECT_EQ(d.recordList()->currentIndex().row(), 3);
        EXPECT_EQ(lines(d.fieldList()),
                  (QStringList{QStringLiteral("1: r3"), QStringLiteral("2: name 3"), QStringLiteral("3: 30"),
                               QStringLiteral("4: ???")}));
        EXPECT_EQ(d.fieldList()->currentRow(), 1);
        EXPECT_EQ(d.maxRecords()->text(), QStringLiteral("10"));
        EXPECT_EQ(d.maxFields()->text(), QStringLiteral("4"));
        EXPECT_EQ(d.selectedRecord()->text(), QStringLiteral("4"));
        EXPECT_EQ(d.selectedField()->text(), QStringLiteral("2"));
        EXPECT_FALSE(d.okButton()->isEnabled());
        EXPECT_EQ(d.recordList()->font().family(), QStringLiteral("Monospace"));
        EXPECT_EQ(d.recordList()->font().pointSize(), 8);
        d.cancelButton()->click();
    });
    EXPECT_EQ(database.result.record, -1);
    EXPECT_EQ(dialogOpenCalls, (std::vector<bool>{true, false}));
    EXPECT_EQ(blockCalls, (std::vector<bool>{true, false}));
    EXPECT_EQ(database.cache.widths, (std::vector<int>{2, 6, 2, 0}));
}

TEST_F(Browser, OkReturnsTheClickedRecordAndFieldAndSavesTheLayout)
{
    browse([](frmDBSelect& d) {
        clickRecord(d, 6);
        EXPECT_TRUE(d.okButton()->isEnabled());
        EXPECT_EQ(d.fieldList()->item(0)->text(), QStringLiteral("1: r6"));
        EXPECT_EQ(d.fieldList()->currentRow(), 0);
        clickField(d, 2);
        clickRecord(d, 7);  // the field chosen stays chosen
        EXPECT_EQ(d.fieldList()->currentRow(), 2);
        EXPECT_EQ(d.selectedRecord()->text(), QStringLiteral("8"));
        EXPECT_EQ(d.selectedField()->text(), QStringLiteral("3"));
        d.stepButton(Stepper::FontSize, +1)->click();
        d.okButton()->click();
    });
    EXPECT_EQ(database.result.record, 7);
    EXPECT_EQ(database.result.field, 2);
    EXPECT_EQ(database.source.position(), 7);
    const db::BrowserSettings saved = db::BrowserSettings::fromLayout(layout, db::LayoutSet::Saved);
    EXPECT_TRUE(saved == db::BrowserSettings::fromLayout(layout, db::LayoutSet::Working));
    EXPECT_EQ(saved.fontSize, 10);
    EXPECT_TRUE(saved.placed());
    EXPECT_TRUE(configWritten());
}

TEST_F(Browser, CancelAndCloseBoxStoreOnlyTheWorkingSet)
{
    struct Case {
        const char* what;
        bool closeBox;
        qint64 record;
    };
    for (const Case c : {Case{"cancel", false, -1}, Case{"close box", true, 4}}) {
        SCOPED_TRACE(c.what);
        layout = {};
        database.result = {4, 1};
        browse([&c](frmDBSelect& d) {
            clickRecord(d, 2);
            d.stepButton(Stepper::ColumnWidth, +1)->click();
            if (c.closeBox)
                d.close();
            else
                d.cancelButton()->click();
        });
        EXPECT_EQ(database.result.record, c.record);
        EXPECT_EQ(db::BrowserSettings::fromLayout(layout, db::LayoutSet::Working).columnWidth, 6);
        EXPECT_FALSE(db::BrowserSettings::fromLayout(layout, db::LayoutSet::Saved).placed());
        EXPECT_FALSE(configWritten());
    }
}

TEST_F(Browser, ButtonLimitsAndTheLinesTheyShape)
{
    browse([](frmDBSelect& d) {
        struct Expect {
            Stepper stepper;
            bool minus;
            bool plus;
        };
        const auto check = [&d](std::initializer_list<Expect> expected) {
            for (const Expect& e : expected) {
                SCOPED_TRACE(static_cast<int>(e.stepper));
                EXPECT_EQ(d.stepButton(e.stepper, -1)->isEnabled(), e.minus);
                EXPECT_EQ(d.stepButton(e.stepper, +1)->isEnabled(), e.plus);
                EXPECT_EQ(d.stepValue(e.stepper)->text().toInt(), db::stepperValue(d.settings(), e.stepper));
            }
        };
        check({{Stepper::FirstField, false, true},
               {Stepper::LastField, true, true},
               {Stepper::FontStyle, true, false},
               {Stepper::FontSize, false, true},
               {Stepper::ColumnWidth, true, true}});
        for (int i = 0; i < 4; ++i)
            d.stepButton(Stepper::FirstField, +1)->click();  // F meets T (5)
        for (int i = 0; i < 4; ++i)
            d.stepButton(Stepper::ColumnWidth, -1)->click();  // W 1
        d.stepButton(Stepper::FontStyle, -1)->click();
        check({{Stepper::FirstField, true, false},
               {Stepper::LastField, false, true},
               {Stepper::FontStyle, false, true},
               {Stepper::ColumnWidth, false, true}});
        EXPECT_EQ(d.recordList()->font().family(), QStringLiteral("Sans Serif"));

        d.stepButton(Stepper::FirstField, -1)->click();
        d.stepButton(Stepper::FirstField, -1)->click();  // F 3, T 5, W 1
        EXPECT_EQ(lines(d)[4], QStringLiteral("05: 4 | "));
        d.columnModeBox()->click();
        EXPECT_EQ(lines(d)[4], QStringLiteral("05: 40 | "));
        d.reject();
    });
}

TEST_F(Browser, TextTableShowsItsFirstFieldWithRangeAndColumnsOff)
{
    QFile list(home.filePath(QStringLiteral("list.txt")));
    ASSERT_TRUE(list.open(QIODevice::WriteOnly));
    list.write("line,second\r\nr0,a\r\nr1,b\r\nr2 and more,c\r\n");
    list.close();
    open(QStringLiteral("Text"), home.path(), QStringLiteral("list#txt"));
    browse([](frmDBSelect& d) {
        EXPECT_EQ(lines(d)[2], QStringLiteral("3: r2 and more"));
        EXPECT_FALSE(d.rangeGroup()->isEnabled());
        EXPECT_FALSE(d.columnsGroup()->isEnabled());
        d.reject();
    });
}

TEST_F(Browser, ReopeningTakesTheLinesAndWidthsMadeBefore)
{
    browse([](frmDBSelect& d) {
        EXPECT_EQ(lines(d).size(), kRecords);  // every line made once
        d.close();
    });
    ASSERT_EQ(database.cache.lines.size(), kRecords);
    database.cache.lines[1] = QStringLiteral("kept line");
    database.cache.widths = {1, 1, 1, 1};
    browse([](frmDBSelect& d) {
        EXPECT_EQ(lines(d)[1], QStringLiteral("kept line"));
        EXPECT_EQ(lines(d)[2], QStringLiteral("03: r2 | name  | 20 | "));
        d.stepButton(Stepper::ColumnWidth, -1)->click();  // other lines now
        EXPECT_EQ(lines(d)[1], QStringLiteral("02: r | n | 1 |  "));
        d.reject();
    });
    EXPECT_EQ(database.cache.widths, (std::vector<int>{1, 1, 1, 1}));
}

void drag(QWidget* bar, int dx)
{
    const QPoint grab(bar->width() / 2, bar->height() / 2);
    QTest::mousePress(bar, Qt::LeftButton, {}, grab);
    QMouseEvent move(QEvent::MouseMove, QPointF(grab + QPoint(dx, 0)), bar->mapToGlobal(QPointF(grab + QPoint(dx, 0))),
                     Qt::NoButton, Qt::LeftButton, {});
    QApplication::sendEvent(bar, &move);
    QTest::mouseRelease(bar, Qt::LeftButton, {}, grab + QPoint(dx, 0));
}

TEST_F(Browser, SplitterStartsAtThreeQuartersAndStaysInsideItsRange)
{
    browse([](frmDBSelect& d) {
        const int width = d.width() * 15;
        EXPECT_EQ(d.splitterTwips(), width * 3 / 4);
        drag(d.splitterBar(), -d.width());
        EXPECT_EQ(d.splitterTwips(), 120);
        EXPECT_EQ(d.splitterBar()->x(), 8);
        drag(d.splitterBar(), 2 * d.width());
        EXPECT_EQ(d.splitterTwips(), width - 90);
        drag(d.splitterBar(), -100);
        EXPECT_EQ(d.splitterTwips(), width - 90 - 1500);
        EXPECT_EQ(d.recordList()->geometry().right() + 1, d.splitterBar()->x());
        EXPECT_EQ(d.fieldList()->x(), d.splitterBar()->geometry().right() + 1);
        d.close();
    });
    EXPECT_EQ(db::BrowserSettings::fromLayout(layout, db::LayoutSet::Working).splitter,
              db::BrowserSettings::fromLayout(layout, db::LayoutSet::Working).width - 90 - 1500);
}

TEST_F(Browser, EnterOrSpaceInEitherListChoosesOkAfterAPause)
{
    struct Case {
        Qt::Key key;
        bool inFields;
    };
    for (const Case c : {Case{Qt::Key_Return, false}, Case{Qt::Key_Enter, true}, Case{Qt::Key_Space, false},
                         Case{Qt::Key_Space, true}}) {
        SCOPED_TRACE(QTest::toString(c.key));
        database.result = {};
        database.source.setPosition(5);
        browse([&c](frmDBSelect& d) {
            QWidget* list = c.inFields ? static_cast<QWidget*>(d.fieldList()) : d.recordList();
            QTest::keyClick(list, c.key);
            EXPECT_TRUE(d.isVisible());
            EXPECT_TRUE(QTest::qWaitFor([&d] { return !d.isVisible(); }, 5000));
        });
        EXPECT_EQ(database.result.record, 5);
    }
}

TEST_F(Browser, ArrowKeysMoveTheFocusBetweenTheLists)
{
    browse([](frmDBSelect& d) {
        d.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
        QTest::keyClick(d.recordList(), Qt::Key_Right);
        EXPECT_TRUE(d.fieldList()->hasFocus());
        QTest::keyClick(d.fieldList(), Qt::Key_Left);
        EXPECT_TRUE(d.recordList()->hasFocus());
        d.reject();
    });
}

TEST_F(Browser, DoubleClickChoosesOk)
{
    browse([](frmDBSelect& d) {
        QListView* list = d.recordList();
        const QPoint at = list->visualRect(d.recordModel()->index(8)).center();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
    });
    EXPECT_EQ(database.result.record, 8);
}

TEST_F(Browser, WindowPlacement)
{
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    browse([&area](frmDBSelect& d) {
        EXPECT_EQ(d.height(), area.height() / 2);
        EXPECT_NEAR(d.geometry().center().x(), area.center().x(), 2);
        EXPECT_NEAR(d.geometry().center().y(), area.center().y(), 2);
        EXPECT_GE(d.width(), 11080 / 15);
        d.reject();
    });
    // Saved far off the screen: it comes back inside.
    db::BrowserSettings off = db::BrowserSettings::fromLayout(layout, db::LayoutSet::Working);
    off.left = (area.right() + 500) * 15;
    off.top = -3000;
    off.width = 11100;
    off.height = 4500;
    off.toLayout(layout, db::LayoutSet::Working);
    browse([&area](frmDBSelect& d) {
        EXPECT_EQ(d.size(), QSize(740, 300));
        EXPECT_EQ(d.x(), area.right() + 1 - 740);
        EXPECT_EQ(d.y(), area.y());
        d.reject();
    });
    off.left = db::BrowserSettings::kMaximized;
    off.toLayout(layout, db::LayoutSet::Working);
    browse([](frmDBSelect& d) {
        EXPECT_TRUE(d.isMaximized());
        d.reject();
    });
    EXPECT_EQ(db::BrowserSettings::fromLayout(layout, db::LayoutSet::Working).left, db::BrowserSettings::kMaximized);
}

}  // namespace
