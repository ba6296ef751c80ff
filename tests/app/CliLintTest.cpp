// tippomatic-cli lint on a home seeded from the shipped data: exit codes, lines, JSON.
#include "core/ConfigFile.h"
#include "core/Notifier.h"
#include "core/Paths.h"
#include "core/Session.h"
#include "core/Startup.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

struct Result {
    int exitCode = -1;
    QByteArray out, err;
};

// Runs CLI_PATH with "lint" put before args and waits up to 60 seconds; the wait's result is not
// checked, so a run that overruns is judged on whatever exit code and output are there at that
// point.
Result lint(const QStringList& args)
{
    QProcess process;
    process.start(QStringLiteral(CLI_PATH), QStringList{QStringLiteral("lint")} + args);
    process.waitForFinished(60000);
    return {process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
}

// Temporary home seeded from SHIPPED_DATA; dir is built before the constructor body runs, so
// seedHome gets a real folder, and the folder goes away with the Home.
struct Home {
    Home() { EXPECT_TRUE(core::seedHome(dir.path(), QStringLiteral(SHIPPED_DATA))); }
    // Changes a button of the configuration as the program would save it.
    void setButton(int profile, int button, const QString& caption, const QString& left)
    {
        // Each call builds a fresh session on dir, so it reads what is on disk at that moment; the
        // language table is loaded before the configuration, and both must succeed.
        core::Session session;
        core::SilentNotifier notifier;
        session.setNotifier(&notifier);
        session.home = dir.path();
        ASSERT_TRUE(core::LoadLanguageTable(session) && core::ReadConfiguration(session, false));
        // profile and button are zero-based and not range-checked; (0, 20) here is reported by
        // lint as profile 1, button 21.
        session.store.profiles[profile].Buttons[button].Caption = caption;
        session.store.profiles[profile].Buttons[button].LeftMacro = left;
        ASSERT_TRUE(core::WriteConfiguration(session));
    }
    // Reads the configuration again from disk, so it sees any earlier setButton.
    QString profileName(int profile) const
    {
        core::Session session;
        core::SilentNotifier notifier;
        session.setNotifier(&notifier);
        session.home = dir.path();
        EXPECT_TRUE(core::LoadLanguageTable(session) && core::ReadConfiguration(session, false));
        return session.store.profiles[profile].Name;
    }
    QTemporaryDir dir;
};

}  // namespace

// The seeded home is linted unchanged, with only --home given.
TEST(CliLint, TheShippedConfigurationIsClean)
{
    Home home;
    const Result r = lint({"--home", home.dir.path()});
    EXPECT_EQ(r.exitCode, 0) << r.out.constData() << r.err.constData();
    // A clean configuration prints nothing at all on stdout.
    EXPECT_TRUE(r.out.isEmpty()) << r.out.constData();
}

TEST(CliLint, EachFindingOnItsOwnLineAndExitOne)
{
    Home home;
    // One macro with two problems: a command that does not exist and a jump to a tag that is never
    // set.
    home.setButton(0, 20, QStringLiteral("Broken"), QStringLiteral("Hi{/CLIP.TXTSET x}{/BTCH.GO.TO end}"));
    const QString name = home.profileName(0);
    const Result r = lint({"--home", home.dir.path()});
    EXPECT_EQ(r.exitCode, 1) << r.err.constData();
    // The prefix every finding line starts with: one-based profile number, quoted profile name,
    // one-based button, caption in parentheses, then the side.
    const QString where = QStringLiteral("profile 1 \"%1\" button 21 (Broken) left: ").arg(name);
    // Both findings come as separate newline-ended lines, in the order they appear in the macro.
    EXPECT_EQ(QString::fromUtf8(r.out), where + QStringLiteral("unknown command \"CLIP.TXTSET x\": the run drops it\n") + where
                                            + QStringLiteral("\"BTCH.GO.TO end\": there is no tag \"end\" (BTCH.GO-TAG end) after it\n"));
}

