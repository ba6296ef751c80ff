#pragma once
// The values the date commands work on: local dates and times without a time zone,
// so adding days or hours counts as the calendar and the clock on the wall do (no
// daylight-saving jumps), held within the years 100..9999 the commands accept.
#include <QDateTime>
#include <optional>

namespace platform {
class Desktop;
}

namespace commands {

// 1899-12-30 00:00:00: the value of a date that was never set.
QDateTime zeroDate();
// The same wall-clock reading as a zone-free value, to whole seconds.
QDateTime plainDateTime(const QDateTime& local);
// The desktop's clock now, as a zone-free value.
QDateTime presentDateTime(platform::Desktop& desktop);
bool inDateRange(const QDateTime& value);

enum class DateUnit { Days, Months, Hours, Minutes };
// The value plus a whole number of units (a fraction is rounded). Months keep the day
// where the target month has it, else take its last day. Nothing when the result
// leaves the accepted years.
std::optional<QDateTime> addDateUnits(const QDateTime& value, DateUnit unit, double amount);

}  // namespace commands
