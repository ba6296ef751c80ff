// Printing in the dry run: PRNT.TXT.CLIP of a clipboard text of about a hundred pages
// (paragraphs that wrap), laid out only, and laid out and drawn into a PDF file.
#include "commands/PrintRecorder.h"
#include "commands/TextPrinting.h"
#include "support/SimRun.h"

#include <QGuiApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

QString hundredPages()
{
    const QString paragraph = QStringLiteral(
        "The quick brown fox jumps over the lazy dog while the printer waits for its next sheet; every line of "
        "this paragraph wraps at a blank once it reaches the right margin, so the layout measures each cut. ");
    QString text;
    for (int i = 0; i < 3150; ++i)
        text += QStringLiteral("%1. ").arg(i) + paragraph + QStringLiteral("\r\n");
    return text;
}

void printClipboard(benchmark::State& state, bool pdf)
{
    const QString text = hundredPages();
    QTemporaryDir dir;
    size_t pages = 0;
    for (auto _ : state) {
        SimRun s;
        auto recorder = std::make_shared<commands::PrintRecorder>(pdf ? dir.filePath(QStringLiteral("out.pdf")) : QString());
        commands::setPrintBackEnd(s.engine, recorder);
        s.desktop.setClipboardText(text);
        s.engine.run(QStringLiteral("{/PRNT.TXT.CLIP}"), s.window);
        recorder->finish();
        pages = recorder->jobs().at(0).pages.size();
    }
    state.counters["pages"] = static_cast<double>(pages);
}

void BM_TextLayout(benchmark::State& state) { printClipboard(state, false); }
BENCHMARK(BM_TextLayout)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_TextIntoPdf(benchmark::State& state) { printClipboard(state, true); }
BENCHMARK(BM_TextIntoPdf)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");  // fonts, no display
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
