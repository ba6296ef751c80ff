#include "commands/BrowserCommands.h"

#include "commands/BrowserLink.h"
#include "commands/BrowserSettings.h"
#include "commands/SelfControl.h"
#include "core/FileError.h"
#include "core/Pieces.h"
#include "core/Session.h"
#include "engine/MacroEngine.h"
#include "engine/PanelControl.h"
#include "engine/Params.h"

#include <QObject>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace commands {

namespace {

using engine::MacroEngine;
using engine::RunContext;

// The wait counts ticks of about 1/64 s, 60 to the unit of the timeout.
constexpr double kTickMs = 1000.0 / 64.0;
constexpr int kTicksPerTimeoutUnit = 60;

// The browser object, the page wait and the timeout: state of the program's lifetime.
class BrowserFamily {
public:
    explicit BrowserFamily(MacroEngine& engine) : engine_(engine) {}

    void run(RunContext& run);

private:
    void open(RunContext& run);
    // Calls a member of the browser object; a missing or ended browser fails the command.
    void member(RunContext& run, BrowserMember m, const QString& argument = QString());
    bool present(RunContext& run);
    void startWait();
    void readyStateChanged(int state);
    void timedOut(int generation);
    void runReadyButton(const QString& caption);

    MacroEngine& engine_;
    std::unique_ptr<BrowserLink> browser_;
    // Replaced browsers keep their windows until the program ends.
    std::vector<std::unique_ptr<BrowserLink>> replaced_;
    QString homePage_;
    bool waitTimer_ = false;  // the wait is going
    bool pageWait_ = false;   // ... and the page has not started loading yet
    QString readyButton_;
    int timeout_ = 0;
    int generation_ = 0;  // of the wait; a timeout of an earlier wait does nothing
    QObject guard_;       // no queued button run reaches a destroyed family
};

// The whole sub-commands that are compared exactly, and the member each one calls.
struct WholeSubCommand {
    const char* name;
    std::optional<BrowserMember> member;  // none: no such switch on this browser
};

const WholeSubCommand kWholeSubCommands[] = {
    {"BAR.ADDRESS.ON", std::nullopt},  {"BAR.ADDRESS.OFF", std::nullopt}, {"BAR.MENU.ON", std::nullopt},
    {"BAR.MENU.OFF", std::nullopt},    {"BAR.STATUS.ON", std::nullopt},   {"BAR.STATUS.OFF", std::nullopt},
    {"BAR.TOOL.ON", std::nullopt},     {"BAR.TOOL.OFF", std::nullopt},    {"FULL.ON", BrowserMember::FullScreenOn},
    {"FULL.OFF", BrowserMember::FullScreenOff}, {"THEATER.ON", std::nullopt}, {"THEATER.OFF", std::nullopt},
    {"GO.BACK", BrowserMember::GoBack}, {"GO.HOME", BrowserMember::GoHome}, {"GO.FORWARD", BrowserMember::GoForward},
};

core::FileError noBrowser()
{
    return {91, QStringLiteral("No web browser: IE.OPEN starts one")};
}

core::FileError browserEnded()
{
    return {462, QStringLiteral("The web browser has ended (closed or crashed); IE.OPEN starts a new one")};
}

void BrowserFamily::run(RunContext& run)
{
    const QString& text = run.commandText;
    const QString sub = text.mid(text.indexOf(QLatin1StringView("IE.")) + 3);
    // From character n of the sub-command on, its first piece.
    const auto pieceFrom = [&sub](int n) { return core::GetPiece(sub.mid(n - 1), 1); };
    const QString word = sub.left(3);
    if (word == QLatin1StringView("BEG")) {
        pageWait_ = true;
        readyButton_.clear();
        startWait();
    } else if (word == QLatin1StringView("OPE")) {
        open(run);
    } else if (word == QLatin1StringView("QUI")) {
        member(run, BrowserMember::Quit);
    } else if (word == QLatin1StringView("REA")) {
        if (!waitTimer_) {
            pageWait_ = true;
            startWait();
        }
        readyButton_ = pieceFrom(7);
    } else if (word == QLatin1StringView("REF")) {
        member(run, BrowserMember::Refresh2);
    } else if (word == QLatin1StringView("STO")) {
        member(run, BrowserMember::Stop);
    } else if (word == QLatin1StringView("TIM")) {
        timeout_ = engine::wholeInt(engine::lenientNumber(pieceFrom(9)));
    } else if (word == QLatin1StringView("URL")) {
        member(run, BrowserMember::Navigate, pieceFrom(5).trimmed());  // no address begins with a blank
    } else {
        for (const WholeSubCommand& c : kWholeSubCommands) {
            if (sub != QLatin1StringView(c.name))
                continue;
            if (!c.member)
                present(run);  // nothing to switch: only a missing browser fails
            else
                member(run, *c.member, *c.member == BrowserMember::GoHome ? homePage_ : QString());
            break;
        }
    }
}

void BrowserFamily::open(RunContext& run)
{
    const BrowserSettings settings = readBrowserSettings(engine_.session().home);
    if (settings.executable.isEmpty()) {
        qWarning("IE.OPEN: no web browser found (chromium, chromium-browser or google-chrome on PATH, or Executable "
                 "in Profiles/Browser.ini)");
        run.fail({429, QStringLiteral("No web browser found: chromium, chromium-browser or google-chrome on PATH, "
                                      "or Executable in Profiles/Browser.ini")});
        return;
    }
    QString error;
    std::unique_ptr<BrowserLink> link = BrowserLink::open(settings.executable, settings.arguments, &error);
    if (!link) {
        qWarning("IE.OPEN: %s", qPrintable(error));
        run.fail({429, error});
        return;
    }
    if (browser_ && browser_->alive()) {
        browser_->onReadyState = nullptr;  // its pages no longer move the wait
        replaced_.push_back(std::move(browser_));
    }
    std::erase_if(replaced_, [](const std::unique_ptr<BrowserLink>& old) { return !old->alive(); });
    browser_ = std::move(link);
    homePage_ = settings.homePage;
    browser_->onReadyState = [this](int state) { readyStateChanged(state); };
    browser_->call(BrowserMember::Visible);
}

bool BrowserFamily::present(RunContext& run)
{
    if (browser_ && browser_->alive())
        return true;
    run.fail(browser_ ? browserEnded() : noBrowser());
    return false;
}

void BrowserFamily::member(RunContext& run, BrowserMember m, const QString& argument)
{
    if (present(run))
        browser_->call(m, argument);
}

// The page's events move the wait on; a timer on the program's clock ends it when the
// page is too slow. What the page already reached when the wait starts counts as well.
void BrowserFamily::startWait()
{
    waitTimer_ = true;
    const int generation = ++generation_;
    const double ticks = std::max(timeout_, 0) * double(kTicksPerTimeoutUnit) + 1;
    engine_.later(static_cast<int>(std::ceil(ticks * kTickMs)), [this, generation] { timedOut(generation); });
    if (browser_ && browser_->alive() && browser_->ReadyState() == kReadyInteractive)
        pageWait_ = false;
}

void BrowserFamily::readyStateChanged(int state)
{
    if (!waitTimer_)
        return;
    if (state == kReadyInteractive) {
        pageWait_ = false;  // loading has started
    } else if (state == kReadyComplete && !pageWait_) {
        waitTimer_ = false;
        ++generation_;
        if (!readyButton_.isEmpty()) {
            // Out of the browser's message handling, as the next event of the loop.
            QTimer::singleShot(0, &guard_, [this, caption = readyButton_] { runReadyButton(caption); });
        }
    }
}

void BrowserFamily::timedOut(int generation)
{
    if (generation != generation_ || !waitTimer_)
        return;
    waitTimer_ = false;
    pageWait_ = false;
    engine_.beep();
    if (engine_.control().setCaption)
        engine_.control().setCaption(QString::fromLatin1(kBrowserTimeoutCaption));
}

void BrowserFamily::runReadyButton(const QString& caption)
{
    core::Session& session = engine_.session();
    const int current = std::clamp(session.run.currentProfile, 0, core::kProfileCount - 1);
    callButtonByName(engine_, session.store.profiles[current].Name, caption, 0, engine_.desktop().foregroundWindow(),
                     CallFrom::Program);
}

}  // namespace

void registerBrowserCommands(MacroEngine& engine)
{
    auto family = std::make_shared<BrowserFamily>(engine);
    engine.registerHandler(QStringLiteral("IE."), [family](RunContext& run) { family->run(run); });
}

}  // namespace commands
