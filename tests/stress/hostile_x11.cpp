// A hostile X11 client: floods the desktop with what a badly behaved (or malicious)
// program can send to every other client, so the panel can be tried against it.
//
//   hostile_x11 active root|WINDOW          writes one value into the root's _NET_ACTIVE_WINDOW
//   hostile_x11 active-garbage SECONDS      writes junk there: 0, unknown ids, a pixmap, wrong
//                                           types and formats, deletions
//   hostile_x11 titles WINDOW RATE SECONDS  changes WINDOW's title RATE times a second
//   hostile_x11 clipboard-hang SECONDS RECLAIM_MS
//                                           owns the clipboard and never answers a request;
//                                           claims it again every RECLAIM_MS (0: once)
//   hostile_x11 windows SECONDS [RATE]      creates, maps and destroys windows (RATE a second,
//                                           else as fast as the server takes them)
//   hostile_x11 properties SECONDS          changes a junk property of the root window
// Every mode ends by itself after SECONDS; it prints how many changes it made.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

int ignoreErrors(Display*, XErrorEvent*) { return 0; }

Atom atom(Display* display, const char* name) { return XInternAtom(display, name, False); }

Clock::time_point deadline(double seconds)
{
    return Clock::now() + std::chrono::microseconds(static_cast<long long>(seconds * 1e6));
}

int writeActive(Display* display, const char* which)
{
    const Window root = DefaultRootWindow(display);
    const long value = std::strcmp(which, "root") == 0 ? static_cast<long>(root) : std::strtol(which, nullptr, 0);
    XChangeProperty(display, root, atom(display, "_NET_ACTIVE_WINDOW"), XA_WINDOW, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(&value), 1);
    XSync(display, False);
    std::printf("active: wrote 0x%lx\n", value);
    return 0;
}

