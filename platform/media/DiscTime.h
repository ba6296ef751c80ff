#pragma once
// Disc positions as the command strings write them: milliseconds, minutes:seconds:frames
// ("msf") and track:minutes:seconds:frames ("tmsf"), each field two digits.
#include "platform/media/MediaDevices.h"

#include <QString>
#include <cstdint>
#include <optional>

namespace platform::media {

constexpr int64_t kFramesPerSecond = 75;
constexpr int64_t kFirstTrackFrame = 2 * kFramesPerSecond;

enum class TimeFormat { Milliseconds, Msf, Tmsf };

std::optional<TimeFormat> timeFormatNamed(const QString& name);

int64_t framesToMs(int64_t frames);
// Rounds up, so a position written in milliseconds reads back as the same frame.
int64_t msToFrames(int64_t ms);

// The track (1-based) that holds the frame; the first before it, the last after it.
int trackAt(const DiscInfo& disc, int64_t frame);

// A position on the disc in the format (tmsf: within its track).
QString positionText(const DiscInfo& disc, int64_t frame, TimeFormat format);
// A length in the format (tmsf writes lengths as msf).
QString lengthText(int64_t frames, TimeFormat format);
// A position written in the format back to a frame; nothing when it is no position.
std::optional<int64_t> parsePosition(const DiscInfo& disc, const QString& text, TimeFormat format);

}  // namespace platform::media
