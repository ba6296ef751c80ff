#pragma once
// Small media files made on the spot for the tests and benchmarks: a tone as a WAV
// file, a MIDI file of a note or chord, and a CD image (cue sheet and raw audio) with a tone
// per track.
#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>
#include <cmath>
#include <cstdint>
#include <vector>

namespace media_files {

inline void putLe(QByteArray& bytes, uint32_t value, int size)
{
    for (int i = 0; i < size; ++i)
        bytes.append(static_cast<char>((value >> (8 * i)) & 0xFF));
}

inline void putBe(QByteArray& bytes, uint32_t value, int size)
{
    for (int i = size - 1; i >= 0; --i)
        bytes.append(static_cast<char>((value >> (8 * i)) & 0xFF));
}

inline bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// 16-bit samples of a sine tone at half scale, `channels` the same.
inline QByteArray tone(double hertz, double seconds, int rate, int channels)
{
    QByteArray samples;
    const int count = static_cast<int>(seconds * rate);
    for (int i = 0; i < count; ++i) {
        const auto value = static_cast<int16_t>(16000 * std::sin(2 * M_PI * hertz * i / rate));
        for (int c = 0; c < channels; ++c)
            putLe(samples, static_cast<uint16_t>(value), 2);
    }
    return samples;
}

inline bool writeWav(const QString& path, double hertz, double seconds, int rate = 44100)
{
    const QByteArray data = tone(hertz, seconds, rate, 1);
    QByteArray bytes("RIFF");
    putLe(bytes, static_cast<uint32_t>(36 + data.size()), 4);
    bytes.append("WAVEfmt ");
    putLe(bytes, 16, 4);
    putLe(bytes, 1, 2);  // PCM
    putLe(bytes, 1, 2);  // mono
    putLe(bytes, static_cast<uint32_t>(rate), 4);
    putLe(bytes, static_cast<uint32_t>(rate * 2), 4);
    putLe(bytes, 2, 2);
    putLe(bytes, 16, 2);
    bytes.append("data");
    putLe(bytes, static_cast<uint32_t>(data.size()), 4);
    return writeFile(path, bytes + data);
}

// A chord (MIDI note numbers, one note alone for a plain tone) on one instrument
// (General MIDI program, 0-based), held for `beats` quarter notes at 120 beats a
// minute, `repeats` times one after the other.
inline bool writeMidi(const QString& path, const std::vector<int>& chord, int program = 73, int beats = 4, int repeats = 1)
{
    QByteArray track;
    const auto event = [&track](uint32_t ticks, int status, int a, int b) {
        // Delta time in ticks as a variable-length number (two bytes at most here).
        if (ticks >= 128)
            track.append(static_cast<char>(0x80 | (ticks >> 7)));
        track.append(static_cast<char>(ticks & 0x7F));
        track.append(static_cast<char>(status));
        track.append(static_cast<char>(a));
        if (b >= 0)
            track.append(static_cast<char>(b));
    };
    event(0, 0xC0, program, -1);
    for (int r = 0; r < repeats; ++r) {
        for (int note : chord)
            event(0, 0x90, note, 100);
        for (size_t i = 0; i < chord.size(); ++i)
            event(i == 0 ? static_cast<uint32_t>(beats) * 480 : 0, 0x80, chord[i], 0);
    }
    track.append('\0');
    track.append(static_cast<char>(0xFF));
    track.append(static_cast<char>(0x2F));
    track.append('\0');
    QByteArray bytes("MThd");
    putBe(bytes, 6, 4);
    putBe(bytes, 0, 2);    // format 0
    putBe(bytes, 1, 2);    // one track
    putBe(bytes, 480, 2);  // ticks a beat
    bytes.append("MTrk");
    putBe(bytes, static_cast<uint32_t>(track.size()), 4);
    return writeFile(path, bytes + track);
}

// disc.cue and disc.bin in `folder`: track i holds `hertz[i]` for `seconds[i]` (whole
// seconds, so each track is whole sectors).
inline bool writeDiscImage(const QString& folder, const std::vector<double>& hertz, const std::vector<int>& seconds)
{
    QByteArray bin;
    QString cue = QStringLiteral("FILE \"disc.bin\" BINARY\n");
    int startSeconds = 0;
    for (size_t i = 0; i < hertz.size(); ++i) {
        cue += QStringLiteral("  TRACK %1 AUDIO\n    INDEX 01 %2:%3:00\n")
                   .arg(i + 1, 2, 10, QLatin1Char('0'))
                   .arg(startSeconds / 60, 2, 10, QLatin1Char('0'))
                   .arg(startSeconds % 60, 2, 10, QLatin1Char('0'));
        bin += tone(hertz[i], seconds[i], 44100, 2);
        startSeconds += seconds[i];
    }
    return writeFile(folder + QStringLiteral("/disc.bin"), bin) && writeFile(folder + QStringLiteral("/disc.cue"), cue.toUtf8());
}

}  // namespace media_files
