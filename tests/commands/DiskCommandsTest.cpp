// The disk commands on real files in a temporary home: what each does, how failures
// end a run, and that links are handled as links.
#include "commands/DiskOperations.h"
#include "support/SimRun.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// A folder tree written as "; "-separated entries: "name/" a folder, "name=text" a file,
// "name -> target" a link.
struct DiskRun : SimRun {
    // Points the session's home at the temporary folder. Relative paths in macros then resolve
    // inside it, as the error texts "%1/nothere" show, and the folder is removed when the fixture
    // is destroyed.
    DiskRun() { session.home = home.path(); }

    // Absolute path of an entry below the temporary home, for calls that go around the engine,
    // such as chmod or stat.
    QString at(const QString& relative) const { return home.path() + QLatin1Char('/') + relative; }

    // Each entry is parsed by where " -> " or "=" first appears. For "out/a.txt=A", equals is 9,
    // so the path is "out/a.txt", its parent "out" is created, and "A" is written to the file. An
    // entry "out/" has neither marker, so left(-1) keeps the whole text and mkpath creates the
    // folder itself. Because the markers must sit past index 0, an entry that begins with either
    // one is treated as a plain name.
    void make(const QString& tree, const QString& under = QString())
    {
        const QString base = (under.isEmpty() ? home.path() : under) + QLatin1Char('/');
        for (const QString& entry : tree.split(QStringLiteral("; "), Qt::SkipEmptyParts)) {
            const qsizetype arrow = entry.indexOf(QStringLiteral(" -> "));
            const qsizetype equals = entry.indexOf(QLatin1Char('='));
            const QString path = base + entry.left(arrow > 0 ? arrow : equals);
            // Files and links need their parent folder to exist first. ASSERT inside this void
            // helper returns at once, which leaves the rest of the tree unbuilt.
            ASSERT_TRUE(QDir().mkpath(entry.endsWith(QLatin1Char('/')) ? path : QFileInfo(path).path())) << qPrintable(entry);
            if (arrow > 0) {
                // The text after " -> " (arrow + 4 skips the marker) is stored as the link's
                // target unchanged. A relative target such as "../outside" is therefore read from
                // the link's own folder, and the target need not exist.
                ASSERT_EQ(::symlink(QFile::encodeName(entry.mid(arrow + 4)).constData(), QFile::encodeName(path).constData()), 0)
                    << qPrintable(entry);
            } else if (equals > 0) {
                // Content is written as UTF-8. The QFile closes when it leaves scope, at the end
                // of this branch.
                QFile file(path);
                ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << qPrintable(entry);
                file.write(entry.mid(equals + 1).toUtf8());
            }
        }
    }

    // readlink does not add a terminating NUL, so the returned length n bounds the QByteArray. A
    // failure gives an empty string.
    static QString linkText(const QString& path)
    {
        char text[4096];
        const ssize_t n = ::readlink(QFile::encodeName(path).constData(), text, sizeof text);
        return n < 0 ? QString() : QFile::decodeName(QByteArray(text, n));
    }
    // The tree below a folder in the same notation, sorted (the abort mode's file left out).
    static std::string tree(const QString& folder)
    {
        QStringList entries;
        QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            const QFileInfo info(path);
            const QString name = QDir(folder).relativeFilePath(path);
            // Only the top-level abort.txt is skipped. runAborting writes it into the home, and
            // the expected trees do not list it.
            if (name == QLatin1String("abort.txt"))
                continue;
            // The link check comes before isDir because isDir follows links, and a link to a
            // folder must print as a link with its stored target text.
            if (info.isSymLink())
                entries << name + QStringLiteral(" -> ") + linkText(path);
            else if (info.isDir())
                entries << name + QLatin1Char('/');
            else {
                QFile file(path);
                EXPECT_TRUE(file.open(QIODevice::ReadOnly));
                entries << name + QLatin1Char('=') + QString::fromUtf8(file.readAll());
            }
        }
        // Sorting makes the text independent of directory order. The expected strings are written
        // in this order, for example "out/" before "out/a.txt".
        entries.sort();
        return entries.join(QStringLiteral("; ")).toStdString();
    }
    std::string tree() const { return tree(home.path()); }

    engine::RunOutcome run(const QString& macro) { return engine.run(macro, window); }
    // A run in abort mode: a file command first, so a failure ends it with the error box.
    engine::RunOutcome runAborting(const QString& macro)
    {
        // The leading CLIP.TXT.SAVE puts the run in abort mode, as the comment above states. The
        // trailing "never" is typed only if the run gets past the command under test, which is why
        // failing rows expect an empty editor.
        return run(QStringLiteral("{/CLIP.TXT.SAVE abort.txt}") + macro + QStringLiteral("never"));
    }

    QTemporaryDir home;
};

