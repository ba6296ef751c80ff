// The data source on each real engine: the same people read through SQLite, ODBC, a
// text folder and a workbook; the failures a user meets; the delimited-text reader.
#include "DbFixtures.h"
#include "db/DataSource.h"
#include "db/DelimitedText.h"

#include <QDate>
#include <QFile>
#include <gtest/gtest.h>

namespace {

// Reads one field of the current record as text. A failed read becomes "<error N>" with the
// source's last error number, and a null becomes "<null>", so the tables can give every expected
// outcome as a plain string.
QString text(db::DataSource& source, int field)
{
    db::Value value;
    if (!source.field(field, value))
        return QStringLiteral("<error %1>").arg(source.lastError().number);
    return db::isNull(value) ? QStringLiteral("<null>") : db::valueText(value);
}

// Sets the three connection fields and leaves opening to refresh; the result is whether the source
// opened.
bool open(db::DataSource& source, const QString& connect, const QString& name, const QString& table)
{
    source.connect = connect;
    source.databaseName = name;
    source.recordSource = table;
    return source.refresh();
}

}  // namespace

// The same three-person table is read through four engines, each with its own table naming:
// upper-case PEOPLE in SQLite, people#txt in the text folder, People$ in the workbook. Every
// engine must report 3 records and the five fields in order, and give 45.5 and an ISO date for the
// second person. The text engine keeps that file's own "Jones, Bob" and its two-line note.
TEST(DataSource, EveryEngineReadsThePeople)
{
    DbFixtures f;
    const struct {
        const char* what;
        QString connect;
        QString name;
        QString table;
        QStringList tables;      // those the engine must list
        QString secondName;      // name of the second person as the file has it
        QString secondNote;
        QString firstNote;       // "<null>" where the engine keeps the null
        QString born;
    } cases[] = {
        {"sqlite", QStringLiteral("SQLite"), f.sqlite(), QStringLiteral("PEOPLE"), {QStringLiteral("people"), QStringLiteral("empty")},
         QStringLiteral("Bob Jones"), QStringLiteral("a+b (c)"), QStringLiteral("<null>"), QStringLiteral("1979-02-11")},
        {"odbc", QStringLiteral("ODBC;Driver=SQLite3"), f.sqlite(), QStringLiteral("people"), {QStringLiteral("people"), QStringLiteral("empty")},
         QStringLiteral("Bob Jones"), QStringLiteral("a+b (c)"), QStringLiteral("<null>"), QStringLiteral("1979-02-11")},
        {"text", QStringLiteral("Text"), f.textFolder(), QStringLiteral("people#txt"),
         {QStringLiteral("people#csv"), QStringLiteral("semi#txt"), QStringLiteral("tabs#txt")}, QStringLiteral("Jones, Bob"),
         QStringLiteral("a+b (c)\nsecond line"), QStringLiteral("<null>"), QStringLiteral("1979-02-11")},
        {"workbook", QStringLiteral("Excel 3.0"), f.workbook(), QStringLiteral("People$"), {QStringLiteral("People"), QStringLiteral("Prices")},
         QStringLiteral("Bob Jones"), QStringLiteral("a+b (c)"), QStringLiteral("<null>"), QStringLiteral("1979-02-11")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        db::DataSource source;
        ASSERT_TRUE(open(source, c.connect, c.name, c.table)) << source.lastError().description.toStdString();
        for (const QString& table : c.tables)
            EXPECT_TRUE(source.tableNames().contains(table, Qt::CaseInsensitive)) << table.toStdString();
        EXPECT_EQ(source.recordCount(), 3);
        EXPECT_EQ(source.fieldNames(), (QStringList{"name", "city", "age", "born", "note"}));
        EXPECT_EQ(text(source, 4), c.firstNote);
        ASSERT_TRUE(source.moveNext());
        EXPECT_EQ(text(source, 0), c.secondName);
        EXPECT_EQ(text(source, 2), QStringLiteral("45.5"));
        EXPECT_EQ(text(source, 3), c.born);
        EXPECT_EQ(text(source, 4), c.secondNote);
        // Index 5 is one past the five fields, so reading it fails with error number 3265.
        EXPECT_EQ(text(source, 5), QStringLiteral("<error 3265>"));
        // Position 2 is the last record: moveNext then fails and leaves the position at 2.
        EXPECT_TRUE(source.setPosition(2));
        EXPECT_FALSE(source.moveNext());
        EXPECT_EQ(source.position(), 2);
        EXPECT_EQ(text(source, 0), QStringLiteral("Cleo Park"));
    }
}

// Workbook cells keep their types: field 3 of the first row converts to a QDate and field 2 to the
// integer 34. The sheet name is also accepted here without the trailing "$".
TEST(DataSource, WorkbookCellsKeepTheirKinds)
{
    DbFixtures f;
    db::DataSource source;
    ASSERT_TRUE(open(source, QStringLiteral("Excel 3.0"), f.workbook(), QStringLiteral("People")));
    db::Value value;
    ASSERT_TRUE(source.field(3, value));
    EXPECT_EQ(value.toDate(), QDate(1990, 5, 1));
    ASSERT_TRUE(source.field(2, value));
    EXPECT_EQ(value.toLongLong(), 34);
}

// Each bad combination must fail refresh with its own error number and a non-empty description and
// leave the source closed. The cases cover a missing file, a folder or junk given as SQLite,
// unknown tables, a workbook opened on an SQLite file, a text table reached through "../", an
// unsupported engine, an unknown ODBC driver, and a name with ";Timeout=1" appended.
TEST(DataSource, FailuresAreClearErrors)
{
    DbFixtures f;
    // 4096 bytes of "x" are not an SQLite file, so opening gives kBadFormat and not kFileNotFound.
    writeBytes(f.path(QStringLiteral("broken.db")), QByteArray(4096, 'x'));
    const struct {
        QString connect;
        QString name;
        QString table;
        int number;
    } cases[] = {
        {QStringLiteral("SQLite"), f.path(QStringLiteral("missing.db")), QStringLiteral("people"), db::kFileNotFound},
        {QStringLiteral("SQLite"), f.textFolder(), QStringLiteral("people"), db::kBadFormat},
        {QStringLiteral("SQLite"), f.path(QStringLiteral("broken.db")), QStringLiteral("people"), db::kBadFormat},
        {QStringLiteral("SQLite"), f.sqlite(), QStringLiteral("nothere"), db::kTableNotFound},
        {QStringLiteral("SQLite"), f.sqlite(), QStringLiteral("people\"; DROP TABLE people; --"), db::kTableNotFound},
        {QStringLiteral("Excel 3.0"), f.sqlite(), QStringLiteral("People"), db::kBadFormat},
        {QStringLiteral("Excel 3.0"), f.workbook(), QStringLiteral("Nothere"), db::kTableNotFound},
        {QStringLiteral("Text"), f.path(QStringLiteral("nofolder")), QStringLiteral("people#txt"), db::kFileNotFound},
        {QStringLiteral("Text"), f.textFolder(), QStringLiteral("../people#csv"), db::kTableNotFound},
        {QStringLiteral("dBase III"), f.sqlite(), QStringLiteral("people"), db::kDriverMissing},
        {QStringLiteral("ODBC;Driver=NoSuchDriver"), QString(), QStringLiteral("people"), db::kDriverMissing},
        {QStringLiteral("ODBC;Driver=SQLite3"), f.sqlite() + QStringLiteral(";Timeout=1"), QStringLiteral("people"), db::kConnectFailed},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.connect.toStdString() + " " + c.table.toStdString());
        db::DataSource source;
        EXPECT_FALSE(open(source, c.connect, c.name, c.table));
        EXPECT_EQ(source.lastError().number, c.number) << source.lastError().description.toStdString();
        EXPECT_FALSE(source.lastError().description.isEmpty());
        EXPECT_FALSE(source.isOpen());
    }
    // Nothing of it wrote to the database.
    db::DataSource source;
    // Three records after the case whose table name carries a quote and DROP TABLE show that the
    // text was never run as SQL.
    ASSERT_TRUE(open(source, QStringLiteral("SQLite"), f.sqlite(), QStringLiteral("people")));
    EXPECT_EQ(source.recordCount(), 3);
}

