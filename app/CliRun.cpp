// Dry runs of macros on the simulated desktop, and the command coverage list.
#include "app/CliRun.h"

#include "app/CliCommands.h"
#include "app/CliShared.h"
#include "app/CliDesktop.h"
#include "app/CliPrinting.h"
#include "commands/Commands.h"
#include "commands/Media.h"
#include "commands/PrintRecorder.h"
#include "commands/TextPrinting.h"
#include "core/ConfigFile.h"
#include "core/Notifier.h"
#include "core/Paths.h"
#include "core/Session.h"
#include "core/SideFiles.h"
#include "core/Startup.h"
#include "engine/MacroEngine.h"
#include "engine/ScriptedRunUi.h"
#include "platform/keys/KeyTable.h"
#include "platform/sim/SimDesktop.h"
#include "platform/media/MediaRecorder.h"
#include "platform/media/MciDevices.h"
#include "platform/media/SimMedia.h"
#include "platform/sim/SimEditor.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cstdio>
#include <optional>

namespace cli {

namespace {

// The simulated desktop keeps every event for the report: a dry run stops at this many
// (about 300 MB) instead of growing until memory runs out on "{TAB 999999999}".
constexpr size_t kDryRunEventLimit = 10'000'000;

int usage()
{
    std::fprintf(stderr, "usage: tippomatic-cli run [--home DIR] (--text MACRO | --button PROFILE,CAPTION) [--answer TEXT]...\n"
                         "                          [--clipboard TEXT] [--title TITLE] [--window TITLE[@X,Y,W,H]]...\n"
                         "                          [--classic] [--json] [--now \"YYYY-MM-DD hh:mm:ss\"] [--locale NAME]\n"
                         "                          [--print-pdf FILE] [--cd LENGTHS]\n");
    return Usage;
}

// Keeps the last message the core shows, flattened to one line, instead of showing it.
class KeptMessage : public core::Notifier {
public:
    void message(Icon, const QString&, const QString& message) override
    {
        text = message;
        text.replace(QStringLiteral("\r\n"), QStringLiteral(" | "));
        text.replace(QLatin1Char('\r'), QStringLiteral(" | "));
        text.replace(QLatin1Char('\n'), QStringLiteral(" | "));
    }
    Answer ask(Icon icon, const QString& title, const QString& question, Buttons buttons) override
    {
        message(icon, title, question);
        return buttons == Buttons::Ok ? Answer::Ok : Answer::Cancel;
    }
    void beep() override {}
    QString text;
};

// Loads the home's language table, configuration and user applications. Each file is
// read on its own, so one that is missing takes nothing else with it (a home without a
// configuration still has its user date names); each that cannot be read is named on
// stderr. False when any of them could not be read.
bool loadHome(core::Session& session, const QString& home)
{
    if (!home.isEmpty()) {
        session.home = QFileInfo(home).absoluteFilePath();
    } else {
        QString error;
        session.home = core::locateHome(QCoreApplication::applicationDirPath(), &error);
        if (session.home.isEmpty()) {
            std::fprintf(stderr, "tippomatic-cli run: no home folder: %s\n", qPrintable(error));
            return false;
        }
    }
    KeptMessage kept;
    session.setNotifier(&kept);
    struct DataFile {
        const char* name;
        bool (*read)(core::Session&);
    };
    const DataFile files[] = {
        {"Language.txt", [](core::Session& s) { return core::LoadLanguageTable(s); }},
        {"Profiles.dat", [](core::Session& s) { return core::ReadConfiguration(s, false); }},
        {"UserApp.dat", [](core::Session& s) { return core::readUserApplications(s); }},
    };
    bool all = true;
    for (const DataFile& file : files) {
        kept.text.clear();
        if (file.read(session))
            continue;
        all = false;
        std::fprintf(stderr, "tippomatic-cli run: %s could not be read: %s\n", file.name, qPrintable(kept.text));
    }
    session.setNotifier(nullptr);
    return all;
}


// A locale name such as de_DE; one that Qt does not know falls back to "C" and is refused.
std::optional<QLocale> parseLocale(const QString& name)
{
    const QLocale locale(name);
    const bool known = locale.language() != QLocale::C || name == QLatin1String("C") || name == QLatin1String("POSIX");
    return known ? std::optional<QLocale>(locale) : std::nullopt;
}

// "180,200,240": the simulated disc's track lengths in seconds; nothing when malformed.
std::optional<std::vector<int>> parseTrackLengths(const QString& text)
{
    std::vector<int> lengths;
    for (const QString& piece : text.split(QLatin1Char(','))) {
        bool ok = false;
        const int seconds = piece.trimmed().toInt(&ok);
        if (!ok || seconds < 1 || seconds > 24 * 3600)
            return std::nullopt;
        lengths.push_back(seconds);
    }
    return lengths;
}

QJsonArray mediaJson(const platform::media::MediaRecorder& recorder)
{
    QJsonArray sent;
    for (const auto& [command, answer] : recorder.sent())
        sent.append(QJsonArray{command, answer});
    return sent;
}

bool findButton(core::Session& session, const QString& request, QString* macro)
{
    const QString profileName = request.section(QLatin1Char(','), 0, 0);
    const QString caption = request.section(QLatin1Char(','), 1);
    for (int p = 0; p < core::kProfileCount; ++p) {
        if (session.store.profiles[p].Name.compare(profileName, Qt::CaseInsensitive) != 0)
            continue;
        for (int b = 0; b < core::kButtonCount; ++b)
            if (session.store.profiles[p].Buttons[b].Caption.compare(caption, Qt::CaseInsensitive) == 0) {
                session.run.currentProfile = p;
                session.run.currentButton = b;
                *macro = session.store.profiles[p].Buttons[b].LeftMacro;
                return true;
            }
    }
    return false;
}

}  // namespace

int run(const QStringList& arguments)
{
    QString home, text, button, clipboard, printPdf, title = QStringLiteral("Editor");
    QStringList answers;
    std::vector<WindowOption> windows;
    std::vector<int> cdTracks;  // the simulated drive is empty without --cd
    bool classic = false, json = false, haveText = false;
    std::optional<QDateTime> now = QDateTime::currentDateTime();
    std::optional<QLocale> locale = QLocale(QLocale::English, QLocale::UnitedStates);
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& a = arguments[i];
        const bool hasValue = i + 1 < arguments.size();
        if (a == QLatin1String("--classic")) {
            classic = true;
        } else if (a == QLatin1String("--json")) {
            json = true;
        } else if (a == QLatin1String("--home") && hasValue) {
            home = arguments[++i];
        } else if (a == QLatin1String("--text") && hasValue) {
            text = arguments[++i];
            haveText = true;
        } else if (a == QLatin1String("--button") && hasValue) {
            button = arguments[++i];
        } else if (a == QLatin1String("--answer") && hasValue) {
            answers << arguments[++i];
        } else if (a == QLatin1String("--print-pdf") && hasValue) {
            printPdf = arguments[++i];
        } else if (a == QLatin1String("--clipboard") && hasValue) {
            clipboard = arguments[++i];
        } else if (a == QLatin1String("--title") && hasValue) {
            title = arguments[++i];
        } else if (a == QLatin1String("--now") && hasValue) {
            now = parseNow(arguments[++i]);
        } else if (a == QLatin1String("--locale") && hasValue) {
            locale = parseLocale(arguments[++i]);
        } else if (a == QLatin1String("--cd") && hasValue) {
            const std::optional<std::vector<int>> lengths = parseTrackLengths(arguments[++i]);
            if (!lengths)
                return usage();
            cdTracks = *lengths;
        } else if (a == QLatin1String("--window") && hasValue) {
            const std::optional<WindowOption> window = parseWindowOption(arguments[++i]);
            if (!window)
                return usage();
            windows.push_back(*window);
        } else {
            return usage();
        }
    }
    if (haveText == !button.isEmpty() || !now || !locale)
        return usage();

