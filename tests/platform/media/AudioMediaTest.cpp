// The media devices of this machine without a sound server (the tests' machine may have
// none, and the program must not mind): a disc image's table of contents and door,
// files that do or do not decode, the sound font, the settings file. What is heard is
// checked by tests/e2e/media_e2e.sh against a real sound server.
#include "platform/media/audio/AudioMedia.h"
#include "platform/media/audio/CdioDrive.h"
#include "support/MediaFiles.h"

#include <QDir>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

namespace {

using namespace platform::media::audio;

class NoSoundServer : public ::testing::Environment {
public:
    // Points PulseAudio clients at a socket that does not exist, so every playback here runs
    // without a sound server.
    void SetUp() override { qputenv("PULSE_SERVER", "unix:/nonexistent/tippomatic-test"); }
};
// Registered at static initialization, before any test runs; gtest owns the environment from then
// on.
[[maybe_unused]] const auto* const kNoServer = ::testing::AddGlobalTestEnvironment(new NoSoundServer);

struct Home {
    // Each Home is a fresh temporary directory holding an empty Profiles folder.
    Home() { QDir().mkpath(dir.filePath(QStringLiteral("Profiles"))); }
    QString path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
    QTemporaryDir dir;
};

// Only the reply's answer text is kept.
QString ask(platform::MediaControl& media, const QString& command) { return media.send(command).answer; }

// Polls the CD mode until it is no longer "playing" (a playback without a server ends
// at once); bounded so a fault cannot hang the test.
QString modeAfterPlaying(platform::MediaControl& media)
{
    // At most 500 polls 10 ms apart, about five seconds.
    QString mode;
    for (int i = 0; i < 500 && (mode = ask(media, QStringLiteral("status cdaudio mode"))) == QLatin1String("playing"); ++i)
        QThread::msleep(10);
    return mode;
}

TEST(AudioMedia, ReadsTheTableOfContentsOfADiscImage)
{
    Home home;
    // Three tracks of 2, 3 and 4 seconds. At 75 frames a second their lengths are 150, 225 and
    // 300. Each start is the previous start plus its length: 150+150=300, 300+225=525.
    ASSERT_TRUE(media_files::writeDiscImage(home.dir.path(), {300, 600, 900}, {2, 3, 4}));
    CdioDrive drive(home.path("disc.cue"));
    ASSERT_TRUE(drive.present());
    drive.refresh();
    const std::optional<platform::media::DiscInfo> disc = drive.disc();
    ASSERT_TRUE(disc);
    const platform::media::DiscInfo expected{{{150, 150, true}, {300, 225, true}, {525, 300, true}}};
    EXPECT_EQ(*disc, expected);
    // A cue file that does not exist means no drive is present.
    EXPECT_FALSE(CdioDrive(home.path("missing.cue")).present());
}

TEST(AudioMedia, PlaysADiscImageWithoutASoundServerAndItsDoorOpens)
{
    Home home;
    ASSERT_TRUE(media_files::writeDiscImage(home.dir.path(), {300, 600, 900}, {2, 3, 4}));
    const auto media = makeAudioMedia({QString(), home.path("disc.cue")});
    EXPECT_EQ(ask(*media, QStringLiteral("status cdaudio number of tracks wait")), QStringLiteral("3"));
    // Track 2 was written 3 seconds long, and the length query reports it as "00:03:00".
    EXPECT_EQ(ask(*media, QStringLiteral("status cdaudio length track 2")), QStringLiteral("00:03:00"));
    EXPECT_TRUE(media->send(QStringLiteral("open cdaudio")).ok());
    EXPECT_TRUE(media->send(QStringLiteral("play cdaudio from 00:04:00")).ok());
    // Nothing can be heard: the play ends, and the device answers on.
    EXPECT_EQ(modeAfterPlaying(*media), QStringLiteral("stopped"));
    // An open door shows as mode "open" and refuses play. Closing it makes the track table
    // readable again.
    EXPECT_TRUE(media->send(QStringLiteral("set cdaudio door open")).ok());
    EXPECT_EQ(ask(*media, QStringLiteral("status cdaudio mode")), QStringLiteral("open"));
    EXPECT_FALSE(media->send(QStringLiteral("play cdaudio")).ok());
    EXPECT_TRUE(media->send(QStringLiteral("set cdaudio door closed")).ok());
    EXPECT_EQ(ask(*media, QStringLiteral("status cdaudio number of tracks")), QStringLiteral("3"));
    EXPECT_TRUE(media->send(QStringLiteral("close cdaudio")).ok());
}

TEST(AudioMedia, NoDriveAtAll)
{
    // With a device path that does not exist, open fails and status queries answer with an empty
    // string.
    const auto media = makeAudioMedia({QString(), QStringLiteral("/nonexistent/sr0")});
    EXPECT_FALSE(media->send(QStringLiteral("open cdaudio")).ok());
    EXPECT_EQ(ask(*media, QStringLiteral("status cdaudio mode")), QString());
}

TEST(AudioMedia, SoundFilesThatDecodeOpenAndPlayOthersAreRefused)
{
    Home home;
    ASSERT_TRUE(media_files::writeWav(home.path("tone.wav"), 440, 0.5));
    ASSERT_TRUE(media_files::writeFile(home.path("text.wav"), "not a sound"));
    const auto media = makeAudioMedia({QString(), QString()});
    EXPECT_TRUE(media->send(QStringLiteral("open waveaudio!") + home.path("tone.wav") + QStringLiteral(" alias sound")).ok());
    EXPECT_TRUE(media->send(QStringLiteral("play sound")).ok());
    EXPECT_TRUE(media->send(QStringLiteral("stop sound")).ok());
    // A stopped sound can be played again before it is closed.
    EXPECT_TRUE(media->send(QStringLiteral("play sound")).ok());
    EXPECT_TRUE(media->send(QStringLiteral("close sound")).ok());
    // A file that does not decode is refused at open, so the alias is never made and play reports
    // an invalid device name.
    EXPECT_FALSE(media->send(QStringLiteral("open waveaudio!") + home.path("text.wav") + QStringLiteral(" alias sound")).ok());
    EXPECT_EQ(media->send(QStringLiteral("play sound")).error, QStringLiteral("invalid device name"));
}

TEST(AudioMedia, MidiNeedsASoundFontAndOneFileAtATime)
{
    Home home;
    ASSERT_TRUE(media_files::writeMidi(home.path("note.mid"), {72}));
    const QString open = QStringLiteral("open sequencer!") + home.path("note.mid") + QStringLiteral(" alias ");
    const auto without = makeAudioMedia({QString(), QString()});
    // The file is checked before the sound font: a valid file without a font gets the font error,
    // while a missing file gets "not a MIDI file".
    EXPECT_EQ(without->send(open + QStringLiteral("midi")).error, QStringLiteral("no General MIDI sound font was found"));
    EXPECT_EQ(without->send(QStringLiteral("open sequencer!") + home.path("missing.mid") + QStringLiteral(" alias midi")).error,
              QStringLiteral("not a MIDI file"));

    const QString font = standardSoundFont();
    ASSERT_FALSE(font.isEmpty()) << "no General MIDI sound font in /usr/share/sounds/sf2 (timgm6mb-soundfont)";
    const auto media = makeAudioMedia({font, QString()});
    EXPECT_TRUE(media->send(open + QStringLiteral("midi")).ok());
    // Only one sequencer file can be open at a time; closing it frees the sequencer for the next.
    EXPECT_EQ(media->send(open + QStringLiteral("other")).error, QStringLiteral("the sequencer is in use"));
    EXPECT_TRUE(media->send(QStringLiteral("play midi")).ok());
    EXPECT_TRUE(media->send(QStringLiteral("close midi")).ok());
    EXPECT_TRUE(media->send(open + QStringLiteral("other")).ok());
}

TEST(AudioMedia, SettingsFromTheHome)
{
    Home home;
    // Without Media.ini, the sound font is the standard one and no CD device is set.
    EXPECT_EQ(readAudioSettings(home.dir.path()).soundFont, standardSoundFont());
    EXPECT_TRUE(readAudioSettings(home.dir.path()).cdDevice.isEmpty());
    ASSERT_TRUE(media_files::writeFile(home.path("Profiles/Media.ini"), "[Media]\r\nSoundFont=fonts/My.sf2\r\nCdDevice=/dev/sr9\r\n"));
    const AudioSettings settings = readAudioSettings(home.dir.path());
    // A relative SoundFont path is resolved against the home directory, not against Profiles where
    // Media.ini lies.
    EXPECT_EQ(settings.soundFont, home.path("fonts/My.sf2"));
    EXPECT_EQ(settings.cdDevice, QStringLiteral("/dev/sr9"));
}

}  // namespace
