// The preferences on a full configuration (ten profiles of 250 filled buttons, every
// auto-load path set), on the offscreen platform: opening until shown, filled and
// painted, and OK (store, language switch, configuration write).
// `bench_preferences --screenshot FILE.png` also saves pictures of the preferences and
// of the auto-load path and auto-click button dialogs (FILE-path.png, FILE-button.png).
#include "bench/OfficeStore.h"
#include "core/ConfigFile.h"
#include "core/Session.h"
#include "editing/preferences/Preferences.h"
#include "editing/preferences/frmPath.h"
#include "editing/preferences/frmPrefs.h"
#include "editing/preferences/frmSelctAutoClickBut.h"
#include "engine/MacroEngine.h"
#include "engine/ScriptedRunUi.h"
#include "platform/sim/SimDesktop.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

void fillStore(core::Store& store)
{
    bench::fillOfficeStore(store);
    for (int p = 0; p < core::kProfileCount; ++p) {
        store.profiles[p].LoadedName = {store.profiles[p].Name, QStringLiteral("Shared office %1").arg(p + 1)};
        store.settings.AutoLoadPaths[p] = QStringLiteral("/srv/tippomatic/shared/office%1.tpp").arg(p + 1);
    }
    store.settings.AutoClickProfile = 3;
    store.settings.AutoClickButton = 42;
    store.settings.AutoSwitch = 1;
}

QString sibling(const char* screenshot, const char* suffix)
{
    return QString::fromLocal8Bit(screenshot).replace(QLatin1String(".png"), QLatin1String(suffix));
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const char* screenshot = argc == 3 && std::strcmp(argv[1], "--screenshot") == 0 ? argv[2] : nullptr;

    QTemporaryDir home;
    QDir(home.path()).mkpath(QStringLiteral("Profiles"));
    QDir(home.path()).mkpath(QStringLiteral("manual"));
    const QString data = QStringLiteral(TIPPOMATIC_SOURCE_DATA);
    for (const char* file : {"Profiles/Language.txt", "manual/prefs.txt"})
        QFile::copy(data + QLatin1Char('/') + QLatin1String(file), home.path() + QLatin1Char('/') + QLatin1String(file));

    core::Session session(home.path());
    session.languageTable.load(session.profilesFile(QStringLiteral("Language.txt")), nullptr);
    fillStore(session.store);
    core::WriteConfiguration(session);
    platform::sim::SimDesktop desktop;
    engine::ScriptedRunUi ui;
    engine::MacroEngine engine(session, desktop, ui, engine::SenderKind::Vista);
    engine.state().slowMode = 120;
    int recaptions = 0;
    editing::PreferencesHost host;
    host.recaptionPanel = [&recaptions] { ++recaptions; };

    constexpr int kRounds = 30;
    std::vector<double> opens;
    std::vector<double> oks;
    for (int i = 0; i < kRounds; ++i) {
        QElapsedTimer timer;
        timer.start();
        auto* prefs = new editing::frmPrefs(session, engine, host);
        prefs->show();
        QApplication::processEvents();  // laid out and painted
        opens.push_back(timer.nsecsElapsed() / 1e6);

        if (i + 1 == kRounds && screenshot)
            prefs->grab().save(QString::fromLocal8Bit(screenshot));
        prefs->checkBox(&core::Settings::YellowToolTips)->click();
        QElapsedTimer okTimer;
        okTimer.start();
        prefs->okButton()->click();
        QApplication::processEvents();
        oks.push_back(okTimer.nsecsElapsed() / 1e6);
        delete prefs;
    }
    std::printf("open the preferences until shown, filled and painted: median %.1f ms, max %.1f ms (goal 150 ms)\n",
                bench::median(opens), *std::max_element(opens.begin(), opens.end()));
    std::printf("OK (store, re-caption, write the %d-line configuration): median %.1f ms, max %.1f ms, %d re-captions\n",
                core::kConfigLineCount, bench::median(oks), *std::max_element(oks.begin(), oks.end()), recaptions);

    std::vector<double> pathOpens;
    for (int i = 0; i < kRounds; ++i) {
        QElapsedTimer timer;
        timer.start();
        editing::frmPath paths(session, engine, [](const QUrl&) { return true; });
        paths.show();
        QApplication::processEvents();
        pathOpens.push_back(timer.nsecsElapsed() / 1e6);
        if (i + 1 == kRounds && screenshot)
            paths.grab().save(sibling(screenshot, "-path.png"));
    }
    std::printf("open the auto-load path dialog: median %.1f ms, max %.1f ms\n", bench::median(pathOpens),
                *std::max_element(pathOpens.begin(), pathOpens.end()));

    if (screenshot) {
        editing::frmSelctAutoClickBut choice(session, engine);
        choice.show();
        QApplication::processEvents();
        choice.grab().save(sibling(screenshot, "-button.png"));
    }
    return 0;
}
