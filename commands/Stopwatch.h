#pragma once
// The stopwatch of the date family. It counts on the desktop's monotonic clock, so a
// stretch over midnight or a change of the wall clock does not disturb it.
#include <QString>
#include <optional>

namespace engine {
class MacroEngine;
}

namespace commands {

// The seconds counted so far, the running stretch included.
double stopwatchSeconds(engine::MacroEngine& engine);
// While the stopwatch runs: what the panel caption shows in place of the profile name
// (the seconds with three decimals, right-aligned in nine characters). Nothing while it
// stands: the panel shows its profile name again.
std::optional<QString> stopwatchCaption(engine::MacroEngine& engine);

}  // namespace commands
