#pragma once
// The dry run's media devices: a simulated CD drive that plays a disc of given track
// lengths on a clock (the simulated desktop's virtual one), and file players that only
// check that the file is there. Nothing is heard.
#include "platform/media/DiscTime.h"
#include "platform/media/MediaDevices.h"

#include <functional>
#include <memory>
#include <vector>

namespace platform::media {

class MciDevices;

class SimCdDrive : public CdDrive {
public:
    // Track lengths in seconds, one after the other from 2 seconds into the disc; none:
    // the drive is empty. `clockMs` tells the time.
    SimCdDrive(std::vector<int> trackSeconds, std::function<int64_t()> clockMs);

    bool present() override { return true; }
    void refresh() override {}
    std::optional<DiscInfo> disc() override;
    bool doorOpen() override { return doorOpen_; }
    bool setDoor(bool open) override;
    bool play(int64_t from, int64_t to) override;
    void stop() override;
    int64_t position() override;
    bool playing() override;

private:
    DiscInfo disc_;
    std::function<int64_t()> clockMs_;
    bool doorOpen_ = false;
    bool playing_ = false;
    int64_t position_ = kFirstTrackFrame;
    int64_t playFrom_ = 0, playTo_ = 0, playStartMs_ = 0;
};

// Opens a file of any type that exists; playing it does nothing.
class SimFilePlayer : public FilePlayer {
public:
    bool load(const QString& path, QString* error) override;
    void play() override {}
    void stop() override {}
};

// The whole simulated set: the drive and both file devices.
std::unique_ptr<MciDevices> makeSimMedia(std::vector<int> trackSeconds, std::function<int64_t()> clockMs);

}  // namespace platform::media
