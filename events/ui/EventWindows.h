#pragma once
// The window-event and other-event windows.
#include <QString>

class QWidget;

namespace core {
struct Session;
}
namespace engine {
class MacroEngine;
}

namespace events {
// Open modally; true when closed with OK (the configuration was written).
bool openWindowEvents(core::Session& session, engine::MacroEngine& engine, QWidget* parent);
// `networkNote`: a line shown while a network kind is chosen, empty for none. After true
// the caller resets the other-event poll, so running-time events may fire again.
bool openOtherEvents(core::Session& session, engine::MacroEngine& engine, QWidget* parent, const QString& networkNote);
}  // namespace events
