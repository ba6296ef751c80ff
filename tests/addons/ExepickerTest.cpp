/*
 * Tests the program-launcher add-on. UserAppList reads the UserApp.dat text and writes it back,
 * keeping the header, comments and other lines and replacing only the block of
 * "name*command*parameters" entries. problemOf refuses entries that the format cannot hold.
 * applicationOfDesktopFile and installedApplications turn desktop entry files into Applications.
 * modeOf and parameterOf map start parameters to a mode and back. programList runs core's own
 * parser on the written text, so the editor's output is checked against what the program would
 * read.
 */
#include "core/SideFiles.h"
#include "core/TextCodec.h"
#include "exepicker/InstalledApplications.h"
#include "exepicker/StartMode.h"
#include "exepicker/UserAppList.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using exepicker::Application;

// The error is not checked here; TheShippedFileComesBackUnchanged asserts that the text is not
// empty.
QString shippedList()
{
    core::FileError error;
    return core::readTextFile(QStringLiteral(TIPPOMATIC_DATA "/Profiles/UserApp.dat"), &error);
}

// What the program itself reads from the text: the list it would show.
QStringList programList(const QString& text)
{
    core::UserAppContent content;
    core::FileError error;
    // A parse failure fails the current test with the parser's description, but still returns
    // whatever applications were filled in.
    EXPECT_TRUE(core::parseUserApplications(text, content, &error)) << error.description.toStdString();
    return content.applications;
}

// Puts CR LF after every line, the last one included: {"a", "b"} gives "a\r\nb\r\n".
QString crlf(std::initializer_list<const char*> lines)
{
    QString text;
    for (const char* line : lines)
        text += QString::fromUtf8(line) + QStringLiteral("\r\n");
    return text;
}

TEST(Exepicker, TheShippedFileComesBackUnchanged)
{
    const QString text = shippedList();
    ASSERT_FALSE(text.isEmpty());
    // With no changes, writing must give back the shipped text character for character, comments
    // and line ends included.
    EXPECT_EQ(exepicker::UserAppList::fromText(text).toText(), text);
}

TEST(Exepicker, NewEntriesGoBelowTheExamplesAndTheProgramReadsThem)
{
    exepicker::UserAppList list = exepicker::UserAppList::fromText(shippedList());
    // The shipped file holds only commented example lines, so it has no active entries.
    EXPECT_TRUE(list.applications().empty());
    list.setApplications({{"Editor", "gedit", ""}, {"Help", "\\manual\\index.txt", ""}, {"Site", "https://example.org/", "--new"}});
    const QString text = list.toText();
    // Each entry is written as name*command, with *parameters added only when they are not empty.
    // The parsed list ends with one empty string after the entries.
    EXPECT_EQ(programList(text), QStringList({"Editor*gedit", "Help*\\manual\\index.txt", "Site*https://example.org/*--new", ""}));
    const QStringList lines = core::splitLines(text);
    const qsizetype at = lines.indexOf(QStringLiteral("Editor*gedit"));
    ASSERT_GT(at, 0);
    // The new block starts directly below the ";Documents folder*" example line.
    EXPECT_TRUE(lines[at - 1].startsWith(QLatin1String(";Documents folder*")));
    // Read again, changed and written: the block stays where it is, comments around it.
    exepicker::UserAppList again = exepicker::UserAppList::fromText(text);
    // Reordering to Site and Editor drops Help. The block must still start at the same line index,
    // and the file is exactly one line shorter.
    again.setApplications({again.applications()[2], again.applications()[0]});
    const QStringList moved = core::splitLines(again.toText());
    EXPECT_EQ(moved.indexOf(QStringLiteral("Site*https://example.org/*--new")), at);
    EXPECT_EQ(moved.size(), lines.size() - 1);
}

TEST(Exepicker, OtherLinesStayAndEmptyLinesGo)
{
    // The first four lines, the empty one among them, act as the header. The USER-DATE line is
    // kept as another line, not read as an entry.
    const QString text = crlf({"h1", "h2", "", "h4", "; comment", "One*a", "", "USER-DATE Sunday    :Dom", "Two*b*x*y", "; end"});
    exepicker::UserAppList list = exepicker::UserAppList::fromText(text);
    ASSERT_EQ(list.applications().size(), 2u);
    // Only the first two '*' split a line, so everything after the command, "x*y", is the
    // parameters.
    EXPECT_EQ(list.applications()[1], (Application{"Two", "b", "x*y"}));
    list.setApplications({list.applications()[1], list.applications()[0]});
    // The header is never read and keeps its empty line; below it none may stay.
    EXPECT_EQ(list.toText(), crlf({"h1", "h2", "", "h4", "; comment", "Two*b*x*y", "One*a", "USER-DATE Sunday    :Dom", "; end"}));
}

TEST(Exepicker, ANewFileGetsAHeader)
{
    // Empty text has no header to keep, so toText must supply one before the entries.
    exepicker::UserAppList list = exepicker::UserAppList::fromText(QString());
    list.setApplications({{"Terminal", "xterm", ""}});
    const QStringList lines = core::splitLines(list.toText());
    // Four header lines plus the single entry.
    ASSERT_EQ(lines.size(), 5);
    EXPECT_EQ(lines[4], QStringLiteral("Terminal*xterm"));
    EXPECT_EQ(programList(list.toText()), QStringList({"Terminal*xterm", ""}));
}

