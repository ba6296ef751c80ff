// Switching to the borderless form and back, on the display it is started on (xcb under
// bench/mirror.sh): each switch timed from the call until the window that takes over is
// on screen as the toolkit knows it (the mirror exposed; the panel back on the screen).
// Also the matrix build in both forms (the borderless one makes a new mirror).
#include "commands/Commands.h"
#include "core/Session.h"
#include "engine/MacroEngine.h"
#include "engine/ScriptedRunUi.h"
#include "panel/frmMain.h"
#include "platform/sim/SimDesktop.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QScreen>
#include <QWindow>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

bool waitFor(const std::function<bool()>& done, int timeoutMs = 5000)
{
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        if (timer.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
    }
    return true;
}

void report(const char* what, std::vector<double> times)
{
    std::sort(times.begin(), times.end());
    std::printf("%s: median %.1f ms, max %.1f ms (%zu runs)\n", what, times[times.size() / 2], times.back(), times.size());
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    core::Session session;
    auto& profile = session.store.profiles[0];
    profile.Name = QStringLiteral("Bench");
    profile.Columns = QStringLiteral("10");
    profile.Rows = QStringLiteral("4");
    for (int b = 0; b < core::kButtonCount; ++b) {
        auto& button = profile.Buttons[b];
        button.Caption = QStringLiteral("B%1").arg(b);
        button.ToolTip = QStringLiteral("Tip %1").arg(b);
        button.LeftMacro = QStringLiteral("Text %1").arg(b);
        button.BackColour = QString::number(b % 16);
    }
    platform::sim::SimDesktop desktop;
    engine::ScriptedRunUi ui;
    engine::MacroEngine engine(session, desktop, ui, engine::SenderKind::Vista);
    commands::registerCommandFamilies(engine);
    panel::frmMain panel(session, desktop, engine);
    panel.MakeMatrix();
    panel.show();
    panel.MakeMatrix();
    if (!waitFor([&] { return panel.windowHandle() && panel.windowHandle()->isExposed(); })) {
        std::fprintf(stderr, "the panel was never shown\n");
        return 1;
    }
    waitFor([] { return false; }, 500);  // framed and settled
    const int screenBottom = panel.screen()->geometry().bottom();

    std::vector<double> off, on, buildBordered, buildBorderless;
    constexpr int kRuns = 15;
    for (int i = 0; i < kRuns; ++i) {
        QElapsedTimer timer;
        timer.start();
        session.run.BorderOffRequested = true;
        panel.SwitchBorder();
        if (!waitFor([&] {
                auto* mirror = panel.mirrorWindow();
                return mirror && mirror->windowHandle() && mirror->windowHandle()->isExposed();
            })) {
            std::fprintf(stderr, "the mirror was never shown\n");
            return 1;
        }
        off.push_back(timer.nsecsElapsed() / 1e6);
        waitFor([] { return false; }, 100);

        timer.start();
        panel.MakeMatrix();
        waitFor([&] { return panel.mirrorWindow() && panel.mirrorWindow()->windowHandle()->isExposed(); });
        buildBorderless.push_back(timer.nsecsElapsed() / 1e6);
        waitFor([] { return false; }, 100);

        timer.start();
        session.run.BorderOffRequested = false;
        panel.SwitchBorder();
        if (!waitFor([&] { return panel.frameGeometry().top() <= screenBottom && panel.windowHandle()->isExposed(); })) {
            std::fprintf(stderr, "the panel did not come back\n");
            return 1;
        }
        on.push_back(timer.nsecsElapsed() / 1e6);
        waitFor([] { return false; }, 100);

        timer.start();
        panel.MakeMatrix();
        QCoreApplication::processEvents();
        buildBordered.push_back(timer.nsecsElapsed() / 1e6);
        waitFor([] { return false; }, 100);
    }
    report("border off (the mirror shown), 10 x 4 buttons", off);
    report("border on (the panel back)", on);
    report("matrix build, borderless (a new mirror shown)", buildBorderless);
    report("matrix build, bordered", buildBordered);
    return 0;
}
