// The executables as a user runs them: the CLI's subcommands and the GUI program's
// start-up on the shipped data.
#include "core/Paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Exit code and both output streams of one run of a program.
struct Result {
    int exitCode = -1;
    QByteArray out, err;
};

Result run(const QString& program, const QStringList& args)
{
    QProcess process;
    process.start(program, args);
    // The result of waitForFinished is not checked, so a run that times out only shows up in the
    // checks on the returned values.
    process.waitForFinished(60000);
    return {process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
}

// A home seeded with the data the program ships.
struct ShippedHome {
    // seedHome fills this test's own temporary directory from the shipped data, so changes to the
    // files never reach the shipped data or another test.
    ShippedHome() { EXPECT_TRUE(core::seedHome(dir.path(), QStringLiteral(SHIPPED_DATA))); }
    // Gives the file at a path relative to this home, such as "Profiles/Profiles.dat".
    QString path(const QString& relative) const { return dir.path() + QLatin1Char('/') + relative; }
    QTemporaryDir dir;
};

}  // namespace

TEST(Cli, ShippedDataChecksCleanAndDumps)
{
    ShippedHome home;
    const Result check = run(QStringLiteral(CLI_PATH), {"check", "--home", home.dir.path()});
    // check on the untouched shipped data must exit with 0. Its stderr is printed when it does
    // not.
    EXPECT_EQ(check.exitCode, 0) << check.err.constData();

    const Result dump = run(QStringLiteral(CLI_PATH), {"dump", "--home", home.dir.path()});
    ASSERT_EQ(dump.exitCode, 0) << dump.err.constData();
    // dump writes one JSON object. The checks want ten profiles, a sixteen-entry palette, a first
    // button captioned 'Opt' and 'TP_DDE' as the first DdeNames entry.
    const QJsonObject root = QJsonDocument::fromJson(dump.out).object();
    const QJsonArray profiles = root[QStringLiteral("profiles")].toArray();
    ASSERT_EQ(profiles.size(), 10);
    EXPECT_EQ(root[QStringLiteral("palette")].toArray().size(), 16);
    const QJsonArray buttons = profiles[0].toObject()[QStringLiteral("buttons")].toArray();
    ASSERT_GE(buttons.size(), 3);
    EXPECT_EQ(buttons[0].toObject()[QStringLiteral("Caption")].toString(), QStringLiteral("Opt"));
    EXPECT_EQ(root[QStringLiteral("settings")].toObject()[QStringLiteral("DdeNames")].toArray()[0].toString(), QStringLiteral("TP_DDE"));
}

