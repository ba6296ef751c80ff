/*
 * Turns wall-clock readings into zone-free values and moves them by days, months, hours or
 * minutes, refusing any amount or result outside the accepted years. presentDateTime and
 * plainDateTime produce values tagged UTC, so later additions in addDateUnits never cross a
 * daylight-saving jump.
 */
#include "commands/DateValue.h"

#include "platform/Desktop.h"

#include <cmath>

namespace commands {

namespace {
// The accepted years run from kFirstYear to kLastYear inclusive; inDateRange checks both ends.
constexpr int kFirstYear = 100;
constexpr int kLastYear = 9999;
// Far more units than the accepted years hold: larger amounts fail before any
// arithmetic can overflow.
constexpr double kMaxUnits = 1e9;
}  // namespace

// Tagged UTC like every value plainDateTime makes, so it compares and adds the same way as they
// do.
QDateTime zeroDate() { return QDateTime(QDate(1899, 12, 30), QTime(0, 0), Qt::UTC); }

QDateTime plainDateTime(const QDateTime& local)
{
    const QTime time = local.time();
    // Drops milliseconds and the zone: a local 14:30:59.750 becomes 14:30:59 with UTC timing, the
    // same digits on the clock face.
    return QDateTime(local.date(), QTime(time.hour(), time.minute(), time.second()), Qt::UTC);
}

QDateTime presentDateTime(platform::Desktop& desktop) { return plainDateTime(desktop.currentDateTime()); }

bool inDateRange(const QDateTime& value)
{
    return value.isValid() && value.date().year() >= kFirstYear && value.date().year() <= kLastYear;
}

std::optional<QDateTime> addDateUnits(const QDateTime& value, DateUnit unit, double amount)
{
    // std::round rounds halves away from zero, so 2.5 gives 3 and -2.5 gives -3. A NaN makes the
    // comparison false, so it also returns nothing.
    const double rounded = std::round(amount);
    if (!(std::abs(rounded) <= kMaxUnits))
        return std::nullopt;
    const auto n = static_cast<int64_t>(rounded);
    QDateTime result;
    switch (unit) {
    case DateUnit::Days:
        result = value.addDays(n);
        break;
    case DateUnit::Months:
        result = value.addMonths(static_cast<int>(n));
        break;
    case DateUnit::Hours:
        // With n at most 1e9, n * 3600 fits easily in int64_t.
        result = value.addSecs(n * 3600);
        break;
    case DateUnit::Minutes:
        result = value.addSecs(n * 60);
        break;
    }
    // Checked after the move, so 9999-12-15 plus one month, or a result Qt leaves invalid, gives
    // nothing.
    if (!inDateRange(result))
        return std::nullopt;
    return result;
}

}  // namespace commands
