// The command-string interpreter on the simulated drive: the answers of every string
// the media commands send, the time formats, what a closed device does, the door, the
// file devices, and the strings it refuses.
#include "platform/media/DiscTime.h"
#include "platform/media/MciDevices.h"
#include "platform/media/SimMedia.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using platform::MediaReply;
using namespace platform::media;

// The simulated media reads time from the now field, so a test moves time only by changing it.
// Track lengths are in seconds.
struct Drive {
    explicit Drive(std::vector<int> tracks = {180, 200, 240}) : media(makeSimMedia(std::move(tracks), [this] { return now; })) {}
    QString ask(const char* command) { return media->send(QString::fromLatin1(command)).answer; }
    MediaReply send(const char* command) { return media->send(QString::fromLatin1(command)); }
    int64_t now = 0;
    std::unique_ptr<MciDevices> media;
};

struct Exchange {
    const char* command;
    const char* answer;
    bool ok;
};

// The commands share one drive, so each exchange sees the state that the earlier ones left.
void expectExchanges(Drive& drive, std::initializer_list<Exchange> exchanges)
{
    for (const Exchange& e : exchanges) {
        const MediaReply reply = drive.send(e.command);
        EXPECT_EQ(reply.answer.toStdString(), e.answer) << e.command;
        EXPECT_EQ(reply.ok(), e.ok) << e.command << ": " << reply.error.toStdString();
    }
}

TEST(MciDevices, AnswersTheQueriesOfAnOpenDeviceInEachTimeFormat)
{
    Drive drive;
    // Track 1 follows a two-second lead-in, so it starts at 2000 ms, track 2 at 2000 + 180000 =
    // 182000 and track 3 at 382000. The disc length of 620 s leaves the lead-in out.
    expectExchanges(drive, {
        {"open cdaudio", "", true},
        {"status cdaudio position track 1", "00:02:00", true},  // msf after opening
        {"set cdaudio time format milliseconds", "", true},
        {"status cdaudio number of tracks wait", "3", true},
        {"status cdaudio position track 1", "2000", true},
        {"status cdaudio position track 3", "382000", true},
        {"status cdaudio position track 4", "", false},
        {"status cdaudio position track 0", "", false},
        {"status cdaudio length track 2", "200000", true},
        {"status cdaudio mode", "stopped", true},
        {"play cdaudio from 182000", "", true},
        {"status cdaudio mode", "playing", true},
        {"status cdaudio current track", "2", true},
        {"set cdaudio time format tmsf wait", "", true},
        {"status cdaudio position", "02:00:00:00", true},
        {"status cdaudio length wait", "10:20:00", true},
        {"status cdaudio length track 3", "04:00:00", true},
        {"status cdaudio position track 2", "02:00:00:00", true},
    });
    // Play began at 182000 with now at 0, so msf later shows 182000 + 65400 = 247400 ms as
    // 04:07:30. The 0.4 s is 30 frames at 75 frames a second.
    drive.now = 65'400;  // 1:05 and 30 frames into track 2
    expectExchanges(drive, {
        {"status cdaudio position", "02:01:05:30", true},
        {"set cdaudio time format msf", "", true},
        {"status cdaudio position", "04:07:30", true},
        {"pause cdaudio", "", true},
        {"status cdaudio mode", "paused", true},
        {"play cdaudio", "", true},
        {"status cdaudio mode", "playing", true},
    });
    // The disc ends at 622000 ms, which is 374600 ms after the paused position, so play has ended
    // and the current track stays the last one.
    drive.now += 1'000'000;  // past the end of the disc
    expectExchanges(drive, {
        {"status cdaudio mode", "stopped", true},
        {"status cdaudio current track", "3", true},
        {"stop cdaudio", "", true},
        {"close cdaudio", "", true},
    });
}

TEST(MciDevices, AClosedDeviceOpensForOneCommandInMsfAndOnlyPlayKeepsItOpen)
{
    Drive drive;
    // An unopened device opens for one command in msf, so the format change is dropped and 182 s
    // reads 03:02:00. Once play keeps the device open, the format holds until close.
    expectExchanges(drive, {
        {"set cdaudio time format milliseconds", "", true},  // no lasting effect
        {"status cdaudio position track 2", "03:02:00", true},
        {"status cdaudio current track", "1", true},
        {"play cdaudio from 00:10:00", "", true},
        {"status cdaudio mode", "playing", true},
        {"set cdaudio time format milliseconds", "", true},  // now it sticks
        {"status cdaudio position track 2", "182000", true},
        {"open cdaudio", "", false},  // open already
        {"close cdaudio", "", true},
        {"status cdaudio mode", "stopped", true},
    });
}

TEST(MciDevices, AnEmptyDriveAndAnOpenDoor)
{
    Drive empty(std::vector<int>{});
    // Without tracks the device still opens and closes, but it refuses every query and transport
    // command.
    expectExchanges(empty, {
        {"open cdaudio", "", true},
        {"status cdaudio mode", "not ready", true},
        {"status cdaudio number of tracks wait", "", false},
        {"status cdaudio current track", "", false},
        {"status cdaudio position track 1", "", false},
        {"play cdaudio from 2000", "", false},
        {"stop cdaudio", "", false},
        {"close cdaudio", "", true},
    });
    Drive drive;
    // Opening the door stops play and hides the disc until the door closes.
    expectExchanges(drive, {
        {"play cdaudio from 00:02:00", "", true},
        {"set cdaudio door open", "", true},
        {"status cdaudio mode", "open", true},
        {"status cdaudio number of tracks", "", false},
        {"set cdaudio door closed", "", true},
        {"status cdaudio mode", "stopped", true},
        {"status cdaudio number of tracks", "3", true},
    });
}

