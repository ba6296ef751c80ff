#pragma once
// Sound files on the "waveaudio" device: decoded with libsndfile (WAV, FLAC, Ogg and the
// other formats it reads) and played through the sound server.
#include "platform/media/MediaDevices.h"
#include "platform/media/audio/SoundOutput.h"

#include <memory>

namespace platform::media::audio {

class WavePlayer : public FilePlayer, private SampleSource {
public:
    WavePlayer();
    ~WavePlayer() override;

    bool load(const QString& path, QString* error) override;
    void play() override;
    void stop() override;

private:
    SampleFormat format() const override;
    size_t read(void* buffer, size_t frames) override;

    struct File;
    std::unique_ptr<File> file_;
    std::unique_ptr<Playback> playback_;
};

}  // namespace platform::media::audio