struct Case {
    const char* before;
    const char* macro;
    const char* after;
};

}  // namespace

// Each row lists the tree before and after one command. Rows cover target folders named with or
// without a trailing separator, "\" and "/" alike, and wildcards matched in any letter case.
// COPYDIR copies only the plain, visible files directly inside the folder: ".h" and "sub" stay
// behind, and the link "l" arrives as a link. CLR.FOLDER removes every file whatever its first
// character, while subfolders and their contents stay.
TEST(DiskCommands, EachCommandChangesTheTree)
{
    const Case cases[] = {
        // The target folder with or without its separator; "\" and "/" alike.
        {"a.txt=A; out/", "{/DSK.COPYFILE a.txt,out}", "a.txt=A; out/; out/a.txt=A"},
        {"in/a.txt=A; out/", "{/DSK.COPYFILE in\\a.txt,out\\}", "in/; in/a.txt=A; out/; out/a.txt=A"},
        {"in/a.txt=new; out/a.txt=old", "{/DSK.COPYFILE in/a.txt, out}", "in/; in/a.txt=new; out/; out/a.txt=new"},
        // Only the plain, visible files directly in the folder; a link stays a link.
        {"src/a=A; src/.h=H; src/sub/b=B; src/l -> a; out/", "{/DSK.COPYDIR src,out}",
         "out/; out/src/; out/src/a=A; out/src/l -> a; src/; src/.h=H; src/a=A; src/l -> a; src/sub/; src/sub/b=B"},
        {"a=A; out/", "{/DSK.MOVE a,out}", "out/; out/a=A"},
        {"dir/x=X; out/", "{/DSK.MOVE dir,out\\}", "out/; out/dir/; out/dir/x=X"},
        {"a.txt=A; b=B", "{/DSK.RENAME a.txt,c.txt}", "b=B; c.txt=A"},
        {"d/a.txt=A", "{/DSK.RENAME d\\a.txt,A.TXT}", "d/; d/A.TXT=A"},
        {"a=A", "{/DSK.MKDIR new}", "a=A; new/"},
        // Without wildcards a file, or an empty folder.
        {"a=A; b=B", "{/DSK.DELETE a}", "b=B"},
        {"empty/; b=B", "{/DSK.DELETE empty\\}", "b=B"},
        // Wildcards in any letter case; folders never match.
        {"a.txt=A; B.TXT=B; c.doc=C; d.txt/", "{/DSK.DELETE *.txt}", "c.doc=C; d.txt/"},
        {"abc=1; a.b=2; b=3; d/", "{/DSK.DELETE a*.*}", "b=3; d/"},
        {"x1=1; x22=2; y1=3", "{/DSK.DELETE x?}", "x22=2; y1=3"},
        {"f/a=A; f/.b=B; f/sub/c=C", "{/DSK.DELETE f/*}", "f/; f/sub/; f/sub/c=C"},
        // Every file, whatever its first character; subfolders and their files stay.
        {"f/ lead=1; f/.hidden=2; f/\u00e4=3; f/\u20ac=4; f/\u65e5\u672c=5; f/\x01x=6; f/sub/keep=7",
         "{/DSK.CLR.FOLDER f}", "f/; f/sub/; f/sub/keep=7"},
        {"f/a=A", "{/DSK.CLR.FOLDER f\\}", "f/"},
    };
    // A new DiskRun per row gives each case its own empty temporary home.
    for (const Case& c : cases) {
        DiskRun f;
        f.make(QString::fromUtf8(c.before));
        // The appended "done" is typed only if the command let the run go on.
        const engine::RunOutcome outcome = f.run(QString::fromUtf8(c.macro) + QStringLiteral("done"));
        EXPECT_TRUE(outcome.completed) << c.macro << ": " << qPrintable(outcome.errorText);
        EXPECT_EQ(f.tree(), c.after) << c.macro;
        EXPECT_EQ(f.editor.text(), QStringLiteral("done")) << c.macro;
    }
}

