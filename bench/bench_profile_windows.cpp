// The profile windows on a full configuration (ten profiles of 250 filled buttons, 40
// profile files, 60 pictures), on the offscreen platform: opening each window until
// shown, filled and painted (goal 150 ms), and what OK and Cancel cost (the whole
// configuration written or read back).
// `bench_profile_windows --screenshot FILE.png` also saves a picture of each opened
// window (FILE-settings.png, FILE-center.png, FILE-copy.png, FILE-import.png).
#include "bench/OfficeStore.h"
#include "core/ConfigFile.h"
#include "core/LanguageTable.h"
#include "core/Session.h"
#include "editing/frmImport.h"
#include "editing/profiles/ProfileWindows.h"
#include "editing/profiles/frmOptProfiles.h"
#include "editing/profiles/frmProfCenter.h"
#include "editing/profiles/frmProfCopy.h"
#include "engine/MacroEngine.h"
#include "engine/ScriptedRunUi.h"
#include "platform/sim/SimDesktop.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <vector>

namespace {


void fillStore(core::Store& store)
{
    bench::fillOfficeStore(store, [](int b) { return b % 5 == 0 ? QStringLiteral("pic%1.png").arg(b % 60) : QString(); });
    for (core::Profile& profile : store.profiles)
        profile.SwitchTitles = {QStringLiteral("Writer"), QStringLiteral("Calc"), QString()};
}

struct Figure {
    const char* what;
    std::vector<double> ms;
};

void touch(const QString& path)
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write("Tippomatic Profdat V8.7.3\r\n");
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const char* screenshot = argc == 3 && std::strcmp(argv[1], "--screenshot") == 0 ? argv[2] : nullptr;
    const auto shotName = [screenshot](const char* part) {
        return QString::fromLocal8Bit(screenshot).replace(QLatin1String(".png"), QLatin1Char('-') + QLatin1String(part) + QLatin1String(".png"));
    };

    QTemporaryDir home;
    QDir(home.path()).mkpath(QStringLiteral("Profiles/Images"));
    QDir(home.path()).mkpath(QStringLiteral("manual"));
    const QString data = QStringLiteral(TIPPOMATIC_SOURCE_DATA);
    for (const char* file : {"Profiles/Language.txt", "manual/profile.txt", "manual/profcenter.txt"})
        QFile::copy(data + QLatin1Char('/') + QLatin1String(file), home.path() + QLatin1Char('/') + QLatin1String(file));
    for (int i = 0; i < 40; ++i)
        touch(home.path() + QStringLiteral("/Profiles/Customer %1.tpp").arg(i));
    for (int i = 0; i < 60; ++i)
        touch(home.path() + QStringLiteral("/Profiles/Images/pic%1.png").arg(i));

    core::Session session(home.path());
    session.languageTable.load(session.profilesFile(QStringLiteral("Language.txt")), nullptr);
    fillStore(session.store);
    core::WriteConfiguration(session);
    platform::sim::SimDesktop desktop;
    engine::ScriptedRunUi ui;
    engine::MacroEngine engine(session, desktop, ui, engine::SenderKind::Vista);
    int rebuilds = 0;
    editing::ProfileWindowHost host;
    host.MakeMatrix = [&rebuilds] { ++rebuilds; };
    host.panelGeometry = [] { return QRect(200, 600, 600, 150); };
    session.run.currentProfile = 3;

    constexpr int kRounds = 25;
    std::vector<Figure> figures{{"profile settings (frmOptProfiles)", {}},
                                {"profile center (frmProfCenter)", {}},
                                {"profile copy (frmProfCopy)", {}},
                                {"file chooser, profile import (frmImport)", {}},
                                {"file chooser, picture (frmImport)", {}}};
    std::vector<double> settingsOk, settingsCancel, centerOk;

    // Opens a window, lets it lay out and paint, and gives it back to the caller.
    const auto timed = [](std::vector<double>& into, const std::function<QDialog*()>& make) {
        QElapsedTimer timer;
        timer.start();
        QDialog* window = make();
        window->show();
        QApplication::processEvents();
        into.push_back(timer.nsecsElapsed() / 1e6);
        return window;
    };
    const auto stopwatch = [](std::vector<double>& into, const std::function<void()>& act) {
        QElapsedTimer timer;
        timer.start();
        act();
        into.push_back(timer.nsecsElapsed() / 1e6);
    };

    for (int round = 0; round < kRounds; ++round) {
        const bool last = round + 1 == kRounds;
        {
            auto* w = static_cast<editing::frmOptProfiles*>(
                timed(figures[0].ms, [&] { return new editing::frmOptProfiles(session, engine, host); }));
            if (last && screenshot)
                w->grab().save(shotName("settings"));
            w->valueLabel(editing::frmOptProfiles::Columns);  // touch
            if (round % 2 == 0)
                stopwatch(settingsOk, [w] { w->ok(); });
            else
                stopwatch(settingsCancel, [w] { w->cancel(); });
            delete w;
        }
        {
            auto* w = static_cast<editing::frmProfCenter*>(
                timed(figures[1].ms, [&] { return new editing::frmProfCenter(session, engine, host); }));
            if (last && screenshot) {
                w->selectSlot(3);
                w->selectFile(QStringLiteral("Customer 12.tpp"));
                w->grab().save(shotName("center"));
            }
            stopwatch(centerOk, [w] { w->ok(); });
            delete w;
        }
        {
            QDialog* w = timed(figures[2].ms, [&] {
                return new editing::frmProfCopy(session, session.store.profiles[3].Name);
            });
            if (last && screenshot)
                w->grab().save(shotName("copy"));
            delete w;
        }
        {
            QDialog* w = timed(figures[3].ms, [&] {
                return new editing::frmImport(session, editing::ChooserMode::ProfileImport);
            });
            if (last && screenshot) {
                static_cast<editing::frmImport*>(w)->clickFile(QStringLiteral("Customer 12.tpp"));
                w->grab().save(shotName("import"));
            }
            delete w;
        }
        {
            QDialog* w = timed(figures[4].ms, [&] { return new editing::frmImport(session, editing::ChooserMode::Image); });
            delete w;
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    std::printf("opening on a full configuration (%d rounds), until shown, filled and painted (goal 150 ms):\n", kRounds);
    for (const Figure& figure : figures)
        std::printf("  %-42s median %6.1f ms, max %6.1f ms\n", figure.what, bench::median(figure.ms),
                    *std::max_element(figure.ms.begin(), figure.ms.end()));
    std::printf("closing (the whole configuration written or read back):\n");
    std::printf("  %-42s median %6.1f ms\n", "profile settings OK (write)", bench::median(settingsOk));
    std::printf("  %-42s median %6.1f ms\n", "profile settings Cancel (read back)", bench::median(settingsCancel));
    std::printf("  %-42s median %6.1f ms\n", "profile center OK (write)", bench::median(centerOk));
    std::printf("%d matrix rebuilds asked of the (counting) panel; configuration file %lld bytes, read back %s\n", rebuilds,
                static_cast<long long>(QFileInfo(session.defaultConfigPath()).size()),
                core::ReadConfiguration(session, true) && session.store.profiles[9].Buttons[249].LeftMacro == bench::kOfficeMacro
                    ? "complete"
                    : "INCOMPLETE");
    return 0;
}
