// The database figures: a 1,000,000-record SQLite table of 8 fields (DB.OPEN until the
// record count is known; a far record's field typed) and a 100,000-record CSV file of
// 8 fields (DB.OPEN, and the memory it takes against the file's size). The files are
// made once in the folder given (default /tmp/tippo-bench-db) and kept for later runs.
#include "support/SimRun.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <algorithm>
#include <cstdio>
#include <unistd.h>
#include <vector>

namespace {

constexpr int kRuns = 5;

// Copies its argument, so sorting leaves the caller's vector as it was. With the kRuns values
// callers push, five in all, it returns index 2 after sorting, which is the third smallest.
double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// The second field of /proc/self/statm is the resident size in pages, which is converted to KB
// here. For example, 25,000 pages of 4096 bytes give 25,000 × 4 = 100,000 KB. It returns 0 when
// the file cannot be read or has fewer than two fields.
long residentKb()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> parts = statm.readAll().split(' ');
    return parts.size() > 1 ? parts[1].toLong() * (sysconf(_SC_PAGESIZE) / 1024) : 0;
}

// The table is built in path.part and renamed to path only at the end. A make that is cut short
// therefore leaves nothing at path, and the existence check below makes the next run start over.
void makeSqlite(const QString& path)
{
    if (QFileInfo::exists(path))
        return;
    std::fprintf(stderr, "making %s ...\n", qPrintable(path));
    {
        // Scoped so that db and q are gone before removeDatabase, which Qt wants with no
        // QSqlDatabase still holding the connection. The name "make" keeps it apart from the
        // default connection.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("make"));
        db.setDatabaseName(path + QStringLiteral(".part"));
        db.open();
        QSqlQuery q(db);
        q.exec(QStringLiteral("CREATE TABLE articles (number INTEGER, name TEXT, groupname TEXT, price REAL, stock INTEGER, "
                              "supplier TEXT, added TEXT, note TEXT)"));
        // A single recursive statement yields i = 1..1,000,000 and derives every field from i. For
        // i = 1000 that gives Group 30 (1000 % 97), price 10.0, stock 0, Supplier 8 and a date
        // 1000 days after 2020-01-01.
        q.exec(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 1000000) "
                              "INSERT INTO articles SELECT i, 'Article ' || i, 'Group ' || (i % 97), i * 0.01, i % 500, "
                              "'Supplier ' || (i % 31), date('2020-01-01', '+' || (i % 2000) || ' days'), 'note ' || i FROM n"));
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("make"));
    QFile::rename(path + QStringLiteral(".part"), path);
}

// Builds the whole file in memory and writes it once. Unlike makeSqlite, it writes straight to
// path.
void makeCsv(const QString& path)
{
    if (QFileInfo::exists(path))
        return;
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    QByteArray text = "number,name,group,price,stock,supplier,added,note\r\n";
    // Every name carries a quoted comma and every note carries doubled quotes. For i = 5 the line
    // is 5,"Article 5, blue",Group 5,0.05,5,Supplier 5,2021-03-06,"note ""5""" followed by CRLF.
    // The day is i % 28 + 1, padded to two digits.
    for (int i = 1; i <= 100000; ++i)
        text += QStringLiteral("%1,\"Article %1, blue\",Group %2,%3,%4,Supplier %5,2021-03-%6,\"note \"\"%1\"\"\"\r\n")
                    .arg(i).arg(i % 97).arg(i * 0.01, 0, 'f', 2).arg(i % 500).arg(i % 31).arg(i % 28 + 1, 2, 10, QLatin1Char('0'))
                    .toUtf8();
    file.write(text);
}

// Milliseconds of one macro run.
double timed(SimRun& r, const QString& macro)
{
    // Measures wall-clock time around engine.run only.
    QElapsedTimer clock;
    clock.start();
    r.engine.run(macro, r.window);
    return static_cast<double>(clock.nsecsElapsed()) / 1e6;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // argv[1], when given, replaces the default folder. mkpath also creates any missing parent
    // folders.
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("/tmp/tippo-bench-db");
    QDir().mkpath(folder);
    const QString sqlite = folder + QStringLiteral("/articles.db");
    const QString csv = folder + QStringLiteral("/articles.csv");
    makeSqlite(sqlite);
    makeCsv(csv);

    std::vector<double> open, far, csvOpen;
    QString typed;
    // Each run gets a fresh SimRun, so DB.OPEN starts from nothing every time.
    for (int i = 0; i < kRuns; ++i) {
        SimRun r;
        // DB.OPEN's own settle pause is virtual time here: the figure is the engine's.
        open.push_back(timed(r, QStringLiteral("{/DB.OPEN %1,articles}").arg(sqlite)));
        // Cleared so that the editor text afterwards holds only what DB.FIELD.SEND typed. typed
        // keeps the value from the last run.
        r.editor.setText(QString());
        far.push_back(timed(r, QStringLiteral("{/DB.REC.SET 999999}{/DB.FIELD.SET 2}{/DB.FIELD.SEND}")));
        typed = r.editor.text();
    }
    std::printf("sqlite 1,000,000 records x 8 fields, DB.OPEN until the record count is known: %.1f ms median of %d\n", median(open), kRuns);
    std::printf("sqlite DB.REC.SET 999999 then DB.FIELD.SEND (typed \"%s\"): %.2f ms median of %d\n", qPrintable(typed), median(far), kRuns);

    // The largest growth over the runs is kept rather than a median. It is measured around the CSV
    // open alone.
    long grown = 0;
    for (int i = 0; i < kRuns; ++i) {
        SimRun r;
        const long before = residentKb();
        csvOpen.push_back(timed(r, QStringLiteral("{/DB.OPEN %1}").arg(csv)));
        grown = std::max(grown, residentKb() - before);
    }
    // The ratio is growth over file size. For example, 12 MB grown for a 10 MB file prints 1.20x.
    const double fileKb = static_cast<double>(QFileInfo(csv).size()) / 1024.0;
    std::printf("csv 100,000 records x 8 fields (%.1f MB), DB.OPEN: %.1f ms median of %d\n", fileKb / 1024.0, median(csvOpen), kRuns);
    std::printf("csv memory taken by the open table: %.1f MB, %.2fx the file\n", static_cast<double>(grown) / 1024.0,
                static_cast<double>(grown) / fileKb);
    return 0;
}
