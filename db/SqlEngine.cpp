// SQLite files and ODBC data sources through Qt SQL, read-only.
#include "db/Engine.h"

#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <atomic>

namespace db {

namespace {

// Connects read-only to a SQLite file or an ODBC data source through Qt SQL and serves its tables
// as Table objects. connectSqlite or connectOdbc checks that the Qt driver exists, creates a
// SqlEngine that registers its own named connection, and opens it; SQLite is also probed with a
// first statement. SqlEngine::open matches the wanted name against the table list, quotes it and
// builds a SqlTable that holds the engine through shared_from_this, so the connection stays
// registered while any table lives. SqlTable::load chooses a read mode once, and read and
// readRange dispatch on it. Failures come back through the Error out-parameter, with a code that
// tells bad files from read failures.
enum class Kind { Sqlite, Odbc };

// Falls back to a fixed sentence when the driver gives no text, so an Error never carries an empty
// message.
QString errorText(const QSqlError& error)
{
    QString text = error.text().trimmed();
    return text.isEmpty() ? QStringLiteral("The database engine failed.") : text;
}

// One Qt SQL connection, named uniquely: the data source opens and closes several in
// a program's life, and an old one may still be ending on an abandoned thread.
class SqlEngine : public Engine, public std::enable_shared_from_this<SqlEngine> {
public:
    // The pre-increment gives each engine its own connection name: the third engine made registers
    // "tippo-db-3", so engines never share or replace one another's connection.
    SqlEngine(Kind kind, const QString& driver)
        : kind_(kind), connection_(QStringLiteral("tippo-db-%1").arg(++counter_))
    {
        QSqlDatabase::addDatabase(driver, connection_);
    }
    // The QSqlDatabase handle lives in an inner block so that it is destroyed before
    // removeDatabase runs; Qt cannot cleanly remove a connection while a handle to it is still
    // alive.
    ~SqlEngine() override
    {
        {
            QSqlDatabase db = QSqlDatabase::database(connection_, false);
            db.close();
        }
        QSqlDatabase::removeDatabase(connection_);
    }

    // Passing false fetches the registered connection without trying to open it.
    QSqlDatabase database() const { return QSqlDatabase::database(connection_, false); }
    Kind kind() const { return kind_; }

    QString name() const override { return kind_ == Kind::Sqlite ? QStringLiteral("SQLite") : QStringLiteral("ODBC"); }

    // The names are returned even when lastError is set; the error is only filled in beside them,
    // and open looks at it only when no name matched.
    QStringList tableNames(Error& error) override
    {
        QSqlDatabase db = database();
        QStringList names = db.tables(QSql::AllTables);
        if (db.lastError().isValid())
            error = {errorText(db.lastError()), kReadFailed};
        return names;
    }

    std::shared_ptr<Table> open(const QString& wanted, Error& error) override;

    // The table name as the engine quotes identifiers; empty when it cannot be quoted.
    QString quoted(const QString& table) const
    {
        // For SQLite an embedded double quote is doubled, so the name my"tab becomes "my""tab".
        if (kind_ == Kind::Sqlite) {
            QString inner = table;
            inner.replace(QLatin1Char('"'), QStringLiteral("\"\""));
            return QLatin1Char('"') + inner + QLatin1Char('"');
        }
        // An ODBC driver's quoting cannot escape its own quote characters.
        for (const char c : {'"', '`', '[', ']'}) {
            // Any of these characters makes the name unquotable; the empty result is turned into a
            // kTableNotFound error by open.
            if (table.contains(QLatin1Char(c)))
                return QString();
        }
        return database().driver()->escapeIdentifier(table, QSqlDriver::TableName);
    }

private:
    Kind kind_;
    QString connection_;
    // Shared by every engine and atomic, so engines made on different threads still draw distinct
    // numbers.
    static inline std::atomic<int> counter_{0};
};

// A SQLite table is read by its row ids where it has them, so a far record is one
// look-up, not a walk: dense ids map positions directly, others through a list of the
// ids made on first use. Views and tables without row ids walk a cursor. ODBC tables
// are read whole when opened.
class SqlTable : public Table {
public:
    // Holding the engine's shared pointer keeps the connection registered for as long as the table
    // exists.
    SqlTable(std::shared_ptr<SqlEngine> engine, QString quoted) : engine_(std::move(engine)), quoted_(std::move(quoted)) {}
    ~SqlTable() override
    {
        byRowid_.reset();
        cursor_.reset();
    }

