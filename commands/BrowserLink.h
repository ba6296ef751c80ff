#pragma once
// The browser object of the IE commands: one browser of the Chromium family, one page of
// it, driven over the debugging protocol. Calls are sent at once and never waited for;
// those made before the page is attached go out, in order, as soon as it is.
#include "commands/DevToolsPipe.h"

#include <QHash>
#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace commands {

// The members of the browser object the commands use.
enum class BrowserMember {
    Visible,
    Navigate,  // argument: the address
    Refresh2,  // level 3: the cache is ignored
    Stop,
    GoBack,
    GoForward,
    GoHome,    // argument: the home page
    FullScreenOn,
    FullScreenOff,
    Quit,
};

// The page's ready state: 0 nothing yet, 1 loading, 3 interactive, 4 complete.
enum ReadyStateValue { kReadyUninitialized = 0, kReadyLoading = 1, kReadyInteractive = 3, kReadyComplete = 4 };

class BrowserLink {
public:
    // Starts the browser; null with `error` set when it cannot be started.
    static std::unique_ptr<BrowserLink> open(const QString& program, const QStringList& arguments, QString* error);

    // False once the browser ended, crashed, or its page was closed.
    bool alive() const { return alive_; }
    int ReadyState() const { return readyState_; }
    // Carries the member out (false when the browser is gone).
    bool call(BrowserMember member, const QString& argument = QString());

    // Each change of the ready state, in the order the browser reports them.
    std::function<void(int state)> onReadyState;
    // The browser ended or its page went away.
    std::function<void()> onClosed;

private:
    explicit BrowserLink(std::unique_ptr<BrowserProcess> process);
    using Reply = std::function<void(const QJsonObject& result)>;
    // A command to the browser, or with `onPage` to the attached page.
    void send(const QString& method, const QJsonObject& params, bool onPage, Reply reply = {});
    // Runs now when the page is attached, else once it is.
    void whenAttached(std::function<void()> action);
    void attach(const QString& targetId);
    void attached(const QString& sessionId);
    void historyStep(int step);
    void received(const QJsonObject& message);
    void event(const QString& method, const QJsonObject& params);
    void setReadyState(int state);
    void closed();

    std::unique_ptr<BrowserProcess> process_;
    bool alive_ = true;
    int nextId_ = 1;
    QHash<int, Reply> replies_;
    QString targetId_;
    QString sessionId_;
    bool pageReady_ = false;  // attached, and its events are on
    int windowId_ = 0;
    // Where the last history step went, until the page reports a navigation: a second
    // step asked for before the first one arrived counts on from there.
    std::optional<int> historyTarget_;
    std::vector<std::function<void()>> untilAttached_;
    int readyState_ = kReadyUninitialized;
    bool committed_ = true;  // the document of the latest load is in place
};

}  // namespace commands
