#pragma once
// MIDI files on the "sequencer" device: FluidSynth with a General MIDI sound font,
// loaded at the first MIDI file and kept for the next ones, played through the sound
// server. One MIDI file at a time, as a sequencer device allows.
#include "platform/media/MediaDevices.h"
#include "platform/media/audio/SoundOutput.h"

#include <QString>
#include <memory>

struct _fluid_synth_t;
struct _fluid_hashtable_t;
struct _fluid_player_t;

namespace platform::media::audio {

class MidiSynth {
public:
    explicit MidiSynth(QString soundFont) : soundFont_(std::move(soundFont)) {}
    ~MidiSynth();
    MidiSynth(const MidiSynth&) = delete;
    MidiSynth& operator=(const MidiSynth&) = delete;

    // Makes the synthesizer and loads the sound font, the first time; false and why.
    bool load(QString* error);
    _fluid_synth_t* synth() const { return synth_; }
    bool inUse = false;  // a MIDI file is open on it

    static constexpr int kRate = 44100;

private:
    QString soundFont_;
    _fluid_hashtable_t* settings_ = nullptr;
    _fluid_synth_t* synth_ = nullptr;
};

class MidiPlayer : public FilePlayer, private SampleSource {
public:
    explicit MidiPlayer(std::shared_ptr<MidiSynth> synth) : synth_(std::move(synth)) {}
    ~MidiPlayer() override;

    bool load(const QString& path, QString* error) override;
    void play() override;
    void stop() override;

private:
    SampleFormat format() const override { return {SampleFormat::Kind::Float32, MidiSynth::kRate, 2}; }
    size_t read(void* buffer, size_t frames) override;

    std::shared_ptr<MidiSynth> synth_;
    _fluid_player_t* player_ = nullptr;
    size_t tailFrames_ = 0;  // rendered after the file ended, while the last notes fade
    std::unique_ptr<Playback> playback_;
};

}  // namespace platform::media::audio
