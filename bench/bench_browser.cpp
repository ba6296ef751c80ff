// The record browser on a large SQLite table: how long the window takes from showing
// until its lists are filled (the browser itself waits 100 ms before it fills), how long
// a step of the column width takes to remake the visible lines, and how long measuring
// the automatic column widths over all records takes.
//
//   bench_browser [--records N] [--screenshot FILE.png]
//
// N defaults to 1000000. With --screenshot the window is shown on a small table of
// sample orders on the platform in use and the screen around it saved (run it under Xvfb
// with a window manager to have the title bar in the picture).
#include "core/Session.h"
#include "db/Database.h"
#include "panel/dialogs/RecordListModel.h"
#include "panel/dialogs/frmDBSelect.h"

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QListView>
#include <QListWidget>
#include <QProgressDialog>
#include <QScreen>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <cstdio>
#include <cstring>

namespace {

const char* const kCities[] = {"Hamburg", "Lyon", "Bristol", "Porto", "Graz", "Ghent", "Turin", "Malmö"};
const char* const kNames[] = {"Ada Berg", "Ben Cole", "Cleo Dahl", "Dirk Eriks", "Eva Fink", "Finn Gray"};

bool writeOrders(const QString& path, qint64 records)
{
    const QString connection = QStringLiteral("bench");
    bool ok = false;
    {
        QSqlDatabase sql = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        sql.setDatabaseName(path);
        if (sql.open()) {
            QSqlQuery query(sql);
            query.exec(QStringLiteral("CREATE TABLE Orders (Number INTEGER, Customer TEXT, City TEXT, Amount REAL, "
                                      "Ordered TEXT, Note TEXT)"));
            sql.transaction();
            query.prepare(QStringLiteral("INSERT INTO Orders VALUES (?, ?, ?, ?, ?, ?)"));
            for (qint64 r = 0; r < records; ++r) {
                query.addBindValue(10000 + r);
                query.addBindValue(QString::fromUtf8(kNames[r % 6]));
                query.addBindValue(QString::fromUtf8(kCities[r % 8]));
                query.addBindValue(static_cast<double>((r * 7919) % 100000) / 100.0);
                query.addBindValue(QStringLiteral("2026-%1-%2").arg(r % 12 + 1, 2, 10, QLatin1Char('0')).arg(r % 28 + 1, 2, 10, QLatin1Char('0')));
                query.addBindValue(r % 5 == 0 ? QVariant(QStringLiteral("express")) : QVariant());
                query.exec();
            }
            ok = sql.commit();
        }
    }
    QSqlDatabase::removeDatabase(connection);
    return ok;
}

bool open(db::Database& database, const QString& path)
{
    database.source.connect = QStringLiteral("SQLite");
    database.source.databaseName = path;
    database.source.recordSource = QStringLiteral("Orders");
    database.open = database.source.refresh();
    return database.open;
}

// Shows a browser and returns the milliseconds until its lists were filled and painted.
double showUntilFilled(panel::frmDBSelect& browser)
{
    QElapsedTimer clock;
    clock.start();
    browser.show();
    while (!browser.filled())
        QApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    QApplication::processEvents();
    return static_cast<double>(clock.nsecsElapsed()) / 1e6;
}

int screenshot(const char* file)
{
    QTemporaryDir home;
    core::Session session(home.path());
    db::Database database;
    const QString path = home.filePath(QStringLiteral("shop.db"));
    if (!writeOrders(path, 250) || !open(database, path))
        return 1;
    database.source.setPosition(41);
    database.currentField = 1;
    // Wide enough columns for the sample's values.
    db::BrowserSettings settings;
    settings.left = settings.top = 100 * 15;
    settings.width = 1000 * 15;
    settings.height = 520 * 15;
    settings.lastField = 6;
    settings.columnWidth = 12;
    settings.toLayout(session.store.settings.DbBrowserLayout, db::LayoutSet::Working);
    panel::frmDBSelect browser(session, database);
    showUntilFilled(browser);
    browser.recordList()->setFocus();
    QElapsedTimer settle;
    settle.start();
    while (settle.elapsed() < 2000)
        QApplication::processEvents(QEventLoop::AllEvents, 50);
    // The screen around the window's frame: the window manager's title bar included.
    const QRect frame = browser.frameGeometry();
    const QPixmap picture = browser.screen()->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height());
    const bool saved = (picture.isNull() ? browser.grab() : picture).save(QString::fromLocal8Bit(file));
    std::printf("%s %s\n", saved ? "saved" : "could not save", file);
    return saved ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv)
{
    const char* shot = nullptr;
    qint64 records = 1000000;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--screenshot") == 0)
            shot = argv[i + 1];
        else if (std::strcmp(argv[i], "--records") == 0)
            records = std::atoll(argv[i + 1]);
    }
    if (!shot)
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (shot)
        return screenshot(shot);

    QTemporaryDir home;
    core::Session session(home.path());
    db::Database database;
    const QString path = home.filePath(QStringLiteral("big.db"));
    QElapsedTimer clock;
    clock.start();
    if (!writeOrders(path, records)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return 1;
    }
    std::printf("table of %lld records written in %.0f ms\n", static_cast<long long>(records),
                static_cast<double>(clock.elapsed()));
    clock.restart();
    if (!open(database, path)) {
        std::fprintf(stderr, "cannot open: %s\n", qPrintable(database.source.lastError().description));
        return 1;
    }
    std::printf("table opened in %.0f ms\n", static_cast<double>(clock.elapsed()));
    database.source.setPosition(records / 2);

    // Column mode with a fixed width: nothing to measure before the lines.
    db::BrowserSettings fixed;
    fixed.autoWidth = false;
    fixed.width = 11080;
    fixed.height = 6000;
    fixed.toLayout(session.store.settings.DbBrowserLayout, db::LayoutSet::Working);
    {
        panel::frmDBSelect browser(session, database);
        std::printf("shown until filled (fixed widths): %.1f ms (the browser waits %d ms of it)\n",
                    showUntilFilled(browser), panel::frmDBSelect::kDelayMs);
        clock.restart();
        browser.stepButton(db::Stepper::ColumnWidth, +1)->click();
        browser.recordList()->viewport()->repaint();
        std::printf("one width step, visible lines made again: %.1f ms\n", static_cast<double>(clock.nsecsElapsed()) / 1e6);
        browser.close();
    }
    std::printf("lines made and cached: %lld\n", static_cast<long long>(database.cache.lines.size()));

    // Automatic widths: every record is read once (the progress window shows meanwhile).
    fixed.autoWidth = true;
    fixed.toLayout(session.store.settings.DbBrowserLayout, db::LayoutSet::Working);
    {
        panel::frmDBSelect browser(session, database);
        std::printf("shown until filled (measuring %lld records): %.0f ms\n", static_cast<long long>(records),
                    showUntilFilled(browser));
        browser.close();
    }
    {
        panel::frmDBSelect browser(session, database);
        std::printf("reopened on the same table (lines and widths kept): %.1f ms\n", showUntilFilled(browser));
        browser.close();
    }
    return 0;
}