    core::Session session;
    // A macro given as text runs without the files it cannot read; a button needs them.
    if (!loadHome(session, home) && !button.isEmpty())
        return Problems;
    if (!button.isEmpty() && !findButton(session, button, &text)) {
        std::fprintf(stderr, "tippomatic-cli run: no button \"%s\"\n", qPrintable(button));
        return Problems;
    }

    platform::sim::SimDesktop desktop;
    desktop.setWallClock(*now);
    desktop.setTimeLocale(*locale);
    addWindows(desktop, windows);  // behind the editor's window
    const platform::WindowId window = desktop.addWindow(title);
    platform::sim::SimEditor editor(desktop, window);
    desktop.ForceFore(window);
    if (!clipboard.isEmpty())
        desktop.setClipboardText(clipboard);
    engine::ScriptedRunUi ui;
    ui.setAnswers(answers);
    // Nobody can press the step keys of a dry run: single-step mode steps straight on,
    // as with the step window's "temporarily off".
    ui.stepState().tempOff = true;
    engine::MacroEngine macroEngine(session, desktop, ui, classic ? engine::SenderKind::Classic : engine::SenderKind::Vista);
    commands::registerCommandFamilies(macroEngine);
    // Printing never reaches a printer: the jobs are kept (and drawn into the PDF file).
    const auto printer = std::make_shared<commands::PrintRecorder>(printPdf);
    commands::setPrintBackEnd(macroEngine, printer);
    // Media strings go to a simulated drive (with the --cd disc) and players, and are kept.
    const auto media = std::make_shared<platform::media::MediaRecorder>(
        platform::media::makeSimMedia(cdTracks, [&desktop] { return desktop.millisecondsSinceBoot(); }));
    commands::setMediaControl(macroEngine, media);
    // Virtual time: a wait in which nothing can happen ends at once.
    macroEngine.setIdleAdvance([&desktop](int64_t untilMs) { desktop.advanceIdle(untilMs); });
    bool limitReached = false;
    macroEngine.sender().setStopCheck([&] {
        if (desktop.events().size() < kDryRunEventLimit)
            return false;
        limitReached = true;
        macroEngine.state().stopRequest = true;  // the rest of the run too
        return true;
    });
    engine::RunOutcome outcome = macroEngine.run(text, window);
    if (limitReached && outcome.errorText.isEmpty())
        outcome.errorText = QStringLiteral("the dry run stopped after %1 key and mouse events").arg(kDryRunEventLimit);
    // Let background beeps, the clock window and one-shot timers finish in virtual time.
    for (int i = 0; i < 60000 && macroEngine.timersPending(); ++i) {
        desktop.advance(10);
        macroEngine.tick();
    }

