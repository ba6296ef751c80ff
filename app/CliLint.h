#pragma once
#include <QStringList>

namespace cli {
// tippomatic-cli lint [--home DIR] [--config PATH] [--json]: every macro of every button
// and every button the timer, the events and the function keys name, checked without
// running anything; one finding a line. 0 clean, 1 findings (or unreadable files), 2 usage.
int lint(const QStringList& arguments);
}  // namespace cli
