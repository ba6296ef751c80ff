// Moving and sizing a real window through the X11 back end (run by bench/windows.sh):
//   bench_windows movesize WINDOW [COUNT]   median time until the window manager reports
//                                           the new geometry, alternating two geometries
//   bench_windows place WINDOW X Y W H      one move and size; prints the geometry after
#include "platform/x11/X11Desktop.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

void print(const char* what, const std::optional<QRect>& rect)
{
    const QRect r = rect.value_or(QRect());
    std::printf("%s %d %d %d %d\n", what, r.x(), r.y(), r.width(), r.height());
}

int moveSize(platform::x11::X11Desktop& desktop, platform::WindowId window, int count)
{
    // Sizes an xterm can take too (6 x 13 pixel cells plus 4).
    const QRect geometries[] = {QRect(120, 140, 496, 316), QRect(300, 260, 640, 394)};
    std::vector<double> times;
    int mismatches = 0;
    for (int i = 0; i < count; ++i) {
        const QRect wanted = geometries[i % 2];
        QElapsedTimer timer;
        timer.start();
        desktop.moveResizeWindow(window, wanted);
        times.push_back(timer.nsecsElapsed() / 1e6);
        if (desktop.windowRect(window) != wanted)
            ++mismatches;
    }
    std::sort(times.begin(), times.end());
    std::printf("move and size until reported: median %.2f ms, max %.2f ms (%zu moves, %d not as asked)\n",
                times[times.size() / 2], times.back(), times.size(), mismatches);
    return mismatches == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    platform::x11::X11Desktop desktop;
    if (!desktop.isOpen() || argc < 3) {
        std::fprintf(stderr, "usage: bench_windows movesize WINDOW [COUNT] | place WINDOW X Y W H\n");
        return 2;
    }
    const QString mode = QString::fromLocal8Bit(argv[1]);
    const platform::WindowId window = std::strtoull(argv[2], nullptr, 0);
    if (mode == QLatin1String("movesize"))
        return moveSize(desktop, window, argc > 3 ? std::atoi(argv[3]) : 40);
    if (mode == QLatin1String("place") && argc == 7) {
        print("before", desktop.windowRect(window));
        const bool done = desktop.moveResizeWindow(window, QRect(std::atoi(argv[3]), std::atoi(argv[4]), std::atoi(argv[5]), std::atoi(argv[6])));
        print(done ? "after" : "after (no answer)", desktop.windowRect(window));
        return 0;
    }
    std::fprintf(stderr, "usage: bench_windows movesize WINDOW [COUNT] | place WINDOW X Y W H\n");
    return 2;
}