// A sparse file one byte over kMaxBytes is refused with kTooLarge, and the description names the
// 512 MB limit.
TEST(DataSource, TextFilesOverTheLimitAreRefusedUnread)
{
    DbFixtures f;
    QFile big(f.textFolder() + QStringLiteral("/big.csv"));
    ASSERT_TRUE(big.open(QIODevice::WriteOnly));
    ASSERT_TRUE(big.resize(db::DelimitedText::kMaxBytes + 1));  // sparse: no disk used
    big.close();
    db::DataSource source;
    EXPECT_FALSE(open(source, QStringLiteral("Text"), f.textFolder(), QStringLiteral("big#csv")));
    EXPECT_EQ(source.lastError().number, db::kTooLarge);
    EXPECT_TRUE(source.lastError().description.contains(QLatin1String("512 MB")));
}

// A driver that never connects must give up after connectTimeoutMs, 300 ms here, with kTimedOut,
// and call pumpEvents at least once while waiting. The same source object must then open an SQLite
// file normally.
TEST(DataSource, ADriverThatNeverConnectsTimesOut)
{
    db::DataSource source;
    source.connectTimeoutMs = 300;
    int pumped = 0;
    source.pumpEvents = [&pumped] { ++pumped; };
    EXPECT_FALSE(open(source, QStringLiteral("ODBC;Driver=" HANG_DRIVER), QString(), QStringLiteral("t")));
    EXPECT_EQ(source.lastError().number, db::kTimedOut);
    EXPECT_GT(pumped, 0);  // the caller's events ran while it waited
    // The next open starts afresh.
    DbFixtures f;
    EXPECT_TRUE(open(source, QStringLiteral("SQLite"), f.sqlite(), QStringLiteral("people")));
}

