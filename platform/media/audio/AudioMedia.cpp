/*
 * Builds this machine's media devices: finds a sound font, reads the font and CD paths from the
 * home's settings, and hands MciDevices a libcdio drive and a player factory whose MIDI players
 * all share one synthesizer, created here but loaded only when a player first opens a file.
 */
#include "platform/media/audio/AudioMedia.h"

#include "core/Paths.h"
#include "platform/media/MciDevices.h"
#include "platform/media/audio/CdioDrive.h"
#include "platform/media/audio/MidiPlayer.h"
#include "platform/media/audio/WavePlayer.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace platform::media::audio {

namespace {

const char* const kSoundFontFolder = "/usr/share/sounds/sf2";
// default-GM.sf2 is the system's chosen font (a link to one of the others).
const char* const kSoundFonts[] = {"default-GM.sf2", "TimGM6mb.sf2", "FluidR3_GM.sf2"};

}  // namespace

QString standardSoundFont()
{
    const QDir folder(QString::fromLatin1(kSoundFontFolder));
    // The named fonts are tried in order and the first that is a regular file wins; failing all,
    // the alphabetically first .sf2 in the folder, or empty when there is none.
    for (const char* name : kSoundFonts)
        if (QFileInfo(folder.filePath(QString::fromLatin1(name))).isFile())
            return folder.filePath(QString::fromLatin1(name));
    const QStringList any = folder.entryList({QStringLiteral("*.sf2")}, QDir::Files, QDir::Name);
    return any.isEmpty() ? QString() : folder.filePath(any.first());
}

AudioSettings readAudioSettings(const QString& home)
{
    const QSettings file(core::ResolvePath(home, QStringLiteral("Profiles/Media.ini")), QSettings::IniFormat);
    const auto path = [&](const char* key) {
        const QString value = file.value(QStringLiteral("Media/") + QString::fromLatin1(key)).toString().trimmed();
        // A blank value stays empty, so the defaults apply, instead of being resolved against the
        // home.
        return value.isEmpty() ? QString() : core::ResolvePath(home, value);
    };
    AudioSettings settings;
    settings.soundFont = path("SoundFont");
    if (settings.soundFont.isEmpty())
        settings.soundFont = standardSoundFont();
    settings.cdDevice = path("CdDevice");
    return settings;
}

std::shared_ptr<MediaControl> makeAudioMedia(const AudioSettings& settings)
{
    // One synthesizer for every sequencer player; its inUse flag lets only one MIDI file be open
    // at a time.
    auto synth = std::make_shared<MidiSynth>(settings.soundFont);
    return std::make_shared<MciDevices>(std::make_unique<CdioDrive>(settings.cdDevice),
                                        [synth](const QString& type) -> std::unique_ptr<FilePlayer> {
                                            if (type == QLatin1String("waveaudio"))
                                                return std::make_unique<WavePlayer>();
                                            if (type == QLatin1String("sequencer"))
                                                return std::make_unique<MidiPlayer>(synth);
                                            return nullptr;
                                        });
}

}  // namespace platform::media::audio
