#include "platform/media/DiscTime.h"

#include <QStringList>

namespace platform::media {

namespace {

QString twoDigits(int64_t value) { return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0')); }

QString msf(int64_t frames)
{
    return twoDigits(frames / (60 * kFramesPerSecond)) + QLatin1Char(':') + twoDigits(frames / kFramesPerSecond % 60) +
           QLatin1Char(':') + twoDigits(frames % kFramesPerSecond);
}

// "a:b:c" with missing fields counting 0; nothing when a field is no whole number.
std::optional<std::vector<int64_t>> fields(const QString& text, int count)
{
    const QStringList parts = text.split(QLatin1Char(':'));
    if (parts.size() > count)
        return std::nullopt;
    std::vector<int64_t> values(static_cast<size_t>(count), 0);
    for (qsizetype i = 0; i < parts.size(); ++i) {
        bool ok = false;
        values[static_cast<size_t>(i)] = parts[i].toLongLong(&ok);
        if (!ok || values[static_cast<size_t>(i)] < 0)
            return std::nullopt;
    }
    return values;
}

}  // namespace

std::optional<TimeFormat> timeFormatNamed(const QString& name)
{
    const QString n = name.toLower();
    if (n == QLatin1String("milliseconds") || n == QLatin1String("ms"))
        return TimeFormat::Milliseconds;
    if (n == QLatin1String("msf"))
        return TimeFormat::Msf;
    if (n == QLatin1String("tmsf"))
        return TimeFormat::Tmsf;
    return std::nullopt;
}

int64_t framesToMs(int64_t frames) { return frames * 1000 / kFramesPerSecond; }

int64_t msToFrames(int64_t ms) { return (ms * kFramesPerSecond + 999) / 1000; }

int trackAt(const DiscInfo& disc, int64_t frame)
{
    int track = 1;
    for (size_t i = 0; i < disc.tracks.size(); ++i)
        if (disc.tracks[i].start <= frame)
            track = static_cast<int>(i) + 1;
    return track;
}

QString positionText(const DiscInfo& disc, int64_t frame, TimeFormat format)
{
    switch (format) {
    case TimeFormat::Milliseconds: return QString::number(framesToMs(frame));
    case TimeFormat::Msf: return msf(frame);
    case TimeFormat::Tmsf: {
        const int track = trackAt(disc, frame);
        const int64_t start = disc.tracks.empty() ? 0 : disc.tracks[static_cast<size_t>(track) - 1].start;
        return twoDigits(track) + QLatin1Char(':') + msf(std::max<int64_t>(0, frame - start));
    }
    }
    return {};
}

QString lengthText(int64_t frames, TimeFormat format)
{
    return format == TimeFormat::Milliseconds ? QString::number(framesToMs(frames)) : msf(frames);
}

std::optional<int64_t> parsePosition(const DiscInfo& disc, const QString& text, TimeFormat format)
{
    switch (format) {
    case TimeFormat::Milliseconds: {
        bool ok = false;
        const qlonglong ms = text.toLongLong(&ok);
        return ok && ms >= 0 ? std::optional<int64_t>(msToFrames(ms)) : std::nullopt;
    }
    case TimeFormat::Msf: {
        const auto f = fields(text, 3);
        return f ? std::optional<int64_t>(((*f)[0] * 60 + (*f)[1]) * kFramesPerSecond + (*f)[2]) : std::nullopt;
    }
    case TimeFormat::Tmsf: {
        const auto f = fields(text, 4);
        if (!f || (*f)[0] < 1 || (*f)[0] > static_cast<int64_t>(disc.tracks.size()))
            return std::nullopt;
        return disc.tracks[static_cast<size_t>((*f)[0] - 1)].start + ((*f)[1] * 60 + (*f)[2]) * kFramesPerSecond + (*f)[3];
    }
    }
    return std::nullopt;
}

}  // namespace platform::media