// 5000 rows with ids 3, 6 … 15000, plus one row at id 100000 holding 10485760 'x' characters.
// Position 4999 is the 5000th row and moveNext reaches the large one, so positions count rows, not
// ids.
TEST(DataSource, LargeFieldsAndFarRecords)
{
    DbFixtures f;
    const QString path = f.path(QStringLiteral("big.db"));
    writeSqlite(path, {QStringLiteral("CREATE TABLE t (id INTEGER PRIMARY KEY, v TEXT)"),
                       QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 5000) "
                                      "INSERT INTO t SELECT i * 3, 'row ' || i FROM n"),  // ids with gaps
                       QStringLiteral("INSERT INTO t VALUES (100000, printf('%.*c', 10485760, 'x'))"),
                       QStringLiteral("CREATE VIEW odd AS SELECT v FROM t WHERE id % 2 = 1")});
    db::DataSource source;
    ASSERT_TRUE(open(source, QStringLiteral("SQLite"), path, QStringLiteral("t")));
    EXPECT_EQ(source.recordCount(), 5001);
    ASSERT_TRUE(source.setPosition(4999));
    EXPECT_EQ(text(source, 1), QStringLiteral("row 5000"));
    ASSERT_TRUE(source.moveNext());
    EXPECT_EQ(text(source, 1).size(), 10485760);
    // A view has no row ids: it is walked.
    ASSERT_TRUE(open(source, QStringLiteral("SQLite"), path, QStringLiteral("odd")));
    EXPECT_EQ(source.recordCount(), 2500);
    ASSERT_TRUE(source.setPosition(1));
    EXPECT_EQ(text(source, 0), QStringLiteral("row 3"));
    ASSERT_TRUE(source.moveNext());
    EXPECT_EQ(text(source, 0), QStringLiteral("row 5"));
    ASSERT_TRUE(source.setPosition(0));
    EXPECT_EQ(text(source, 0), QStringLiteral("row 1"));
}

// Each case gives raw bytes and expects the detected separator, the header names and the records.
// ";" and tab are detected even when data rows also hold commas. Quoted fields keep commas,
// doubled quotes and line breaks. An empty unquoted field is null, while "" is an empty string.
// Short records are padded with nulls and extra fields dropped, and blank lines are skipped. An
// unnamed column becomes F plus its one-based number, and an unclosed quote runs to the end.
TEST(DelimitedText, ReadsWhatSpreadsheetsWrite)
{
    const struct {
        const char* what;
        QByteArray bytes;
        char separator;
        QStringList fields;
        std::vector<QStringList> records;  // "<null>" for a null value
    } cases[] = {
        {"quotes", "a,b\r\n\"x, y\",\"say \"\"hi\"\"\"\r\n", ',', {"a", "b"}, {{"x, y", "say \"hi\""}}},
        {"break in quotes", "a,b\n\"one\ntwo\",3\n", ',', {"a", "b"}, {{"one\ntwo", "3"}}},
        {"bom", "\xEF\xBB\xBFname\nAnn\n", ',', {"name"}, {{"Ann"}}},
        {"semicolons", "a;b;c\n1,5;2;3\n", ';', {"a", "b", "c"}, {{"1,5", "2", "3"}}},
        {"tabs", "a\tb\n1\t2, 3\n", '\t', {"a", "b"}, {{"1", "2, 3"}}},
        {"windows-1252", "a\n\x80 f\xfcr\n", ',', {"a"}, {{"€ für"}}},
        {"null and empty", "a,b,c\n,\"\",x\n", ',', {"a", "b", "c"}, {{"<null>", "", "x"}}},
        {"ragged", "a,b,c\n1\n1,2,3,4\n", ',', {"a", "b", "c"}, {{"1", "<null>", "<null>"}, {"1", "2", "3"}}},
        {"cr only and blank lines", "a\r1\r\r2", ',', {"a"}, {{"1"}, {"2"}}},
        {"unnamed fields", "a,,\n1,2,3\n", ',', {"a", "F2", "F3"}, {{"1", "2", "3"}}},
        {"header only", "a,b", ',', {"a", "b"}, {}},
        {"unclosed quote", "a\n\"never closed,\n", ',', {"a"}, {{"never closed,\n"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        db::DelimitedText text;
        text.parse(c.bytes);
        EXPECT_EQ(text.separator(), c.separator);
        EXPECT_EQ(text.fieldNames(), c.fields);
        ASSERT_EQ(text.count(), static_cast<qint64>(c.records.size()));
        for (size_t r = 0; r < c.records.size(); ++r) {
            QStringList got;
            for (const db::Value& v : text.record(static_cast<qint64>(r)))
                got << (db::isNull(v) ? QStringLiteral("<null>") : v.toString());
            EXPECT_EQ(got, c.records[r]) << "record " << r;
        }
    }
}
