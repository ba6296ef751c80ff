#pragma once
// The program's database state between runs: the data source, whether a table is open,
// the current field, the record browser's cache and its last result.
#include "db/DataSource.h"

#include <QHash>
#include <QString>
#include <vector>

namespace db {

// What the record browser made last, kept until the table is refreshed or closed so
// that reopening the browser on an unchanged table reads nothing again.
struct BrowserCache {
    QString key;                   // the browser settings the lines were made with
    QHash<qint64, QString> lines;  // record lines made so far, by position
    std::vector<int> widths;       // automatic column width per field; empty: not computed
    void clear()
    {
        key.clear();
        lines.clear();
        widths.clear();
    }
};

struct RecordChoice {
    qint64 record = -1;  // zero-based position; -1: cancelled
    int field = 0;       // zero-based field index
};

struct Database {
    DataSource source;
    bool open = false;
    int currentField = 0;
    BrowserCache cache;
    // Set by the browser: OK stores the choice, Cancel record -1, the close box leaves it.
    RecordChoice result;
};

}  // namespace db
