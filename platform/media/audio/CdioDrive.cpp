#include "platform/media/audio/CdioDrive.h"

#include "platform/media/DiscTime.h"

#include <QFile>
#include <QFileInfo>
#include <cdio/cdio.h>
#include <cdio/mmc.h>
#include <cdio/paranoia/cdda.h>
#include <cdio/paranoia/paranoia.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace platform::media::audio {

namespace {

constexpr size_t kFramesPerSector = CDIO_CD_FRAMESIZE_RAW / 4;  // 588 stereo samples
constexpr int kSectorsPerRead = 8;
constexpr int kParanoiaRetries = 3;

// Disc frames (from the disc's start) and sector addresses (from the first track).
lsn_t sectorOf(int64_t frame) { return static_cast<lsn_t>(frame - kFirstTrackFrame); }

}  // namespace

// Reads the sectors of a stretch of the disc as 16-bit stereo samples, through
// cd-paranoia (a disc image reads through it too) or, where it cannot serve, sector by
// sector; sectors of data tracks and those that cannot be read come out as silence.
class DiscReader : public SampleSource {
public:
    DiscReader(CdIo_t* cdio, const DiscInfo& disc, int64_t from, int64_t to) : cdio_(cdio), disc_(disc), next_(from), to_(to)
    {
        drive_ = cdio_cddap_identify_cdio(cdio, CDDA_MESSAGE_FORGETIT, nullptr);
        if (drive_ && cdio_cddap_open(drive_) == 0) {
            paranoia_ = cdio_paranoia_init(drive_);
            // Corrected, but a sector that stays unreadable is skipped, not retried forever.
            cdio_paranoia_modeset(paranoia_, PARANOIA_MODE_FULL ^ PARANOIA_MODE_NEVERSKIP);
            cdio_paranoia_seek(paranoia_, sectorOf(from), SEEK_SET);
        }
    }
    ~DiscReader() override
    {
        if (paranoia_)
            cdio_paranoia_free(paranoia_);
        if (drive_)
            cdio_cddap_close_no_free_cdio(drive_);
    }

    SampleFormat format() const override { return {SampleFormat::Kind::Int16, 44100, 2}; }

    size_t read(void* buffer, size_t frames) override
    {
        if (pending_.empty() && !fill())
            return 0;
        const size_t count = std::min(frames, pending_.size() / 2 - offset_ / 2);
        std::memcpy(buffer, pending_.data() + offset_, count * 4);
        offset_ += count * 2;
        if (offset_ >= pending_.size()) {
            pending_.clear();
            offset_ = 0;
        }
        return count;
    }

private:
    bool audioAt(int64_t frame) const
    {
        for (const DiscTrack& track : disc_.tracks)
            if (frame >= track.start && frame < track.start + track.length)
                return track.audio;
        return false;
    }

    // The next few sectors into pending_; false at the end.
    bool fill()
    {
        const int64_t count = std::min<int64_t>(kSectorsPerRead, to_ - next_);
        if (count <= 0)
            return false;
        pending_.assign(static_cast<size_t>(count) * kFramesPerSector * 2, 0);
        for (int64_t i = 0; i < count; ++i) {
            int16_t* sector = pending_.data() + static_cast<size_t>(i) * kFramesPerSector * 2;
            const int64_t frame = next_ + i;
            if (paranoia_) {
                // Paranoia reads on in order: a data sector is read and thrown away.
                const int16_t* data = cdio_paranoia_read_limited(paranoia_, nullptr, kParanoiaRetries);
                if (data && audioAt(frame))
                    std::memcpy(sector, data, CDIO_CD_FRAMESIZE_RAW);
            } else if (audioAt(frame)) {
                if (cdio_read_audio_sectors(cdio_, sector, sectorOf(frame), 1) != DRIVER_OP_SUCCESS)
                    std::fill(sector, sector + kFramesPerSector * 2, int16_t{0});
            }
        }
        next_ += count;
        return true;
    }

    CdIo_t* cdio_;
    DiscInfo disc_;
    int64_t next_;
    int64_t to_;
    cdrom_drive_t* drive_ = nullptr;
    cdrom_paranoia_t* paranoia_ = nullptr;
    std::vector<int16_t> pending_;
    size_t offset_ = 0;
};

