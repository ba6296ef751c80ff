#pragma once
// What the command-string interpreter drives: a CD drive (a real drive, a disc image or
// the dry run's simulated drive) and players of files. Positions on a disc are counted
// in frames of 1/75 s from the disc's start, as CD addresses are: the first track
// begins 2 seconds (150 frames) in.
#include <QString>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace platform::media {

struct DiscTrack {
    int64_t start = 0;   // frame of its first sector
    int64_t length = 0;  // frames
    bool audio = true;
    bool operator==(const DiscTrack&) const = default;
};

struct DiscInfo {
    std::vector<DiscTrack> tracks;  // track n at index n - 1
    int64_t end() const { return tracks.empty() ? 0 : tracks.back().start + tracks.back().length; }
    bool operator==(const DiscInfo&) const = default;
};

class CdDrive {
public:
    virtual ~CdDrive() = default;
    // There is a drive (or an image) to open at all.
    virtual bool present() = 0;
    // Reads the table of contents again (a disc may have come or gone).
    virtual void refresh() = 0;
    // The disc in the drive; nothing while the drive is empty or its door is open.
    virtual std::optional<DiscInfo> disc() = 0;
    virtual bool doorOpen() = 0;
    // Opens or closes the door; false when the drive cannot.
    virtual bool setDoor(bool open) = 0;
    // Starts playing the frames [from, to) and returns at once; false when it cannot.
    virtual bool play(int64_t from, int64_t to) = 0;
    // Stops playing; the position stays where it was.
    virtual void stop() = 0;
    virtual int64_t position() = 0;
    // False once stopped or at the end of what it was asked to play.
    virtual bool playing() = 0;
};

// A file opened on a device ("sequencer" MIDI files, "waveaudio" sound files).
class FilePlayer {
public:
    virtual ~FilePlayer() = default;  // stops playing
    // Opens the file; false and why when it cannot be played.
    virtual bool load(const QString& path, QString* error) = 0;
    // Plays from where it stopped and returns at once.
    virtual void play() = 0;
    virtual void stop() = 0;
};

}  // namespace platform::media
