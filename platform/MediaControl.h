#pragma once
// The media-control interface: the program sends command strings ("open cdaudio",
// "status cdaudio position track 2", "play sound") and reads the answers as text. Every
// back end (the sound system, the dry run's simulated drive) understands the same
// strings, so the program's side is tested by the strings it sends.
#include <QString>

namespace platform {

struct MediaReply {
    QString answer;  // the text a query returns; empty for a command or a failure
    QString error;   // empty on success: why the string failed (the program ignores it)
    bool ok() const { return error.isEmpty(); }
};

class MediaControl {
public:
    virtual ~MediaControl() = default;
    // Carries out one command string; returns at once (playing goes on by itself).
    virtual MediaReply send(const QString& command) = 0;
};

}  // namespace platform
