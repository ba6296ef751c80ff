#pragma once
// The keyboard-event window.
class QWidget;

namespace core {
struct Session;
}
namespace engine {
class MacroEngine;
}

namespace events {

// Opens the keyboard-event window modally. True when it was closed with OK.
bool openKeyEvents(core::Session& session, engine::MacroEngine& engine, QWidget* parent);

}  // namespace events