TEST(Cli, ResaveWritesTheCurrentLayoutAndCheckReportsProblems)
{
    ShippedHome home;
    // An old file: header, font, profiles and six lines per button only.
    QStringList old{QStringLiteral("Tippomatic Confdat V3.3"), "Sans", " 9", "0", "0"};
    // Six lines per profile: a name, then five numbers.
    for (int p = 0; p < 10; ++p)
        old << QStringLiteral("Old %1").arg(p) << "25" << "10" << "0" << "0" << "0";
    // 2500 buttons of six lines each. Only button index 3 gets a caption.
    for (int i = 0; i < 2500; ++i)
        old << (i == 3 ? "Three" : "") << "" << "" << "" << "0" << "15";
    for (int i = 0; i < 16; ++i)
        old << "";
    // Sixteen empty lines and three numbers with blanks around them close the old file.
    old << " 1 " << " 0 " << " 0 ";
    QFile file(home.path(QStringLiteral("Profiles/Profiles.dat")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // Lines are joined with CR LF and the file ends with one, the line end the program's files
    // use.
    file.write((old.join("\r\n") + "\r\n").toUtf8());
    file.close();

    // The file ends early from the lenient part on: loadable, but check says so.
    const Result check = run(QStringLiteral(CLI_PATH), {"check", "--home", home.dir.path()});
    // check loads the old file but exits with 1 and reports the early end on stderr.
    EXPECT_EQ(check.exitCode, 1);
    EXPECT_TRUE(check.err.contains("ends early")) << check.err.constData();

    const Result resave = run(QStringLiteral(CLI_PATH), {"resave", "--home", home.dir.path()});
    ASSERT_EQ(resave.exitCode, 0) << resave.err.constData();
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // resave writes the current header. The exact CR LF count pins how many lines the current
    // layout writes, and a second check then exits with 0.
    EXPECT_TRUE(bytes.startsWith("Tippomatic Confdat V8.7.3\r\n"));
    EXPECT_EQ(bytes.count("\r\n"), 38049);
    EXPECT_EQ(run(QStringLiteral(CLI_PATH), {"check", "--home", home.dir.path()}).exitCode, 0);
}

TEST(Cli, ErrorsAndUsage)
{
    ShippedHome home;
    QFile::remove(home.path(QStringLiteral("Profiles/UserApp.dat")));
    const Result check = run(QStringLiteral(CLI_PATH), {"check", "--home", home.dir.path()});
    EXPECT_EQ(check.exitCode, 1);
    // Without UserApp.dat, check exits with 1, and its stderr holds the file-not-found message
    // with its number.
    EXPECT_TRUE(check.err.contains("Error Message: File not found (53)")) << check.err.constData();

    // UserApp.dat is not a profile file, so naming it as --config makes dump refuse with exit code
    // 1.
    const Result wrongConfig = run(QStringLiteral(CLI_PATH), {"dump", "--home", home.dir.path(), "--config", home.path("Profiles/UserApp.dat")});
    EXPECT_EQ(wrongConfig.exitCode, 1);
    EXPECT_TRUE(wrongConfig.err.contains("Profile not valid or not available !"));

    // Wrong usage exits with 2, apart from the 1 of data errors. Both an unknown subcommand and
    // --home without a value count as wrong usage.
    EXPECT_EQ(run(QStringLiteral(CLI_PATH), {"frobnicate"}).exitCode, 2);
    EXPECT_EQ(run(QStringLiteral(CLI_PATH), {"dump", "--home"}).exitCode, 2);
    const Result help = run(QStringLiteral(CLI_PATH), {"--help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_TRUE(help.out.contains("Exit status"));
    // Every option and exit status the README documents is in the help too.
    for (const char* part : {"[--window TITLE[@X,Y,W,H]]...", "send could not find", "whatever name the file",
                             "~ is Enter"})
        EXPECT_TRUE(help.out.contains(part)) << part;
}

TEST(Cli, DumpShowsWhatTheProgramHoldsAfterStartUp)
{
    ShippedHome home;
    // Palette entries 1 and 2 from the colours file (header line, then 0x00BBGGRR numbers).
    QFile colours(home.path(QStringLiteral("Profiles/Colors.dat")));
    ASSERT_TRUE(colours.open(QIODevice::WriteOnly | QIODevice::Truncate));
    colours.write("colours\r\n255\r\n16711680\r\n");
    colours.close();
    const Result dump = run(QStringLiteral(CLI_PATH), {"dump", "--home", home.dir.path()});
    ASSERT_EQ(dump.exitCode, 0) << dump.err.constData();
    const QJsonArray palette = QJsonDocument::fromJson(dump.out).object()[QStringLiteral("palette")].toArray();
    ASSERT_EQ(palette.size(), 16);
    // dump writes each entry as the stored number in six hex digits, in the file's BBGGRR order
    // and not reordered. So 255 appears as 0x0000FF and 16711680 as 0xFF0000.
    EXPECT_EQ(palette[1].toString(), QStringLiteral("0x0000FF"));
    EXPECT_EQ(palette[2].toString(), QStringLiteral("0xFF0000"));
}

TEST(Programs, AllThreeAnswerVersionAndHelpWithoutADisplay)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("DISPLAY"));
    // With DISPLAY and QT_QPA_PLATFORM removed there is no display, so each program must answer
    // these options before it needs one.
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    for (const char* program : {GUI_PATH, VISTA_PATH, CLI_PATH}) {
        const QString name = QFileInfo(QString::fromLatin1(program)).fileName();
        const std::pair<const char*, QByteArray> asks[] = {
            {"--version", (name + QStringLiteral(" 8.7.3\n")).toUtf8()}, {"--help", "Usage: " + name.toUtf8()}, {"-h", "Usage: "}};
        for (const auto& [option, expected] : asks) {
            SCOPED_TRACE(name.toStdString() + " " + option);
            QProcess process;
            process.setProcessEnvironment(env);
            process.start(QString::fromLatin1(program), {QString::fromLatin1(option)});
            ASSERT_TRUE(process.waitForFinished(10000));
            EXPECT_EQ(process.exitCode(), 0);
            const QByteArray out = process.readAllStandardOutput();
            EXPECT_TRUE(out.startsWith(expected)) << out.constData();
            // Nothing may go to stderr, so even a warning printed on start-up fails the test.
            EXPECT_TRUE(process.readAllStandardError().isEmpty());
        }
    }
}

TEST(Gui, BothBuildsStartAndReportWhatTheyLoaded)
{
    // Each build gets its own fresh home through the environment and runs on Qt's offscreen
    // platform, so no display is needed.
    for (const char* program : {GUI_PATH, VISTA_PATH}) {
        SCOPED_TRACE(program);
        ShippedHome home;
        QProcess process;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("TIPPOMATIC_HOME"), home.dir.path());
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        process.setProcessEnvironment(env);
        process.start(QString::fromLatin1(program), {});
        QByteArray out;
        // Output is collected in waits of up to 100 ms, at most 100 of them, until the line for
        // profile 10 has arrived. The program keeps running, so it is killed afterwards instead of
        // awaited.
        for (int i = 0; i < 100 && !out.contains("Profile 10"); ++i) {
            process.waitForReadyRead(100);
            out += process.readAllStandardOutput();
        }
        process.kill();
        process.waitForFinished();
        EXPECT_TRUE(out.contains(("Home: " + home.dir.path()).toUtf8())) << out.constData();
        EXPECT_TRUE(out.contains("Profile 1 \"Getting started\": 8 buttons")) << out.constData();
        // The line must end in '1 button' and a newline, which checks the singular form and that
        // nothing follows it.
        EXPECT_TRUE(out.contains("Profile 2 \"#2 - free\": 1 button\n")) << out.constData();
    }
}

TEST(Gui, NoDisplayIsReportedClearly)
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    process.setProcessEnvironment(env);
    process.start(QStringLiteral(GUI_PATH), {});
    ASSERT_TRUE(process.waitForFinished(10000));
    // With no display the GUI program exits with 2 and says on stderr that it needs an X11
    // display.
    EXPECT_EQ(process.exitCode(), 2);
    EXPECT_TRUE(process.readAllStandardError().contains("needs an X11 display"));
}

