#pragma once
// A delimited text file as a table: the first line names the fields, quotes as in RFC
// 4180 (quoted separators, doubled quotes, line breaks inside quotes), UTF-8 with or
// without BOM, else Windows-1252. The separator is the comma, unless the first line has
// more semicolons or tabs. The file stays in memory as bytes with the start of every
// record noted; a record is decoded when it is read.
#include "db/DataSource.h"

#include <QByteArray>
#include <QStringList>
#include <vector>

namespace db {

class DelimitedText {
public:
    static constexpr qint64 kMaxBytes = qint64(512) * 1024 * 1024;

    // Reads and indexes a file; false with `error` set when it cannot.
    bool load(const QString& path, Error& error);
    // Indexes bytes already in memory.
    void parse(QByteArray bytes);

    const QStringList& fieldNames() const { return names_; }
    qint64 count() const { return static_cast<qint64>(starts_.size()); }
    char separator() const { return separator_; }
    // Record `row` (0 .. count - 1): one value per field; an empty unquoted field is
    // null, a missing one too; fields beyond the header's are dropped.
    std::vector<Value> record(qint64 row) const;

private:
    // The fields of the line from `begin` to `end` (its line break excluded).
    QStringList split(qsizetype begin, qsizetype end, std::vector<bool>* quoted = nullptr) const;
    QString decode(const char* data, qsizetype size) const;

    QByteArray bytes_;
    bool utf8_ = true;
    char separator_ = ',';
    QStringList names_;
    std::vector<qsizetype> starts_;  // begin of each record; its end is the next one's begin
    std::vector<qsizetype> ends_;    // end of each record without its line break
};

}  // namespace db
