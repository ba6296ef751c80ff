/*
 * Builds the real data files the database tests read, all inside the fixture's temporary folder: a
 * SQLite file filled through Qt SQL, delimited text files written as raw bytes, and an .xls
 * workbook written by a Python subprocess. The constructor makes each of them in turn on every
 * construction, so each test fixture gets fresh files. The helpers use gtest ASSERTs, which record
 * a fatal failure and return from the helper only, not from the calling test.
 */
#include "DbFixtures.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <gtest/gtest.h>

namespace {

// SQL value tuples appended to the INSERT statements; the first person's note is NULL and the
// second's age is the non-whole 45.5 used by the formatting tests.
const char* const kPeopleRows[] = {
    "('Ann Smith', 'Boston', 34, '1990-05-01', NULL)",
    "('Bob Jones', 'Denver', 45.5, '1979-02-11', 'a+b (c)')",
    "('Cleo Park', 'Austin', 29, '1995-12-24', 'x')",
};

// xlwt writes the workbook: the sheets the tests read, with a real date cell.
const char* const kWorkbookScript = R"(
import sys, datetime, xlwt
book = xlwt.Workbook()
sheet = book.add_sheet('People')
for c, title in enumerate(['name', 'city', 'age', 'born', 'note']):
    sheet.write(0, c, title)
dates = xlwt.easyxf(num_format_str='YYYY-MM-DD')
rows = [('Ann Smith', 'Boston', 34, datetime.date(1990, 5, 1), None),
        ('Bob Jones', 'Denver', 45.5, datetime.date(1979, 2, 11), 'a+b (c)'),
        ('Cleo Park', 'Austin', 29, datetime.date(1995, 12, 24), 'x')]
for r, row in enumerate(rows, 1):
    for c, value in enumerate(row):
        if value is None:
            continue
        if isinstance(value, datetime.date):
            sheet.write(r, c, value, dates)
        else:
            sheet.write(r, c, value)
prices = book.add_sheet('Prices')
prices.write(0, 0, 'article'); prices.write(0, 1, 'price')
prices.write(1, 0, 'Pen'); prices.write(1, 1, 1.25)
book.save(sys.argv[1])
)";

void writeWorkbook(const QString& path)
{
    QProcess python;
    // Debian's own interpreter, which has the xlwt package the install step adds.
    python.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), QLatin1String(kWorkbookScript), path});
    // Waits up to 30 seconds; a timeout or a non-zero exit fails the fixture, with the script's
    // stderr in the message.
    ASSERT_TRUE(python.waitForFinished(30000));
    ASSERT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
}

}  // namespace

void writeBytes(const QString& path, const QByteArray& bytes)
{
    // WriteOnly truncates any existing file; the QFile destructor closes it when the function
    // returns.
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(bytes);
}

void writeSqlite(const QString& path, const QStringList& statements)
{
    // Each call gets a new connection name, so a connection from an earlier fixture never clashes
    // with this one.
    static int counter = 0;
    const QString name = QStringLiteral("fixture-%1").arg(++counter);
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        ASSERT_TRUE(db.open()) << db.lastError().text().toStdString();
        QSqlQuery query(db);
        for (const QString& statement : statements)
            ASSERT_TRUE(query.exec(statement)) << statement.toStdString() << ": " << query.lastError().text().toStdString();
        query.finish();
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
}

DbFixtures::DbFixtures()
{
    QStringList statements = {QStringLiteral("CREATE TABLE people (name TEXT, city TEXT, age NUMERIC, born TEXT, note TEXT)"),
                              QStringLiteral("CREATE TABLE empty (a TEXT)")};
    for (const char* row : kPeopleRows)
        statements << QStringLiteral("INSERT INTO people VALUES ") + QLatin1String(row);
    writeSqlite(sqlite(), statements);

    // The texts folder must exist before the text files can be written into it.
    QDir().mkpath(textFolder());
    // Starts with a UTF-8 BOM; the second row quotes a name holding a comma, doubles a quote in
    // the city and has a line break inside the quoted note, and the last note is an empty quoted
    // field.
    writeBytes(textFolder() + QStringLiteral("/people.csv"),
               "\xEF\xBB\xBFname,city,age,born,note\r\n"
               "Ann Smith,Boston,34,1990-05-01,\r\n"
               "\"Jones, Bob\",\"Den\"\"ver\",45.5,1979-02-11,\"a+b (c)\nsecond line\"\r\n"
               "Cleo Park,Austin,29,1995-12-24,\"\"\r\n");
    writeBytes(textFolder() + QStringLiteral("/semi.txt"), "name;city\r\nM\xfcller;K\xf6ln\r\n");
    // The comma in "Boston, MA" must stay inside the tab-separated field.
    writeBytes(textFolder() + QStringLiteral("/tabs.txt"), "name\tcity\nAnn\tBoston, MA\n");
    // One row shorter and one longer than the three-column header.
    writeBytes(textFolder() + QStringLiteral("/ragged.csv"), "a,b,c\n1\n1,2,3,4\n");

    writeWorkbook(workbook());
}