TEST(Cli, RunADryMacroAndListTheCommands)
{
    ShippedHome home;
    // --answer gives the reply to the ask command, so the name is filled in and {ENTER} types a
    // line break. The output then ends with a second newline.
    const Result plain = run(QStringLiteral(CLI_PATH),
                             {"run", "--home", home.dir.path(), "--text", "Dear {/BTCH.TEXT.ASK Name?}{ENTER}", "--answer", "Ann"});
    EXPECT_EQ(plain.exitCode, 0) << plain.err.constData();
    EXPECT_EQ(plain.out, QByteArray("Dear Ann\n\n"));

    // --button takes a profile and a caption separated by a comma. With --json the run is reported
    // as one object: the typed text, a null error, the key events and ten variables.
    const Result json = run(QStringLiteral(CLI_PATH), {"run", "--home", home.dir.path(), "--button", "GETTING STARTED,hello", "--json"});
    ASSERT_EQ(json.exitCode, 0) << json.err.constData();
    const QJsonObject object = QJsonDocument::fromJson(json.out).object();
    EXPECT_EQ(object[QStringLiteral("typed")].toString(), QStringLiteral("Hello, world!"));
    EXPECT_TRUE(object[QStringLiteral("error")].isNull());
    // Each key event is an array whose first element is its direction, here 'down' for the first
    // event.
    EXPECT_EQ(object[QStringLiteral("keys")].toArray().first().toArray().first().toString(), QStringLiteral("down"));
    EXPECT_EQ(object[QStringLiteral("variables")].toArray().size(), 10);

    const Result question = run(QStringLiteral(CLI_PATH), {"run", "--home", home.dir.path(), "--text",
                                                            "{/BTCH.ASK.CONT Go?}yes", "--answer", "no", "--json"});
    const QJsonObject asked = QJsonDocument::fromJson(question.out).object();
    // Answering 'no' to the continue question stops the macro before 'yes', so nothing is typed.
    // The question itself is recorded as a message of kind 'question'.
    EXPECT_EQ(asked[QStringLiteral("typed")].toString(), QString());
    EXPECT_EQ(asked[QStringLiteral("messages")].toArray().first().toObject()[QStringLiteral("kind")].toString(), QStringLiteral("question"));

    // --text and --button together is wrong usage (2). A button that does not exist makes the run
    // fail (1).
    EXPECT_EQ(run(QStringLiteral(CLI_PATH), {"run", "--text", "x", "--button", "a,b"}).exitCode, 2);
    EXPECT_EQ(run(QStringLiteral(CLI_PATH), {"run", "--home", home.dir.path(), "--button", "Nope,none"}).exitCode, 1);

    const Result commands = run(QStringLiteral(CLI_PATH), {"commands", "--json"});
    ASSERT_EQ(commands.exitCode, 0);
    bool loopEndBuilt = false;
    int dateNames = 0;
    // LOOP.END must be marked built with chain 1, and every one of the 62 command names that start
    // with DAT must be built.
    for (const QJsonValue& v : QJsonDocument::fromJson(commands.out).array()) {
        const QJsonObject c = v.toObject();
        const QString name = c[QStringLiteral("name")].toString();
        if (name == QLatin1String("LOOP.END"))
            loopEndBuilt = c[QStringLiteral("built")].toBool() && c[QStringLiteral("chain")].toInt() == 1;
        if (name.startsWith(QLatin1String("DAT"))) {
            ++dateNames;
            EXPECT_TRUE(c[QStringLiteral("built")].toBool()) << name.toStdString();
        }
    }
    EXPECT_TRUE(loopEndBuilt);
    EXPECT_EQ(dateNames, 62);
}

