#pragma once
// The media devices on this machine: the CD device on a drive or disc image (libcdio),
// MIDI files through FluidSynth and sound files through libsndfile, all heard through
// the sound server. Settings come from Profiles/Media.ini of the home, section [Media]:
//   SoundFont  a General MIDI sound font; default: the first of default-GM.sf2,
//              TimGM6mb.sf2, FluidR3_GM.sf2 (then any .sf2) in /usr/share/sounds/sf2
//   CdDevice   a drive (/dev/sr0) or a disc image (.cue sheet); default: the first
//              drive found
// Relative paths are taken from the home.
#include "platform/MediaControl.h"

#include <QString>
#include <memory>

namespace platform::media::audio {

struct AudioSettings {
    QString soundFont;  // empty: none found
    QString cdDevice;   // empty: the first drive
};

AudioSettings readAudioSettings(const QString& home);
// The first General MIDI sound font of the standard folder; empty when there is none.
QString standardSoundFont();

std::shared_ptr<MediaControl> makeAudioMedia(const AudioSettings& settings);

}  // namespace platform::media::audio
