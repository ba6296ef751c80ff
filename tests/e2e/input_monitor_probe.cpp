// input_monitor_probe: watches the X display's input through the X11 back end's input
// monitor and prints one line per event, for the end-to-end test and the bench:
//   ready                                 once the monitor listens
//   key|button down|up VK X Y TIME_MS     per key or mouse-button event
// Runs until killed.
#include "platform/x11/X11Desktop.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    platform::x11::X11Desktop desktop;
    if (!desktop.isOpen()) {
        std::fprintf(stderr, "input_monitor_probe: no X display\n");
        return 1;
    }
    const auto watch = desktop.watchInput([](const platform::InputEvent& event) {
        std::printf("%s %s %d %d %d %lld\n", event.kind == platform::InputEvent::Kind::Key ? "key" : "button",
                    event.down ? "down" : "up", event.vk, event.position.x(), event.position.y(),
                    static_cast<long long>(event.timeMs));
        std::fflush(stdout);
    });
    if (!watch) {
        std::fprintf(stderr, "input_monitor_probe: the display reports no input (XInput2 missing)\n");
        return 1;
    }
    std::printf("ready\n");
    std::fflush(stdout);
    return app.exec();
}