TEST(CliLint, JsonNamesEveryPartOfAFinding)
{
    Home home;
    // Index 2 and button 0 here must show up in the JSON as profile 3 and button 1.
    home.setButton(2, 0, QStringLiteral("Call"), QStringLiteral("{/ME.BUTTON Nowhere,X}"));
    const Result r = lint({"--json", "--home", home.dir.path()});
    EXPECT_EQ(r.exitCode, 1) << r.err.constData();
    // If stdout is not valid JSON, object() is empty and count reads 0, so the check below fails
    // instead of crashing.
    const QJsonObject out = QJsonDocument::fromJson(r.out).object();
    EXPECT_EQ(out[QStringLiteral("count")].toInt(), 1) << r.out.constData();
    const QJsonObject finding = out[QStringLiteral("findings")].toArray().at(0).toObject();
    EXPECT_EQ(finding[QStringLiteral("source")].toString(), QStringLiteral("button"));
    EXPECT_EQ(finding[QStringLiteral("profile")].toInt(), 3);
    EXPECT_EQ(finding[QStringLiteral("button")].toInt(), 1);
    EXPECT_EQ(finding[QStringLiteral("caption")].toString(), QStringLiteral("Call"));
    EXPECT_EQ(finding[QStringLiteral("side")].toString(), QStringLiteral("left"));
    EXPECT_EQ(finding[QStringLiteral("problem")].toString(), QStringLiteral("missing-button"));
    EXPECT_EQ(finding[QStringLiteral("text")].toString(),
              QStringLiteral("ME.BUTTON calls a button that is not there: there is no profile \"Nowhere\""));
    // "line" is the plain-text form of the finding; only its ending is pinned, since the prefix is
    // covered by the text-mode test.
    EXPECT_TRUE(finding[QStringLiteral("line")].toString().endsWith(finding[QStringLiteral("text")].toString()));
}

TEST(CliLint, TheTimerFileIsChecked)
{
    Home home;
    // Overwrites the seeded timer file with a single memory that names a profile the configuration
    // does not have.
    QFile timer(home.dir.path() + QStringLiteral("/Profiles/Timer.dat"));
    ASSERT_TRUE(timer.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // Header, the two switches, then memory 1: profile, caption, month rule, message, 21 numbers.
    QByteArray bytes = "TP v8.7.3\r\n 1 \r\n 0 \r\nGone\r\nAway\r\n\r\n\r\n";
    // Of the 21 numbers only the first is 1; the rest are 0.
    for (int n = 0; n < 21; ++n)
        bytes += n == 0 ? " 1 \r\n" : " 0 \r\n";
    timer.write(bytes);
    timer.close();
    const Result r = lint({"--home", home.dir.path()});
    EXPECT_EQ(r.exitCode, 1) << r.err.constData();
    // The whole of stdout is this one line, so the seeded configuration itself adds no finding.
    EXPECT_EQ(r.out, QByteArray("Timer.dat memory 1: runs button \"Away\" of profile \"Gone\", but there is no profile \"Gone\"\n"));
}

TEST(CliLint, WrongUsageExitsTwoAndAMissingHomeOne)
{
    Home home;
    // An unknown option, --home with no value, and an extra positional argument are all usage
    // errors.
    for (const QStringList& args : {QStringList{"--bogus"}, QStringList{"--home"}, QStringList{"--home", home.dir.path(), "extra"}}) {
        const Result r = lint(args);
        EXPECT_EQ(r.exitCode, 2) << args.join(' ').toStdString();
        EXPECT_TRUE(r.err.contains("usage: tippomatic-cli lint")) << r.err.constData();
    }
    // A home that does not exist is a failed lint, exit 1, not a usage error.
    const Result missing = lint({"--home", home.dir.path() + QStringLiteral("/nothing-here")});
    EXPECT_EQ(missing.exitCode, 1);
}
