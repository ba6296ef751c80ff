#pragma once
// Sound out through the desktop's sound server (PulseAudio, or PipeWire's pulse server):
// one connection for the process, made at the first sound and kept, and playbacks that
// each run on a thread of their own, pulling samples from a source until it ends or they
// are stopped. No sound server: nothing is heard, nothing waits long, nothing breaks.
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <thread>

namespace platform::media::audio {

struct SampleFormat {
    enum class Kind { Float32, Int16 } kind = Kind::Float32;
    int rate = 44100;
    int channels = 2;
    size_t frameBytes() const { return static_cast<size_t>(channels) * (kind == Kind::Float32 ? 4 : 2); }
};

// Where the samples come from. read() runs on the playback's thread.
class SampleSource {
public:
    virtual ~SampleSource() = default;
    virtual SampleFormat format() const = 0;
    // Fills up to `frames` frames; how many it filled, 0 at the end.
    virtual size_t read(void* buffer, size_t frames) = 0;
};

class PulseConnection;

// Told when the sound server has taken a playback's first samples (benchmarks).
using ArrivalObserver = std::function<void(const char* name)>;
void setArrivalObserver(ArrivalObserver observer);

class Playback {
public:
    // Starts playing at once on a thread of its own; `name` is what the sound server
    // shows. The source must outlive the playback.
    Playback(const char* name, SampleSource& source);
    ~Playback();  // stops
    Playback(const Playback&) = delete;
    Playback& operator=(const Playback&) = delete;

    // Ends the playback (what the server holds is dropped) and waits for its thread.
    void stop();
    // False once the source has ended and its sound is out, or it failed or was stopped.
    bool active() const { return active_; }
    // Frames the source has handed over so far.
    int64_t framesRead() const { return framesRead_; }

private:
    void run();

    const char* name_;
    SampleSource& source_;
    std::shared_ptr<PulseConnection> connection_;
    std::atomic<bool> stopRequest_{false};
    std::atomic<bool> active_{true};
    std::atomic<int64_t> framesRead_{0};
    std::thread thread_;
};

}  // namespace platform::media::audio
