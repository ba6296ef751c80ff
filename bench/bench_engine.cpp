// The macro engine on the simulated desktop (virtual time): command dispatch rate in a
// 10,000-iteration loop, and preparing and typing 100 KB of plain text.
#include "support/SimRun.h"

#include <benchmark/benchmark.h>

namespace {

using Setup = SimRun;

void BM_LoopDispatch(benchmark::State& state)
{
    const QString macro = QStringLiteral(
        "{/LOOP.START.VAL 10000}{/BTCH.DIVERT>CLIP.OFF}{/BTCH.EXITIF.CLIP never}{/BTCH.GOIF.VAR> 5,x}{/LOOP.END}");
    uint64_t commands = 0;
    for (auto _ : state) {
        Setup s;
        s.engine.run(macro, s.window);
        commands += s.engine.dispatchedCommands();
    }
    state.counters["commands_per_s"] = benchmark::Counter(static_cast<double>(commands), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_LoopDispatch)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Type100KB(benchmark::State& state)
{
    QString text;
    while (text.size() < 100 * 1024)
        text += QStringLiteral("The quick brown fox jumps over the lazy dog; 0123456789 (really)!\r\n");
    for (auto _ : state) {
        Setup s;
        s.engine.run(text, s.window);
        benchmark::DoNotOptimize(s.editor.text().size());
    }
}
BENCHMARK(BM_Type100KB)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
