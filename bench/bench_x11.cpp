// Figures of the X11 back end on a live display (run by bench/typing.sh):
//   bench_x11 activate WINDOW_A WINDOW_B   median time of ForceFore until active
//   bench_x11 keypoll SECONDS              CPU share of polling the key state every 50 ms
//   bench_x11 click X Y FILE               click to first key in the target's file
//   bench_x11 startup TITLE RUNS PROGRAM [ARG...]
//                                          start until the window manager shows the window
//   bench_x11 rawtype TEXT                 the plainest sender: every key of an ASCII text
//                                          as XTest events with no wait at all, then one sync
#include "platform/x11/X11Desktop.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QThread>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <csignal>
#include <fcntl.h>
#include <cstring>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include <X11/Xatom.h>
#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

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
    std::string each;
    for (double t : times)
        each += (each.empty() ? "" : " ") + std::to_string(static_cast<int>(t + 0.5));
    std::sort(times.begin(), times.end());
    std::printf("click to first key in the target: median %.1f ms, max %.1f ms (%zu clicks: %s ms)\n", times[times.size() / 2],
                times.back(), times.size(), each.c_str());
    return 0;
}

// Starts the program RUNS times and times each start until a window titled TITLE is in
// the window manager's client list (it is mapped and managed, so it is on screen). The
// root window's property events say when the list changes: no polling helper's own
// start-up in the figure.
int startupTime(const char* title, int runs, char** command)
{
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return 1;
    const Window root = DefaultRootWindow(display);
    const Atom clientList = XInternAtom(display, "_NET_CLIENT_LIST", False);
    const Atom wmName = XInternAtom(display, "_NET_WM_NAME", False);
    const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
    XSelectInput(display, root, PropertyChangeMask);
    const auto titled = [&] {
        Atom type;
        int format;
        unsigned long count = 0, after = 0;
        unsigned char* data = nullptr;
        bool found = false;
        if (XGetWindowProperty(display, root, clientList, 0, 4096, False, XA_WINDOW, &type, &format, &count, &after, &data) == Success && data) {
            const auto* windows = reinterpret_cast<const long*>(data);
            for (unsigned long i = 0; i < count && !found; ++i) {
                unsigned char* name = nullptr;
                unsigned long n = 0;
                if (XGetWindowProperty(display, static_cast<Window>(windows[i]), wmName, 0, 1024, False, utf8, &type, &format, &n, &after, &name) == Success && name) {
                    found = std::strcmp(reinterpret_cast<const char*>(name), title) == 0;
                    XFree(name);
                }
            }
            XFree(data);
        }
        return found;
    };
    std::vector<double> times;
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer timer;
        timer.start();
        const pid_t child = fork();
        if (child == 0) {
            const int quiet = open("/dev/null", O_WRONLY);
            dup2(quiet, STDOUT_FILENO);
            dup2(quiet, STDERR_FILENO);
            execvp(command[0], command);
            _exit(127);
        }
        bool shown = false;
        while (!shown && timer.elapsed() < 10000) {
            while (XPending(display)) {
                XEvent event;
                XNextEvent(display, &event);
            }
            shown = titled();
            if (!shown) {
                XEvent event;
                XPeekEvent(display, &event);  // the next property change of the root
            }
        }
        times.push_back(timer.nsecsElapsed() / 1e6);
        kill(child, SIGTERM);
        waitpid(child, nullptr, 0);
        QThread::msleep(300);
    }
    std::vector<double> sorted = times;
    std::sort(sorted.begin(), sorted.end());
    std::printf("start-up until the panel is shown (ms): %.1f median of", sorted[sorted.size() / 2]);
    for (double t : times)
        std::printf(" %.1f", t);
    std::printf("\n");
    XCloseDisplay(display);
    return 0;
}

// What the display and the target take from the plainest sender: press and release per
// character, Shift around each shifted one, no waits, nothing else.
int rawType(const char* text)
{
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return 1;
    const KeyCode shift = XKeysymToKeycode(display, XK_Shift_L);
    for (const char* c = text; *c; ++c) {
        const KeySym keysym = *c == ' ' ? XK_space : static_cast<KeySym>(static_cast<unsigned char>(*c));  // Latin-1 keysyms are the characters
        const KeyCode keycode = XKeysymToKeycode(display, keysym);
        if (!keycode)
            continue;
        const bool shifted = XkbKeycodeToKeysym(display, keycode, 0, 0) != keysym;
        if (shifted)
            XTestFakeKeyEvent(display, shift, True, CurrentTime);
        XTestFakeKeyEvent(display, keycode, True, CurrentTime);
        XTestFakeKeyEvent(display, keycode, False, CurrentTime);
        if (shifted)
            XTestFakeKeyEvent(display, shift, False, CurrentTime);
    }
    XSync(display, False);
    XCloseDisplay(display);
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc == 3 && std::string(argv[1]) == "rawtype")
        return rawType(argv[2]);
    if (argc >= 5 && std::string(argv[1]) == "startup")
        return startupTime(argv[2], std::atoi(argv[3]), argv + 4);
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
    std::fprintf(stderr, "usage: bench_x11 activate A B | keypoll SECONDS | click X Y FILE | startup TITLE RUNS PROGRAM... | rawtype TEXT\n");
    return 2;
}
