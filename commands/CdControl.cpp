/*
 * Plays and queries the CD through string commands to the media device held in the engine's media
 * state. Every function goes through send, which gives an empty answer when there is no device, so
 * the queries then read as zero. Playback functions stop and close the device around their work.
 * Time queries switch the time format to tmsf and then back to milliseconds, the format in which
 * track start positions are read and played from.
 */
#include "commands/CdControl.h"

#include "commands/Media.h"
#include "engine/MacroEngine.h"
#include "engine/Params.h"

namespace commands::cd {

namespace {

using engine::MacroEngine;

// The buffer of the status queries that name it.
constexpr int kShortBuffer = 30;

int wholeNumber(const QString& text) { return engine::wholeInt(engine::lenientNumber(text)); }

// A time query in tmsf, the time format put back to milliseconds afterwards.
QString timeQuery(MacroEngine& e, const QString& query)
{
    // Switching back afterwards keeps later position queries in milliseconds, since play uses
    // those answers as they stand.
    send(e, QStringLiteral("set cdaudio time format tmsf wait"));
    const QString answer = send(e, query, kShortBuffer).remove(QChar(0));
    send(e, QStringLiteral("set cdaudio time format milliseconds"));
    return answer;
}

// Right-aligned in two places: 5 gives " 5".
QString twoWide(int number) { return QStringLiteral("%1").arg(number, 2); }

}  // namespace

QString send(MacroEngine& e, const QString& command, int buffer)
{
    const std::shared_ptr<platform::MediaControl> device = mediaOf(e).device;
    if (!device)
        return {};
    QString answer = device->send(command).answer;
    // The answer ends at its first NUL and is cut to buffer minus one characters, so with
    // kShortBuffer at most 29 remain.
    const qsizetype nul = answer.indexOf(QChar(0));
    if (nul >= 0)
        answer.truncate(nul);
    return answer.left(buffer - 1);
}

void stop(MacroEngine& e)
{
    send(e, QStringLiteral("stop cdaudio"));
    send(e, QStringLiteral("close cdaudio"));
}

void playTrack(MacroEngine& e, int track)
{
    stop(e);
    send(e, QStringLiteral("open cdaudio"));
    send(e, QStringLiteral("set cdaudio time format milliseconds"));
    // Track 0 plays track 1.
    const QString start = send(e, QStringLiteral("status cdaudio position track ") + QString::number(track == 0 ? 1 : track));
    // No such track, or no disc.
    if (engine::lenientNumber(start) == 0)
        stop(e);
    else
        send(e, QStringLiteral("play cdaudio from ") + start);
}

void skip(MacroEngine& e, int step)
{
    const int track = wholeNumber(send(e, QStringLiteral("status cdaudio current track")));
    // With no current track there is nothing to skip from.
    if (track == 0)
        return;
    // A start of 0 means there is no track at track + step, for example past the last one, and
    // playing goes on unchanged.
    const int start = wholeNumber(send(e, QStringLiteral("status cdaudio position track ") + QString::number(track + step)));
    if (start == 0)
        return;
    send(e, QStringLiteral("play cdaudio from ") + QString::number(start));
}

void door(MacroEngine& e, bool open)
{
    // Stopping and closing both before and after leaves the device closed.
    stop(e);
    send(e, QStringLiteral("open cdaudio"));
    // The door is a command message to the device; the string says the same.
    send(e, open ? QStringLiteral("set cdaudio door open") : QStringLiteral("set cdaudio door closed"));
    stop(e);
}

int currentTrack(MacroEngine& e)
{
    const int track = wholeNumber(send(e, QStringLiteral("status cdaudio current track")));
    const QString start = send(e, QStringLiteral("status cdaudio position track ") + QString::number(track));
    // A position in minutes and seconds means the device was not open: no CD plays.
    return start.contains(QLatin1Char(':')) || engine::lenientNumber(start) == 0 ? 0 : track;
}

int numberOfTracks(MacroEngine& e)
{
    // Only the first two characters count, so at most 99 tracks are read.
    return wholeNumber(send(e, QStringLiteral("status cdaudio number of tracks wait"), kShortBuffer).left(2));
}

bool playing(MacroEngine& e)
{
    // The mode answer matches when it begins with "playing".
    return send(e, QStringLiteral("status cdaudio mode"), kShortBuffer).left(7) == QLatin1String("playing");
}

QString position(MacroEngine& e) { return timeQuery(e, QStringLiteral("status cdaudio position")); }

QString discLength(MacroEngine& e) { return timeQuery(e, QStringLiteral("status cdaudio length wait")); }

QString trackLength(MacroEngine& e, int track)
{
    return timeQuery(e, QStringLiteral("status cdaudio length track ") + QString::number(track));
}

QString informationText(MacroEngine& e)
{
    // currentTrack gives 0 when nothing plays, and the track length is then asked for track 0.
    const int track = currentTrack(e);
    const int tracks = numberOfTracks(e);
    const QString total = discLength(e);
    const QString trackTime = trackLength(e, track);
    const QString crlf = QStringLiteral("\r\n");
    return QStringLiteral("CD-Info") + crlf + QStringLiteral("-------") + crlf + crlf +
           QStringLiteral("Playing Track : ") + twoWide(track) + crlf +
           QStringLiteral("Total Tracks  : ") + twoWide(tracks) + crlf +
           QStringLiteral("Total Time    : ") + total + crlf +
           QStringLiteral("Track Time    : ") + trackTime + crlf;
}

}  // namespace commands::cd
