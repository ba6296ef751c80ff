// tippomatic-cli export and import as a user runs them on the shipped data.
#include "core/Paths.h"

#include <QDir>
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

// Unlike the lint helper, args go to the CLI as given, subcommand included; the 60-second wait is
// not checked.
Result cli(const QStringList& args)
{
    QProcess process;
    process.start(QStringLiteral(CLI_PATH), args);
    process.waitForFinished(60000);
    return {process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
}

struct Home {
    Home() { EXPECT_TRUE(core::seedHome(dir.path(), QStringLiteral(SHIPPED_DATA))); }
    // Joins relative onto the home with a single slash; no cleaning of the path.
    QString path(const QString& relative) const { return dir.path() + QLatin1Char('/') + relative; }
    // A file that cannot be opened reads as an empty array, so a missing file and an empty one
    // look the same here.
    QByteArray read(const QString& relative) const
    {
        QFile file(path(relative));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    void write(const QString& relative, const QByteArray& bytes) const
    {
        // Makes the parent folders first, so paths such as shared/... work on a fresh home; the
        // ASSERT inside this void helper ends only the helper, not the test.
        QDir().mkpath(QFileInfo(path(relative)).absolutePath());
        QFile file(path(relative));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }
    QJsonArray profiles(const QStringList& extra = {}) const
    {
        // Runs "dump" and returns its "profiles" array; extra is appended, e.g. a --config choice.
        const Result dump = cli(QStringList{"dump", "--home", dir.path()} + extra);
        EXPECT_EQ(dump.exitCode, 0) << dump.err.constData();
        return QJsonDocument::fromJson(dump.out).object()[QStringLiteral("profiles")].toArray();
    }
    QTemporaryDir dir;
};

// What a profile file carries: everything but the slot number, the name and the placement.
QJsonObject content(QJsonObject profile)
{
    // The parameter is a copy, so the caller's object keeps these keys.
    for (const char* key : {"slot", "Name", "PlacementMode", "PlacementTop", "PlacementLeft"})
        profile.remove(QLatin1String(key));
    return profile;
}

}  // namespace

TEST(CliProfile, ExportThenImportIntoAnotherSlot)
{
    Home home;
    const QString file = home.path(QStringLiteral("Office.tpp"));
    // --profile is one-based: profile 1 is entry 0 of the dump.
    const Result exported = cli({"export", "--home", home.dir.path(), "--profile", "1", file});
    ASSERT_EQ(exported.exitCode, 0) << exported.err.constData();
    EXPECT_TRUE(exported.out.startsWith("written: " + file.toUtf8())) << exported.out.constData();
    const QByteArray bytes = home.read(QStringLiteral("Office.tpp"));
    // The file's own name line is "Getting started", yet the import below names the slot "Office",
    // after the file name.
    EXPECT_TRUE(bytes.startsWith("Tippomatic Profdat V8.7.3\r\nGetting started\r\n"));
    // Exact number of CRLF lines a shipped first profile exports to; any change in the format
    // moves it.
    EXPECT_EQ(bytes.count("\r\n"), 3766);

    const QJsonArray before = home.profiles();
    // Options in any order.
    const Result imported = cli({"import", "--profile", "6", file, "--home", home.dir.path()});
    ASSERT_EQ(imported.exitCode, 0) << imported.err.constData();
    EXPECT_TRUE(imported.out.contains("into profile 6 \"Office\"")) << imported.out.constData();

    const QJsonArray after = home.profiles();
    EXPECT_EQ(after[5].toObject()[QStringLiteral("Name")].toString(), QStringLiteral("Office"));
    // Everything but slot, name and placement matches the exported profile.
    EXPECT_EQ(content(after[5].toObject()), content(before[0].toObject()));
    EXPECT_FALSE(after[5].toObject()[QStringLiteral("buttons")].toArray().isEmpty());
    // Every other slot must be byte-for-byte as before.
    for (int p = 0; p < 10; ++p) {
        if (p != 5) {
            EXPECT_EQ(after[p], before[p]) << p;
        }
    }
}

TEST(CliProfile, ImportRefusesWhatIsNotAProfileFileAndKeepsTheConfiguration)
{
    Home home;
    // Kept to prove that each refused import leaves the configuration untouched.
    const QByteArray config = home.read(QStringLiteral("Profiles/Profiles.dat"));
    home.write(QStringLiteral("notes.txt"), "just some notes\r\nsecond line\r\n");
    // The length is given because the data holds zero bytes that would otherwise end the literal
    // early.
    home.write(QStringLiteral("picture.tpp"), QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16));
    home.write(QStringLiteral("empty.tpp"), QByteArray());
    struct Case {
        QString file;
        const char* message;
    };
    // Each case must exit 1, give its own message plus "nothing was imported", and leave
    // Profiles.dat as it was.
    const Case cases[] = {
        {home.path("notes.txt"), "is not a complete profile file: it ends after line 2"},
        {home.path("picture.tpp"), "is not a profile file: it holds binary data"},
        {home.path("empty.tpp"), "is empty: not a profile file"},
        {home.path("Profiles/Profiles.dat"), "is not a profile file: it is a configuration file"},
        {home.path("missing.tpp"), "File not found (53)"},
        {home.path("Profiles"), "is a folder, not a profile file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file.toStdString());
        const Result r = cli({"import", "--home", home.dir.path(), "--profile", "2", c.file});
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_TRUE(r.err.contains(c.message)) << r.err.constData();
        EXPECT_TRUE(r.err.contains("nothing was imported")) << r.err.constData();
        EXPECT_EQ(home.read(QStringLiteral("Profiles/Profiles.dat")), config);
    }
}

TEST(CliProfile, RedirectedConfigurationIsNotSavedButAnExplicitOneIs)
{
    Home home;
    const QString file = home.path(QStringLiteral("Team.tpp"));
    ASSERT_EQ(cli({"export", "--home", home.dir.path(), "--profile", "1", file}).exitCode, 0);

    // The default file only points to a shared one: import is refused, nothing changes.
    const QByteArray shared = home.read(QStringLiteral("Profiles/Profiles.dat"));
    // The real configuration, copied to a second place.
    home.write(QStringLiteral("shared/team-profiles.dat"), shared);
    // A pointer file is one line: the absolute path of the shared file, ending in CRLF.
    const QByteArray pointer = (home.path(QStringLiteral("shared/team-profiles.dat")) + "\r\n").toUtf8();
    home.write(QStringLiteral("Profiles/Profiles.dat"), pointer);
    const Result refused = cli({"import", "--home", home.dir.path(), "--profile", "3", file});
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_TRUE(refused.err.contains("only points to the shared configuration")) << refused.err.constData();
    EXPECT_EQ(home.read(QStringLiteral("shared/team-profiles.dat")), shared);
    EXPECT_EQ(home.read(QStringLiteral("Profiles/Profiles.dat")), pointer);
    // Exporting from it is fine.
    EXPECT_EQ(cli({"export", "--home", home.dir.path(), "--profile", "1", home.path("Again.tpp")}).exitCode, 0);

    // A configuration named with --config is read and written.
    const QString other = home.path(QStringLiteral("other/my-profiles.dat"));
    home.write(QStringLiteral("other/my-profiles.dat"), shared);
    // --config overrides the pointer, so this import writes other and nothing else.
    const Result imported = cli({"import", "--home", home.dir.path(), "--config", other, "--profile", "3", file});
    ASSERT_EQ(imported.exitCode, 0) << imported.err.constData();
    EXPECT_TRUE(imported.out.contains("written: " + other.toUtf8())) << imported.out.constData();
    // Slot 3 is index 2, named after Team.tpp; the dump has to be given the same --config to see
    // it.
    EXPECT_EQ(home.profiles({"--config", other})[2].toObject()[QStringLiteral("Name")].toString(), QStringLiteral("Team"));
    EXPECT_EQ(home.read(QStringLiteral("shared/team-profiles.dat")), shared);

    // --config must name a configuration file.
    const Result wrong = cli({"import", "--home", home.dir.path(), "--config", file, "--profile", "3", file});
    EXPECT_EQ(wrong.exitCode, 1);
    EXPECT_TRUE(wrong.err.contains("Profile not valid or not available !")) << wrong.err.constData();
}

TEST(CliProfile, UsageAndWriteErrors)
{
    Home home;
    const QString h = home.dir.path();
    const QString file = home.path(QStringLiteral("x.tpp"));
    // Missing --profile, 0 and 11 (so only 1 to 10 pass), a non-number, no FILE, two FILEs, an
    // unknown --force, and --home with no value.
    const QList<QStringList> usage{
        {"export", "--home", h, file},
        {"export", "--home", h, "--profile", "0", file},
        {"export", "--home", h, "--profile", "11", file},
        {"export", "--home", h, "--profile", "one", file},
        {"export", "--home", h, "--profile", "1"},
        {"export", "--home", h, "--profile", "1", file, file},
        {"import", "--home", h, "--profile", "1", "--force", file},
        {"import", "--home"},
    };
    for (const QStringList& args : usage) {
        SCOPED_TRACE(args.join(' ').toStdString());
        const Result r = cli(args);
        EXPECT_EQ(r.exitCode, 2);
        EXPECT_TRUE(r.err.contains("usage: tippomatic-cli")) << r.err.constData();
    }
    // No usage error may create the target file.
    EXPECT_FALSE(QFile::exists(file));

    // A folder as FILE, and a folder that does not exist: nothing is written.
    QDir().mkpath(home.path(QStringLiteral("folder.tpp")));
    const Result folder = cli({"export", "--home", h, "--profile", "1", home.path("folder.tpp")});
    EXPECT_EQ(folder.exitCode, 1);
    EXPECT_TRUE(folder.err.contains("it is a folder; nothing was changed")) << folder.err.constData();
    const Result missing = cli({"export", "--home", h, "--profile", "1", home.path("no/such/x.tpp")});
    EXPECT_EQ(missing.exitCode, 1);
    // The message names the parent folder that is missing, not the target file.
    EXPECT_TRUE(missing.err.contains("the folder " + home.path("no/such").toUtf8() + " does not exist")) << missing.err.constData();

    // --help prints on stdout and lists both commands with their options.
    const Result help = cli({"--help"});
    EXPECT_TRUE(help.out.contains("export [--home DIR] [--config PATH] --profile N FILE"));
    EXPECT_TRUE(help.out.contains("import [--home DIR] [--config PATH] --profile N FILE"));
}