CdioDrive::CdioDrive(QString device) : device_(std::move(device)) {}

CdioDrive::~CdioDrive()
{
    stop();
    release();
}

bool CdioDrive::isImage() const { return !device_.isEmpty() && QFileInfo(device_).isFile(); }

QString CdioDrive::drivePath() const
{
    if (!device_.isEmpty())
        return device_;
    char* found = cdio_get_default_device(nullptr);
    const QString path = found ? QFile::decodeName(found) : QString();
    cdio_free(found);
    return path;
}

void CdioDrive::release()
{
    if (cdio_)
        cdio_destroy(cdio_);
    cdio_ = nullptr;
    disc_.reset();
}

bool CdioDrive::present()
{
    const QString path = drivePath();
    return !path.isEmpty() && QFileInfo::exists(path);
}

void CdioDrive::refresh()
{
    if (playing())
        return;  // the disc is in use: its table stands
    stop();
    const std::optional<DiscInfo> before = disc_;
    release();
    if (isImage() && imageDoorOpen_)
        return;
    const QString path = drivePath();
    if (path.isEmpty())
        return;
    cdio_ = cdio_open(QFile::encodeName(path).constData(), isImage() ? DRIVER_UNKNOWN : DRIVER_DEVICE);
    if (!cdio_)
        return;
    const track_t first = cdio_get_first_track_num(cdio_);
    const track_t count = cdio_get_num_tracks(cdio_);
    if (first == CDIO_INVALID_TRACK || count == CDIO_INVALID_TRACK || count == 0)
        return;
    DiscInfo info;
    for (track_t t = first; t < first + count; ++t) {
        const lsn_t start = cdio_get_track_lsn(cdio_, t);
        const lsn_t next = t + 1 < first + count ? cdio_get_track_lsn(cdio_, static_cast<track_t>(t + 1))
                                                 : cdio_get_track_lsn(cdio_, CDIO_CDROM_LEADOUT_TRACK);
        if (start == CDIO_INVALID_LSN || next == CDIO_INVALID_LSN || next <= start)
            return;
        info.tracks.push_back({start + kFirstTrackFrame, next - start, cdio_get_track_format(cdio_, t) == TRACK_FORMAT_AUDIO});
    }
    // The same disc keeps its place; another starts at its beginning.
    if (!before || !(*before == info))
        position_ = info.tracks.front().start;
    disc_ = std::move(info);
}

std::optional<DiscInfo> CdioDrive::disc() { return disc_; }

bool CdioDrive::doorOpen()
{
    if (isImage())
        return imageDoorOpen_;
    // While it plays, the door is shut, and the reading thread has the drive.
    return !playing() && cdio_ && mmc_get_tray_status(cdio_) == 1;
}

bool CdioDrive::setDoor(bool open)
{
    stop();
    if (isImage()) {
        imageDoorOpen_ = open;
        open ? release() : refresh();
        return true;
    }
    const QString path = drivePath();
    release();  // the drive is let go before its door moves
    if (path.isEmpty())
        return false;
    const QByteArray name = QFile::encodeName(path);
    const driver_return_code_t done = open ? cdio_eject_media_drive(name.constData()) : cdio_close_tray(name.constData(), nullptr);
    return done == DRIVER_OP_SUCCESS;
}

bool CdioDrive::play(int64_t from, int64_t to)
{
    stop();
    if (!cdio_ || !disc_)
        return false;
    playFrom_ = from;
    playTo_ = to;
    position_ = from;
    reader_ = std::make_unique<DiscReader>(cdio_, *disc_, from, to);
    playback_ = std::make_unique<Playback>("Tippomatic CD", *reader_);
    return true;
}

void CdioDrive::stop()
{
    if (!playback_)
        return;
    position_ = position();
    playback_.reset();
    reader_.reset();
}

int64_t CdioDrive::position()
{
    if (!playback_)
        return position_;
    return std::min(playTo_, playFrom_ + playback_->framesRead() / static_cast<int64_t>(kFramesPerSector));
}

bool CdioDrive::playing() { return playback_ && playback_->active(); }

}  // namespace platform::media::audio
