/*
 * Simulates the CD drive and file players for the dry run: the drive lays out the given track
 * lengths as a disc and derives its play position from the elapsed time on the supplied clock, not
 * from audio, while the file player only checks that the file exists.
 */
#include "platform/media/SimMedia.h"

#include "platform/media/DiscTime.h"
#include "platform/media/MciDevices.h"

#include <QFileInfo>

namespace platform::media {

SimCdDrive::SimCdDrive(std::vector<int> trackSeconds, std::function<int64_t()> clockMs) : clockMs_(std::move(clockMs))
{
    int64_t start = kFirstTrackFrame;
    for (int seconds : trackSeconds) {
        // A length under one second becomes one second (75 frames), so no track is empty; {3, 0}
        // gives tracks at frame 150 (225 frames) and 375 (75 frames).
        const int64_t length = static_cast<int64_t>(std::max(seconds, 1)) * kFramesPerSecond;
        disc_.tracks.push_back({start, length, true});
        start += length;
    }
}

std::optional<DiscInfo> SimCdDrive::disc()
{
    if (doorOpen_ || disc_.tracks.empty())
        return std::nullopt;
    return disc_;
}

bool SimCdDrive::setDoor(bool open)
{
    stop();
    doorOpen_ = open;
    if (!open)
        position_ = kFirstTrackFrame;
    return true;
}

bool SimCdDrive::play(int64_t from, int64_t to)
{
    if (!disc())
        return false;
    playFrom_ = from;
    playTo_ = to;
    playStartMs_ = clockMs_();
    playing_ = true;
    return true;
}

void SimCdDrive::stop()
{
    // The clock-derived position is frozen before playing_ is cleared, since position() only
    // computes it while playing.
    position_ = position();
    playing_ = false;
}

int64_t SimCdDrive::position()
{
    if (!playing_)
        return position_;
    // E.g. playing 150 to 375 since 1000 ms: at 2000 ms it is 150 + 1000 * 75 / 1000 = 225, and it
    // never passes 375.
    return std::min(playTo_, playFrom_ + (clockMs_() - playStartMs_) * kFramesPerSecond / 1000);
}

bool SimCdDrive::playing()
{
    // Reaching the end stops the drive on the first query after it, leaving the position at
    // playTo_.
    if (playing_ && position() >= playTo_)
        stop();
    return playing_;
}

bool SimFilePlayer::load(const QString& path, QString* error)
{
    if (QFileInfo(path).isFile())
        return true;
    *error = QStringLiteral("the file is not there");
    return false;
}

std::unique_ptr<MciDevices> makeSimMedia(std::vector<int> trackSeconds, std::function<int64_t()> clockMs)
{
    return std::make_unique<MciDevices>(std::make_unique<SimCdDrive>(std::move(trackSeconds), std::move(clockMs)),
                                        [](const QString& type) -> std::unique_ptr<FilePlayer> {
                                            if (type == QLatin1String("sequencer") || type == QLatin1String("waveaudio"))
                                                return std::make_unique<SimFilePlayer>();
                                            return nullptr;
                                        });
}

}  // namespace platform::media
