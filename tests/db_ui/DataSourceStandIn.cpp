// Until the data source's engines are built: a table held in memory (StandInTable).
#include "DataSourceStandIn.h"

namespace db {

class Worker {};
class Engine {};
class Table {};

StandInTable& StandInTable::current()
{
    static StandInTable table;
    return table;
}

DataSource::DataSource() = default;
DataSource::~DataSource() = default;

bool DataSource::refresh()
{
    const StandInTable& t = StandInTable::current();
    table_ = std::make_shared<Table>();
    fieldNames_ = t.fields;
    count_ = static_cast<qint64>(t.rows.size());
    position_ = 0;
    return true;
}

QStringList DataSource::tableNames() { return {recordSource}; }
bool DataSource::isTextTable() const { return recordSource.endsWith(QStringLiteral("#txt")); }

bool DataSource::setPosition(qint64 pos)
{
    if (pos < 0 || pos >= count_)
        return false;
    position_ = pos;
    return true;
}

bool DataSource::field(int index, Value& value)
{
    if (!table_ || index < 0 || index >= fieldCount())
        return false;
    value = StandInTable::current().rows[position_][index];
    return true;
}

bool DataSource::readRecord(qint64 row, std::vector<Value>& values)
{
    if (!table_ || row < 0 || row >= count_)
        return false;
    ++StandInTable::current().reads;
    values = StandInTable::current().rows[row];
    return true;
}

void DataSource::close()
{
    table_.reset();
    fieldNames_.clear();
    count_ = position_ = 0;
}

QString DataSource::engineName() const { return QStringLiteral("stand-in"); }

QString valueText(const Value& value) { return value.toString(); }

}  // namespace db
