#pragma once
// The engines behind the data source: one per connect kind. Every call runs on the data
// source's worker thread, never on the panel's.
#include "db/DataSource.h"

#include <QString>
#include <QStringList>
#include <algorithm>
#include <memory>
#include <vector>

namespace db {

// One open table, read-only.
class Table {
public:
    virtual ~Table() = default;
    virtual qint64 count() const = 0;
    virtual QStringList fieldNames() const = 0;
    // The values of record `row` (0 .. count - 1), one per field.
    virtual bool read(qint64 row, std::vector<Value>& values, Error& error) = 0;
    // Records first .. first + count - 1 (as far as there are), in one go.
    virtual bool readRange(qint64 first, qint64 count, std::vector<std::vector<Value>>& rows, Error& error)
    {
        rows.clear();
        for (qint64 row = first; row < std::min(first + count, this->count()); ++row) {
            rows.emplace_back();
            if (!read(row, rows.back(), error))
                return false;
        }
        return true;
    }
};

// One connected database.
class Engine {
public:
    virtual ~Engine() = default;
    virtual QString name() const = 0;
    virtual QStringList tableNames(Error& error) = 0;
    // Opens a table by name: only names the database lists (matched without regard to
    // letter case) are opened, so a name never becomes query text.
    virtual std::shared_ptr<Table> open(const QString& name, Error& error) = 0;
    virtual bool textFolder() const { return false; }
};

// Connects by connect text and database name; nothing and `error` set when it fails.
std::shared_ptr<Engine> connectEngine(const QString& connect, const QString& databaseName, Error& error);

// The engines, one file each.
std::shared_ptr<Engine> connectSqlite(const QString& path, Error& error);
std::shared_ptr<Engine> connectOdbc(const QString& connectionString, Error& error);
std::shared_ptr<Engine> connectTextFolder(const QString& folder, Error& error);
std::shared_ptr<Engine> connectWorkbook(const QString& path, Error& error);

// The name of `names` that equals `wanted` without regard to letter case, else "".
QString findName(const QStringList& names, const QString& wanted);
Error tableNotFound(const QString& name);
Error fileNotFound(const QString& path);

}  // namespace db
