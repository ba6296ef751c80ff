#pragma once
// The media family (MCI): CD audio, MIDI and wave files through the engine's media
// control, the CD popup menu, and the CD display that the panel shows in its caption.
#include "engine/Media.h"

#include <QString>
#include <memory>
#include <optional>

namespace engine {
class MacroEngine;
struct RunContext;
}

namespace commands {

engine::MediaState& mediaOf(engine::MacroEngine& engine);
void setMediaControl(engine::MacroEngine& engine, std::shared_ptr<platform::MediaControl> device);

// The MCI commands, VAR.<.MCI and ME.POP.CD.
void registerMediaCommands(engine::MacroEngine& engine);
// The CD popup menu (ME.POP.CD, control ID 5).
void showCdMenu(engine::RunContext& run);

// The CD display, driven by the panel. The check (every 1.3 s while the counter request
// or the display is on) switches the display on while a CD plays and drops the request
// once none does. While the display is on, the caption shows the track and time; it
// changes `nextChangeMs` from now.
void cdDisplayCheck(engine::MacroEngine& engine);
struct CdCaption {
    QString text;
    int nextChangeMs = 1000;
};
std::optional<CdCaption> cdDisplayCaption(engine::MacroEngine& engine);

}  // namespace commands