TEST(MciDevices, RefusesWhatItDoesNotKnowAndLeavesTheDevicesAsTheyWere)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("tune.mid"));
    QFile(file).open(QIODevice::WriteOnly);
    Drive drive;
    // Each command must fail with exactly this error and an empty answer. cdaudio counts as a
    // taken alias although this test never opens it, and an open without an alias is refused.
    const std::pair<QString, const char*> refused[] = {
        {QStringLiteral(""), "unsupported"},
        {QStringLiteral("play"), "unsupported"},
        {QStringLiteral("seek cdaudio to start"), "unsupported"},
        {QStringLiteral("status cdaudio volume"), "unsupported"},
        {QStringLiteral("play cdaudio from 1000"), "the parameter is out of range"},  // before track 1
        {QStringLiteral("play cdaudio from 99999999"), "the parameter is out of range"},
        {QStringLiteral("play cdaudio from two"), "the parameter is out of range"},
        {QStringLiteral("set cdaudio time format bytes"), "unsupported time format"},
        {QStringLiteral("stop midi"), "invalid device name"},
        {QStringLiteral("open waveaudio!") + file + QStringLiteral(" alias cdaudio"), "the alias is in use"},
        {QStringLiteral("open videodisc!") + file + QStringLiteral(" alias x"), "unsupported device type"},
        {QStringLiteral("open sequencer!") + dir.filePath(QStringLiteral("gone.mid")) + QStringLiteral(" alias midi"),
         "the file is not there"},
        {QStringLiteral("open sequencer!") + file, "unsupported"},
    };
    for (const auto& [command, error] : refused) {
        const MediaReply reply = drive.media->send(command);
        EXPECT_EQ(reply.error.toStdString(), error) << command.toStdString();
        EXPECT_TRUE(reply.answer.isEmpty());
    }
    // None of the refused plays started the drive.
    EXPECT_EQ(drive.ask("status cdaudio mode"), QStringLiteral("stopped"));
    EXPECT_TRUE(drive.media->send(QStringLiteral("open sequencer!") + file + QStringLiteral(" alias midi")).ok());
    // Keywords and alias match without regard to case, so this repeat collides with the alias
    // midi.
    EXPECT_EQ(drive.media->send(QStringLiteral("OPEN Sequencer!") + file + QStringLiteral(" ALIAS Midi")).error,
              QStringLiteral("the alias is in use"));
    // The sequencer refuses pause, and a second close fails once the alias is gone.
    expectExchanges(drive, {
        {"play midi", "", true},
        {"pause midi", "", false},
        {"stop midi", "", true},
        {"close midi", "", true},
        {"close midi", "", false},
    });
}

TEST(DiscTime, MillisecondsReadBackAsTheSameFrame)
{
    // A frame is 1000/75 ms, which is not a whole number, so both conversions must agree on
    // rounding for a frame such as 1 (about 13.3 ms) to read back unchanged.
    for (int64_t frame : {0, 1, 2, 74, 75, 150, 13'499, 333'333})
        EXPECT_EQ(msToFrames(framesToMs(frame)), frame) << frame;
}

TEST(DiscTime, PositionsAndLengthsInEachFormat)
{
    // Track 1 starts at frame 150, which is 2 s at 75 frames a second, and runs 13500 frames, or
    // 180 s. Track 2 starts right after it at 13650.
    const DiscInfo disc{{{150, 13'500, true}, {13'650, 15'000, true}}};
    struct Case {
        int64_t frame;
        TimeFormat format;
        const char* text;
    };
    // 75 × 61 + 3 frames into track 2 is 1:01 and 3 frames. Frame 100 lies in the lead-in and
    // reads as track 1 at zero. 75 × 60 × 100 frames is 100 minutes, and the minutes are not cut
    // to two digits.
    const Case cases[] = {
        {150, TimeFormat::Milliseconds, "2000"},
        {150, TimeFormat::Msf, "00:02:00"},
        {150, TimeFormat::Tmsf, "01:00:00:00"},
        {13'650 + 75 * 61 + 3, TimeFormat::Tmsf, "02:01:01:03"},
        {100, TimeFormat::Tmsf, "01:00:00:00"},  // before the first track
        {75 * 60 * 100, TimeFormat::Msf, "100:00:00"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(positionText(disc, c.frame, c.format).toStdString(), c.text);
        // Frames before 150 are skipped because their text reads back as the start of track 1.
        if (c.frame >= 150) {
            EXPECT_EQ(parsePosition(disc, QString::fromLatin1(c.text), c.format), c.frame) << c.text;
        }
    }
    // A length has no track field, so tmsf writes it as msf: 13500 frames are 180 s.
    EXPECT_EQ(lengthText(13'500, TimeFormat::Tmsf), QStringLiteral("03:00:00"));
    EXPECT_EQ(lengthText(13'500, TimeFormat::Milliseconds), QStringLiteral("180000"));
    // A bare number in tmsf means the start of that track. A track the disc lacks and an msf text
    // with four fields give no value.
    EXPECT_EQ(parsePosition(disc, QStringLiteral("2"), TimeFormat::Tmsf), 13'650);
    EXPECT_FALSE(parsePosition(disc, QStringLiteral("3"), TimeFormat::Tmsf));
    EXPECT_FALSE(parsePosition(disc, QStringLiteral("1:2:3:4"), TimeFormat::Msf));
}

}  // namespace
