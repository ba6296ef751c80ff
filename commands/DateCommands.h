#pragma once
// The date and time commands: typed dates and times, the working date with its
// temporary mode and the date memory, the date input form, the viewer and the stopwatch.
#include <QString>

namespace engine {
class MacroEngine;
struct RunContext;
}  // namespace engine

namespace commands {

void registerDateCommands(engine::MacroEngine& engine);

// The parts, one file each.
void registerDateFormatCommands(engine::MacroEngine& engine);
void registerDateStateCommands(engine::MacroEngine& engine);
void registerStopwatchCommands(engine::MacroEngine& engine);

// A date command's text: typed as it reads, whatever send-syntax characters it holds.
void setDateResult(engine::RunContext& run, const QString& text);

}  // namespace commands