// In abort mode a failure ends the run. The error text is the message with its number, a CRLF, and
// the path that failed: usually absolute under the home, but the name exactly as written for a bad
// rename target. An empty path is refused outright, with no path line, because it would otherwise
// name the home itself.
TEST(DiskCommands, FailuresEndAnAbortingRunWithThePath)
{
    struct Failing {
        const char* before;
        const char* macro;
        const char* error;  // %1: the home
    };
    const Failing cases[] = {
        {"", "{/DSK.COPYFILE nothere,.}", "File not found (53)\r\n%1/nothere"},
        {"a=A", "{/DSK.COPYFILE a,nofolder}", "Path not found (76)\r\n%1/nofolder"},
        {"d/", "{/DSK.COPYFILE d,.}", "Path/File access error (75)\r\n%1/d"},
        {"", "{/DSK.COPYDIR nothere,.}", "Path not found (76)\r\n%1/nothere"},
        {"src/a=A; out/src/", "{/DSK.COPYDIR src,out}", "File already exists (58)\r\n%1/out/src"},
        {"", "{/DSK.MOVE nothere,.}", "File not found (53)\r\n%1/nothere"},
        {"a=A; out/a=old", "{/DSK.MOVE a,out}", "File already exists (58)\r\n%1/out/a"},
        {"a=A; b=B", "{/DSK.RENAME a,b}", "File already exists (58)\r\n%1/b"},
        {"a=A", "{/DSK.RENAME a,sub/b}", "Bad file name or number (52)\r\nsub/b"},
        {"", "{/DSK.RENAME nothere,b}", "File not found (53)\r\n%1/nothere"},
        {"d/", "{/DSK.MKDIR d}", "File already exists (58)\r\n%1/d"},
        {"", "{/DSK.MKDIR no\\d}", "Path not found (76)\r\n%1/no"},
        {"d/x=X", "{/DSK.DELETE d}", "Path/File access error (75)\r\n%1/d"},
        {"", "{/DSK.DELETE nothere}", "File not found (53)\r\n%1/nothere"},
        {"d.doc/", "{/DSK.DELETE *.doc}", "File not found (53)\r\n%1/*.doc"},
        {"", "{/DSK.CLR.FOLDER nothere}", "Path not found (76)\r\n%1/nothere"},
        // An empty path would name the home itself.
        {"a=A", "{/DSK.CLR.FOLDER }", "Bad file name or number (52)"},
        {"a=A", "{/DSK.COPYFILE a,}", "Bad file name or number (52)"},
    };
    for (const Failing& c : cases) {
        DiskRun f;
        f.make(QString::fromUtf8(c.before));
        // Snapshot taken before the run, so the row can prove that a failing command changed
        // nothing.
        const std::string before = f.tree();
        const engine::RunOutcome outcome = f.runAborting(QString::fromUtf8(c.macro));
        EXPECT_FALSE(outcome.completed) << c.macro;
        EXPECT_EQ(outcome.errorText.toStdString(), QString::fromUtf8(c.error).replace(QStringLiteral("%1"), f.home.path()).toStdString())
            << c.macro;
        EXPECT_EQ(f.tree(), before) << c.macro;
        // An empty editor shows that "never" was not reached and that nothing else was typed.
        EXPECT_EQ(f.editor.text(), QString()) << c.macro;
    }
}

