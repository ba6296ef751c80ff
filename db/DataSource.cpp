/*
 * Runs every engine operation on a worker thread and blocks the caller until it answers or a time
 * limit passes, calling pumpEvents meanwhile. ensureEngine connects, and reconnects only when
 * connect text or database name change; refresh opens the record source through that engine and
 * keeps its count and field names; field, readRecord and readRecords read through the open table.
 * The current record is loaded lazily: setPosition only marks it stale, and field reads it on
 * first use. Engine and table are released by queueing a lambda that owns them onto the worker,
 * and on a timeout the whole worker is abandoned with them, leaving the source closed.
 */
#include "db/DataSource.h"

#include "db/Engine.h"
#include "db/Worker.h"

#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QTime>
#include <chrono>

namespace db {

namespace {

// What an engine call hands back to the caller's thread.
struct Connected {
    std::shared_ptr<Engine> engine;
    Error error;
};
// Count and field names are taken on the worker as well, so the caller's thread never calls into
// the table for them.
struct Opened {
    std::shared_ptr<Table> table;
    qint64 count = 0;
    QStringList fieldNames;
    Error error;
};
struct Listed {
    QStringList names;
    Error error;
};
struct Read {
    std::vector<Value> values;
    Error error;
};

// An ODBC connection string may name the data source itself (DSN=...).
bool namesItsOwnDatabase(const QString& connect)
{
    // Only the ODBC; prefix counts, matched after trimming and in any case; such text can name its
    // data source itself, so an empty database name is then allowed.
    return connect.trimmed().startsWith(QLatin1String("ODBC;"), Qt::CaseInsensitive);
}

}  // namespace

DataSource::DataSource() = default;

DataSource::~DataSource()
{
    // close hands engine and table to the worker before the members themselves are destroyed.
    close();
}

template <typename Result>
bool DataSource::call(int timeoutMs, std::function<Result()> work, Result& result)
{
    using namespace std::chrono;
    // The worker is made on the first call, and made anew after a timeout abandoned the previous
    // one.
    if (!worker_)
        worker_ = std::make_unique<Worker>();
    std::future<Result> future = worker_->post<Result>(std::move(work));
    const auto deadline = steady_clock::now() + milliseconds(timeoutMs);
    // Waits in 10 ms slices while events are pumped, else 50 ms, so the deadline is checked only
    // that often; with callTimeoutMs 60000 and no pump that is about 1200 waits.
    while (future.wait_for(milliseconds(pumpEvents ? 10 : 50)) != std::future_status::ready) {
        if (steady_clock::now() >= deadline) {
            // The driver does not answer: leave its thread behind with everything it
            // made, so nothing of it is ever touched or destroyed from here.
            std::unique_ptr<Worker> stuck = std::move(worker_);
            stuck->enqueue([engine = std::move(engine_), table = std::move(table_)] {});
            stuck->abandon();
            // Clearing the key makes the next ensureEngine connect anew, on a new worker.
            engineKey_.clear();
            forgetTable();
            // Whole seconds by integer division: 10000 ms reads 10, 1500 ms reads 1.
            lastError_ = {QStringLiteral("The database driver did not answer within %1 seconds.").arg(timeoutMs / 1000), kTimedOut};
            return false;
        }
        if (pumpEvents)
            pumpEvents();
    }
    // The future is ready here, so get does not block; an error carried in the result becomes
    // lastError.
    result = future.get();
    if (result.error.isError()) {
        lastError_ = result.error;
        return false;
    }
    return true;
}

void DataSource::forgetTable()
{
    count_ = 0;
    position_ = 0;
    fieldNames_.clear();
    current_.clear();
    currentLoaded_ = false;
}

bool DataSource::requireTable()
{
    if (table_)
        return true;
    lastError_ = {QStringLiteral("No table is open."), kNotOpen};
    return false;
}

bool DataSource::ensureEngine()
{
    const QString key = connect + QLatin1Char('\n') + databaseName;
    // The engine is reused only while connect text and database name are both unchanged.
    if (engine_ && engineKey_ == key)
        return true;
    // Any other engine is released with its table before connecting, so a failed connect leaves
    // the source closed.
    close();
    Connected connected;
    // The lambda works on copies of the settings, so the worker never reads members the caller may
    // change meanwhile.
    std::function<Connected()> work = [connectText = connect, name = databaseName] {
        Connected c;
        c.engine = connectEngine(connectText, name, c.error);
        return c;
    };
    if (!call(connectTimeoutMs, std::move(work), connected))
        return false;
    engine_ = std::move(connected.engine);
    engineKey_ = key;
    return true;
}

bool DataSource::refresh()
{
    const QString name = recordSource;
    // The table goes first; the engine stays when connect text and database are the same.
    if (table_ && worker_)
        worker_->enqueue([table = std::move(table_)] {});
    table_.reset();
    forgetTable();
    // Without a database name only ODBC text may go on, since it can name a data source itself;
    // every other kind fails here without connecting.
    if (databaseName.isEmpty() && !namesItsOwnDatabase(connect)) {
        lastError_ = {QStringLiteral("No database is named."), kFileNotFound};
        return false;
    }
    if (!ensureEngine())
        return false;
    Opened opened;
    // The engine is shared into the lambda, so it stays alive on the worker even if the caller
    // closes before the call returns.
    std::function<Opened()> work = [engine = engine_, name] {
        Opened o;
        o.table = engine->open(name, o.error);
        if (o.table) {
            o.count = o.table->count();
            o.fieldNames = o.table->fieldNames();
        }
        return o;
    };
    if (!call(callTimeoutMs, std::move(work), opened))
        return false;
    table_ = std::move(opened.table);
    count_ = opened.count;
    fieldNames_ = opened.fieldNames;
    // Success clears any earlier error.
    lastError_ = {};
    return true;
}

QStringList DataSource::tableNames()
{
    // An empty list stands both for no tables and for failure; the missing-name check returns it
    // without setting lastError.
    if ((databaseName.isEmpty() && !namesItsOwnDatabase(connect)) || !ensureEngine())
        return {};
    Listed listed;
    std::function<Listed()> work = [engine = engine_] {
        Listed l;
        l.names = engine->tableNames(l.error);
        return l;
    };
    return call(callTimeoutMs, std::move(work), listed) ? listed.names : QStringList();
}

bool DataSource::isTextTable() const
{
    return engine_ && engine_->textFolder();
}

QString DataSource::engineName() const
{
    return engine_ ? engine_->name() : QString();
}

bool DataSource::setPosition(qint64 pos)
{
    if (!requireTable())
        return false;
    // A failed move leaves position and loaded record untouched: moveNext at position 4 of count 5
    // asks for 5 and fails.
    if (pos < 0 || pos >= count_) {
        lastError_ = {QStringLiteral("No current record."), kReadFailed};
        return false;
    }
    // The same position keeps the loaded record; a new one only marks it stale, and the read waits
    // until field is called.
    if (pos != position_) {
        position_ = pos;
        currentLoaded_ = false;
    }
    return true;
}

bool DataSource::readRecord(qint64 row, std::vector<Value>& values)
{
    if (!requireTable())
        return false;
    if (row < 0 || row >= count_) {
        lastError_ = {QStringLiteral("No current record."), kReadFailed};
        return false;
    }
    Read read;
    std::function<Read()> work = [table = table_, row] {
        Read r;
        table->read(row, r.values, r.error);
        return r;
    };
    if (!call(callTimeoutMs, std::move(work), read))
        return false;
    values = std::move(read.values);
    // Padded with null values or cut to the field count, so an index checked against fieldCount is
    // always inside the vector.
    values.resize(fieldNames_.size());
    return true;
}

bool DataSource::readRecords(qint64 first, qint64 count, std::vector<std::vector<Value>>& rows)
{
    if (!requireTable())
        return false;
    struct Range {
        std::vector<std::vector<Value>> rows;
        Error error;
    } range;
    std::function<Range()> work = [table = table_, first, count] {
        Range r;
        table->readRange(first, count, r.rows, r.error);
        return r;
    };
    if (!call(callTimeoutMs, std::move(work), range))
        return false;
    rows = std::move(range.rows);
    // Each row is sized like readRecord's; fewer rows than count come back when the range passes
    // the last record.
    for (auto& row : rows)
        row.resize(fieldNames_.size());
    return true;
}

bool DataSource::loadCurrent()
{
    if (currentLoaded_)
        return true;
    // On failure currentLoaded_ stays false, so the next field call tries the read again.
    if (!readRecord(position_, current_))
        return false;
    currentLoaded_ = true;
    return true;
}

bool DataSource::field(int index, Value& value)
{
    if (!requireTable())
        return false;
    if (index < 0 || index >= fieldCount()) {
        lastError_ = {QStringLiteral("Item not found in this collection."), 3265};
        return false;
    }
    if (!loadCurrent())
        return false;
    value = current_[static_cast<size_t>(index)];
    return true;
}

void DataSource::close()
{
    // Engine and table move into a task that does nothing, so the worker drops their references
    // when it runs that task.
    if (worker_ && (table_ || engine_))
        worker_->enqueue([engine = std::move(engine_), table = std::move(table_)] {});
    table_.reset();
    engine_.reset();
    engineKey_.clear();
    forgetTable();
}

QString valueText(const Value& value)
{
    if (isNull(value))
        return QString();
    switch (value.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
        // C locale in the shortest form that reads back the same: 2.50 shows as 2.5, 0.1 as 0.1.
        return QLocale::c().toString(value.toDouble(), 'g', QLocale::FloatingPointShortest);
    case QMetaType::QDate:
        return value.toDate().toString(Qt::ISODate);
    case QMetaType::QTime:
        return value.toTime().toString(QStringLiteral("HH:mm:ss"));
    case QMetaType::QDateTime:
        return value.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    case QMetaType::QByteArray: {
        const QByteArray bytes = value.toByteArray();
        QString text = QString::fromUtf8(bytes);
        // Bytes that are not valid UTF-8 show as empty text rather than with replacement marks.
        return text.contains(QChar::ReplacementCharacter) ? QString() : text;
    }
    default:
        return value.toString();
    }
}

}  // namespace db