    // Must succeed before any read: it sets names_, count_ and mode_. For ODBC every row is copied
    // into rows_ here, and the count is simply how many were read.
    bool load(Error& error)
    {
        QSqlDatabase db = engine_->database();
        QSqlQuery query(db);
        query.setForwardOnly(true);
        if (engine_->kind() == Kind::Odbc) {
            if (!query.exec(QStringLiteral("SELECT * FROM ") + quoted_))
                return failed(query, error);
            names_ = fieldsOf(query.record());
            while (query.next())
                rows_.push_back(valuesOf(query));
            if (query.lastError().isValid())
                return failed(query, error);
            count_ = static_cast<qint64>(rows_.size());
            mode_ = Mode::Materialized;
            return true;
        }
        // LIMIT 0 yields the column names without fetching a single row.
        if (!query.exec(QStringLiteral("SELECT * FROM ") + quoted_ + QStringLiteral(" LIMIT 0")))
            return failed(query, error);
        names_ = fieldsOf(query.record());
        if (!query.exec(QStringLiteral("SELECT COUNT(*) FROM ") + quoted_) || !query.next())
            return failed(query, error);
        count_ = query.value(0).toLongLong();
        mode_ = Mode::Cursor;
        // A view answers for rowid with nulls: it has none.
        if (query.exec(QStringLiteral("SELECT MIN(rowid), MAX(rowid) FROM ") + quoted_) && query.next() && !query.value(0).isNull()) {
            firstRowid_ = query.value(0).toLongLong();
            const qint64 last = query.value(1).toLongLong();
            // With 5 records and row ids 10 to 14, 14 - 10 + 1 = 5, so the mode is DenseRowid and
            // record 3 is row id 13. With ids 1, 2, 4, 5, 6 the span is 6, not 5, so the mode is
            // RowidList. An empty table is always RowidList.
            mode_ = count_ > 0 && last - firstRowid_ + 1 == count_ ? Mode::DenseRowid : Mode::RowidList;
            // Prepared once and shared by both row-id modes; each read only rebinds the id.
            byRowid_ = std::make_unique<QSqlQuery>(db);
            byRowid_->setForwardOnly(true);
            if (!byRowid_->prepare(QStringLiteral("SELECT * FROM ") + quoted_ + QStringLiteral(" WHERE rowid = ?")))
                return failed(*byRowid_, error);
        }
        return true;
    }

    qint64 count() const override { return count_; }
    QStringList fieldNames() const override { return names_; }

    // The row is zero-based. Materialized copies the stored row, while the row-id modes map the
    // position to an id first.
    bool read(qint64 row, std::vector<Value>& values, Error& error) override
    {
        switch (mode_) {
        case Mode::Materialized:
            values = rows_[static_cast<size_t>(row)];
            return true;
        case Mode::DenseRowid:
            return readRowid(firstRowid_ + row, values, error);
        case Mode::RowidList:
            // The list of ids is built on the first read in this mode, not in load.
            if (rowids_.empty() && !listRowids(error))
                return false;
            // A position past the listed ids gets the same error as a record that is missing.
            if (row >= static_cast<qint64>(rowids_.size())) {
                error = {QStringLiteral("No current record."), kReadFailed};
                return false;
            }
            return readRowid(rowids_[static_cast<size_t>(row)], values, error);
        case Mode::Cursor:
            return readByCursor(row, values, error);
        }
        // Reached only if mode_ holds none of the four values.
        return false;
    }

