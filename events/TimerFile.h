#pragma once
// The ten timer memories and their file Profiles/Timer.dat.
#include "core/FileError.h"

#include <QString>
#include <array>
#include <cstdint>

namespace events {

constexpr int kTimerMemoryCount = 10;
constexpr int kTimerNumberCount = 21;  // numbers per memory in the file
constexpr int kWeekdayCount = 7;

// Values of TimerMemory::Kind. Weekly is never offered and never falls due.
struct TimerKind {
    static constexpr int16_t Hourly = 0, Daily = 1, Weekly = 2, Monthly = 3, Once = 4, ByMonthRule = 5;
};

struct TimerMemory {
    QString ProfileName;
    QString ButtonCaption;
    QString MonthRule;
    QString MessageText;
    int16_t MemoryOn = 0;
    int16_t AskBefore = 0;
    int16_t AskIfPassed = 0;
    int16_t OffWhenDone = 0;    // kept for the file only
    int16_t ClearWhenDone = 0;  // kept for the file only
    int16_t Kind = TimerKind::Hourly;
    int16_t Day = 1;
    int16_t Month = 1;
    int16_t Hour = 0;
    int16_t Minute = 0;
    int16_t Weekday = 0;  // kept for the file only
    std::array<int16_t, kWeekdayCount> WeekdayFlags{1, 1, 1, 1, 1, 1, 1};  // Sunday first
    int16_t QuickMessage = 0;
    int16_t NextMonth = 0;
    int16_t NextYear = 0;

    // Number n (0..20) in the order of the file; other n are a programming error.
    int16_t& number(int n);
    int16_t number(int n) const { return const_cast<TimerMemory*>(this)->number(n); }
    bool operator==(const TimerMemory&) const = default;
};

struct TimerEvents {
    bool TimerEventsOn = false;
    int16_t DayNameStyle = 0;
    std::array<TimerMemory, kTimerMemoryCount> memories{};
    bool operator==(const TimerEvents&) const = default;
};

// The file's text: a header, TimerEventsOn, DayNameStyle, then per memory four texts and
// 21 numbers (three texts when the header's version has no "."). Reading stops quietly at
// the first line that is missing or not a 16-bit number; the rest keeps its defaults.
// *recognised (when given) is false when the text does not start with the header.
TimerEvents parseTimerEvents(const QString& text, bool* recognised = nullptr);
QString timerEventsText(const TimerEvents& events);

enum class TimerFileRead { Read, Missing, NotTimerFile };
// Reads the file; anything but TimerFileRead::Read leaves the defaults (timers off).
// Silent: *problem (when given) says why nothing was read.
TimerFileRead readTimerEvents(const QString& path, TimerEvents& events, core::FileError* problem = nullptr);
// Writes the whole file atomically; false with *error set when it could not be written
// (the old file is then untouched and the memories stay as they are).
bool writeTimerEvents(const QString& path, const TimerEvents& events, core::FileError* error);
QString timerEventsPath(const QString& home);

}  // namespace events
