/*
 * Opens a sound file with libsndfile on load(), and on play() hands this object to a Playback as
 * its sample source. The playback's thread then pulls float frames through read() until the file
 * yields none. A successful load stops any playback first, so read() never runs on a file that is
 * being replaced.
 */
#include "platform/media/audio/WavePlayer.h"

#include <QFile>
#include <sndfile.h>

namespace platform::media::audio {

struct WavePlayer::File {
    SNDFILE* handle = nullptr;
    SF_INFO info{};
    ~File()
    {
        if (handle)
            sf_close(handle);
    }
};

WavePlayer::WavePlayer() = default;

WavePlayer::~WavePlayer() { stop(); }

bool WavePlayer::load(const QString& path, QString* error)
{
    auto file = std::make_unique<File>();
    file->handle = sf_open(QFile::encodeName(path).constData(), SFM_READ, &file->info);
    if (!file->handle) {
        *error = QString::fromLocal8Bit(sf_strerror(nullptr));
        return false;
    }
    if (file->info.channels < 1 || file->info.channels > 8 || file->info.samplerate < 1) {
        *error = QStringLiteral("the sound's channels or rate cannot be played");
        return false;
    }
    // Stopping joins the playback's thread, which may be inside read() on the old file, before
    // file_ changes.
    stop();
    file_ = std::move(file);
    return true;
}

void WavePlayer::play()
{
    // A playback still running is left to play on.
    if (!file_ || (playback_ && playback_->active()))
        return;
    playback_.reset();
    playback_ = std::make_unique<Playback>("Tippomatic sound", static_cast<SampleSource&>(*this));
}

void WavePlayer::stop() { playback_.reset(); }

SampleFormat WavePlayer::format() const
{
    return {SampleFormat::Kind::Float32, file_->info.samplerate, file_->info.channels};
}

size_t WavePlayer::read(void* buffer, size_t frames)
{
    const sf_count_t got = sf_readf_float(file_->handle, static_cast<float*>(buffer), static_cast<sf_count_t>(frames));
    // An error and the end of the file both give 0, which ends the playback.
    return got > 0 ? static_cast<size_t>(got) : 0;
}

}  // namespace platform::media::audio