TEST(Exepicker, EntriesTheFileCannotHold)
{
    // problemOf returns an empty string only for entries the file can hold. The name and command
    // must not be empty. The name may not contain '*' or a newline, or start with ';' or
    // "USER-DATE", since it would then read back as a comment or a USER-DATE line. The command may
    // not contain a comma.
    const struct {
        Application application;
        bool ok;
    } cases[] = {
        {{"Editor", "gedit", "--new-window"}, true},
        {{"Params*with*stars", "x", ""}, false},
        {{"Editor", "gedit", "a*b"}, true},  // parameters may hold "*"
        {{"", "gedit", ""}, false},
        {{"Editor", "", ""}, false},
        {{"Editor", "/opt/a,b/run", ""}, false},
        {{"Two\nlines", "x", ""}, false},
        {{";Hidden", "x", ""}, false},
        {{"USER-DATE x", "x", ""}, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(exepicker::problemOf(c.application).isEmpty(), c.ok) << c.application.name.toStdString();
}

TEST(Exepicker, DesktopFilesAsEntries)
{
    // The language picks Name[xx] over Name. Field codes such as %U and %f are dropped and %%
    // becomes %. A quoted program path loses its quotes, while later arguments keep theirs.
    // NoDisplay, Terminal=true, a type other than Application, a missing Exec or a comma in the
    // command each give no entry.
    const struct {
        const char* text;
        const char* language;
        std::optional<Application> expected;
    } cases[] = {
        {"[Desktop Entry]\nType=Application\nName=Text Editor\nName[de]=Texteditor\nExec=gedit %U\n", "",
         Application{"Text Editor", "gedit", ""}},
        {"[Desktop Entry]\nType=Application\nName=Text Editor\nName[de]=Texteditor\nExec=gedit %U\n", "de",
         Application{"Texteditor", "gedit", ""}},
        {"[Desktop Entry]\nType=Application\nName=Viewer\nExec=\"/opt/my viewer/run\" --mode \"a b\" 100%% %f\n", "",
         Application{"Viewer", "/opt/my viewer/run", "--mode \"a b\" 100%"}},
        {"[Desktop Entry]\nType=Application\nName=Hidden\nExec=x\nNoDisplay=true\n", "", std::nullopt},
        {"[Desktop Entry]\nType=Application\nName=Top\nExec=top\nTerminal=true\n", "", std::nullopt},
        {"[Desktop Entry]\nType=Link\nName=Site\nURL=https://example.org\n", "", std::nullopt},
        {"[Desktop Entry]\nType=Application\nName=No exec\n", "", std::nullopt},
        {"[Desktop Entry]\nType=Application\nName=Comma\nExec=/opt/a,b/run\n", "", std::nullopt},
        // Keys of another group do not count.
        {"[Desktop Entry]\nType=Application\nName=Main\nExec=main\n[Desktop Action New]\nName=New\nExec=main --new\n", "",
         Application{"Main", "main", ""}},
    };
    for (const auto& c : cases) {
        const std::optional<Application> got = exepicker::applicationOfDesktopFile(QString::fromUtf8(c.text), QString::fromUtf8(c.language));
        EXPECT_EQ(got, c.expected) << c.text;
    }
}

TEST(Exepicker, InstalledApplicationsEarlierFoldersWin)
{
    // The user folder's editor.desktop hides the system file with the same relative name.
    // Subfolders are searched, the entry without name or exec is skipped and the nonexistent
    // folder is ignored. The results come out ordered by name, Calculator before My Editor.
    QTemporaryDir user, system;
    // ASSERT_TRUE inside this void lambda returns only from the lambda, so a failed open stops
    // that one write, not the test.
    const auto write = [](const QString& path, const char* name, const char* exec) {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray("[Desktop Entry]\nType=Application\nName=") + name + "\nExec=" + exec + "\n");
    };
    write(user.filePath(QStringLiteral("editor.desktop")), "My Editor", "myedit");
    write(system.filePath(QStringLiteral("editor.desktop")), "Editor", "gedit");
    write(system.filePath(QStringLiteral("vendor/calc.desktop")), "Calculator", "calc");
    write(system.filePath(QStringLiteral("broken.desktop")), "", "");
    const std::vector<Application> found = exepicker::installedApplications({user.path(), system.path(), QStringLiteral("/nonexistent")}, QString());
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0], (Application{"Calculator", "calc", ""}));
    EXPECT_EQ(found[1], (Application{"My Editor", "myedit", ""}));
}

TEST(Exepicker, StartParameters)
{
    using exepicker::Mode;
    // No parameter, or an unknown one, means Edit. "/P" and "/b" show that the letter is matched
    // in either case.
    EXPECT_EQ(exepicker::modeOf({}), Mode::Edit);
    EXPECT_EQ(exepicker::modeOf({QStringLiteral("/P")}), Mode::PopUp);
    EXPECT_EQ(exepicker::modeOf({QStringLiteral("/b")}), Mode::Buttons);
    EXPECT_EQ(exepicker::modeOf({QStringLiteral("--what")}), Mode::Edit);
    // Every mode's parameter must map back to that same mode.
    for (Mode mode : {Mode::Edit, Mode::PopUp, Mode::Buttons})
        EXPECT_EQ(exepicker::modeOf({exepicker::parameterOf(mode)}), mode);
}

}  // namespace
