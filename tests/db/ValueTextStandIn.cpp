// Until the data source's own value texts are built: plain QVariant text.
#include "db/DataSource.h"

namespace db {
QString valueText(const Value& value) { return value.toString(); }
}  // namespace db
