// The linter on a full configuration: ten profiles of 250 buttons, two macros each, with
// commands, key names, jumps, loops, nested button calls and files in every macro.
// Times the whole configuration (goal 200 ms) and one macro as the button editor lints
// it after a keystroke (the whole configuration is read for calls and files made).
// `bench_lint --fixture DIR` only writes such a home, for timing `tippomatic-cli lint`.
#include "bench/OfficeStore.h"
#include "core/ConfigFile.h"
#include "core/TextCodec.h"
#include "lint/ConfigurationLint.h"
#include "lint/FactsCache.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <cstring>
#include <functional>
#include <vector>

namespace {

constexpr int kRounds = 21;

const QString kLeft = bench::kOfficeMacro
    + QStringLiteral("{/BTCH.GOIF.VAR= 1,done}{/LOOP.START.VAL 3}{KEY.TAB}{/LOOP.END}{/APP.VIEW.TXT notes.txt}"
                     "{/ME.BUTTON Office profile 1,Btn 7,1}{/BTCH.GO-TAG done}{/DAT.CW}");
const QString kRight = QStringLiteral("Kind regards{KEY.ENTER}Anna Schmidt{/BTCH.REM signature {ENTER} block}"
                                      "{/CLIP.TXT.BEHND {x}}{/UserApp Editor}{/CLIP.TXT.LOAD \\notes.txt}");

double timedMs(const std::function<void()>& act)
{
    QElapsedTimer timer;
    timer.start();
    act();
    return timer.nsecsElapsed() / 1e6;
}

core::Store fullStore()
{
    core::Store store;
    bench::fillOfficeStore(store);
    for (core::Profile& profile : store.profiles)
        for (core::Button& button : profile.Buttons) {
            button.LeftMacro = kLeft;
            button.RightMacro = kRight;
        }
    return store;
}

// The files of a home the macros above find everything in.
bool writeHome(const QString& home, const core::Store& store)
{
    QDir(home).mkpath(QStringLiteral("Profiles"));
    const auto write = [&home](const char* name, const QString& text) {
        return core::writeTextFile(home + QLatin1Char('/') + QLatin1String(name), text, nullptr);
    };
    return write("notes.txt", QString()) && write("Profiles/Profiles.dat", core::serializeConfiguration(store))
        && write("Profiles/Language.txt", QStringLiteral("title\r\n1\t\t\tEnglish\tDeutsch\r\n"))
        && write("Profiles/UserApp.dat", QStringLiteral("1\r\n2\r\n3\r\n4\r\nEditor*gedit*\r\n"));
}

}  // namespace

int main(int argc, char* argv[])
{
    core::Store store = fullStore();
    if (argc == 3 && std::strcmp(argv[1], "--fixture") == 0)
        return writeHome(QString::fromLocal8Bit(argv[2]), store) ? 0 : 1;
    QTemporaryDir home;
    if (!writeHome(home.path(), store))
        return 1;
    lint::LintInput input;
    input.store = &store;
    input.home = home.path();
    input.userApplications = {QStringLiteral("Editor*gedit*"), QString()};

    std::vector<double> whole, one, cached;
    size_t findings = 0, macroFindings = 0;
    lint::FactsCache cache;
    for (int round = 0; round < kRounds; ++round) {
        whole.push_back(timedMs([&] { findings = lint::lintConfiguration(input).size(); }));
        one.push_back(timedMs([&] { macroFindings = lint::lintButtonMacro(input, 9, 249, lint::Side::Left).size(); }));
        // As the editor does after a keystroke: the macro edited is new, the others are known.
        store.profiles[9].Buttons[249].LeftMacro = kLeft + QString::number(round);
        input.cache = &cache;
        cached.push_back(timedMs([&] { lint::lintButtonMacro(input, 9, 249, lint::Side::Left); }));
        input.cache = nullptr;
    }
    std::printf("lint of a full configuration (10 x 250 buttons, two macros each, %lld characters): %.1f ms median of %d (goal 200 ms), %zu findings\n",
                static_cast<long long>(2500 * (kLeft.size() + kRight.size())), bench::median(whole), kRounds, findings);
    std::printf("one macro as the button editor lints it: %.1f ms median without the editor's cache, %.1f ms with it; %zu findings\n",
                bench::median(one), bench::median(cached), macroFindings);
    // The right macros call nothing; a ring would show as findings here.
    return findings == 0 ? 0 : 1;
}
