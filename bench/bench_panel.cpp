// MakeMatrix for a full profile (25 x 10 filled buttons), on the offscreen platform.
#include "commands/Commands.h"
#include "core/Session.h"
#include "engine/MacroEngine.h"
#include "engine/ScriptedRunUi.h"
#include "panel/frmMain.h"
#include "platform/sim/SimDesktop.h"

#include <QApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <vector>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    core::Session session;
    for (int b = 0; b < core::kButtonCount; ++b) {
        auto& button = session.store.profiles[0].Buttons[b];
        button.Caption = QStringLiteral("B%1").arg(b);
        button.ToolTip = QStringLiteral("Tip %1").arg(b);
        button.LeftMacro = QStringLiteral("Text %1{ENTER}").arg(b);
        button.BackColour = QString::number(b % 16);
    }
    session.store.profiles[0].Buttons[3].DoubleWidth = 1;
    platform::sim::SimDesktop desktop;
    engine::ScriptedRunUi ui;
    engine::MacroEngine engine(session, desktop, ui, engine::SenderKind::Vista);
    commands::registerCommandFamilies(engine);
    panel::frmMain panel(session, desktop, engine);
    panel.show();
    std::vector<double> times;
    for (int i = 0; i < 50; ++i) {
        QElapsedTimer timer;
        timer.start();
        panel.MakeMatrix();
        panel.grid()->repaint();
        times.push_back(timer.nsecsElapsed() / 1e6);
    }
    std::sort(times.begin(), times.end());
    std::printf("MakeMatrix + repaint, full 25x10 profile: median %.2f ms, max %.2f ms\n", times[times.size() / 2], times.back());
    return 0;
}
