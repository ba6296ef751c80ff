#pragma once
// The buttons macros call with ME.BUTTON, as a graph of macros, and the calls that lead
// back to the calling macro: such a ring cannot run (the call is refused).
#include <vector>

namespace lint {

// A macro of the configuration: (profile * 250 + button) * 2 + side (0 left, 1 right).
using MacroId = int;
constexpr int kMacroCount = 10 * 250 * 2;

// calls[m] lists the macros macro m calls. For every macro on a ring, the ring as it
// runs from that macro (the macros after it, up to the one that calls it back); empty
// for macros on no ring.
std::vector<std::vector<MacroId>> ringsThrough(const std::vector<std::vector<MacroId>>& calls);

}  // namespace lint
