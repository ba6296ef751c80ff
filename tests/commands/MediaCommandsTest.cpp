// The media commands against the simulated drive: the command strings each sends, in
// order and with the answers they got, with and without a disc and on the first and
// last track; VAR.<.MCI, the CD information, the CD popup menu, the CD display's steps
// and the volume add-on's starts.
#include "commands/Media.h"
#include "platform/media/MciDevices.h"
#include "platform/media/MediaRecorder.h"
#include "platform/media/SimMedia.h"
#include "support/SimRun.h"

#include <gtest/gtest.h>

namespace {

using platform::media::MediaRecorder;

// Track lengths in seconds. The simulated disc starts track 1 at 2000 ms, so track 2 starts at
// 2000 + 180000 = 182000 ms and track 3 at 382000 ms. The whole disc runs 180 + 200 + 240 = 620 s,
// which prints as 10:20:00.
const std::vector<int> kDisc{180, 200, 240};
// No disc: status queries for tracks and positions get no answer.
const std::vector<int> kEmpty{};

struct MediaRun : SimRun {
    // With the home at /home/tp, the relative MIDI path "music/tune.mid" opens as
    // /home/tp/music/tune.mid. The recorder wraps the simulated drive with the desktop's boot
    // clock, so advancing the desktop moves the play position. setMediaControl hands the recorder
    // to the engine, so every string the commands send is logged.
    explicit MediaRun(const std::vector<int>& tracks = kDisc)
    {
        session.home = QStringLiteral("/home/tp");
        recorder = std::make_shared<MediaRecorder>(
            platform::media::makeSimMedia(tracks, [this] { return desktop.millisecondsSinceBoot(); }));
        commands::setMediaControl(engine, recorder);
    }
    // Runs the macro; the strings it sent, one a line, each with " => " and its answer
    // when it had one.
    std::string run(const QString& macro, const QStringList& answers = {})
    {
        // The count of strings already logged marks where this run begins, so only its own strings
        // are returned.
        const size_t before = recorder->sent().size();
        ui.setAnswers(answers);
        engine.run(macro, window);
        return sentSince(before);
    }
    std::string sentSince(size_t before) const
    {
        QStringList lines;
        for (size_t i = before; i < recorder->sent().size(); ++i) {
            const auto& [command, answer] = recorder->sent()[i];
            // The " => " part appears only when the drive gave a non-empty answer. A query that
            // went unanswered shows as the bare command.
            lines << (answer.isEmpty() ? command : command + QStringLiteral(" => ") + answer);
        }
        return lines.join(QLatin1Char('\n')).toStdString();
    }
    // Milliseconds are truncated to a whole number, so 65.4 s becomes 65400.
    void advanceSeconds(double seconds) { desktop.advance(static_cast<int64_t>(seconds * 1000)); }
    std::shared_ptr<MediaRecorder> recorder;
};

// A full start sequence: reset the alias, reopen it, switch to milliseconds, ask where the track
// starts, and play from that answer.
const char* const kPlayTrack1 =
    "stop cdaudio\nclose cdaudio\nopen cdaudio\nset cdaudio time format milliseconds\n"
    "status cdaudio position track 1 => 2000\nplay cdaudio from 2000";
const char* const kPlayTrack3 =
    "stop cdaudio\nclose cdaudio\nopen cdaudio\nset cdaudio time format milliseconds\n"
    "status cdaudio position track 3 => 382000\nplay cdaudio from 382000";

struct Case {
    const char* macro;
    std::string sent;
};

// Rows include: track 0 plays track 1, and VAR.SET 2.6 rounds to track 3. Track 4 gets no start
// position, so the device is stopped and closed instead of played. EJECT and OPEN send the same
// strings. MCI.STOP stops and closes all three aliases. COUNTER and VOL.TP send nothing to the
// drive.
TEST(MediaCommands, SendTheirStringsInOrder)
{
    const Case cases[] = {
        {"{/MCI.CD.PLAY}", kPlayTrack1},
        {"{/MCI.CD.TRACK 0}", kPlayTrack1},
        {"{/MCI.CD.TRACK 3}", kPlayTrack3},
        {"{/VAR.SET 2.6}{/MCI.CD.TRACK}", kPlayTrack3},  // the current variable, rounded
        {"{/MCI.CD.TRACK 4}",
         "stop cdaudio\nclose cdaudio\nopen cdaudio\nset cdaudio time format milliseconds\n"
         "status cdaudio position track 4\nstop cdaudio\nclose cdaudio"},
        {"{/MCI.CD.STOP}", "stop cdaudio\nclose cdaudio"},
        {"{/MCI.CD.PAUSE}", "pause cdaudio"},
        {"{/MCI.CD.CONT}", "play cdaudio"},
        {"{/MCI.CD.EJECT}", "stop cdaudio\nclose cdaudio\nopen cdaudio\nset cdaudio door open\nstop cdaudio\nclose cdaudio"},
        {"{/MCI.CD.OPEN}", "stop cdaudio\nclose cdaudio\nopen cdaudio\nset cdaudio door open\nstop cdaudio\nclose cdaudio"},
        {"{/MCI.CD.CLOSE}", "stop cdaudio\nclose cdaudio\nopen cdaudio\nset cdaudio door closed\nstop cdaudio\nclose cdaudio"},
        {"{/MCI.STOP}", "stop cdaudio\nclose cdaudio\nstop midi\nclose midi\nstop sound\nclose sound"},
        {"{/MCI.MIDI.PLAY music/tune.mid}",
         "stop midi\nclose midi\nopen sequencer!/home/tp/music/tune.mid alias midi\nplay midi"},
        {"{/MCI.WAVE.PLAY /sounds/a b.wav}", "stop sound\nclose sound\nopen waveaudio!/sounds/a b.wav alias sound\nplay sound"},
        {"{/MCI.CD.COUNTER}", ""},
        {"{/MCI.VOL.TP}", ""},
    };
    // A fresh drive per row, so every row starts stopped on track 1.
    for (const Case& c : cases) {
        MediaRun f;
        EXPECT_EQ(f.run(QString::fromUtf8(c.macro)), c.sent) << c.macro;
    }
}

// With no disc, PLAY gets no start position and closes the device. NEXT sends only the
// current-track query, because that query gets no answer.
TEST(MediaCommands, WithoutADiscTheTrackCommandsStopAndCloseTheDevice)
{
    MediaRun f(kEmpty);
    EXPECT_EQ(f.run(QStringLiteral("{/MCI.CD.PLAY}")),
              "stop cdaudio\nclose cdaudio\nopen cdaudio\nset cdaudio time format milliseconds\n"
              "status cdaudio position track 1\nstop cdaudio\nclose cdaudio");
    EXPECT_EQ(f.run(QStringLiteral("{/MCI.CD.NEXT}")), "status cdaudio current track");
}

// Each skip asks for the current track, then for the start of the neighbour track. When that start
// gets no answer (track 4 after the last track, track 0 before the first), nothing plays. A
// stopped device answers "03:02:00", and only the minutes, 3, are used as the play position.
TEST(MediaCommands, SkipToTheNextAndPreviousTrack)
{
    struct Skip {
        const char* start;  // what plays before
        const char* skip;
        std::string sent;
    };
    const Skip cases[] = {
        {"{/MCI.CD.TRACK 1}", "{/MCI.CD.NEXT}",
         "status cdaudio current track => 1\nstatus cdaudio position track 2 => 182000\nplay cdaudio from 182000"},
        {"{/MCI.CD.TRACK 2}", "{/MCI.CD.PREV}",
         "status cdaudio current track => 2\nstatus cdaudio position track 1 => 2000\nplay cdaudio from 2000"},
        // On the last track there is no next one, on the first no previous one.
        {"{/MCI.CD.TRACK 3}", "{/MCI.CD.NEXT}", "status cdaudio current track => 3\nstatus cdaudio position track 4"},
        {"{/MCI.CD.TRACK 1}", "{/MCI.CD.PREV}", "status cdaudio current track => 1\nstatus cdaudio position track 0"},
        // A closed device answers in minutes:seconds:frames, of which the minutes count.
        {"{/MCI.CD.STOP}", "{/MCI.CD.NEXT}",
         "status cdaudio current track => 1\nstatus cdaudio position track 2 => 03:02:00\nplay cdaudio from 3"},
    };
    for (const Skip& c : cases) {
        MediaRun f;
        f.run(QString::fromUtf8(c.start));
        f.advanceSeconds(5);
        EXPECT_EQ(f.run(QString::fromUtf8(c.skip)), c.sent) << c.start << c.skip;
    }
    // CONT after STOP sends a bare "play" with no reopening, and after PAUSE the mode query
    // answers "paused".
    MediaRun f;
    f.run(QStringLiteral("{/MCI.CD.TRACK 1}{/MCI.CD.NEXT}"));
    EXPECT_EQ(f.run(QStringLiteral("{/MCI.CD.STOP}{/MCI.CD.CONT}{/MCI.CD.PAUSE}{/VAR.<.MCI 2}")),
              "stop cdaudio\nclose cdaudio\nplay cdaudio\npause cdaudio\nstatus cdaudio mode => paused");
}

// The modifier picks the value. 0 gives the current track while one plays, and 0 otherwise. 1
// gives the number of tracks, and 0 with no disc. 2 gives -1 while the disc plays, and 0 for any
// other mode. 3 sends nothing and leaves the variable as it was. VAR.SET 7 runs first, so an
// unchanged value shows as 7.
TEST(MediaCommands, VarFromMciReadsTheCdState)
{
    struct Query {
        const std::vector<int>& disc;
        const char* before;
        const char* mod;
        float value;
        std::string sent;
    };
    const Query cases[] = {
        {kDisc, "{/MCI.CD.TRACK 2}", "0", 2, "status cdaudio current track => 2\nstatus cdaudio position track 2 => 182000"},
        {kDisc, "", "0", 0, "status cdaudio current track => 1\nstatus cdaudio position track 1 => 00:02:00"},
        {kEmpty, "", "0", 0, "status cdaudio current track\nstatus cdaudio position track 0"},
        {kDisc, "", "1", 3, "status cdaudio number of tracks wait => 3"},
        {kEmpty, "", "1", 0, "status cdaudio number of tracks wait"},
        {kDisc, "{/MCI.CD.PLAY}", "2", -1, "status cdaudio mode => playing"},
        {kDisc, "", "2", 0, "status cdaudio mode => stopped"},
        {kEmpty, "", "2", 0, "status cdaudio mode => not ready"},
        {kDisc, "{/MCI.CD.PLAY}", "3", 7, ""},
    };
    for (const Query& c : cases) {
        MediaRun f(c.disc);
        f.run(QStringLiteral("{/VAR.SET 7}") + QString::fromUtf8(c.before));
        EXPECT_EQ(f.run(QStringLiteral("{/VAR.<.MCI ") + QString::fromUtf8(c.mod) + QLatin1Char('}')), c.sent) << c.mod;
        EXPECT_EQ(f.engine.currentVariable(), c.value) << c.before << c.mod;
    }
}

// Each length query switches to tmsf format and back to milliseconds. The text goes to the
// clipboard and to a viewer, and typing still goes on with "after". With no disc, the counts print
// as 0 and the times are left blank.
TEST(MediaCommands, CdInfoGoesToTheClipboardAndTheViewerComesFirst)
{
    MediaRun f;
    f.run(QStringLiteral("{/MCI.CD.TRACK 2}"));
    f.advanceSeconds(65.4);
    EXPECT_EQ(f.run(QStringLiteral("{/MCI.CD.INFO}after")),
              "status cdaudio current track => 2\nstatus cdaudio position track 2 => 182000\n"
              "status cdaudio number of tracks wait => 3\n"
              "set cdaudio time format tmsf wait\nstatus cdaudio length wait => 10:20:00\nset cdaudio time format milliseconds\n"
              "set cdaudio time format tmsf wait\nstatus cdaudio length track 2 => 03:20:00\nset cdaudio time format milliseconds");
    const QString text = QStringLiteral("CD-Info\r\n-------\r\n\r\nPlaying Track :  2\r\nTotal Tracks  :  3\r\n"
                                        "Total Time    : 10:20:00\r\nTrack Time    : 03:20:00\r\n");
    EXPECT_EQ(f.desktop.clipboardText(), text);
    ASSERT_FALSE(f.ui.shown().isEmpty());
    EXPECT_EQ(f.ui.shown().back().kind, QStringLiteral("viewer"));
    EXPECT_EQ(f.ui.shown().back().text, text);
    EXPECT_EQ(f.editor.text(), QStringLiteral("after"));

    MediaRun empty(kEmpty);
    empty.run(QStringLiteral("{/MCI.CD.INFO}"));
    EXPECT_EQ(empty.desktop.clipboardText(), QStringLiteral("CD-Info\r\n-------\r\n\r\nPlaying Track :  0\r\nTotal Tracks  :  0\r\n"
                                                            "Total Time    : \r\nTrack Time    : \r\n"));
}

// Every pick shows the same nine-entry menu first. "Track" asks for the number of tracks, then for
// a track number. A number past the last track beeps once and plays nothing. With no disc it beeps
// without asking. "{CANCEL}" sends nothing.
TEST(MediaCommands, TheCdPopupMenu)
{
    const char* const kEntries = "Play\nStop\nNext\nPrev\nTrack\nPause\nCont\nCD Open\nCD Close";
    struct Pick {
        const std::vector<int>& disc;
        QStringList answers;
        std::string sent;
        int beeps;
    };
    const Pick cases[] = {
        {kDisc, {QStringLiteral("Play")}, kPlayTrack1, 0},
        {kDisc, {QStringLiteral("Track"), QStringLiteral("3")}, std::string("status cdaudio number of tracks wait => 3\n") + kPlayTrack3, 0},
        {kDisc, {QStringLiteral("Track"), QStringLiteral("4")}, "status cdaudio number of tracks wait => 3", 1},
        {kEmpty, {QStringLiteral("Track")}, "status cdaudio number of tracks wait", 1},
        {kDisc, {QStringLiteral("Pause")}, "pause cdaudio", 0},
        {kDisc, {QStringLiteral("CD Close")}, "stop cdaudio\nclose cdaudio\nopen cdaudio\nset cdaudio door closed\nstop cdaudio\nclose cdaudio", 0},
        {kDisc, {QStringLiteral("{CANCEL}")}, "", 0},
    };
    for (const Pick& c : cases) {
        MediaRun f(c.disc);
        EXPECT_EQ(f.run(QStringLiteral("{/ME.POP.CD}"), c.answers), c.sent) << c.answers.join(QLatin1Char(',')).toStdString();
        ASSERT_FALSE(f.ui.shown().isEmpty());
        EXPECT_EQ(f.ui.shown().front().kind, QStringLiteral("menu"));
        EXPECT_EQ(f.ui.shown().front().text.toStdString(), kEntries);
        EXPECT_EQ(f.desktop.beeps(), c.beeps);
    }
    // Control ID 5 is the same menu.
    MediaRun f;
    // Picking control ID 5 opens the CD menu, which takes the second answer.
    EXPECT_EQ(f.run(QStringLiteral("{/ME.CTRL.ID}"), {QStringLiteral("5"), QStringLiteral("Play")}), kPlayTrack1);
}

TEST(MediaCommands, TheCdDisplayFollowsThePlayingCd)
{
    MediaRun f;
    int told = 0;
    // The callback is set before any COUNTER command, so every notification is counted.
    commands::mediaOf(f.engine).counterChanged = [&told] { ++told; };
    const engine::MediaState& media = commands::mediaOf(f.engine);

    // Asked for while nothing plays: the next check drops the request again.
    f.run(QStringLiteral("{/MCI.CD.COUNTER}"));
    // Each COUNTER command toggles the request and notifies the callback once.
    EXPECT_EQ(media.counterRequest, 1);
    EXPECT_EQ(told, 1);
    // The check drops the request because nothing is playing, and no display starts.
    commands::cdDisplayCheck(f.engine);
    EXPECT_EQ(media.counterRequest, 0);
    EXPECT_FALSE(media.cdDisplay);
    EXPECT_FALSE(commands::cdDisplayCaption(f.engine));

    f.run(QStringLiteral("{/MCI.CD.TRACK 2}{/MCI.CD.COUNTER}"));
    commands::cdDisplayCheck(f.engine);
    EXPECT_TRUE(media.cdDisplay);
    // 65.4 s is 1:05 plus 0.4 s, and at 75 CD frames per second that is 30 frames. The caption is
    // due to change 601 ms later, just after the time reaches 01:06.
    f.advanceSeconds(65.4);  // 1:05 and 30 frames into track 2
    const size_t before = f.recorder->sent().size();
    const std::optional<commands::CdCaption> caption = commands::cdDisplayCaption(f.engine);
    ASSERT_TRUE(caption);
    EXPECT_EQ(caption->text, QStringLiteral("Track: 02 - Time: 01:05"));
    EXPECT_EQ(caption->nextChangeMs, 601);
    EXPECT_EQ(f.sentSince(before),
              "set cdaudio time format tmsf wait\nstatus cdaudio position => 02:01:05:30\nset cdaudio time format milliseconds");

    // The CD stops: the next check drops the request and ends the display.
    f.run(QStringLiteral("{/MCI.CD.STOP}"));
    commands::cdDisplayCheck(f.engine);
    EXPECT_EQ(media.counterRequest, 0);
    EXPECT_FALSE(media.cdDisplay);

    // Toggled twice: no request.
    f.run(QStringLiteral("{/MCI.CD.COUNTER}{/MCI.CD.COUNTER}"));
    EXPECT_EQ(media.counterRequest, 0);
    // The total matches the four COUNTER commands run in this test. Two toggles in one run cancel
    // out, leaving no request.
    EXPECT_EQ(told, 4);
}

// Each variant starts the same add-on under the home once, with its own flags: "P/0011", "P/1111",
// or no arguments for STANDARD.
TEST(MediaCommands, TheVolumeAddOnStartsWithItsFlags)
{
    const std::pair<const char*, const char*> cases[] = {
        {"{/MCI.VOL.TP}", "P/0011"}, {"{/MCI.VOL.SYSTRAY}", "P/1111"}, {"{/MCI.VOL.STANDARD}", ""}};
    for (const auto& [macro, arguments] : cases) {
        MediaRun f;
        f.run(QString::fromUtf8(macro));
        ASSERT_EQ(f.desktop.startedPrograms().size(), 1u) << macro;
        EXPECT_EQ(f.desktop.startedPrograms().front().program, QStringLiteral("/home/tp/app/loudness"));
        EXPECT_EQ(f.desktop.startedPrograms().front().arguments, QString::fromUtf8(arguments));
    }
}

TEST(MediaCommands, EveryMediaNameIsBuilt)
{
    MediaRun f;
    int names = 0;
    // Only names with the "MCI." prefix, plus the two named exceptions, are counted and must be
    // marked as built.
    for (const engine::CommandInfo& info : f.engine.commands()) {
        if (!info.name.startsWith(QLatin1String("MCI.")) && info.name != QLatin1String("VAR.<.MCI") &&
            info.name != QLatin1String("ME.POP.CD"))
            continue;
        ++names;
        EXPECT_TRUE(info.built) << info.name.toStdString();
    }
    EXPECT_EQ(names, 20);  // 18 MCI names, VAR.<.MCI, ME.POP.CD
}

}  // namespace
