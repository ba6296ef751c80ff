// Reading and writing a full configuration file (every button filled with realistic
// macro text). `bench_config --fixture DIR` only writes such a home for timing the CLI.
#include "core/ConfigFile.h"
#include "core/ProfileStore.h"
#include "core/Session.h"
#include "core/TextCodec.h"

#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstring>

namespace {

// Times reading and writing a configuration in which every button of every profile is filled from
// these five sample macros, using Google Benchmark. fullStore builds that store; the read
// benchmark serializes it to a temporary file once and then reads and parses it each round, while
// the write benchmark places it in a session and writes it each round. With --fixture DIR, main
// only writes the configuration and a small language file under DIR/Profiles.
const char* const kMacros[] = {
    "Dear Mr. Miller,{ENTER}{ENTER}thank you for your letter of {/DAT.TODAY.LONG}.{ENTER}",
    "{/CLIP.TXT.SET Order no. }{/VAR.SET 1,41}{/VAR.INC 1}{/VAR.TO.CLIP}^v{TAB}{TAB}{ENTER}",
    "{/APP.OPEN.WAIT gedit}{/BTCH.WAIT 0.5}Kind regards{ENTER}Anna Schmidt{ENTER}Sales department",
    "{/BTCH.INPUT Customer number?}{/BTCH.IF.CANCEL}{/BTCH.EXIT}{/BTCH.END.IF}+{HOME}{DEL}{DEL}",
    "Gr\xc3\xbc\xc3\x9f""e aus K\xc3\xb6ln \xe2\x80\x93 {/STR.CALL 3}{ENTER}{/MOUSE.CLICK.LEFT 200,300}",
};

core::Store fullStore()
{
    core::Store store;
    for (int p = 0; p < core::kProfileCount; ++p) {
        auto& profile = store.profiles[p];
        profile.Name = QStringLiteral("Office profile %1").arg(p + 1);
        for (int b = 0; b < core::kButtonCount; ++b) {
            auto& button = profile.Buttons[b];
            button.Caption = QStringLiteral("Btn %1").arg(b);
            button.ToolTip = QStringLiteral("Types the standard text number %1 into the window").arg(b);
            // Two neighbouring samples joined by CRLF make each left macro two lines long; for b =
            // 7 these are samples 2 and 3.
            button.LeftMacro = QString::fromUtf8(kMacros[b % 5]) + QStringLiteral("\r\n") + QString::fromUtf8(kMacros[(b + 1) % 5]);
            button.RightMacro = QString::fromUtf8(kMacros[(b + 2) % 5]);
            button.BackColour = QString::number(b % 16);
            button.TextColour = QString::number(15 - b % 16);
            // Only every tenth button (b = 0, 10, 20, …) names a picture; b % 10 is non-zero for
            // the rest, which keep an empty name.
            button.ImageFile = b % 10 ? QString() : QStringLiteral("icon%1.png").arg(b);
        }
    }
    return store;
}

void BM_ReadConfiguration(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path = dir.path() + QStringLiteral("/Profiles.dat");
    // Writing happens once, before the timed loop, so the rounds measure only reading and parsing.
    core::writeTextFile(path, core::serializeConfiguration(fullStore()), nullptr);
    // The store is built outside the loop, so its construction is not timed and every round parses
    // into the same object.
    core::Store store;
    for (auto _ : state) {
        core::FileError error;
        const QString text = core::readTextFile(path, &error);
        const bool ok = core::parseConfiguration(text, store, 1, false, &error);
        benchmark::DoNotOptimize(ok);
    }
}
BENCHMARK(BM_ReadConfiguration)->Unit(benchmark::kMillisecond);

void BM_WriteConfiguration(benchmark::State& state)
{
    QTemporaryDir dir;
    QDir(dir.path()).mkpath(QStringLiteral("Profiles"));
    core::Session session(dir.path());
    session.store = fullStore();
    for (auto _ : state)
        benchmark::DoNotOptimize(core::WriteConfiguration(session));
}
BENCHMARK(BM_WriteConfiguration)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    // The fixture path returns before benchmark::Initialize, so no benchmark runs and the
    // arguments are never passed to the library.
    if (argc == 3 && std::strcmp(argv[1], "--fixture") == 0) {
        const QString home = QString::fromLocal8Bit(argv[2]);
        QDir(home).mkpath(QStringLiteral("Profiles"));
        core::writeTextFile(home + QStringLiteral("/Profiles/Profiles.dat"), core::serializeConfiguration(fullStore()), nullptr);
        core::writeTextFile(home + QStringLiteral("/Profiles/Language.txt"),
                            QStringLiteral("title\r\n1\t\t\tEnglish\tDeutsch\r\n"), nullptr);
        return 0;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
