// Export and import of one full profile file (250 buttons, every one with two long
// macro texts, caption, tool tip and picture), through the same routines the program
// and the CLI use: WriteProfileFile (temporary file, then renamed) and ReadProfileFile.
// Goal: each at most 5 ms.
#include "core/ProfileFile.h"
#include "core/ProfileStore.h"
#include "core/Session.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

const char* const kMacros[] = {
    "Dear Mr. Miller,{ENTER}{ENTER}thank you for your letter of {/DAT.TODAY.LONG}.{ENTER}",
    "{/CLIP.TXT.SET Order no. }{/VAR.SET 1,41}{/VAR.INC 1}{/VAR.TO.CLIP}^v{TAB}{TAB}{ENTER}",
    "{/APP.OPEN.WAIT gedit}{/BTCH.WAIT 0.5}Kind regards{ENTER}Anna Schmidt{ENTER}Sales department",
    "{/BTCH.INPUT Customer number?}{/BTCH.IF.CANCEL}{/BTCH.EXIT}{/BTCH.END.IF}+{HOME}{DEL}{DEL}",
    "Gr\xc3\xbc\xc3\x9f""e aus K\xc3\xb6ln \xe2\x80\x93 {/STR.CALL 3}{ENTER}{/MOUSE.CLICK.LEFT 200,300}",
};

// Profile 0 full: each left macro is six lines (about 520 characters), each right macro
// three (about 270).
void fillProfile(core::Profile& profile)
{
    profile.Name = QStringLiteral("Office profile");
    profile.SwitchTitles = {QStringLiteral("Mail"), QStringLiteral("Editor"), QStringLiteral("Browser")};
    for (int b = 0; b < core::kButtonCount; ++b) {
        auto& button = profile.Buttons[b];
        button.Caption = QStringLiteral("Btn %1").arg(b);
        button.ToolTip = QStringLiteral("Types the standard text number %1 into the window").arg(b);
        QStringList left, right;
        for (int i = 0; i < 6; ++i)
            left << QString::fromUtf8(kMacros[(b + i) % 5]);
        for (int i = 0; i < 3; ++i)
            right << QString::fromUtf8(kMacros[(b + i + 2) % 5]);
        button.LeftMacro = left.join(QStringLiteral("\r\n"));
        button.RightMacro = right.join(QStringLiteral("\r\n"));
        button.BackColour = QString::number(b % 16);
        button.TextColour = QString::number(15 - b % 16);
        button.ImageFile = b % 10 ? QString() : QStringLiteral("icon%1.png").arg(b);
        button.DoubleWidth = static_cast<int16_t>(b % 7 == 0);
    }
}

struct Fixture {
    Fixture() : session(dir.path())
    {
        QDir(dir.path()).mkpath(QStringLiteral("Profiles"));
        fillProfile(session.store.profiles[0]);
        file = dir.path() + QStringLiteral("/Profiles/Office profile.tpp");
        core::WriteProfileFile(session, 0, file);
    }
    QTemporaryDir dir;
    core::Session session;
    QString file;
};

void BM_ExportProfile(benchmark::State& state)
{
    Fixture f;
    for (auto _ : state)
        benchmark::DoNotOptimize(core::WriteProfileFile(f.session, 0, f.file));
    state.counters["bytes"] = static_cast<double>(QFileInfo(f.file).size());
}
BENCHMARK(BM_ExportProfile)->Unit(benchmark::kMillisecond);

void BM_ImportProfile(benchmark::State& state)
{
    Fixture f;
    for (auto _ : state)
        benchmark::DoNotOptimize(core::ReadProfileFile(f.session, 5, f.file));
    state.counters["bytes"] = static_cast<double>(QFileInfo(f.file).size());
}
BENCHMARK(BM_ImportProfile)->Unit(benchmark::kMillisecond);

// The two halves on their own: building the text, and everything else of the export
// (encoding, temporary file, sync and rename).
void BM_SerializeProfile(benchmark::State& state)
{
    Fixture f;
    for (auto _ : state)
        benchmark::DoNotOptimize(core::serializeProfileFile(f.session.store.profiles[0]));
}
BENCHMARK(BM_SerializeProfile)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
