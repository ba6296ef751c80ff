// The macro engine on the simulated desktop (virtual time): command dispatch rate in a
// 10,000-iteration loop, preparing and typing 100 KB of plain text, and nested button
// calls (ME.BUTTON) in the dry run.
#include "commands/SelfControl.h"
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

// A dry run whose loop calls another button 1,000 times: the time per nested call
// (the call, its complete nested run with one command, and the way back).
void BM_NestedButtonCall(benchmark::State& state)
{
    constexpr int kCalls = 1000;
    Setup s;
    auto& profile = s.session.store.profiles[3];
    profile.Name = QStringLiteral("Work");
    profile.Buttons[200].Caption = QStringLiteral("Count");
    profile.Buttons[200].LeftMacro = QStringLiteral("{/VAR.ADD 1}");
    const QString macro = QStringLiteral("{/LOOP.START.VAL %1}{/ME.BUTTON Work,Count,0}{/LOOP.END}").arg(kCalls);
    for (auto _ : state)
        s.engine.run(macro, s.window);
    benchmark::DoNotOptimize(s.engine.state().variables[1]);
    // Seconds per call, printed with its prefix ("u" for microseconds).
    state.counters["s_per_call"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * kCalls, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_NestedButtonCall)->Unit(benchmark::kMillisecond)->UseRealTime();

// The nested-call routine alone, as auto-execute buttons and events call it.
void BM_CallButtonByName(benchmark::State& state)
{
    Setup s;
    auto& profile = s.session.store.profiles[7];
    profile.Name = QStringLiteral("Events");
    profile.Buttons[249].Caption = QStringLiteral("Last");
    profile.Buttons[249].LeftMacro = QStringLiteral("{/VAR.ADD 1}");
    for (auto _ : state)
        benchmark::DoNotOptimize(commands::callButtonByName(s.engine, QStringLiteral("Events"), QStringLiteral("Last"), 0, s.window));
}
BENCHMARK(BM_CallButtonByName)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
