#pragma once
// The function-key window.
class QWidget;

namespace core {
struct Session;
}
namespace engine {
class MacroEngine;
}

namespace events {

// Opens the function-key window modally. True when it was closed with OK (the table
// was written and the temporary switch-off taken from the window).
bool openFunctionKeys(core::Session& session, engine::MacroEngine& engine, QWidget* parent);

}  // namespace events
