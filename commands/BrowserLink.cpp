/*
 * Drives one browser page over the debugging protocol. Each command gets a new id, and its reply
 * callback waits in a table until a message with that id comes back. Construction finds or creates
 * a page, attaches to it with a flat session and turns its events on; only then do queued member
 * calls run, in the order they were made. Messages without an id are events: those of the attached
 * session move the ready state, which is reported once per change. A detach of that session, like
 * the process closing, ends the link and drops pending calls and replies.
 */
#include "commands/BrowserLink.h"

#include <QJsonArray>

namespace commands {

namespace {

// How each member goes on the protocol: the method, and whether it goes to the page
// (the attached session) or to the browser.
struct MemberCall {
    BrowserMember member;
    const char* method;
    bool onPage;
};

// GoBack and GoForward name their first request here, but historyStep sends its own; Stop goes to
// the page and Quit to the browser, through onPage.
constexpr MemberCall kMemberCalls[] = {
    {BrowserMember::Visible, "Target.activateTarget", false},
    {BrowserMember::Navigate, "Page.navigate", true},
    {BrowserMember::Refresh2, "Page.reload", true},
    {BrowserMember::Stop, "Page.stopLoading", true},
    {BrowserMember::GoBack, "Page.getNavigationHistory", true},     // then the entry before
    {BrowserMember::GoForward, "Page.getNavigationHistory", true},  // then the entry after
    {BrowserMember::GoHome, "Page.navigate", true},
    {BrowserMember::FullScreenOn, "Browser.setWindowBounds", false},
    {BrowserMember::FullScreenOff, "Browser.setWindowBounds", false},
    {BrowserMember::Quit, "Browser.close", false},
};

// A linear search over the table, which has one entry for each member of the enum.
const MemberCall& memberCall(BrowserMember member)
{
    for (const MemberCall& c : kMemberCalls)
        if (c.member == member)
            return c;
    return kMemberCalls[0];
}

QJsonObject windowState(int windowId, const char* state)
{
    return {{QStringLiteral("windowId"), windowId},
            {QStringLiteral("bounds"), QJsonObject{{QStringLiteral("windowState"), QLatin1StringView(state)}}}};
}

// Any other document state, such as "loading", counts as loading.
int readyStateOf(const QString& documentState)
{
    if (documentState == QLatin1StringView("complete"))
        return kReadyComplete;
    if (documentState == QLatin1StringView("interactive"))
        return kReadyInteractive;
    return kReadyLoading;
}

}  // namespace

std::unique_ptr<BrowserLink> BrowserLink::open(const QString& program, const QStringList& arguments, QString* error)
{
    std::unique_ptr<BrowserProcess> process = BrowserProcess::start(program, arguments, error);
    if (!process)
        return nullptr;
    return std::unique_ptr<BrowserLink>(new BrowserLink(std::move(process)));
}

BrowserLink::BrowserLink(std::unique_ptr<BrowserProcess> process) : process_(std::move(process))
{
    // Both callbacks are set before the first command is sent, so its reply already goes through
    // received.
    process_->onMessage = [this](const QJsonObject& message) { received(message); };
    process_->onClosed = [this] { closed(); };
    // The first page of the browser is ours; a browser without one gets one.
    send(QStringLiteral("Target.getTargets"), {}, false, [this](const QJsonObject& result) {
        // The first target of type "page" is used; the return leaves both the loop and the
        // callback, so no new page is created.
        for (const QJsonValue& target : result.value(QLatin1StringView("targetInfos")).toArray())
            if (target[QLatin1StringView("type")].toString() == QLatin1StringView("page"))
                return attach(target[QLatin1StringView("targetId")].toString());
        // When there is no page, one is made on about:blank and attached once its id comes back.
        send(QStringLiteral("Target.createTarget"), {{QStringLiteral("url"), QStringLiteral("about:blank")}}, false,
             [this](const QJsonObject& created) { attach(created.value(QLatin1StringView("targetId")).toString()); });
    });
}

// True means only that the call was queued or sent. The member and argument are captured by value,
// and the action runs once the page is attached.
bool BrowserLink::call(BrowserMember member, const QString& argument)
{
    if (!alive_)
        return false;
    whenAttached([this, member, argument] {
        const MemberCall& c = memberCall(member);
        const QString method = QLatin1StringView(c.method);
        switch (member) {
        case BrowserMember::Visible: send(method, {{QStringLiteral("targetId"), targetId_}}, false); break;
        case BrowserMember::Navigate:
        case BrowserMember::GoHome: send(method, {{QStringLiteral("url"), argument}}, true); break;
        case BrowserMember::Refresh2: send(method, {{QStringLiteral("ignoreCache"), true}}, true); break;
        case BrowserMember::GoBack: historyStep(-1); break;
        case BrowserMember::GoForward: historyStep(1); break;
        case BrowserMember::FullScreenOn: send(method, windowState(windowId_, "fullscreen"), false); break;
        case BrowserMember::FullScreenOff: send(method, windowState(windowId_, "normal"), false); break;
        case BrowserMember::Stop:
        case BrowserMember::Quit: send(method, {}, c.onPage); break;
        }
    });
    return true;
}

void BrowserLink::historyStep(int step)
{
    send(QStringLiteral("Page.getNavigationHistory"), {}, true, [this, step](const QJsonObject& result) {
        const QJsonArray entries = result.value(QLatin1StringView("entries")).toArray();
        // Counting starts from the target of a step that no navigation has confirmed yet, else
        // from the page's current index. At index 2, two quick GoBack steps go to 1 and then to 0.
        const int to = historyTarget_.value_or(result.value(QLatin1StringView("currentIndex")).toInt()) + step;
        // Out of range, historyTarget_ is left unchanged, so a step past either end does nothing.
        if (to < 0 || to >= entries.size())
            return;  // no entry there: nothing happens
        historyTarget_ = to;
        send(QStringLiteral("Page.navigateToHistoryEntry"), {{QStringLiteral("entryId"), entries[to][QLatin1StringView("id")]}},
             true);
    });
}

void BrowserLink::send(const QString& method, const QJsonObject& params, bool onPage, Reply reply)
{
    // Ids start at 1 and only grow, so each reply matches exactly one request.
    const int id = nextId_++;
    QJsonObject message{{QStringLiteral("id"), id}, {QStringLiteral("method"), method}, {QStringLiteral("params"), params}};
    // Page commands carry the flat session's id; browser commands carry none.
    if (onPage)
        message.insert(QStringLiteral("sessionId"), sessionId_);
    // Without a callback no entry is kept, and received drops the reply.
    if (reply)
        replies_.insert(id, std::move(reply));
    process_->send(message);
}

void BrowserLink::whenAttached(std::function<void()> action)
{
    if (!pageReady_)
        untilAttached_.push_back(std::move(action));
    else
        action();
}

void BrowserLink::attach(const QString& targetId)
{
    targetId_ = targetId;
    // With flatten, the session's messages come over this same pipe tagged with its sessionId,
    // which is how received tells them apart.
    send(QStringLiteral("Target.attachToTarget"), {{QStringLiteral("targetId"), targetId}, {QStringLiteral("flatten"), true}},
         false, [this](const QJsonObject& result) { attached(result.value(QLatin1StringView("sessionId")).toString()); });
    // The window id is what the full-screen members send.
    send(QStringLiteral("Browser.getWindowForTarget"), {{QStringLiteral("targetId"), targetId}}, false,
         [this](const QJsonObject& result) { windowId_ = result.value(QLatin1StringView("windowId")).toInt(); });
}

void BrowserLink::attached(const QString& sessionId)
{
    sessionId_ = sessionId;
    // The page's events only once they are on: a navigation sent earlier could load
    // without telling.
    send(QStringLiteral("Page.enable"), {}, true, [this](const QJsonObject&) {
        // pageReady_ is set before the queued actions run, so an action that calls whenAttached
        // again runs at once. The list is moved out and cleared first, so it is empty whatever
        // state the move leaves it in.
        pageReady_ = true;
        std::vector<std::function<void()>> waiting = std::move(untilAttached_);
        untilAttached_.clear();
        for (const auto& action : waiting)
            action();
    });
    // Where the page stands now, unless its events told already.
    send(QStringLiteral("Runtime.evaluate"), {{QStringLiteral("expression"), QStringLiteral("document.readyState")}}, true,
         [this](const QJsonObject& result) {
             // When a page event arrived first, it has already set the state, and this answer is
             // ignored.
             if (readyState_ == kReadyUninitialized)
                 setReadyState(readyStateOf(result[QLatin1StringView("result")][QLatin1StringView("value")].toString()));
         });
}

void BrowserLink::received(const QJsonObject& message)
{
    if (message.contains(QLatin1StringView("id"))) {
        // take removes the entry whether or not it is called; an unknown id gives an empty
        // callback that is skipped.
        const Reply reply = replies_.take(message.value(QLatin1StringView("id")).toInt());
        // An error reply (a member the page cannot do now) changes nothing.
        if (reply && message.contains(QLatin1StringView("result")))
            reply(message.value(QLatin1StringView("result")).toObject());
        return;
    }
    const QString method = message.value(QLatin1StringView("method")).toString();
    const QJsonObject params = message.value(QLatin1StringView("params")).toObject();
    if (method == QLatin1StringView("Target.detachedFromTarget")) {
        // Only a detach of this link's own session ends it; detaches of other sessions are
        // ignored.
        if (!sessionId_.isEmpty() && params.value(QLatin1StringView("sessionId")).toString() == sessionId_)
            closed();
        return;
    }
    // Events of other sessions, and browser-level events without a session, are ignored.
    if (!sessionId_.isEmpty() && message.value(QLatin1StringView("sessionId")).toString() == sessionId_)
        event(method, params);
}

// The page's own load events; those of inner frames do not count, nor those of the
// document a new load replaces that arrive before the new one is in place.
void BrowserLink::event(const QString& method, const QJsonObject& params)
{
    // The main frame is recognised by having the target's id as its frame id.
    const bool mainFrame = params.value(QLatin1StringView("frameId")).toString() == targetId_;
    if (method == QLatin1StringView("Page.frameStartedLoading") && mainFrame) {
        // Until frameNavigated puts the new document in place, DOM-content and load events, which
        // carry no frame, belong to the old document and are skipped.
        committed_ = false;
        setReadyState(kReadyLoading);
    } else if (method == QLatin1StringView("Page.frameNavigated")
               && params[QLatin1StringView("frame")][QLatin1StringView("id")].toString() == targetId_) {
        committed_ = true;
        // A confirmed navigation ends any pending history count.
        historyTarget_.reset();
    } else if (method == QLatin1StringView("Page.domContentEventFired") && committed_) {
        setReadyState(kReadyInteractive);
    } else if (method == QLatin1StringView("Page.loadEventFired") && committed_) {
        setReadyState(kReadyComplete);
    } else if (method == QLatin1StringView("Page.frameStoppedLoading") && mainFrame) {
        setReadyState(kReadyComplete);  // also a stopped load: the page is as complete as it gets
    }
}

void BrowserLink::setReadyState(int state)
{
    // Repeats are not reported: a load event followed by frameStoppedLoading gives a single
    // complete.
    if (state == readyState_)
        return;
    readyState_ = state;
    if (onReadyState)
        onReadyState(state);
}

void BrowserLink::closed()
{
    // Runs only once, whether the process closed or the session detached.
    if (!alive_)
        return;
    alive_ = false;
    // Queued calls and pending replies are dropped so that none runs against an ended browser;
    // onClosed runs after that.
    untilAttached_.clear();
    replies_.clear();
    if (onClosed)
        onClosed();
}

}  // namespace commands