// Without the abort-mode prefix, the failed DELETE is skipped and the run continues. The COPYDIR
// that reported "File already exists (58)" in abort mode now copies into the existing out/src, so
// "old" is replaced by "A" and b is added.
TEST(DiskCommands, InIgnoreModeAFailureIsSkipped)
{
    DiskRun f;
    f.make(QStringLiteral("src/a=A; src/b=B; out/src/a=old"));
    // The folder is there: the copy goes on into it and replaces what it holds.
    const engine::RunOutcome outcome = f.run(QStringLiteral("{/DSK.DELETE nothere}{/DSK.COPYDIR src,out}go on"));
    EXPECT_TRUE(outcome.completed);
    EXPECT_EQ(f.editor.text(), QStringLiteral("go on"));
    EXPECT_EQ(DiskRun::tree(f.at(QStringLiteral("out"))), "src/; src/a=A; src/b=B");
}

TEST(DiskCommands, WithoutPermissionNothingChanges)
{
    // Root ignores the 0555 mode below, so the failures could not happen.
    if (::geteuid() == 0)
        GTEST_SKIP() << "root passes every permission check";
    DiskRun f;
    f.make(QStringLiteral("ro/a=A; ro/b=B; out/; x=X"));
    // Mode 0555 lets "ro" be read and entered but not changed. Deleting, clearing, moving out of
    // it and copying into it must all fail.
    ASSERT_EQ(::chmod(QFile::encodeName(f.at(QStringLiteral("ro"))).constData(), 0555), 0);
    // All four macros share one fixture, because none of them may change the tree. The check after
    // the loop therefore covers all four.
    for (const char* macro : {"{/DSK.CLR.FOLDER ro}", "{/DSK.DELETE ro\\*}", "{/DSK.MOVE ro\\a,out}", "{/DSK.COPYFILE x,ro}"}) {
        const engine::RunOutcome outcome = f.runAborting(QString::fromUtf8(macro));
        EXPECT_TRUE(outcome.errorText.startsWith(QStringLiteral("Permission denied (70)\r\n") + f.at(QStringLiteral("ro"))))
            << macro << ": " << qPrintable(outcome.errorText);
    }
    // The chmod back to 0755 lets QTemporaryDir remove "ro" and its files when the fixture is
    // destroyed.
    EXPECT_EQ(f.tree(), "out/; ro/; ro/a=A; ro/b=B; x=X");
    ::chmod(QFile::encodeName(f.at(QStringLiteral("ro"))).constData(), 0755);
}

// Each command acts on the link itself, never on what it points to: deleting or clearing removes
// only the link, moving and renaming keep its target text, and copying onto a link replaces the
// link with a file. In every row outside/keep must still read "K".
TEST(DiskCommands, LinksAreHandledAsLinks)
{
    const Case cases[] = {
        {"f/a=A; f/l -> ../outside", "{/DSK.CLR.FOLDER f}", "f/; outside/; outside/keep=K"},
        {"f/l -> ../outside", "{/DSK.DELETE f\\*}", "f/; outside/; outside/keep=K"},
        {"l -> outside", "{/DSK.DELETE l}", "outside/; outside/keep=K"},
        {"l -> outside; out/", "{/DSK.MOVE l,out}", "out/; out/l -> outside; outside/; outside/keep=K"},
        {"d/; d/l -> ../outside", "{/DSK.RENAME d\\l,m}", "d/; d/m -> ../outside; outside/; outside/keep=K"},
        // A link at the target is replaced, not written through.
        {"keep=new; out/keep -> ../outside/keep", "{/DSK.COPYFILE keep,out}",
         "keep=new; out/; out/keep=new; outside/; outside/keep=K"},
    };
    for (const Case& c : cases) {
        DiskRun f;
        // The shared target is built first, so each row's links point at a real folder whose
        // content must survive.
        f.make(QStringLiteral("outside/keep=K"));
        f.make(QString::fromUtf8(c.before));
        const engine::RunOutcome outcome = f.run(QString::fromUtf8(c.macro));
        EXPECT_TRUE(outcome.completed) << c.macro << ": " << qPrintable(outcome.errorText);
        EXPECT_EQ(f.tree(), c.after) << c.macro;
    }
}

