// Figures of the X11 back end on a live display (run by bench/typing.sh):
//   bench_x11 activate WINDOW_A WINDOW_B   median time of ForceFore until active
//   bench_x11 keypoll SECONDS              CPU share of polling the key state every 50 ms
#include "platform/x11/X11Desktop.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QThread>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <sys/resource.h>
#include <vector>

namespace {

double cpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

int activate(platform::x11::X11Desktop& desktop, platform::WindowId a, platform::WindowId b)
{
    std::vector<double> times;
    for (int i = 0; i < 40; ++i) {
        const platform::WindowId target = i % 2 ? a : b;
        QElapsedTimer timer;
        timer.start();
        if (!desktop.ForceFore(target)) {
            std::fprintf(stderr, "activation %d failed\n", i);
            return 1;
        }
        times.push_back(timer.nsecsElapsed() / 1e6);
    }
    std::sort(times.begin(), times.end());
    std::printf("ForceFore until active: median %.2f ms, max %.2f ms (%zu switches)\n", times[times.size() / 2], times.back(),
                times.size());
    return 0;
}

int keypoll(platform::x11::X11Desktop& desktop, int seconds)
{
    const double cpuStart = cpuSeconds();
    QElapsedTimer wall;
    wall.start();
    int polls = 0;
    while (wall.elapsed() < seconds * 1000) {
        for (int vk : {16, 17, 18, 1, 2})
            desktop.isKeyDown(vk);
        ++polls;
        QThread::msleep(50);
    }
    const double share = 100.0 * (cpuSeconds() - cpuStart) / (wall.elapsed() / 1000.0);
    std::printf("key state poll every 50 ms (5 keys each): %.3f %% of one core over %d polls\n", share, polls);
    return 0;
}

// Clicks at a screen point and waits for the target's file to grow: the time from the
// click to the first key arriving, without a helper program's own start-up in it.
int clickLatency(platform::x11::X11Desktop& desktop, int x, int y, const QString& file)
{
    std::vector<double> times;
    for (int i = 0; i < 7; ++i) {
        const qint64 before = QFileInfo(file).size();
        desktop.setPointerPosition(QPoint(x, y));
        QThread::msleep(50);
        QElapsedTimer timer;
        timer.start();
        desktop.mouseButtonEvent(1, true);
        desktop.mouseButtonEvent(1, false);
        desktop.flushEvents(true);
        while (QFileInfo(file).size() <= before && timer.elapsed() < 3000)
            QThread::usleep(200);
        times.push_back(timer.nsecsElapsed() / 1e6);
        QThread::msleep(400);
    }
    std::sort(times.begin(), times.end());
    std::printf("click to first key in the target: median %.1f ms, max %.1f ms (%zu clicks)\n", times[times.size() / 2],
                times.back(), times.size());
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    platform::x11::X11Desktop desktop;
    if (!desktop.isOpen())
        return 1;
    if (argc == 4 && std::string(argv[1]) == "activate")
        return activate(desktop, std::strtoull(argv[2], nullptr, 0), std::strtoull(argv[3], nullptr, 0));
    if (argc == 3 && std::string(argv[1]) == "keypoll")
        return keypoll(desktop, std::atoi(argv[2]));
    if (argc == 5 && std::string(argv[1]) == "click")
        return clickLatency(desktop, std::atoi(argv[2]), std::atoi(argv[3]), QString::fromLocal8Bit(argv[4]));
    std::fprintf(stderr, "usage: bench_x11 activate A B | keypoll SECONDS | click X Y FILE\n");
    return 2;
}
