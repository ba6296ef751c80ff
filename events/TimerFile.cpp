#include "events/TimerFile.h"

#include "core/Numbers.h"
#include "core/Paths.h"
#include "core/RunState.h"
#include "core/TextCodec.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <cmath>
#include <optional>

namespace events {

namespace {

const QString kHeader = QStringLiteral("TP v");
// A file of 253 short lines is a few kilobytes: anything this large is not ours.
constexpr qint64 kLargestFile = 1024 * 1024;

// The numbers 0..20 of a memory, in the order of the file (11..17 are the weekday flags).
int16_t TimerMemory::* const kNumbers[] = {
    &TimerMemory::MemoryOn, &TimerMemory::AskBefore, &TimerMemory::AskIfPassed, &TimerMemory::OffWhenDone,
    &TimerMemory::ClearWhenDone, &TimerMemory::Kind, &TimerMemory::Day, &TimerMemory::Month,
    &TimerMemory::Hour, &TimerMemory::Minute, &TimerMemory::Weekday,
};
constexpr int kFirstFlag = 11, kQuickMessage = 18, kNextMonth = 19, kNextYear = 20;

// The line's leading decimal number, rounded; nothing when it does not fit 16 bits.
std::optional<int16_t> numberLine(QStringView line)
{
    const double rounded = std::nearbyint(core::leadingValue(line));
    if (rounded < -32768.0 || rounded > 32767.0)
        return std::nullopt;
    return static_cast<int16_t>(rounded);
}

// A text line holding a line break would shift every following line of the file.
QString oneLine(QString text)
{
    text.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    text.replace(QLatin1Char('\r'), QLatin1Char(' '));
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return text;
}

// The file's lines. Lines end in CR LF, CR or LF (the file may have been edited here);
// a text that ends with a line end has no empty line after it.
class Lines {
public:
    explicit Lines(const QString& text) : lines_(text.split(QRegularExpression(QStringLiteral("\\r\\n|\\r|\\n"))))
    {
        if (!lines_.isEmpty() && lines_.last().isEmpty())
            lines_.removeLast();
    }
    bool next(QString& line)
    {
        if (next_ >= lines_.size())
            return false;
        line = lines_[next_++];
        return true;
    }

private:
    QStringList lines_;
    qsizetype next_ = 0;
};

// Reads memories until a line is missing or bad.
void readMemories(Lines& lines, TimerEvents& events, bool withMessage)
{
    QString line;
    for (TimerMemory& memory : events.memories) {
        QString* texts[] = {&memory.ProfileName, &memory.ButtonCaption, &memory.MonthRule, &memory.MessageText};
        for (int t = 0; t < (withMessage ? 4 : 3); ++t) {
            if (!lines.next(line))
                return;
            *texts[t] = line;
        }
        for (int n = 0; n < kTimerNumberCount; ++n) {
            if (!lines.next(line))
                return;
            const auto value = numberLine(line);
            if (!value)
                return;
            memory.number(n) = *value;
        }
    }
}

}  // namespace

int16_t& TimerMemory::number(int n)
{
    Q_ASSERT(n >= 0 && n < kTimerNumberCount);
    if (n >= kFirstFlag && n < kFirstFlag + kWeekdayCount)
        return WeekdayFlags[n - kFirstFlag];
    switch (n) {
    case kQuickMessage:
        return QuickMessage;
    case kNextMonth:
        return NextMonth;
    case kNextYear:
        return NextYear;
    default:
        return this->*kNumbers[n >= 0 && n < kFirstFlag ? n : 0];
    }
}

TimerEvents parseTimerEvents(const QString& text, bool* recognised)
{
    TimerEvents events;
    Lines lines(text);
    QString header;
    const bool ours = lines.next(header) && header.startsWith(kHeader);
    if (recognised)
        *recognised = ours;
    if (!ours)
        return events;
    QString line;
    if (!lines.next(line))
        return events;
    const auto on = numberLine(line);
    if (!on)
        return events;
    events.TimerEventsOn = *on != 0;
    if (!lines.next(line))
        return events;
    const auto style = numberLine(line);
    if (!style)
        return events;
    events.DayNameStyle = *style;
    // Files of versions without a "." in the header have no quick messages.
    readMemories(lines, events, header.contains(QLatin1Char('.')));
    return events;
}

QString timerEventsText(const TimerEvents& events)
{
    core::LineWriter out(8 * 1024);
    out.line(kHeader + core::kProgramVersion);
    out.line(core::formatNumber(events.TimerEventsOn ? 1 : 0));
    out.line(core::formatNumber(events.DayNameStyle));
    for (const TimerMemory& memory : events.memories) {
        for (const QString* text : {&memory.ProfileName, &memory.ButtonCaption, &memory.MonthRule, &memory.MessageText})
            out.line(oneLine(*text));
        for (int n = 0; n < kTimerNumberCount; ++n)
            out.line(core::formatNumber(memory.number(n)));
    }
    return out.text();
}

TimerFileRead readTimerEvents(const QString& path, TimerEvents& events, core::FileError* problem)
{
    events = TimerEvents{};
    const auto notOurs = [&] {
        if (problem)
            *problem = core::FileError::badFormat(QStringLiteral("not a timer file"));
        return TimerFileRead::NotTimerFile;
    };
    if (QFileInfo(path).size() > kLargestFile)
        return notOurs();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (problem)
            *problem = file.exists() ? core::FileError::fromQFile(file.error(), file.errorString()) : core::FileError::fileNotFound();
        return TimerFileRead::Missing;
    }
    const QByteArray bytes = file.readAll();
    if (bytes.contains('\0'))
        return notOurs();
    bool recognised = false;
    TimerEvents read = parseTimerEvents(core::decodeText(bytes), &recognised);
    if (!recognised)
        return notOurs();
    events = read;
    if (problem)
        *problem = {};
    return TimerFileRead::Read;
}

bool writeTimerEvents(const QString& path, const TimerEvents& events, core::FileError* error)
{
    return core::writeTextFile(path, timerEventsText(events), error);
}

QString timerEventsPath(const QString& home) { return core::profilesPath(home, QStringLiteral("Timer.dat")); }

}  // namespace events
