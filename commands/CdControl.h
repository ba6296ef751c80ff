#pragma once
// The CD functions of the media family, as command strings to the engine's media
// control: playing a track, skipping, the door, the queries and the information text.
// The commands, the CD popup menu, VAR.<.MCI and the CD display share them.
#include <QString>

namespace engine {
class MacroEngine;
}

namespace commands::cd {

// Sends one string and reads the answer as the program's buffer holds it: at most
// `buffer` - 1 characters, up to the first NUL. Failures are not reported.
QString send(engine::MacroEngine& engine, const QString& command, int buffer = 128);

void stop(engine::MacroEngine& engine);
void playTrack(engine::MacroEngine& engine, int track);  // 0 counts as 1
void skip(engine::MacroEngine& engine, int step);        // +1 next, -1 previous
void door(engine::MacroEngine& engine, bool open);

int currentTrack(engine::MacroEngine& engine);  // 0 when no CD plays
int numberOfTracks(engine::MacroEngine& engine);
bool playing(engine::MacroEngine& engine);
// In track:minutes:seconds:frames; the lengths in minutes:seconds:frames.
QString position(engine::MacroEngine& engine);
QString discLength(engine::MacroEngine& engine);
QString trackLength(engine::MacroEngine& engine, int track);

// "CD-Info" with the playing track, the number of tracks and the times.
QString informationText(engine::MacroEngine& engine);

}  // namespace commands::cd
