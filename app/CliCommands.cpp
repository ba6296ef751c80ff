/*
 * The CLI's data commands each build their own core::Session, which reports through a
 * StderrNotifier. openSession fixes the home and an optional configuration path, and loadStore
 * adds the language table and the configuration. dump, resave and check go on from there and map
 * the outcome to the Ok or Problems exit codes. problem prints one finding per line on stderr as
 * "file: text" and counts it.
 */
#include "app/CliCommands.h"
#include "app/CliShared.h"
#include "app/StderrNotifier.h"

#include "core/CommandLine.h"
#include "core/ConfigFile.h"
#include "core/Paths.h"
#include "core/Session.h"
#include "core/SideFiles.h"
#include "core/Startup.h"
#include "core/StoreJson.h"
#include "core/TextCodec.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QJsonDocument>
#include <cstdio>

namespace cli {

namespace {

bool openSession(core::Session& session, StderrNotifier& notifier, const Options& options)
{
    // The notifier is set before anything is read, so every later step reports through it. An
    // empty home ends the session here with false. A --config path is applied only when one is
    // given, and if applying it fails, the session ends too.
    session.setNotifier(&notifier);
    session.home = resolveHome(options.home);
    if (session.home.isEmpty())
        return false;
    if (!options.config.isEmpty() && !core::applyConfigPath(session, options.config))
        return false;
    return true;
}

bool loadStore(core::Session& session, StderrNotifier& notifier, const Options& options)
{
    // The steps short-circuit: the language table loads before the configuration, and a failed
    // step skips the rest.
    return openSession(session, notifier, options) && core::LoadLanguageTable(session) && core::ReadConfiguration(session, false);
}

void problem(int& count, const QString& file, const QString& text)
{
    std::fprintf(stderr, "%s: %s\n", qPrintable(file), qPrintable(text));
    ++count;
}

}  // namespace

QString usageText()
{
    return QStringLiteral(
        "Usage: tippomatic-cli <command> [options]\n"
        "\n"
        "Commands:\n"
        "  dump     print the whole profile store as JSON (settings, palette, profiles,\n"
        "           every used button)\n"
        "  resave   read the configuration file and write it back in the current layout\n"
        "  check    read every data file of the home and report problems\n"
        "  export [--home DIR] [--config PATH] --profile N FILE\n"
        "           write profile N (1..10) to FILE as a profile file (.tpp); an\n"
        "           existing FILE is replaced (only once the new one is complete)\n"
        "  import [--home DIR] [--config PATH] --profile N FILE\n"
        "           read the profile file FILE into profile N, name the profile after\n"
        "           the file (without folder and extension, whatever name the file\n"
        "           holds; importing in the program does the same) and save the\n"
        "           configuration\n"
        "  run [--home DIR] (--text MACRO | --button PROFILE,CAPTION) [--answer TEXT]...\n"
        "      [--clipboard TEXT] [--title TITLE] [--classic] [--json]\n"
        "      [--now \"YYYY-MM-DD hh:mm:ss\"] [--locale NAME] [--window TITLE[@X,Y,W,H]]...\n"
        "      [--print-pdf FILE]\n"
        "           run a macro on a simulated desktop and print what the target received;\n"
        "           each --window adds a window with that title (and frame in pixels,\n"
        "           default 100,100,640,480) behind the text box's window; what the macro\n"
        "           prints is recorded (and with --print-pdf drawn into FILE), never printed\n"
        "  screenshot FILE.png [--window ID]  save the screen or one window as a picture\n"
        "  commands [--json]  every macro command name, its dispatch chain, and whether it is built\n"
        "  lint [--home DIR] [--config PATH] [--json]\n"
        "           check every macro of every button (unknown commands, braces, jumps,\n"
        "           loops, ME.BUTTON calls, files), and the buttons Timer.dat, the event\n"
        "           memories and the function keys name, without running anything; one\n"
        "           finding a line: profile N \"name\" button M (caption) left|right: problem\n"
        "  timers [--home DIR] [--now \"YYYY-MM-DD hh:mm:ss\"] [--json]\n"
        "           each timer memory 1..10 of Profiles/Timer.dat: on or off, its kind and\n"
        "           its next due time (YYYY-MM-DD hh:mm, or none)\n"
        "  send [--classic] [--window ID | --title TEXT] [--wait] SENDSYNTAX\n"
        "           type a send-syntax text into the active window (or the window with that\n"
        "           id, or whose title contains TEXT, brought to the front first); the\n"
        "           classic sender never uses the clipboard. In SENDSYNTAX ~ is Enter and\n"
        "           + ^ % hold Shift, Ctrl, Alt (a macro on a button types ~ + ^ % as they\n"
        "           are); nothing is typed when the asked window is not there, nor in a\n"
        "           Wayland session when no X11 window has the focus\n"
        "  dde send [--topic TOPIC] [--item ITEM] [--hold SECONDS] TEXT\n"
        "           offer TEXT on the DDE link (the user's session bus) as a panel's send\n"
        "           box does: under TOPIC (default TP_DDE; \"App|Topic\" names another\n"
        "           program's topic) as ITEM (default DDE_Send), taken back after SECONDS\n"
        "           (default 4), then end; a panel whose receiver follows that topic and\n"
        "           item runs it\n"
        "  dde names  the topics offered on the DDE link now, one \"app|topic\" a line\n"
        "           (in lower case: the names are compared without regard to case)\n"
        "\n"
        "Options:\n"
        "  --home DIR      the home folder (default: $TIPPOMATIC_HOME, else the standard one)\n"
        "  --config PATH   the configuration file to use instead of Profiles/Profiles.dat\n"
        "                  (its name must end in profiles.dat)\n"
        "  -h, --help      this text\n"
        "  --version       the name and version\n"
        "\n"
        "Exit status: 0 success; 1 a data file could not be read or written, check\n"
        "found problems (each on one line on stderr), lint found problems (each on one\n"
        "line on stdout), send could not find or activate the window, found no X11\n"
        "window to type into (Wayland) or met a malformed text (what came before the\n"
        "fault stays typed), or dde could not reach the session bus; 2 wrong usage.\n");
}

int dump(const Options& options)
{
    core::Session session;
    StderrNotifier notifier;
    // What the program holds once started: the side files (colours, user applications,
    // function keys, end-user mode) applied and the start profile chosen, as at GUI start.
    // The configuration path is already taken, so start-up gets no command line.
    if (!openSession(session, notifier, options) || !core::RunStartup(session, QString()))
        return Problems;
    // The store goes to stdout as indented JSON. fwrite passes the UTF-8 bytes from toJson through
    // unchanged.
    const QByteArray json = QJsonDocument(core::storeToJson(session.store)).toJson(QJsonDocument::Indented);
    std::fwrite(json.constData(), 1, json.size(), stdout);
    return Ok;
}

int resave(const Options& options)
{
    core::Session session;
    StderrNotifier notifier;
    if (!loadStore(session, notifier, options) || !core::WriteConfiguration(session))
        return Problems;
    // The printed path is the one written: the --config path when one was given, otherwise the
    // session's default.
    const QString path = session.run.ConfigPath.isEmpty() ? session.defaultConfigPath() : session.run.ConfigPath;
    std::printf("written: %s\n", qPrintable(path));
    return Ok;
}

int check(const Options& options)
{
    core::Session session;
    StderrNotifier notifier;
    // Without a home nothing can be checked, so this is the only failure that ends check early.
    // Every later step only adds to the count, and the checks go on.
    if (!openSession(session, notifier, options))
        return Problems;
    int problems = 0;

    const QString language = session.profilesFile(QStringLiteral("Language.txt"));
    // A failed load adds one to the count with no line printed here. A loaded table still needs
    // text 1, the language's name.
    if (core::LoadLanguageTable(session)) {
        if (session.languageTable.text(0, 1).isEmpty())
            problem(problems, language, QStringLiteral("text 1 (the language's name) is missing"));
    } else {
        ++problems;
    }

    QStringList configProblems;
    const int before = notifier.count;
    // Problems arrive in one of two ways. After a successful read, each entry of configProblems is
    // printed against the configuration file in use. After a failed read, the notifier's reports
    // made during the read are counted instead: a notifier count going from 2 to 5 adds 3.
    if (core::ReadConfiguration(session, false, &configProblems)) {
        const QString config = session.run.ConfigPath.isEmpty() ? session.defaultConfigPath() : session.run.ConfigPath;
        for (const QString& text : configProblems)
            problem(problems, config, text);
    } else {
        problems += notifier.count - before;
    }

    // A failure reading the user applications adds one, with no line printed here.
    if (!core::readUserApplications(session))
        ++problems;

    const QString colours = session.profilesFile(QStringLiteral("Colors.dat"));
    // Colors.dat is optional: a missing file is no problem, and only a reason that readColors
    // leaves in why is reported.
    if (QFileInfo::exists(colours)) {
        QString why;
        core::readColors(session, &why);
        if (!why.isEmpty())
            problem(problems, colours, why);
    }

    // A clean check prints "ok:" with the home on stdout. The exit code depends on the count
    // alone.
    if (problems == 0)
        std::printf("ok: %s\n", qPrintable(session.home));
    return problems == 0 ? Ok : Problems;
}

}  // namespace cli
