#pragma once
// The one data source of the program: opens a table of a database read-only and walks
// its records and fields. Engines behind it: SQLite and ODBC (Qt SQL), folders of
// delimited text files and .xls workbooks (readers of our own). Every engine call runs
// on a thread of its own, so a driver that hangs cannot freeze the panel: the caller
// waits with its events running and gives up after a time limit.
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <memory>
#include <vector>

namespace db {

struct Error {
    QString description;
    int number = 0;
    bool isError() const { return number != 0; }
};

// Error numbers of the database error box.
enum ErrorNumber : int {
    kNoError = 0,
    kFileNotFound = 3024,    // the database file or folder does not exist
    kTableNotFound = 3078,   // the record source names no table of the database
    kBadFormat = 3343,       // not a database of the kind the connect text names
    kDriverMissing = 3170,   // no driver for the connect text
    kConnectFailed = 3151,   // the driver refused or failed the connection
    kTimedOut = 3146,        // the driver did not answer in time
    kTooLarge = 3183,        // the file is larger than we read
    kReadFailed = 3021,      // a record could not be read
    kNotOpen = 3420,         // no table is open
};

// What a table's values are: null (an invalid or null QVariant), text, a number, a
// date or date and time.
using Value = QVariant;
inline bool isNull(const Value& v)
{
    return !v.isValid() || v.isNull();
}

class Engine;
class Table;
class Worker;

class DataSource {
public:
    DataSource();
    ~DataSource();
    DataSource(const DataSource&) = delete;
    DataSource& operator=(const DataSource&) = delete;

    // Called about every 10 ms while the caller waits for the engine (the panel's
    // events); unset: the caller just waits.
    std::function<void()> pumpEvents;
    // Time limits of the engine calls (milliseconds).
    int connectTimeoutMs = 10000;
    int callTimeoutMs = 60000;

    // --- Properties ---
    QString connect = QStringLiteral("Access");
    QString databaseName;
    QString recordSource;
    int recordsetType = 1;  // 0 table, 1 dynaset, 2 snapshot
    int engineType = 2;     // 1 ODBC, 2 the built-in engines

    // --- Operations ---
    // Opens (or reopens) the table named by the record source with the current
    // settings, at the first record. False with lastError set when it fails (the source
    // is then closed).
    bool refresh();
    // Names of all tables of the database, in the engine's order. Connects when needed.
    QStringList tableNames();
    bool isOpen() const { return table_ != nullptr; }
    // A folder of text files: only their first field counts in the browser.
    bool isTextTable() const;
    qint64 recordCount() const { return count_; }
    qint64 position() const { return position_; }
    // False when pos lies outside 0 .. count - 1 (nothing moves then).
    bool setPosition(qint64 pos);
    bool moveFirst() { return setPosition(0); }
    bool moveLast() { return setPosition(count_ - 1); }
    bool moveNext() { return setPosition(position_ + 1); }
    bool movePrevious() { return setPosition(position_ - 1); }
    int fieldCount() const { return static_cast<int>(fieldNames_.size()); }
    const QStringList& fieldNames() const { return fieldNames_; }
    // The current record's field (zero-based); false when there is no such field or the
    // record cannot be read (lastError says why).
    bool field(int index, Value& value);
    // Any record's values without moving the position (the browser's lines).
    bool readRecord(qint64 row, std::vector<Value>& values);
    // Records first .. first + count - 1 (as far as there are) in one engine call: for
    // walks over many records.
    bool readRecords(qint64 first, qint64 count, std::vector<std::vector<Value>>& rows);
    // Closes table and database.
    void close();
    const Error& lastError() const { return lastError_; }
    // The engine's description of the connect text in use ("SQLite", "ODBC", ...).
    QString engineName() const;

private:
    bool ensureEngine();
    void forgetTable();
    // False, with the error set, when no table is open.
    bool requireTable();
    bool loadCurrent();
    // Runs `work` on the worker; false with lastError set when it timed out or the
    // result carries an error.
    template <typename Result>
    bool call(int timeoutMs, std::function<Result()> work, Result& result);

    std::unique_ptr<Worker> worker_;
    std::shared_ptr<Engine> engine_;
    std::shared_ptr<Table> table_;
    QString engineKey_;  // connect + database name the engine was made for
    QStringList fieldNames_;
    qint64 count_ = 0;
    qint64 position_ = 0;
    std::vector<Value> current_;
    bool currentLoaded_ = false;
    Error lastError_;
};

// The text of a value as the commands show and type it: numbers in the shortest form,
// dates as the locale's short date (and time when it has one), text as it is.
QString valueText(const Value& value);

}  // namespace db
