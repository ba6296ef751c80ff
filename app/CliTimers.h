#pragma once
#include <QStringList>

namespace cli {
// tippomatic-cli timers [--home DIR] [--now "YYYY-MM-DD hh:mm:ss"] [--json]: each timer
// memory of Profiles/Timer.dat with its kind and its next due time as the poll sees it.
int timers(const QStringList& arguments);
}  // namespace cli