TEST(DiskCommands, MovesToAnotherFileSystem)
{
    // /dev/shm is usually a separate memory file system. The test runs only when stat reports a
    // different device there than for the home.
    QTemporaryDir other(QStringLiteral("/dev/shm/tippomatic-test-XXXXXX"));
    DiskRun f;
    struct stat here {}, there {};
    if (!other.isValid() || ::stat(QFile::encodeName(f.home.path()).constData(), &here) != 0
        || ::stat(QFile::encodeName(other.path()).constData(), &there) != 0 || here.st_dev == there.st_dev)
        GTEST_SKIP() << "no second file system at /dev/shm";
    f.make(QStringLiteral("a=A; l -> a; d/x=X"));
    // QString::arg fills both %1 markers with the other file system's path. The file and the link
    // are moved across, and the link keeps its text "a".
    f.run(QStringLiteral("{/DSK.MOVE a,%1}{/DSK.MOVE l,%1}").arg(other.path()));
    EXPECT_EQ(DiskRun::tree(other.path()), "a=A; l -> a");
    // Folders move within one file system only.
    const engine::RunOutcome outcome = f.runAborting(QStringLiteral("{/DSK.MOVE d,%1}").arg(other.path()));
    EXPECT_EQ(outcome.errorText.toStdString(), "Can't rename with different drive (74)\r\n" + f.at(QStringLiteral("d")).toStdString());
    EXPECT_EQ(f.tree(), "d/; d/x=X");
}

// Disk commands leave the foreground window alone: after MKDIR, "Other" is still in front.
// DSK.TWINFILE differs: it brings the run's window forward and starts app/twinfile under the home
// with no arguments.
TEST(DiskCommands, SkipActivationExceptForTheFileDuplicator)
{
    DiskRun f;
    const platform::WindowId other = f.desktop.addWindow(QStringLiteral("Other"));
    f.desktop.ForceFore(other);
    f.run(QStringLiteral("{/DSK.MKDIR new}"));
    EXPECT_EQ(f.desktop.foregroundWindow(), other);
    EXPECT_TRUE(QFileInfo(f.at(QStringLiteral("new"))).isDir());

    f.run(QStringLiteral("{/DSK.TWINFILE}"));
    EXPECT_EQ(f.desktop.foregroundWindow(), f.window);
    const std::vector<platform::sim::StartedProgram> started = {{f.at(QStringLiteral("app/twinfile")), QString()}};
    EXPECT_EQ(f.desktop.startedPrograms(), started);
}

// Matching ignores letter case, including non-ASCII letters such as "Ä" against "ä". "?" stands
// for exactly one character. "*.*" also matches a name with no dot. "*.txt" must match to the end
// of the name, so "notes.txt.bak" fails. "*" matches even an empty name.
TEST(DiskOperations, WildcardPatterns)
{
    const struct {
        const char* name;
        const char* pattern;
        bool matches;
    } cases[] = {
        {"Report.TXT", "*.txt", true}, {"report", "*.*", true},   {"report", "rep*.*", true}, {"a.b.c", "*.c", true},
        {"ab", "a?", true},            {"a", "a?", false},        {"abc", "a?", false},       {"x.txt", "y*", false},
        {"\u00c4rger", "\u00e4*", true}, {"notes.txt.bak", "*.txt", false}, {"", "*", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(commands::disk::matchesPattern(QString::fromUtf8(c.name), QString::fromUtf8(c.pattern)), c.matches)
            << c.name << " " << c.pattern;
}
