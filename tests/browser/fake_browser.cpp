// A stand-in for a Chromium-family browser on its debugging pipe, for the tests of the
// browser commands: it reads commands on descriptor 3, answers and sends the load events
// on descriptor 4, and writes every command it got as one line of compact JSON (method
// and params) to the file named by --log=. Addresses steer it: one containing
// "never-loads" starts loading and never gets its document, "crash" ends the process at once.
// With --no-page the browser has no page of its own at the start.
#include <QByteArray>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <unistd.h>
#include <vector>

namespace {

constexpr const char* kPage = "PAGE1";
constexpr const char* kSession = "S1";
QFile logFile;
std::vector<QString> history;
int current = -1;

void write(const QJsonObject& message)
{
    QByteArray bytes = QJsonDocument(message).toJson(QJsonDocument::Compact);
    bytes.append('\0');
    for (qsizetype done = 0; done < bytes.size();) {
        const ssize_t n = ::write(4, bytes.constData() + done, bytes.size() - done);
        if (n <= 0)
            std::exit(0);
        done += n;
    }
}

void reply(const QJsonObject& command, const QJsonObject& result)
{
    QJsonObject message{{"id", command["id"]}, {"result", result}};
    if (command.contains("sessionId"))
        message["sessionId"] = command["sessionId"];
    write(message);
}

void pageEvent(const char* method, const QJsonObject& params = {})
{
    write({{"method", method}, {"params", params}, {"sessionId", kSession}});
}

// A frame inside the page loads first: its events must not count for the page.
void load(const QString& url)
{
    if (url.contains("crash"))
        std::exit(1);
    pageEvent("Page.frameStartedLoading", {{"frameId", "INNER"}});
    pageEvent("Page.frameStoppedLoading", {{"frameId", "INNER"}});
    pageEvent("Page.frameStartedLoading", {{"frameId", kPage}});
    // The document being replaced finishes its own load late: that must not count.
    pageEvent("Page.domContentEventFired", {{"timestamp", 0.5}});
    pageEvent("Page.loadEventFired", {{"timestamp", 0.6}});
    if (url.contains("never-loads"))
        return;
    pageEvent("Page.frameNavigated", {{"frame", QJsonObject{{"id", kPage}, {"url", url}}}});
    pageEvent("Page.domContentEventFired", {{"timestamp", 1.0}});
    // The time it went out, on the monotonic clock, for bench_ie's latency figure.
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    const double sentMs = now.tv_sec * 1e3 + now.tv_nsec / 1e6;
    pageEvent("Page.loadEventFired", {{"timestamp", sentMs / 1e3}});
    logFile.write(QJsonDocument(QJsonObject{{"sent", "Page.loadEventFired"}, {"monotonicMs", sentMs}}).toJson(QJsonDocument::Compact) + '\n');
    logFile.flush();
    pageEvent("Page.frameStoppedLoading", {{"frameId", kPage}});
}

void handle(const QJsonObject& command, bool noPage)
{
    const QString method = command["method"].toString();
    const QJsonObject params = command["params"].toObject();
    logFile.write(QJsonDocument(QJsonObject{{"method", method}, {"params", params}}).toJson(QJsonDocument::Compact) + '\n');
    logFile.flush();
    if (method == "Target.getTargets") {
        QJsonArray targets{QJsonObject{{"targetId", "UI"}, {"type", "browser_ui"}}};
        if (!noPage)
            targets.append(QJsonObject{{"targetId", kPage}, {"type", "page"}, {"url", "about:blank"}});
        reply(command, {{"targetInfos", targets}});
    } else if (method == "Target.createTarget") {
        reply(command, {{"targetId", kPage}});
    } else if (method == "Target.attachToTarget") {
        write({{"method", "Target.attachedToTarget"}, {"params", QJsonObject{{"sessionId", kSession}}}});
        reply(command, {{"sessionId", kSession}});
    } else if (method == "Browser.getWindowForTarget") {
        reply(command, {{"windowId", 7}});
    } else if (method == "Runtime.evaluate") {
        reply(command, {{"result", QJsonObject{{"type", "string"}, {"value", "complete"}}}});
    } else if (method == "Page.navigate") {
        history.resize(current + 1);
        history.push_back(params["url"].toString());
        current = static_cast<int>(history.size()) - 1;
        reply(command, {{"frameId", kPage}});
        load(history.back());
    } else if (method == "Page.reload") {
        reply(command, {});
        load(current >= 0 ? history[current] : QString());
    } else if (method == "Page.getNavigationHistory") {
        QJsonArray entries;
        for (size_t i = 0; i < history.size(); ++i)
            entries.append(QJsonObject{{"id", 100 + int(i)}, {"url", history[i]}});
        reply(command, {{"currentIndex", current}, {"entries", entries}});
    } else if (method == "Page.navigateToHistoryEntry") {
        current = params["entryId"].toInt() - 100;
        reply(command, {});
        load(history[current]);
    } else if (method == "Browser.close") {
        reply(command, {});
        std::exit(0);
    } else {
        reply(command, {});
    }
}

}  // namespace

int main(int argc, char** argv)
{
    bool noPage = false;
    for (int i = 1; i < argc; ++i) {
        const QByteArray a = argv[i];
        if (a.startsWith("--log="))
            logFile.setFileName(QString::fromLocal8Bit(a.mid(6)));
        noPage = noPage || a == "--no-page";
    }
    if (!logFile.open(QIODevice::Append))
        return 2;
    QByteArray pending;
    char buffer[4096];
    for (ssize_t n; (n = ::read(3, buffer, sizeof buffer)) > 0;) {
        pending.append(buffer, n);
        for (qsizetype end; (end = pending.indexOf('\0')) >= 0; pending.remove(0, end + 1))
            handle(QJsonDocument::fromJson(pending.left(end)).object(), noPage);
    }
    return 0;  // the pipe closed: a browser ends with it
}
