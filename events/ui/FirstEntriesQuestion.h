#pragma once
// The question before leaving an event memory that is switched on but still runs the
// first profile's first button: most likely it was left half set.
namespace core {
struct Session;
}
namespace engine {
class RunUi;
}

namespace events {

// Asks Yes/No; true when the user answers Yes (leave the memory as it is).
bool confirmFirstEntries(const core::Session& session, engine::RunUi& ui);

}  // namespace events