    if (!printer->finish() && outcome.errorText.isEmpty())
        outcome.errorText = QStringLiteral("the PDF file %1 could not be written").arg(printPdf);

    if (!json) {
        std::fwrite(editor.text().toUtf8().constData(), 1, static_cast<size_t>(editor.text().toUtf8().size()), stdout);
        std::fputc('\n', stdout);
        if (!outcome.errorText.isEmpty())
            std::fprintf(stderr, "Error Message: %s\n", qPrintable(outcome.errorText));
        return outcome.errorText.isEmpty() ? Ok : Problems;
    }
    QJsonArray keys;
    for (const auto& event : desktop.events())
        if (event.kind == platform::sim::SentEvent::Kind::Key)
            keys.append(QJsonArray{event.down ? QStringLiteral("down") : QStringLiteral("up"), event.key});
    QJsonArray variables;
    for (int v = 1; v <= 10; ++v)
        variables.append(static_cast<double>(macroEngine.state().variables[v]));
    QJsonArray messages;
    for (const auto& shown : ui.shown())
        messages.append(QJsonObject{{QStringLiteral("kind"), shown.kind}, {QStringLiteral("title"), shown.title}, {QStringLiteral("text"), shown.text}});
    QJsonObject result{
        {QStringLiteral("typed"), editor.text()},
        {QStringLiteral("keys"), keys},
        {QStringLiteral("clipboard"), desktop.clipboardText()},
        {QStringLiteral("variables"), variables},
        {QStringLiteral("beeps"), desktop.beeps()},
        {QStringLiteral("messages"), messages},
        {QStringLiteral("printed"), printedJson(printer->jobs())},
        {QStringLiteral("media"), mediaJson(*media)},
        {QStringLiteral("error"), outcome.errorText.isEmpty() ? QJsonValue() : QJsonValue(outcome.errorText)},
    };
    addDesktopJson(result, desktop);
    const QByteArray bytes = QJsonDocument(result).toJson(QJsonDocument::Indented);
    std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stdout);
    return outcome.errorText.isEmpty() ? Ok : Problems;
}

int commands(const QStringList& arguments)
{
    const bool json = arguments.contains(QStringLiteral("--json"));
    if (arguments.size() > (json ? 1 : 0))
        return Usage;
    core::Session session;
    platform::sim::SimDesktop desktop;
    engine::ScriptedRunUi ui;
    engine::MacroEngine macroEngine(session, desktop, ui, engine::SenderKind::Vista);
    commands::registerCommandFamilies(macroEngine);
    const auto list = macroEngine.commands();
    int built = 0;
    QJsonArray out;
    for (const engine::CommandInfo& c : list) {
        built += c.built ? 1 : 0;
        if (json)
            out.append(QJsonObject{{QStringLiteral("name"), c.name}, {QStringLiteral("chain"), c.chain}, {QStringLiteral("built"), c.built}});
        else
            std::printf("%-26s chain %d  %s\n", qPrintable(c.name), c.chain, c.built ? "built" : "-");
    }
    if (json) {
        const QByteArray bytes = QJsonDocument(out).toJson(QJsonDocument::Indented);
        std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stdout);
    } else {
        std::printf("%d of %zu names have a handler\n", built, list.size());
    }
    return Ok;
}

}  // namespace cli