int activeGarbage(Display* display, double seconds)
{
    const Window root = DefaultRootWindow(display);
    const Atom active = atom(display, "_NET_ACTIVE_WINDOW");
    const Pixmap pixmap = XCreatePixmap(display, root, 4, 4, static_cast<unsigned>(DefaultDepth(display, DefaultScreen(display))));
    const long values[] = {0, 0xdeadbeef, static_cast<long>(pixmap), static_cast<long>(root), 1, 0x7fffffff};
    const char bytes[] = "junk";
    long count = 0;
    const auto end = deadline(seconds);
    while (Clock::now() < end) {
        switch (count % 9) {
        case 6:
            XChangeProperty(display, root, active, XA_CARDINAL, 32, PropModeReplace,
                            reinterpret_cast<const unsigned char*>(&values[1]), 1);
            break;
        case 7:
            XChangeProperty(display, root, active, XA_STRING, 8, PropModeReplace, reinterpret_cast<const unsigned char*>(bytes), 4);
            break;
        case 8:
            XDeleteProperty(display, root, active);
            break;
        default:
            XChangeProperty(display, root, active, XA_WINDOW, 32, PropModeReplace,
                            reinterpret_cast<const unsigned char*>(&values[count % 6]), 1);
        }
        if (++count % 100 == 0) {
            XSync(display, False);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    XSync(display, False);
    std::printf("active-garbage: %ld writes\n", count);
    return 0;
}

int titleStorm(Display* display, Window window, int rate, double seconds)
{
    const Atom netName = atom(display, "_NET_WM_NAME");
    const Atom utf8 = atom(display, "UTF8_STRING");
    long count = 0;
    const auto start = Clock::now();
    const auto end = deadline(seconds);
    while (Clock::now() < end) {
        // Keep to the rate: as many changes as are due by now.
        const double elapsed = std::chrono::duration<double>(Clock::now() - start).count();
        const long due = static_cast<long>(elapsed * rate);
        while (count < due) {
            const std::string title = "storm " + std::to_string(count);
            const Atom property = count % 2 ? XA_WM_NAME : netName;
            XChangeProperty(display, window, property, count % 2 ? XA_STRING : utf8, 8, PropModeReplace,
                            reinterpret_cast<const unsigned char*>(title.data()), static_cast<int>(title.size()));
            ++count;
        }
        XSync(display, False);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    std::printf("titles: %ld changes in %.1f s\n", count, seconds);
    return 0;
}

int clipboardHang(Display* display, double seconds, int reclaimMs)
{
    const Window window = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 1, 1, 0, 0, 0);
    const Atom clipboard = atom(display, "CLIPBOARD");
    long claims = 0;
    long ignored = 0;
    auto nextClaim = Clock::now();
    const auto end = deadline(seconds);
    while (Clock::now() < end) {
        if (Clock::now() >= nextClaim) {
            // A fresh timestamp makes every claim a new owner change for the others.
            XSetSelectionOwner(display, clipboard, window, CurrentTime);
            XSync(display, False);
            ++claims;
            nextClaim = reclaimMs > 0 ? Clock::now() + std::chrono::milliseconds(reclaimMs) : end;
        }
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == SelectionRequest)
                ++ignored;  // never answered: the requester waits for nothing
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    std::printf("clipboard-hang: %ld claims, %ld requests left unanswered\n", claims, ignored);
    return 0;
}

int windowFlood(Display* display, double seconds, int rate)
{
    const Window root = DefaultRootWindow(display);
    long count = 0;
    const auto start = Clock::now();
    const auto end = deadline(seconds);
    while (Clock::now() < end) {
        const double elapsed = std::chrono::duration<double>(Clock::now() - start).count();
        if (rate > 0 && count >= static_cast<long>(elapsed * rate)) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            continue;
        }
        Window windows[20];
        for (Window& w : windows) {
            w = XCreateSimpleWindow(display, root, 1200, 980, 40, 30, 0, 0, 0);  // away from the panel
            XStoreName(display, w, "flood");
            // Managed and listed, but never given the focus: the user's window stays in front.
            XWMHints hints{};
            hints.flags = InputHint | StateHint;
            hints.input = False;
            hints.initial_state = IconicState;
            XSetWMHints(display, w, &hints);
            XMapWindow(display, w);
            ++count;
        }
        XSync(display, False);
        for (Window w : windows)
            XDestroyWindow(display, w);
        XSync(display, False);
    }
    std::printf("windows: %ld created and destroyed\n", count);
    return 0;
}

int propertyFlood(Display* display, double seconds)
{
    const Window root = DefaultRootWindow(display);
    const Atom junk = atom(display, "HOSTILE_JUNK");
    long count = 0;
    const auto end = deadline(seconds);
    while (Clock::now() < end) {
        for (int i = 0; i < 200; ++i, ++count)
            XChangeProperty(display, root, junk, XA_CARDINAL, 32, PropModeReplace, reinterpret_cast<const unsigned char*>(&count), 1);
        XSync(display, False);
    }
    XDeleteProperty(display, root, junk);
    XSync(display, False);
    std::printf("properties: %ld changes\n", count);
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "hostile_x11: no display\n");
        return 2;
    }
    XSetErrorHandler(ignoreErrors);
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "active" && argc == 3)
        return writeActive(display, argv[2]);
    if (mode == "active-garbage" && argc == 3)
        return activeGarbage(display, std::atof(argv[2]));
    if (mode == "titles" && argc == 5)
        return titleStorm(display, static_cast<Window>(std::strtoul(argv[2], nullptr, 0)), std::atoi(argv[3]), std::atof(argv[4]));
    if (mode == "clipboard-hang" && argc == 4)
        return clipboardHang(display, std::atof(argv[2]), std::atoi(argv[3]));
    if (mode == "windows" && (argc == 3 || argc == 4))
        return windowFlood(display, std::atof(argv[2]), argc == 4 ? std::atoi(argv[3]) : 0);
    if (mode == "properties" && argc == 3)
        return propertyFlood(display, std::atof(argv[2]));
    std::fprintf(stderr, "usage: see the head of hostile_x11.cpp\n");
    return 2;
}
