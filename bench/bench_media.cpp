// The media commands on the sound server: MCI.WAVE.PLAY and MCI.MIDI.PLAY until the
// server has taken their first samples (the first of each on its own: it connects to
// the server, or loads the sound font), and the CPU this process takes while a MIDI
// file of four-note chords plays, while a disc image plays, and while nothing plays.
// Needs a sound server: bench/media.sh runs it against a private one.
#include "commands/Media.h"
#include "platform/media/audio/AudioMedia.h"
#include "platform/media/audio/SoundOutput.h"
#include "support/MediaFiles.h"
#include "support/SimRun.h"

#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <string>
#include <sys/resource.h>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// Shared between the arrival observer installed in main and untilArrived. The mutex guards
// arrivedNames, which holds the stream names the server has taken samples from since the last
// clear.
std::mutex arrivedMutex;
std::condition_variable arrivedSignal;
std::vector<std::string> arrivedNames;

// Milliseconds from running the macro until the server has the first samples of
// `stream`; -1 when it does not within 3 s.
double untilArrived(SimRun& run, const QString& macro, const char* stream)
{
    {
        // Cleared before the macro runs, so a name left over from an earlier play cannot end this
        // wait at once.
        const std::lock_guard lock(arrivedMutex);
        arrivedNames.clear();
    }
    // The clock starts before engine.run, so the figure includes the time the engine spends
    // running the macro.
    const Clock::time_point start = Clock::now();
    run.engine.run(macro, run.window);
    std::unique_lock lock(arrivedMutex);
    // The predicate is checked before waiting and after every wake. A name that arrived during
    // engine.run, or a spurious wake, is therefore handled correctly.
    const bool arrived = arrivedSignal.wait_for(lock, std::chrono::seconds(3), [stream] {
        return std::find(arrivedNames.begin(), arrivedNames.end(), stream) != arrivedNames.end();
    });
    return arrived ? std::chrono::duration<double, std::milli>(Clock::now() - start).count() : -1;
}

// User plus system CPU time of the whole process, summed over all its threads.
double cpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // For example, 1 s + 600,000 µs of user time and 0 s + 500,000 µs of system time give 1 + 1.1
    // = 2.1 s.
    return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// Per cent of one core this process takes over `seconds`.
double cpuPercentOver(double seconds)
{
    // The calling thread sleeps throughout, so nearly all of the measured time comes from the
    // process's other threads. For example, 0.4 s of CPU over 8 s gives 5 %.
    const double before = cpuSeconds();
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
    return (cpuSeconds() - before) / seconds * 100;
}

void report(const char* what, std::vector<double> ms)
{
    // After sorting, a -1 from any timed-out play lands at the front. One failed play therefore
    // reports the whole line as having reached no server.
    std::sort(ms.begin(), ms.end());
    if (ms.empty() || ms.front() < 0)
        std::printf("%s: no sound reached the server (is there one?)\n", what);
    else if (ms.size() == 1)
        std::printf("%s: %.1f ms\n", what, ms.front());
    else
        std::printf("%s: median %.1f ms, max %.1f ms (%zu plays)\n", what, ms[ms.size() / 2], ms.back(), ms.size());
}

}  // namespace

int main()
{
    QTemporaryDir dir;
    const QString wave = dir.filePath(QStringLiteral("tone.wav"));
    const QString note = dir.filePath(QStringLiteral("note.mid"));
    const QString tune = dir.filePath(QStringLiteral("tune.mid"));
    // If any file cannot be written, the program ends with status 1 before anything plays.
    if (!media_files::writeWav(wave, 440, 0.5) || !media_files::writeMidi(note, {72}) ||
        !media_files::writeMidi(tune, {60, 64, 67, 72}, 0, 1, 24) ||
        !media_files::writeDiscImage(dir.path(), {440, 660}, {20, 20})) {
        std::fprintf(stderr, "bench_media: cannot write the files\n");
        return 1;
    }
    // Installed before the first play so that no arrival is missed. notify_all runs after the lock
    // is released.
    platform::media::audio::setArrivalObserver([](const char* name) {
        {
            const std::lock_guard lock(arrivedMutex);
            arrivedNames.emplace_back(name);
        }
        arrivedSignal.notify_all();
    });
    const QString font = platform::media::audio::standardSoundFont();
    SimRun run;
    // The media control gets the sound font and the disc image's cue file written into dir.
    commands::setMediaControl(run.engine, platform::media::audio::makeAudioMedia({font, dir.filePath(QStringLiteral("disc.cue"))}));

    const QString playWave = QStringLiteral("{/MCI.WAVE.PLAY ") + wave + QLatin1Char('}');
    const QString playNote = QStringLiteral("{/MCI.MIDI.PLAY ") + note + QLatin1Char('}');
    // The first play is timed on its own because, per its label, it includes connecting to the
    // server.
    report("MCI.WAVE.PLAY until the server has the first samples, the first time (connects to it)", {untilArrived(run, playWave, "Tippomatic sound")});
    std::vector<double> waves, notes;
    for (int i = 0; i < 30; ++i) {
        // Each timed play is preceded by a 100 ms pause.
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        waves.push_back(untilArrived(run, playWave, "Tippomatic sound"));
    }
    report("MCI.WAVE.PLAY until the server has the first samples", waves);
    // Stops the wave before the MIDI timings.
    run.engine.run(QStringLiteral("{/MCI.STOP}"), run.window);
    std::printf("sound font: %s\n", qPrintable(font.isEmpty() ? QStringLiteral("none") : font));
    report("MCI.MIDI.PLAY until the server has the first samples, the first time (loads the sound font)", {untilArrived(run, playNote, "Tippomatic MIDI")});
    for (int i = 0; i < 20; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        notes.push_back(untilArrived(run, playNote, "Tippomatic MIDI"));
    }
    report("MCI.MIDI.PLAY until the server has the first samples", notes);

    run.engine.run(QStringLiteral("{/MCI.MIDI.PLAY ") + tune + QLatin1Char('}'), run.window);
    // Half a second for playback to get under way before the 8 s CPU window starts.
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    std::printf("CPU while a MIDI file of four-note chords plays: %.1f %% of one core\n", cpuPercentOver(8));
    run.engine.run(QStringLiteral("{/MCI.STOP}"), run.window);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    run.engine.run(QStringLiteral("{/MCI.CD.PLAY}"), run.window);
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    std::printf("CPU while a disc image plays (read through cd-paranoia): %.1f %% of one core\n", cpuPercentOver(8));
    run.engine.run(QStringLiteral("{/MCI.STOP}"), run.window);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    // A shorter 5 s window, taken after both plays have been stopped.
    std::printf("CPU with nothing playing (after playing): %.2f %% of one core\n", cpuPercentOver(5));
    return 0;
}
