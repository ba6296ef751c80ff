// The add-ons on a real display: from starting each one until the window manager lists
// its window, and the hand-overs callers wait for: `endproc LIST` until its list is on
// the clipboard, the memo pad until a window titled with its mark is listed, and the
// formatter until its result is on the clipboard. Medians and maxima of N runs after one
// warm-up run. Needs $DISPLAY with an EWMH window manager and $TIPPOMATIC_HOME.
//
//   bench_addons ADDON_DIR [RUNS]
//   bench_addons --fixture HOME     writes a full configuration (10 x 250 buttons) into HOME
#include "OfficeStore.h"
#include "core/ConfigFile.h"
#include "core/TextCodec.h"
#include "platform/x11/X11Desktop.h"

#include <QClipboard>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QProcess>
#include <QThread>

#include <algorithm>
#include <cstring>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

constexpr int kTimeoutMs = 5000;

struct Bench {
    platform::x11::X11Desktop& desktop;
    QString dir;
    int runs;
};

bool titleListed(platform::x11::X11Desktop& desktop, const QString& part)
{
    for (const platform::WindowInfo& window : desktop.topLevelWindows())
        if (window.title.contains(part))
            return true;
    return false;
}

void settle(int ms)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

// Starts the add-on, waits until `done` holds (events run meanwhile), ends it; ms or -1.
double measure(const Bench& b, const QString& name, const QStringList& arguments, const std::function<void()>& before,
               const std::function<bool()>& done)
{
    before();
    QProcess process;
    QElapsedTimer timer;
    timer.start();
    process.start(b.dir + QLatin1Char('/') + name, arguments);
    double ms = -1;
    while (timer.elapsed() < kTimeoutMs) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
        if (done()) {
            ms = static_cast<double>(timer.nsecsElapsed()) / 1e6;
            break;
        }
        QThread::usleep(500);
    }
    // Take the clipboard back, so an add-on holding it ends, then end it in any case.
    QGuiApplication::clipboard()->setText(QStringLiteral("bench"));
    process.terminate();
    if (!process.waitForFinished(2000))
        process.kill();
    process.waitForFinished(1000);
    settle(100);
    return ms;
}

void report(const char* what, std::vector<double> times)
{
    if (std::find(times.begin(), times.end(), -1.0) != times.end()) {
        std::printf("%-46s  FAILED (no result within %d ms)\n", what, kTimeoutMs);
        return;
    }
    std::sort(times.begin(), times.end());
    std::printf("%-46s  median %6.1f ms   max %6.1f ms\n", what, times[times.size() / 2], times.back());
}

void series(const Bench& b, const char* what, const QString& name, const QStringList& arguments,
            const std::function<void()>& before, const std::function<bool()>& done)
{
    measure(b, name, arguments, before, done);  // warm-up: the libraries into the cache
    std::vector<double> times;
    for (int i = 0; i < b.runs; ++i)
        times.push_back(measure(b, name, arguments, before, done));
    report(what, times);
}

}  // namespace

int main(int argc, char* argv[])
{
    if (argc == 3 && std::strcmp(argv[1], "--fixture") == 0) {
        const QString home = QString::fromLocal8Bit(argv[2]);
        QDir(home).mkpath(QStringLiteral("Profiles"));
        auto store = std::make_unique<core::Store>();
        bench::fillOfficeStore(*store);
        return core::writeTextFile(home + QStringLiteral("/Profiles/Profiles.dat"), core::serializeConfiguration(*store), nullptr) ? 0 : 1;
    }
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: bench_addons ADDON_DIR [RUNS]\n");
        return 2;
    }
    platform::x11::X11Desktop desktop;
    if (!desktop.isOpen()) {
        std::fprintf(stderr, "bench_addons: no display\n");
        return 1;
    }
    const Bench b{desktop, QString::fromLocal8Bit(argv[1]), argc > 2 ? std::max(1, atoi(argv[2])) : 10};
    QClipboard* clipboard = QGuiApplication::clipboard();
    const auto nothing = [] {};
    const auto listed = [&desktop](const char* title) { return [&desktop, title] { return titleListed(desktop, QString::fromUtf8(title)); }; };

    std::printf("Window listed by the window manager after the start (%d runs):\n", b.runs);
    series(b, "pastelog 0 (\"Clip History [SH+F9]\")", QStringLiteral("pastelog"), {QStringLiteral("0")}, nothing,
           listed("Clip History [SH+F9]"));
    series(b, "picstash 0 (\"Image Memory [F9]\")", QStringLiteral("picstash"), {QStringLiteral("0")}, nothing,
           listed("Image Memory [F9]"));
    series(b, "recolor (\"Colors Change\")", QStringLiteral("recolor"), {}, nothing, listed("Colors Change"));
    series(b, "endproc (\"Task List\")", QStringLiteral("endproc"), {}, nothing, listed("Task List"));
    series(b, "shapetext (the dialog)", QStringLiteral("shapetext"), {}, nothing, listed("Format the clipboard text"));
    series(b, "tpnote (the memo pad's title, \"RA - DuvoVod\")", QStringLiteral("tpnote"), {}, nothing, listed("RA - DuvoVod"));

    std::printf("Hand-overs the callers wait for:\n");
    series(b, "endproc LIST until the list is on the clipboard", QStringLiteral("endproc"), {QStringLiteral("LIST")},
           [clipboard] { clipboard->clear(); },
           [clipboard] { return !clipboard->ownsClipboard() && !clipboard->text().isEmpty(); });
    const QString text = QStringLiteral("the quick brown fox jumps over the lazy dog");
    series(b, "shapetext 20,> until the result is on the clipboard", QStringLiteral("shapetext"), {QStringLiteral("20,> ")},
           [clipboard, text] { clipboard->setText(text); },
           [clipboard, text] { return !clipboard->ownsClipboard() && clipboard->text().startsWith(QStringLiteral("> the")); });
    return 0;
}