    // Dense row ids and views walk one query; the others read record by record.
    bool readRange(qint64 first, qint64 count, std::vector<std::vector<Value>>& rows, Error& error) override
    {
        // RowidList and Materialized fall back to the base implementation.
        if (mode_ != Mode::DenseRowid && mode_ != Mode::Cursor)
            return Table::readRange(first, count, rows, error);
        rows.clear();
        QSqlQuery query(engine_->database());
        query.setForwardOnly(true);
        // The dense form takes a half-open range of ids: with firstRowid_ 10, first 3 and count 2
        // it selects ids 13 and 14. The cursor form binds LIMIT before OFFSET because that is the
        // order of the placeholders.
        const bool prepared = mode_ == Mode::DenseRowid
                                  ? query.prepare(QStringLiteral("SELECT * FROM ") + quoted_ + QStringLiteral(" WHERE rowid >= ? AND rowid < ? ORDER BY rowid"))
                                  : query.prepare(QStringLiteral("SELECT * FROM ") + quoted_ + QStringLiteral(" LIMIT ? OFFSET ?"));
        if (!prepared)
            return failed(query, error);
        if (mode_ == Mode::DenseRowid) {
            query.bindValue(0, firstRowid_ + first);
            query.bindValue(1, firstRowid_ + first + count);
        } else {
            query.bindValue(0, count);
            query.bindValue(1, first);
        }
        if (!query.exec())
            return failed(query, error);
        // A range that runs past the end simply returns fewer rows, with no error.
        while (query.next())
            rows.push_back(valuesOf(query));
        return true;
    }

private:
    enum class Mode { Materialized, DenseRowid, RowidList, Cursor };

    static QStringList fieldsOf(const QSqlRecord& record)
    {
        QStringList names;
        for (int i = 0; i < record.count(); ++i)
            names << record.fieldName(i);
        return names;
    }
    // Returns one Value per column of the current record, in column order.
    static std::vector<Value> valuesOf(const QSqlQuery& query)
    {
        const int n = query.record().count();
        std::vector<Value> values;
        values.reserve(static_cast<size_t>(n));
        for (int i = 0; i < n; ++i)
            values.push_back(query.value(i));
        return values;
    }
    // The error is classified from its text: a message containing "not a database" or "malformed"
    // becomes kBadFormat, and any other becomes kReadFailed.
    static bool failed(const QSqlQuery& query, Error& error)
    {
        const QString text = errorText(query.lastError());
        const bool notDatabase = text.contains(QLatin1String("not a database"), Qt::CaseInsensitive) ||
                                 text.contains(QLatin1String("malformed"), Qt::CaseInsensitive);
        error = {text, notDatabase ? kBadFormat : kReadFailed};
        return false;
    }

    // finish releases the result set, so the next call can run the same prepared query again.
    bool readRowid(qint64 rowid, std::vector<Value>& values, Error& error)
    {
        byRowid_->bindValue(0, rowid);
        if (!byRowid_->exec())
            return failed(*byRowid_, error);
        if (!byRowid_->next()) {
            error = {QStringLiteral("No current record."), kReadFailed};
            return false;
        }
        values = valuesOf(*byRowid_);
        byRowid_->finish();
        return true;
    }

    // Position i of rowids_ holds the id of record i in ascending id order; count_ sizes the
    // reservation.
    bool listRowids(Error& error)
    {
        QSqlQuery query(engine_->database());
        query.setForwardOnly(true);
        if (!query.exec(QStringLiteral("SELECT rowid FROM ") + quoted_ + QStringLiteral(" ORDER BY rowid")))
            return failed(query, error);
        rowids_.reserve(static_cast<size_t>(count_));
        while (query.next())
            rowids_.push_back(query.value(0).toLongLong());
        return true;
    }

    // The next record comes from the open cursor; any other restarts it there.
    bool readByCursor(qint64 row, std::vector<Value>& values, Error& error)
    {
        // After row 7 has been read, row 8 costs one next(). Row 3 or row 20 instead runs the
        // query again with that offset. SQLite reads LIMIT -1 as no limit.
        if (!cursor_ || row != cursorRow_ + 1) {
            cursor_ = std::make_unique<QSqlQuery>(engine_->database());
            cursor_->setForwardOnly(true);
            if (!cursor_->prepare(QStringLiteral("SELECT * FROM ") + quoted_ + QStringLiteral(" LIMIT -1 OFFSET ?")))
                return failed(*cursor_, error);
            cursor_->bindValue(0, row);
            if (!cursor_->exec())
                return failed(*cursor_, error);
        }
        if (!cursor_->next()) {
            // Dropping the cursor makes the next read start a fresh query.
            cursor_.reset();
            error = {QStringLiteral("No current record."), kReadFailed};
            return false;
        }
        cursorRow_ = row;
        values = valuesOf(*cursor_);
        return true;
    }

