#pragma once
// The "cdaudio" device on a real CD drive or a disc image, through libcdio: the table
// of contents, the door, and playing by reading the audio sectors (with cd-paranoia's
// error correction) into the sound server.
#include "platform/media/MediaDevices.h"
#include "platform/media/audio/SoundOutput.h"

#include <QString>
#include <memory>

typedef struct _CdIo CdIo_t;

namespace platform::media::audio {

class DiscReader;

class CdioDrive : public CdDrive {
public:
    // A drive ("/dev/sr0"), a disc image (a .cue sheet with its .bin, a .toc, .nrg), or
    // empty for the first drive libcdio finds.
    explicit CdioDrive(QString device);
    ~CdioDrive() override;

    bool present() override;
    void refresh() override;
    std::optional<DiscInfo> disc() override;
    bool doorOpen() override;
    bool setDoor(bool open) override;
    bool play(int64_t from, int64_t to) override;
    void stop() override;
    int64_t position() override;
    bool playing() override;

private:
    bool isImage() const;
    QString drivePath() const;  // the device, or the first drive; empty when none
    void release();             // lets go of the drive or image

    QString device_;
    CdIo_t* cdio_ = nullptr;
    std::optional<DiscInfo> disc_;
    bool imageDoorOpen_ = false;  // an image has no door: it only says it is open
    int64_t position_ = 0;
    int64_t playFrom_ = 0;
    int64_t playTo_ = 0;
    std::unique_ptr<DiscReader> reader_;
    std::unique_ptr<Playback> playback_;
};

}  // namespace platform::media::audio