// Each data file is read on its own: without a configuration the user's date names
// still count, and stderr says which file could not be read.
TEST(Cli, DryRunReadsEachDataFileOnItsOwn)
{
    struct Case {
        const char* removed;
        const char* named;  // on stderr
        // The text the run must type, newline included, once the file named in removed is gone.
        QByteArray typed;
    };
    const Case cases[] = {
        {"Profiles/Profiles.dat", "Profiles.dat could not be read", "Jueves\n"},
        {"Profiles/UserApp.dat", "UserApp.dat could not be read", "\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.removed);
        ShippedHome home;
        QFile userApp(home.path(QStringLiteral("Profiles/UserApp.dat")));
        ASSERT_TRUE(userApp.open(QIODevice::WriteOnly | QIODevice::Truncate));
        userApp.write("1\r\n2\r\n3\r\n4\r\n");
        for (const char* day : {"Domingo", "Lunes", "Martes", "Miercoles", "Jueves", "Viernes", "Sabado"})
            userApp.write(QByteArray("USER-DATE day       :") + day + "\r\n");
        userApp.close();
        // Without Profiles.dat the user's names still apply. Without UserApp.dat the weekday comes
        // out empty, and the run still exits with 0.
        ASSERT_TRUE(QFile::remove(home.path(QString::fromLatin1(c.removed))));
        const Result r = run(QStringLiteral(CLI_PATH), {"run", "--home", home.dir.path(), "--now", "2026-01-01 10:00:00",
                                                        "--text", "{/DAT.WDAY-USER}"});
        EXPECT_EQ(r.exitCode, 0) << r.err.constData();
        EXPECT_EQ(r.out, c.typed);
        EXPECT_TRUE(r.err.contains(c.named)) << r.err.constData();
        // stderr names the missing file by its full path inside this home, not just by its file
        // name.
        EXPECT_TRUE(r.err.contains(home.path(QString::fromLatin1(c.removed)).toUtf8())) << r.err.constData();
        // A button needs its files: the run refuses, naming the file.
        const Result button = run(QStringLiteral(CLI_PATH), {"run", "--home", home.dir.path(), "--button", "Getting started,hello"});
        EXPECT_EQ(button.exitCode, 1);
        EXPECT_TRUE(button.err.contains(c.named)) << button.err.constData();
    }
}

TEST(Cli, DryRunClockAndLocale)
{
    ShippedHome home;
    const Result date = run(QStringLiteral(CLI_PATH), {"run", "--home", home.dir.path(), "--button", "Getting started,Date",
                                                       "--now", "2026-02-28 10:00:00"});
    EXPECT_EQ(date.exitCode, 0) << date.err.constData();
    // The shipped Date button, at the fixed --now, types month, day and year as 2/28/2026.
    EXPECT_EQ(date.out, QByteArray("2/28/2026\n"));

    const Result german = run(QStringLiteral(CLI_PATH), {"run", "--now", "2024-02-29 23:59:30", "--locale", "de_DE", "--text",
                                                         "{/DAT.DATE3} {/DAT.TIME3} {/DAT.WDAY-SYS}"});
    EXPECT_EQ(german.exitCode, 0) << german.err.constData();
    // --locale de_DE gives German date, time and weekday names. No --home is needed for a run of
    // plain text.
    EXPECT_EQ(QString::fromUtf8(german.out), QStringLiteral("Donnerstag, 29. Februar 2024 23:59:30 Donnerstag\n"));

    // Single-step mode: nobody presses the step keys of a dry run, so it steps straight on.
    const Result stepped = run(QStringLiteral(CLI_PATH), {"run", "--text", "{/ME.SINGLESTEP}a{/VAR.SET 1}b"});
    EXPECT_EQ(stepped.exitCode, 0) << stepped.err.constData();
    EXPECT_EQ(stepped.out, QByteArray("ab\n"));
    // A wait too long to step through in 10 ms slices ends at once by the virtual clock.
    const Result longWait = run(QStringLiteral(CLI_PATH), {"run", "--text", "{/BTCH.WAIT.KEY 99999999999}{/BTCH.DELAY 99999999999}x"});
    // Both waits are far longer than any real run, yet the virtual clock lets the run reach 'x'.
    EXPECT_EQ(longWait.out, QByteArray("x\n"));
    // A repeat of a billion keys: the dry run stops at its event limit with a message,
    // the rest of the run included, instead of running out of memory.
    const Result huge = run(QStringLiteral(CLI_PATH), {"run", "--text", "a{TAB 999999999}{/VAR.SET 1}b"});
    EXPECT_EQ(huge.exitCode, 1);
    EXPECT_TRUE(huge.err.contains("the dry run stopped after 10000000 key and mouse events")) << huge.err.constData();
    // The run exits with 1 and names the limit. The output holds the tabs typed up to the limit,
    // and the 'b' after the repeat never appears.
    EXPECT_TRUE(huge.out.startsWith("a\t\t")) << huge.out.left(20).constData();
    EXPECT_FALSE(huge.out.contains('b'));

    // Waits pass on the simulated clock: the run ends two seconds later by its own clock.
    const Result waited = run(QStringLiteral(CLI_PATH), {"run", "--now", "2025-12-31 23:59:59", "--text",
                                                         "{/BTCH.DELAY 2}{/DAT.TIME}"});
    // Two seconds after 23:59:59 is 00:00:01 on the next day, typed in 12-hour form as 12:00:01
    // AM.
    EXPECT_EQ(waited.out, QByteArray("12:00:01 AM\n"));

    // A --now that is not a date and time, or an unknown locale, is wrong usage and exits with 2.
    EXPECT_EQ(run(QStringLiteral(CLI_PATH), {"run", "--now", "tomorrow", "--text", "x"}).exitCode, 2);
    EXPECT_EQ(run(QStringLiteral(CLI_PATH), {"run", "--locale", "xx_QQ", "--text", "x"}).exitCode, 2);
}

// The dry run's media record: every string with its answer, and the simulated disc of
// --cd (the drive is empty without it); a malformed --cd is wrong usage.
TEST(Cli, DryRunMediaStringsAndTheSimulatedDisc)
{
    // Runs the same two commands with the extra arguments, checks exit 0 every time, and returns
    // the JSON object.
    const auto media = [](const QStringList& extra) {
        const Result result = run(QStringLiteral(CLI_PATH), QStringList{"run", "--json", "--text", "{/MCI.CD.TRACK 2}{/VAR.<.MCI 1}"} + extra);
        EXPECT_EQ(result.exitCode, 0) << result.err.constData();
        return QJsonDocument::fromJson(result.out).object();
    };
    const QJsonObject disc = media({"--cd", "180,200,240"});
    const QJsonArray sent = disc[QStringLiteral("media")].toArray();
    // Seven media strings are recorded, each with its answer. With the disc, the position query
    // for track 2 is answered, and the next string passes that answer on as the play position.
    ASSERT_EQ(sent.size(), 7);
    EXPECT_EQ(sent[4].toArray(), (QJsonArray{QStringLiteral("status cdaudio position track 2"), QStringLiteral("182000")}));
    EXPECT_EQ(sent[5].toArray(), (QJsonArray{QStringLiteral("play cdaudio from 182000"), QString()}));
    // Variable 1 takes its value from the media answer: 3 with the simulated disc, 0 below without
    // one.
    EXPECT_EQ(disc[QStringLiteral("variables")].toArray().first().toDouble(), 3);

    const QJsonObject empty = media({});
    // Without --cd the drive is empty, so the same position query gets an empty answer.
    EXPECT_EQ(empty[QStringLiteral("media")].toArray()[4].toArray(),
              (QJsonArray{QStringLiteral("status cdaudio position track 2"), QString()}));
    EXPECT_EQ(empty[QStringLiteral("variables")].toArray().first().toDouble(), 0);

    // An empty list, an empty item, a minutes:seconds time, zero and a negative length are all
    // wrong usage.
    for (const char* lengths : {"", "180,,240", "3:00", "0", "-5"})
        EXPECT_EQ(run(QStringLiteral(CLI_PATH), {"run", "--text", "x", "--cd", lengths}).exitCode, 2) << lengths;
}
