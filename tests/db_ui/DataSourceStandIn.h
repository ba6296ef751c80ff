#pragma once
// The table the stand-in data source opens.
#include "db/DataSource.h"

namespace db {

struct StandInTable {
    QStringList fields;
    std::vector<std::vector<Value>> rows;
    qint64 reads = 0;
    static StandInTable& current();
};

}  // namespace db