    std::shared_ptr<SqlEngine> engine_;
    QString quoted_;
    QStringList names_;
    qint64 count_ = 0;
    Mode mode_ = Mode::Cursor;
    qint64 firstRowid_ = 0;
    std::vector<qint64> rowids_;
    std::vector<std::vector<Value>> rows_;
    std::unique_ptr<QSqlQuery> byRowid_;
    std::unique_ptr<QSqlQuery> cursor_;
    qint64 cursorRow_ = -1;
};

// When no name matches, a failure of the list itself is reported in place of "not found", since it
// explains why.
std::shared_ptr<Table> SqlEngine::open(const QString& wanted, Error& error)
{
    Error listError;
    const QString name = findName(tableNames(listError), wanted);
    if (name.isEmpty()) {
        error = listError.isError() ? listError : tableNotFound(wanted);
        return nullptr;
    }
    const QString quotedName = quoted(name);
    if (quotedName.isEmpty()) {
        error = {QStringLiteral("The table name \"%1\" cannot be quoted for this driver.").arg(name), kTableNotFound};
        return nullptr;
    }
    // shared_from_this works only because both connect functions create the engine with
    // make_shared.
    auto table = std::make_shared<SqlTable>(shared_from_this(), quotedName);
    if (!table->load(error))
        return nullptr;
    return table;
}

// Checking for the plugin before an engine is made lets a missing plugin be reported as
// kDriverMissing, not as a failed connection.
bool driverAvailable(const char* driver, Error& error)
{
    if (QSqlDatabase::isDriverAvailable(QLatin1String(driver)))
        return true;
    error = {QStringLiteral("The Qt SQL driver %1 is not installed.").arg(QLatin1String(driver)), kDriverMissing};
    return false;
}

}  // namespace

// A missing path gets fileNotFound; a path that exists but is not a file, such as a folder, gets
// kBadFormat.
std::shared_ptr<Engine> connectSqlite(const QString& path, Error& error)
{
    const QFileInfo info(path);
    if (!info.exists()) {
        error = fileNotFound(path);
        return nullptr;
    }
    if (!info.isFile()) {
        error = {QStringLiteral("\"%1\" is not a database file.").arg(path), kBadFormat};
        return nullptr;
    }
    if (!driverAvailable("QSQLITE", error))
        return nullptr;
    auto engine = std::make_shared<SqlEngine>(Kind::Sqlite, QStringLiteral("QSQLITE"));
    QSqlDatabase db = engine->database();
    db.setDatabaseName(path);
    db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
    // An open failure here is kConnectFailed.
    if (!db.open()) {
        error = {errorText(db.lastError()), kConnectFailed};
        return nullptr;
    }
    // The file is read at the first statement: a file that is no database fails here.
    QSqlQuery probe(db);
    // Pages mapped instead of copied: counting a large table reads every page once.
    probe.exec(QStringLiteral("PRAGMA mmap_size = 1073741824"));
    if (!probe.exec(QStringLiteral("SELECT COUNT(*) FROM sqlite_master"))) {
        error = {QStringLiteral("\"%1\" is not a SQLite database (%2).").arg(path, errorText(probe.lastError())), kBadFormat};
        return nullptr;
    }
    return engine;
}

std::shared_ptr<Engine> connectOdbc(const QString& connectionString, Error& error)
{
    if (!driverAvailable("QODBC", error))
        return nullptr;
    auto engine = std::make_shared<SqlEngine>(Kind::Odbc, QStringLiteral("QODBC"));
    QSqlDatabase db = engine->database();
    db.setDatabaseName(connectionString);
    // Read-only access and a 10-second login timeout are passed as ODBC connection attributes.
    db.setConnectOptions(QStringLiteral("SQL_ATTR_ACCESS_MODE=SQL_MODE_READ_ONLY;SQL_ATTR_LOGIN_TIMEOUT=10"));
    if (!db.open()) {
        const QString text = errorText(db.lastError());
        // The driver manager's own failures: the driver named is not installed.
        const bool missing = text.contains(QLatin1String("Driver Manager"), Qt::CaseInsensitive) &&
                             (text.contains(QLatin1String("not found"), Qt::CaseInsensitive) ||
                              text.contains(QLatin1String("Can't open lib"), Qt::CaseInsensitive));
        // A message that contains "Driver Manager" together with "not found" or "Can't open lib"
        // becomes kDriverMissing with a prefixed text; any other message is kept as is under
        // kConnectFailed.
        error = {missing ? QStringLiteral("The ODBC driver is not installed: %1").arg(text) : text, missing ? kDriverMissing : kConnectFailed};
        return nullptr;
    }
    return engine;
}

}  // namespace db
