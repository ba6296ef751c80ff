// The date commands in the dry run (simulated desktop, virtual time): date commands per
// second through the whole run loop, each result typed into the text box (or collected
// on the clipboard), beside a command that types a stored text of the same length.
// Each loop round holds ten commands, so the loop's own steps weigh little.
#include "support/SimRun.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int kPerRound = 10;

// Runs `rounds` rounds of ten times `command`, after `before`, and reports those
// commands per second.
void runCommands(benchmark::State& state, const char* command, const char* before = "", int rounds = 1000)
{
    const QString body = QString::fromUtf8(command).repeated(kPerRound);
    const QString macro = QLatin1String(before) + QStringLiteral("{/LOOP.START.VAL %1}").arg(rounds) + body
        + QStringLiteral("{/LOOP.END}");
    uint64_t commands = 0;
    for (auto _ : state) {
        SimRun s;
        s.desktop.setWallClock(QDateTime(QDate(2026, 2, 28), QTime(10, 0)));
        s.engine.run(macro, s.window);
        benchmark::DoNotOptimize(s.editor.text().size());
        commands += static_cast<uint64_t>(rounds) * kPerRound;
    }
    state.counters["commands_per_s"] = benchmark::Counter(static_cast<double>(commands), benchmark::Counter::kIsRate);
}

constexpr const char* kDivert = "{/BTCH.DIVERT>CLIP.ON}";
// Collecting copies the clipboard text at every step: fewer rounds keep that small.
constexpr int kDivertedRounds = 100;

// The reference: a command that types a stored text as long as the pattern's result.
void BM_StoredText16(benchmark::State& state) { runCommands(state, "{/STR.CALL 1}", "{/STR.SET 1,28.02.2026 10:00}"); }
BENCHMARK(BM_StoredText16)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_DatePattern(benchmark::State& state) { runCommands(state, "{/DAT.FORMAT dd.mm.yyyy hh:nn}"); }
BENCHMARK(BM_DatePattern)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_DateShortDate(benchmark::State& state) { runCommands(state, "{/DAT.DATE1}"); }
BENCHMARK(BM_DateShortDate)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_DateLongDate(benchmark::State& state) { runCommands(state, "{/DAT.DATE3}"); }
BENCHMARK(BM_DateLongDate)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_DateDay2(benchmark::State& state) { runCommands(state, "{/DAT.DAY2}"); }
BENCHMARK(BM_DateDay2)->Unit(benchmark::kMillisecond)->UseRealTime();

// Collected on the clipboard: the run loop and the date command without the keyboard.
void BM_StoredText16Diverted(benchmark::State& state)
{
    runCommands(state, "{/STR.CALL 1}", "{/STR.SET 1,28.02.2026 10:00}{/BTCH.DIVERT>CLIP.ON}", kDivertedRounds);
}
BENCHMARK(BM_StoredText16Diverted)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_DatePatternDiverted(benchmark::State& state)
{
    runCommands(state, "{/DAT.FORMAT dd.mm.yyyy hh:nn}", kDivert, kDivertedRounds);
}
BENCHMARK(BM_DatePatternDiverted)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_DateLongDateDiverted(benchmark::State& state) { runCommands(state, "{/DAT.DATE3}", kDivert, kDivertedRounds); }
BENCHMARK(BM_DateLongDateDiverted)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
