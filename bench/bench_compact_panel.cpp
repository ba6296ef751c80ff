// The compact panel on a full configuration (ten profiles of 250 filled buttons), on the
// offscreen platform: opening until shown and painted (goal 100 ms), and a search for a
// text found only in the last button of profile 10 (goal 50 ms), as the rule alone and
// through the window. The same again with 64 KB macro texts in every button.
// `bench_compact_panel --screenshot FILE.png` also saves a picture of the window.
#include "bench/OfficeStore.h"
#include "core/LanguageTable.h"
#include "core/Session.h"
#include "engine/MacroEngine.h"
#include "engine/ScriptedRunUi.h"
#include "panel/CompactLists.h"
#include "panel/frmPanel.h"
#include "platform/sim/SimDesktop.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QListWidget>
#include <QTemporaryDir>
#include <cstdio>
#include <cstring>
#include <functional>
#include <vector>

namespace {

const QString kNeedle = QStringLiteral("zq-needle-xj");
constexpr int kRounds = 21;

double timedMs(const std::function<void()>& act)
{
    QElapsedTimer timer;
    timer.start();
    act();
    return timer.nsecsElapsed() / 1e6;
}

void measure(const char* title, core::Session& session, engine::MacroEngine& engine, engine::ScriptedRunUi& ui,
             const char* screenshot)
{
    panel::CompactPanelHost host;
    std::vector<double> open, rule, window;
    const panel::compact::EntryTexts texts{session.text(274), session.text(276)};
    for (int round = 0; round < kRounds; ++round) {
        panel::frmPanel* w = nullptr;
        open.push_back(timedMs([&] {
            w = new panel::frmPanel(session, engine, host, 3);
            w->show();
            QApplication::processEvents();
        }));
        bool found = false;
        rule.push_back(timedMs([&] {
            found = panel::compact::searchWalk(session.store, texts, false, kNeedle, {0, 0, 0}).found;
        }));
        ui.setAnswers({kNeedle});
        window.push_back(timedMs([&] {
            w->startSearch();
            QApplication::processEvents();
        }));
        if (!found || w->chosenProfile() != 9 || w->selectedEntry()->button != 249)
            std::printf("  SEARCH WRONG: found %d, profile %d\n", found, w->chosenProfile() + 1);
        if (screenshot && round + 1 == kRounds) {
            w->grab().save(QString::fromLocal8Bit(screenshot));
        }
        delete w;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    std::printf("%s (%d rounds):\n", title, kRounds);
    std::printf("  %-52s median %7.2f ms (goal 100 ms)\n", "open until shown and painted", bench::median(open));
    std::printf("  %-52s median %7.2f ms (goal 50 ms)\n", "search to the last button of profile 10, the rule", bench::median(rule));
    std::printf("  %-52s median %7.2f ms (goal 50 ms)\n", "the same through the window (F2, found and shown)",
                bench::median(window));
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const char* screenshot = argc == 3 && std::strcmp(argv[1], "--screenshot") == 0 ? argv[2] : nullptr;

    QTemporaryDir home;
    core::Session session(home.path());
    session.languageTable.load(QStringLiteral(TIPPOMATIC_SOURCE_DATA "/Profiles/Language.txt"), nullptr);
    bench::fillOfficeStore(session.store);
    core::Button& last = session.store.profiles[9].Buttons[249];
    last.LeftMacro += kNeedle;
    platform::sim::SimDesktop desktop;
    engine::ScriptedRunUi ui;
    engine::MacroEngine engine(session, desktop, ui, engine::SenderKind::Vista);

    measure("full configuration, 10 x 250 office buttons", session, engine, ui, screenshot);

    // Every macro text 64 KB long; the needle only at the end of the very last one.
    QString big = bench::kOfficeMacro.repeated(65536 / bench::kOfficeMacro.size() + 1).left(65536);
    for (core::Profile& profile : session.store.profiles)
        for (core::Button& button : profile.Buttons)
            button.LeftMacro = big;
    last.LeftMacro = big + kNeedle;
    measure("10 x 250 buttons with 64 KB macro texts (160 MB of text)", session, engine, ui, nullptr);
    return 0;
}
