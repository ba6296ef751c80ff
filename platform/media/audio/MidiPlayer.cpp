/*
 * Plays MIDI files through FluidSynth: MidiSynth creates the synthesizer and loads the sound font
 * once, on first use, and each MidiPlayer drives a FluidSynth file player on that shared synth,
 * holding it in use until destroyed. play starts a Playback that pulls audio through read(), which
 * renders stereo floats until the file ends and its notes die away.
 */
#include "platform/media/audio/MidiPlayer.h"

#include <QFile>
#include <fluidsynth.h>

namespace platform::media::audio {

namespace {

// After the file's last event the notes sound out, at most this long.
constexpr size_t kLongestTailFrames = 3 * MidiSynth::kRate;

// The synthesizer's warnings would go to the terminal; only errors are of interest, and
// those reach the program as a failed open.
void quietLog()
{
    // The static initializer silences the log only once, however many files are opened.
    static const bool once = [] {
        for (int level : {FLUID_WARN, FLUID_INFO, FLUID_DBG, FLUID_ERR})
            fluid_set_log_function(level, nullptr, nullptr);
        return true;
    }();
    (void)once;
}

}  // namespace

MidiSynth::~MidiSynth()
{
    if (synth_)
        delete_fluid_synth(synth_);
    if (settings_)
        delete_fluid_settings(settings_);
}

bool MidiSynth::load(QString* error)
{
    if (synth_)
        return true;
    if (soundFont_.isEmpty()) {
        *error = QStringLiteral("no General MIDI sound font was found");
        return false;
    }
    quietLog();
    settings_ = new_fluid_settings();
    fluid_settings_setnum(settings_, "synth.sample-rate", kRate);
    fluid_settings_setnum(settings_, "synth.gain", 0.5);
    fluid_settings_setint(settings_, "synth.cpu-cores", 1);
    synth_ = new_fluid_synth(settings_);
    // On failure both objects are freed and their pointers cleared, so a later load tries afresh;
    // after success the early return makes loading happen once.
    if (!synth_ || fluid_synth_sfload(synth_, QFile::encodeName(soundFont_).constData(), 1) == FLUID_FAILED) {
        *error = QStringLiteral("the sound font %1 cannot be loaded").arg(soundFont_);
        if (synth_)
            delete_fluid_synth(synth_);
        delete_fluid_settings(settings_);
        synth_ = nullptr;
        settings_ = nullptr;
        return false;
    }
    return true;
}

MidiPlayer::~MidiPlayer()
{
    if (!player_)
        return;
    // Only a player that loaded holds the synth, so only it stops, resets the synth and releases
    // it for the next file.
    stop();
    delete_fluid_player(player_);
    // The next file starts with the instruments and controllers of none before it.
    fluid_synth_system_reset(synth_->synth());
    synth_->inUse = false;
}

bool MidiPlayer::load(const QString& path, QString* error)
{
    const QByteArray file = QFile::encodeName(path);
    if (!fluid_is_midifile(file.constData())) {
        *error = QStringLiteral("not a MIDI file");
        return false;
    }
    if (synth_->inUse) {
        *error = QStringLiteral("the sequencer is in use");
        return false;
    }
    if (!synth_->load(error))
        return false;
    player_ = new_fluid_player(synth_->synth());
    if (!player_ || fluid_player_add(player_, file.constData()) != FLUID_OK) {
        if (player_)
            delete_fluid_player(player_);
        player_ = nullptr;
        *error = QStringLiteral("the MIDI file cannot be read");
        return false;
    }
    synth_->inUse = true;
    return true;
}

void MidiPlayer::play()
{
    // A second play while sounding does nothing; a finished Playback is dropped and the tail count
    // starts over.
    if (!player_ || (playback_ && playback_->active()))
        return;
    playback_.reset();
    tailFrames_ = 0;
    fluid_player_play(player_);
    playback_ = std::make_unique<Playback>("Tippomatic MIDI", static_cast<SampleSource&>(*this));
}

void MidiPlayer::stop()
{
    playback_.reset();
    if (!player_)
        return;
    fluid_player_stop(player_);
    // Channel -1 silences every channel, cutting notes that would otherwise ring on.
    fluid_synth_all_sounds_off(synth_->synth(), -1);
}

size_t MidiPlayer::read(void* buffer, size_t frames)
{
    fluid_synth_t* synth = synth_->synth();
    if (fluid_player_get_status(player_) == FLUID_PLAYER_DONE) {
        if (fluid_synth_get_active_voice_count(synth) == 0 || tailFrames_ >= kLongestTailFrames)
            return 0;
        // After the last event each call counts what it renders, so rendering ends once no voice
        // sounds or about three seconds of tail have played.
        tailFrames_ += frames;
    }
    float* samples = static_cast<float*>(buffer);
    // Left samples go to even and right to odd positions of the same buffer, so it must hold 2 *
    // frames floats.
    fluid_synth_write_float(synth, static_cast<int>(frames), samples, 0, 2, samples, 1, 2);
    return frames;
}

}  // namespace platform::media::audio
