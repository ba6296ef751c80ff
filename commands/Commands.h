#pragma once
// The command families that reach outside the text (dates, windows, ...): one call
// registers them all on an engine. Every place that makes an engine for real use
// (the panel, the dry run, tests, benchmarks) calls it once after construction.
namespace engine {
class MacroEngine;
}

namespace commands {

void registerCommandFamilies(engine::MacroEngine& engine);

}  // namespace commands
