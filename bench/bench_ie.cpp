// The browser commands' figures:
//   cold: {/IE.OPEN}{/IE.URL file:///...}{/IE.READY ...} on a real Chromium (headless,
//         a fresh profile folder each round) until the ready button typed its text;
//   ready: from the moment the browser sent the page's load event until the ready button
//         typed, with the stand-in browser, which notes when it sent the event.
// Usage: bench_ie [--rounds N] [--browser PATH] [--fake PATH]
#include "support/SimRun.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <vector>

namespace {

double monotonicMs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

// The home outlives the engine, whose end closes the browser.
struct Home {
    QTemporaryDir home;
};

struct Round : Home, SimRun {
    Round(const QString& executable, const QString& arguments)
    {
        session.home = home.path();
        QDir(home.path()).mkpath(QStringLiteral("Profiles"));
        QFile ini(home.filePath(QStringLiteral("Profiles/Browser.ini")));
        ini.open(QIODevice::WriteOnly);
        // "{log}" in the arguments: the stand-in's log in the home.
        ini.write(QStringLiteral("[Browser]\nExecutable=%1\nArguments=%2\n")
                      .arg(executable, QString(arguments).replace(QStringLiteral("{log}"), logPath()))
                      .toUtf8());
        session.store.profiles[0].Name = QStringLiteral("Bench");
        session.store.profiles[0].Buttons[0].Caption = QStringLiteral("Done");
        session.store.profiles[0].Buttons[0].LeftMacro = QStringLiteral("x");
        QFile page(home.filePath(QStringLiteral("page.html")));
        page.open(QIODevice::WriteOnly);
        page.write("<!doctype html><title>bench</title><p>A page.</p>\n");
    }
    // Runs the macro, then lets events run until the ready button typed; the moment it
    // did on the monotonic clock, or -1.
    double runUntilTyped()
    {
        engine.run(QStringLiteral("{/IE.OPEN}{/IE.TIMEOUT 60}{/IE.URL file://%1}{/IE.READY Done}")
                       .arg(home.filePath(QStringLiteral("page.html"))),
                   window);
        const QDeadlineTimer deadline(30000);
        while (editor.text().isEmpty()) {
            if (deadline.hasExpired())
                return -1;
            QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
            engine.tick();
        }
        return monotonicMs();
    }
    QString logPath() const { return home.filePath(QStringLiteral("protocol.log")); }
};

void report(const char* what, std::vector<double> ms)
{
    if (ms.empty()) {
        std::printf("%-44s failed\n", what);
        return;
    }
    std::sort(ms.begin(), ms.end());
    std::printf("%-44s median %8.1f ms   min %8.1f   max %8.1f   (%zu rounds)\n", what, ms[ms.size() / 2], ms.front(),
                ms.back(), ms.size());
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    int rounds = 5;
    QString browser = QStringLiteral("chromium");
    QString fake = QStringLiteral(FAKE_BROWSER);
    const QStringList args = app.arguments();
    for (int i = 1; i + 1 < args.size(); i += 2) {
        if (args[i] == QLatin1StringView("--rounds"))
            rounds = std::max(1, args[i + 1].toInt());
        else if (args[i] == QLatin1StringView("--browser"))
            browser = args[i + 1];
        else if (args[i] == QLatin1StringView("--fake"))
            fake = args[i + 1];
    }

    std::vector<double> cold;
    for (int r = 0; r < rounds; ++r) {
        Round round(browser, QStringLiteral("--headless=new --no-sandbox --disable-gpu"));
        const double start = monotonicMs();
        const double typed = round.runUntilTyped();
        if (typed > 0)
            cold.push_back(typed - start);
        else
            std::fprintf(stderr, "round %d: no ready button (caption: %s, beeps %d)\n", r, "", round.desktop.beeps());
    }
    report("cold IE.OPEN + IE.URL until the ready button", cold);

    std::vector<double> ready;
    for (int r = 0; r < rounds * 4; ++r) {
        Round round(fake, QStringLiteral("--log={log}"));
        const double typed = round.runUntilTyped();
        QFile notes(round.logPath());
        notes.open(QIODevice::ReadOnly);
        for (const QByteArray& line : notes.readAll().split('\n'))
            if (line.contains("\"sent\":") && typed > 0)
                ready.push_back(typed - QJsonDocument::fromJson(line).object().value(QLatin1StringView("monotonicMs")).toDouble());
    }
    report("load event sent until the ready button typed", ready);
    return cold.empty() || ready.empty() ? 1 : 0;
}
