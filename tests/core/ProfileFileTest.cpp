// The profile file: layout, round trip, old form, short and bad files, safe
// names, export and import with their messages, the auto-load and its lock file.
#include "TestSupport.h"
#include "core/ConfigFile.h"
#include "core/Paths.h"
#include "core/ProfileFile.h"
#include "core/TextCodec.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <gtest/gtest.h>

using namespace core;
using namespace testing_support;

namespace {

// Everything a profile file carries, compared field by field.
void expectSameContent(const Profile& a, const Profile& b, bool compareName = true)
{
    // The name is optional because an import names the slot after the file, not after the name
    // line inside it.
    if (compareName) {
        EXPECT_EQ(a.Name, b.Name);
    }
    EXPECT_EQ(a.Columns, b.Columns);
    EXPECT_EQ(a.Rows, b.Rows);
    EXPECT_EQ(a.StartHere, b.StartHere);
    EXPECT_EQ(a.AnchorTop, b.AnchorTop);
    EXPECT_EQ(a.AnchorLeft, b.AnchorLeft);
    EXPECT_EQ(a.WidthStep, b.WidthStep);
    EXPECT_EQ(a.HeightStep, b.HeightStep);
    EXPECT_EQ(a.FontSize, b.FontSize);
    EXPECT_EQ(a.FontWeight, b.FontWeight);
    EXPECT_EQ(a.EmptyColour, b.EmptyColour);
    EXPECT_EQ(a.GraphicsColour, b.GraphicsColour);
    EXPECT_EQ(a.SwitchTitles, b.SwitchTitles);
    // ASSERT inside this helper stops at the first differing button and returns from the helper
    // only, so one mismatch does not flood the log for every button.
    for (int i = 0; i < kButtonCount; ++i) {
        const Button& x = a.Buttons[i];
        const Button& y = b.Buttons[i];
        // Walks the text fields by index rather than by name, so it covers all kButtonTextFields
        // of them.
        for (int f = 0; f < kButtonTextFields; ++f)
            ASSERT_EQ(x.field(f), y.field(f)) << "button " << i << " field " << f;
        ASSERT_EQ(x.ImageFile, y.ImageFile) << i;
        ASSERT_EQ(x.DoubleWidth, y.DoubleWidth) << i;
        ASSERT_EQ(x.DoubleHeight, y.DoubleHeight) << i;
    }
}

// Decodes and splits the bytes into lines, so tests can index the lines of a written file
// directly.
QStringList fileLines(const QByteArray& bytes) { return splitLines(decodeText(bytes)); }

// An old-form file (no header, six lines per button) with blocks 4..7 when asked.
QStringList oldFormLines(bool withLaterBlocks)
{
    // The six head lines: the name, then values that a read turns into Columns (12) and AnchorLeft
    // (450), with the others in between.
    QStringList lines{QStringLiteral("Name in the file"), "12", "4", "0", "300", "450"};
    // Six lines per button. The fourth, set only on button 5, is the right macro with 0x01
    // standing for CR; the fifth is back colour b % 16 and the sixth is text colour 15.
    for (int b = 0; b < kButtonCount; ++b)
        lines << QStringLiteral("Old %1").arg(b) << QStringLiteral("tip %1").arg(b) << QStringLiteral("left %1").arg(b)
              << (b == 5 ? QStringLiteral("a\x01\nb") : QString()) << QString::number(b % 16) << QStringLiteral("15");
    if (withLaterBlocks) {
        // The later block: width step 2, three switch titles, then five numbers, the last of which
        // becomes GraphicsColour 6. The numbers carry a space on each side, as in a current file.
        lines << " 2 " << "Title A" << "" << "Title C" << " 3 " << " 9 " << " 2 " << " 5 " << " 6 ";
        // Three lines per button: the image file, then two flags, the second of which is
        // DoubleHeight. Only button 1 has a picture and a 1 there.
        for (int b = 0; b < kButtonCount; ++b)
            lines << (b == 1 ? QStringLiteral("old.bmp") : QString()) << " 0 " << (b == 1 ? " 1 " : " 0 ");
    }
    return lines;
}

class ProfileFileTest : public ::testing::Test {
protected:
    // Writes a language table with only the texts that export and import show, English in column 0
    // and German in column 1, then fills the store through populateStore.
    void SetUp() override
    {
        // The language texts export and import use.
        t.home.writeLines(QStringLiteral("Profiles/Language.txt"),
                          {QStringLiteral("No.\tWhere\tNote\tEnglish\tDeutsch"), QStringLiteral("1\t\t\tEnglish\tDeutsch"),
                           QStringLiteral("273\t\t\tOptions\tOptionen"), QStringLiteral("330\t\t\tInformation\tInformation"),
                           QStringLiteral("336\t\t\tAre you sure\tSind Sie sicher"), QStringLiteral("348\t\t\tWarning\tWarnung"),
                           QStringLiteral("349\t\t\tThis profile file exists already:\tDiese Profildatei gibt es schon:"),
                           QStringLiteral("350\t\t\tProfile saved as\tProfil gespeichert als"),
                           QStringLiteral("499\t\t\tChanges are not saved\tNicht gespeichert")});
        ASSERT_TRUE(session.languageTable.load(t.home.path(QStringLiteral("Profiles/Language.txt")), nullptr));
        populateStore(session.store);
        // Language 0 selects the English column for every message checked below.
        session.store.settings.Language = 0;
        session.store.settings.AutoLoad = 0;
    }
    QString path(const QString& relative) const { return t.home.path(relative); }
    // The notifier's record of every box shown, in order.
    const auto& shown() const { return t.notifier.shown; }

    TestSession t;
    Session& session = t.session;
};

}  // namespace

TEST_F(ProfileFileTest, CurrentFormLayoutLineByLine)
{
    Profile& p = session.store.profiles[3];
    p.Buttons[2].LeftMacro = QStringLiteral("a\r\nb");
    p.Buttons[2].ToolTip = QStringLiteral("lone\nLF");
    ASSERT_TRUE(WriteProfileFile(session, 3, path("Profiles/p3.tpp")));
    const QByteArray bytes = t.home.read(QStringLiteral("Profiles/p3.tpp"));
    EXPECT_TRUE(bytes.startsWith("Tippomatic Profdat V8.7.3\r\n"));
    EXPECT_FALSE(bytes.startsWith("\xef\xbb\xbf"));
    EXPECT_TRUE(bytes.contains("\r\na\x01\nb\r\n"));  // 0x01 for CR in the macro fields
    const QStringList lines = fileLines(bytes);
    ASSERT_EQ(lines.size(), kProfileFileLines);
    EXPECT_EQ(lines[1], p.Name);
    EXPECT_EQ(lines[2], p.Columns);
    EXPECT_EQ(lines[6], p.AnchorLeft);
    const int b2 = 7 + 2 * 12;
    EXPECT_EQ(lines[b2], p.Buttons[2].Caption);
    EXPECT_EQ(lines[b2 + 1], QStringLiteral("lone\nLF"));  // a lone LF stays inside its line
    EXPECT_EQ(lines[b2 + 4], p.Buttons[2].BackColour);
    // Fields 6 to 11 of the button are written empty.
    for (int f = 6; f < 12; ++f)
        EXPECT_EQ(lines[b2 + f], QString());
    // After 250 buttons (7 + 250 * 12 = 3007) come the later values, beginning with the width
    // step. Numbers are written with a space on each side.
    EXPECT_EQ(lines[3007], QStringLiteral(" 3 "));  // WidthStep
    EXPECT_EQ(lines[3008], QStringLiteral("Editor"));
    EXPECT_EQ(lines[3011], QStringLiteral(" 4 "));  // HeightStep
    EXPECT_EQ(lines[3015], QStringLiteral(" 12 "));  // GraphicsColour 15 - 3
    EXPECT_EQ(lines[3016], QStringLiteral("pic0.png"));
    EXPECT_EQ(lines[3017], QStringLiteral(" 0 "));
    EXPECT_EQ(lines[3018], QStringLiteral(" 1 "));
    // serializeProfileFile gives exactly the bytes the writer stored, which later tests rely on to
    // build files.
    EXPECT_EQ(serializeProfileFile(p).toUtf8(), bytes);
}

TEST_F(ProfileFileTest, ExportThenImportIntoAnotherSlotGivesTheSameProfile)
{
    Profile& source = session.store.profiles[3];
    source.Buttons[7].LeftMacro = QString(100 * 1024, QLatin1Char('x')) + QStringLiteral("\r\nend");  // a line over 64 KB
    // The export returns the path it wrote and shows one information box naming it; an empty
    // string means nothing was written.
    const QString written = ExportProfile(session, QStringLiteral("Round trip"), 3);
    ASSERT_EQ(written, path("Profiles/Round trip.tpp"));
    ASSERT_EQ(shown().size(), 1);
    EXPECT_EQ(shown()[0].icon, Notifier::Icon::Information);
    EXPECT_EQ(shown()[0].title, QStringLiteral("Information"));
    EXPECT_EQ(shown()[0].text, QStringLiteral("Profile saved as ") + written);

    // Values the file does not carry: the import clears MatrixOverride but leaves PlacementTop as
    // it was.
    session.store.profiles[8].MatrixOverride = {3, 2, 0, 0};
    session.store.profiles[8].PlacementTop = 5;
    ASSERT_TRUE(ImportProfile(session, written, 8));
    EXPECT_EQ(shown().size(), 1);
    const Profile& copy = session.store.profiles[8];
    expectSameContent(copy, source, false);
    EXPECT_EQ(copy.Name, QStringLiteral("Round trip"));
    EXPECT_EQ(copy.MatrixOverride, (std::array<int16_t, 4>{}));
    EXPECT_EQ(copy.PlacementTop, 5);  // not part of the file

    // The plain reader keeps the file's own name line.
    ASSERT_TRUE(ReadProfileFile(session, 9, written));
    expectSameContent(session.store.profiles[9], source);
}

TEST_F(ProfileFileTest, ImportNamesTheSlotAfterTheFile)
{
    ASSERT_TRUE(WriteProfileFile(session, 1, path("Profiles/Office.tpp")));
    ASSERT_TRUE(ImportProfile(session, path("Profiles/Office.tpp"), 5));
    EXPECT_EQ(session.store.profiles[5].Name, QStringLiteral("Office"));  // not the name line of the file

    // A program path with "\" is resolved in the home, in any letter case.
    ASSERT_TRUE(ImportProfile(session, QStringLiteral("profiles\\office.TPP"), 4));
    EXPECT_EQ(session.store.profiles[4].Name, QStringLiteral("Office"));

    // Without the extension the name is kept whole (not four characters shorter);
    // another extension is dropped as a whole.
    QFile::copy(path("Profiles/Office.tpp"), path("Profiles/Backoffice"));
    QFile::copy(path("Profiles/Office.tpp"), path("Profiles/Team.profile.txt"));
    ASSERT_TRUE(ImportProfile(session, path("Profiles/Backoffice"), 4));
    EXPECT_EQ(session.store.profiles[4].Name, QStringLiteral("Backoffice"));
    ASSERT_TRUE(ImportProfile(session, path("Profiles/Team.profile.txt"), 4));
    EXPECT_EQ(session.store.profiles[4].Name, QStringLiteral("Team.profile"));
    EXPECT_TRUE(shown().isEmpty());

    EXPECT_EQ(ImportedProfileName(QStringLiteral("C:\\Shared\\Sales.tpp")), QStringLiteral("Sales"));
    EXPECT_EQ(ImportedProfileName(QStringLiteral("/a.b/c")), QStringLiteral("c"));
    EXPECT_EQ(ImportedProfileName(QStringLiteral("/x/.tpp")), QStringLiteral(".tpp"));
}

TEST_F(ProfileFileTest, OldFormIsImportedWithItsButtonsAndWithoutReservedLines)
{
    // The old form is recognised without a header line, and its later blocks are read too.
    t.home.writeLines(QStringLiteral("Profiles/Legacy.tpp"), oldFormLines(true));
    ASSERT_TRUE(ImportProfile(session, path("Profiles/Legacy.tpp"), 2));
    const Profile& p = session.store.profiles[2];
    EXPECT_EQ(p.Name, QStringLiteral("Legacy"));
    EXPECT_EQ(p.Columns, QStringLiteral("12"));
    EXPECT_EQ(p.AnchorLeft, QStringLiteral("450"));
    EXPECT_EQ(p.Buttons[5].Caption, QStringLiteral("Old 5"));
    // The 0x01 in the file turns back into CR, giving CR LF.
    EXPECT_EQ(p.Buttons[5].RightMacro, QStringLiteral("a\r\nb"));
    EXPECT_EQ(p.Buttons[5].BackColour, QStringLiteral("5"));
    EXPECT_EQ(p.Buttons[249].TextColour, QStringLiteral("15"));
    EXPECT_EQ(p.Buttons[249].Caption, QStringLiteral("Old 249"));
    EXPECT_EQ(p.WidthStep, 2);
    EXPECT_EQ(p.SwitchTitles, (std::array<QString, 3>{"Title A", "", "Title C"}));
    EXPECT_EQ(p.GraphicsColour, 6);
    EXPECT_EQ(p.Buttons[1].ImageFile, QStringLiteral("old.bmp"));
    EXPECT_EQ(p.Buttons[1].DoubleHeight, 1);

    // The plain reader takes the first line as the name.
    ASSERT_TRUE(ReadProfileFile(session, 2, path("Profiles/Legacy.tpp")));
    EXPECT_EQ(session.store.profiles[2].Name, QStringLiteral("Name in the file"));

    // An old file carried over from Windows: Windows-1252 text.
    QByteArray cp1252 = "Gr\xfc\xdf""e\r\n";
    // Every line after the name is ASCII, so toLatin1 keeps it unchanged; only the first line
    // holds bytes beyond ASCII.
    for (const QString& line : oldFormLines(false).mid(1))
        cp1252 += line.toLatin1() + "\r\n";
    t.home.write(QStringLiteral("Profiles/Windows.tpp"), cp1252);
    ASSERT_TRUE(ReadProfileFile(session, 2, path("Profiles/Windows.tpp")));
    EXPECT_EQ(session.store.profiles[2].Name, QString::fromUtf8("Gr\u00fc\u00dfe"));
}

TEST_F(ProfileFileTest, ShortFilesAreReadAsFarAsTheyGo)
{
    // Old form without blocks 4..7: the later values keep what the slot held.
    Profile& slot = session.store.profiles[2];
    // Values the short file never reaches must survive the read unchanged.
    const int16_t widthBefore = slot.WidthStep;
    const auto titlesBefore = slot.SwitchTitles;
    t.home.writeLines(QStringLiteral("Profiles/Short.tpp"), oldFormLines(false));
    QString error;
    ASSERT_TRUE(ReadProfileFile(session, 2, path("Profiles/Short.tpp"), &error)) << error.toStdString();
    EXPECT_EQ(slot.Buttons[3].Caption, QStringLiteral("Old 3"));
    EXPECT_EQ(slot.WidthStep, widthBefore);
    EXPECT_EQ(slot.SwitchTitles, titlesBefore);

    // A current file cut after the width step and one switch title; and one whose
    // height step is not a number: the reading simply ends there.
    QStringList lines = fileLines(serializeProfileFile(session.store.profiles[6]).toUtf8());
    const auto keep = session.store.profiles[1];
    lines[3007] = QStringLiteral(" 33 ");
    t.home.writeLines(QStringLiteral("Profiles/Cut.tpp"), lines.mid(0, 3009));
    ASSERT_TRUE(ReadProfileFile(session, 1, path("Profiles/Cut.tpp")));
    EXPECT_EQ(session.store.profiles[1].WidthStep, 33);
    EXPECT_EQ(session.store.profiles[1].SwitchTitles[0], QStringLiteral("Editor"));
    EXPECT_EQ(session.store.profiles[1].SwitchTitles[1], keep.SwitchTitles[1]);
    EXPECT_EQ(session.store.profiles[1].HeightStep, keep.HeightStep);

    // A non-number at the height step ends the reading there. The lines before it are still taken,
    // but the height step and everything after it keep the slot's values.
    lines[3011] = QStringLiteral("tall");
    t.home.writeLines(QStringLiteral("Profiles/Bad.tpp"), lines);
    session.store.profiles[1] = keep;
    ASSERT_TRUE(ReadProfileFile(session, 1, path("Profiles/Bad.tpp")));
    EXPECT_EQ(session.store.profiles[1].SwitchTitles[2], QString());
    EXPECT_EQ(session.store.profiles[1].HeightStep, keep.HeightStep);
    EXPECT_EQ(session.store.profiles[1].Buttons[0].ImageFile, keep.Buttons[0].ImageFile);

    // Ending inside the first part is a read error: the slot keeps what was read.
    session.store.profiles[1] = keep;
    session.store.profiles[1].MatrixOverride = {1, 1, 1, 1};
    session.store.profiles[1].Buttons[3].LeftMacro = QStringLiteral("untouched");
    t.home.writeLines(QStringLiteral("Profiles/Half.tpp"), lines.mid(0, 7 + 12 * 3 + 2));
    EXPECT_FALSE(ReadProfileFile(session, 1, path("Profiles/Half.tpp"), &error));
    EXPECT_TRUE(error.contains(QStringLiteral("is not a complete profile file: it ends after line 45"))) << error.toStdString();
    // What was read stays: the name, buttons 0 to 2 and button 3's caption. The unread left macro
    // of button 3 and all of button 4 keep their old contents, yet MatrixOverride is cleared
    // anyway.
    EXPECT_EQ(session.store.profiles[1].Name, session.store.profiles[6].Name);
    EXPECT_EQ(session.store.profiles[1].Buttons[2].Caption, QStringLiteral("C6.2"));
    EXPECT_EQ(session.store.profiles[1].Buttons[3].Caption, QStringLiteral("C6.3"));
    EXPECT_EQ(session.store.profiles[1].Buttons[3].LeftMacro, QStringLiteral("untouched"));
    EXPECT_EQ(session.store.profiles[1].Buttons[4].Caption, QStringLiteral("C1.4"));
    EXPECT_EQ(session.store.profiles[1].MatrixOverride, (std::array<int16_t, 4>{}));

    // The same through ImportProfile: the error box says so, with the file; the slot
    // keeps what was read, the name line of the file included.
    session.store.profiles[1] = keep;
    // The box below reports the file ending early and, on its last line, the file's path.
    EXPECT_FALSE(ImportProfile(session, path("Profiles/Half.tpp"), 1));
    ASSERT_EQ(shown().size(), 1);
    EXPECT_EQ(shown()[0].title, QStringLiteral("Error Message"));
    EXPECT_TRUE(shown()[0].text.startsWith(QStringLiteral("Input past end of file: the profile file ends after line 45")));
    EXPECT_TRUE(shown()[0].text.endsWith(QStringLiteral("(62)\r\n") + path("Profiles/Half.tpp")));
    EXPECT_EQ(session.store.profiles[1].Name, session.store.profiles[6].Name);
}

TEST_F(ProfileFileTest, AutoLoadOnEveryConfigurationRead)
{
    // Slot 2 from a current file (a Windows-style relative path), slot 4 from an old file
    // (refused), slot 6 from a current file named by an absolute path.
    Store fileStore;
    fileStore.profiles[0].Name = QStringLiteral("Team buttons");
    fileStore.profiles[0].Buttons[10].Caption = QStringLiteral("shared");
    t.home.write(QStringLiteral("Shared/Team.tpp"), serializeProfileFile(fileStore.profiles[0]).toUtf8());
    t.home.writeLines(QStringLiteral("Shared/Old.tpp"), oldFormLines(true));
    fileStore.profiles[1].Name = QStringLiteral("Second");
    t.home.write(QStringLiteral("Shared/Second.tpp"), serializeProfileFile(fileStore.profiles[1]).toUtf8());

    Store config;
    config.settings.AutoLoad = 1;
    // A Windows-style relative path in another letter case, resolved against Shared/Team.tpp in
    // the home.
    config.settings.AutoLoadPaths[2] = QStringLiteral("shared\\team.tpp");
    config.settings.AutoLoadPaths[4] = QStringLiteral("Shared\\Old.tpp");
    config.settings.AutoLoadPaths[6] = path("Shared/Second.tpp");
    // Slot 4 keeps this name because its old-form file is refused with a warning.
    config.profiles[4].Name = QStringLiteral("Kept");
    t.home.write(QStringLiteral("Profiles/Profiles.dat"), serializeConfiguration(config).toUtf8());

    // The load of slot 2 clears this, just as an import does.
    session.store.profiles[2].MatrixOverride = {5, 0, 0, 0};
    ASSERT_TRUE(ReadConfiguration(session, true));
    const Profile& team = session.store.profiles[2];
    EXPECT_EQ(team.Name, QStringLiteral("Team buttons"));  // the name in the file
    EXPECT_EQ(team.Buttons[10].Caption, QStringLiteral("shared"));
    // LoadedName holds the slot's name before the load in [0] and the file's name in [1].
    EXPECT_EQ(team.LoadedName[0], QStringLiteral("#3 - free"));
    EXPECT_EQ(team.LoadedName[1], QStringLiteral("Team buttons"));
    EXPECT_EQ(team.MatrixOverride, (std::array<int16_t, 4>{}));
    EXPECT_EQ(session.store.profiles[4].Name, QStringLiteral("Kept"));
    EXPECT_EQ(session.store.profiles[4].LoadedName[1], QString());
    EXPECT_EQ(session.store.profiles[6].Name, QStringLiteral("Second"));
    ASSERT_EQ(shown().size(), 1);
    EXPECT_EQ(shown()[0].icon, Notifier::Icon::Warning);
    EXPECT_EQ(shown()[0].title, QStringLiteral("Error Auto-Load Profile(s) / Fehler Autom. Laden von Profilen"));
    EXPECT_EQ(shown()[0].text, QStringLiteral("Profile \"") + path("Shared/Old.tpp")
                                   + QString::fromUtf8("\" not valid or too old !\r(Ung\u00fcltig oder zu alt !)"));
    // The auto-load does not write the configuration.
    EXPECT_EQ(t.home.read(QStringLiteral("Profiles/Profiles.dat")), serializeConfiguration(config).toUtf8());

    // Every read repeats it, warning included.
    ASSERT_TRUE(ReadConfiguration(session, false));
    // Each read adds one more warning box.
    EXPECT_EQ(shown().size(), 2);
    EXPECT_EQ(session.store.profiles[2].Name, QStringLiteral("Team buttons"));

    // Switched off: nothing is loaded.
    config.settings.AutoLoad = 0;
    t.home.write(QStringLiteral("Profiles/Profiles.dat"), serializeConfiguration(config).toUtf8());
    ASSERT_TRUE(ReadConfiguration(session, false));
    // With auto-load off, slot 2 shows the configuration file's own default name again.
    EXPECT_EQ(session.store.profiles[2].Name, QStringLiteral("#3 - free"));
    EXPECT_EQ(shown().size(), 2);
}

TEST_F(ProfileFileTest, AutoLoadStopsAtAFileThatCannotBeRead)
{
    Store fileStore;
    fileStore.profiles[0].Name = QStringLiteral("Would load");
    t.home.write(QStringLiteral("Shared/Good.tpp"), serializeProfileFile(fileStore.profiles[0]).toUtf8());
    Store config;
    config.settings.AutoLoad = 1;
    config.settings.AutoLoadPaths[1] = QStringLiteral("Shared\\Missing.tpp");
    config.settings.AutoLoadPaths[3] = QStringLiteral("Shared\\Good.tpp");
    t.home.write(QStringLiteral("Profiles/Profiles.dat"), serializeConfiguration(config).toUtf8());
    // A missing file gives an error box and stops the auto-load there, so slot 3 keeps its default
    // name even though its file exists.
    ASSERT_TRUE(ReadConfiguration(session, false));
    ASSERT_EQ(shown().size(), 1);
    EXPECT_EQ(shown()[0].title, QStringLiteral("Error Message / Fehler Meldung"));
    // A lone CR separates the message from the path.
    EXPECT_EQ(shown()[0].text, QStringLiteral("File not found (53)\r") + path("Shared/Missing.tpp"));
    EXPECT_EQ(session.store.profiles[3].Name, QStringLiteral("#4 - free"));  // the remaining slots are not loaded

    // A file that is no profile file at all (binary) stops it the same way.
    t.home.write(QStringLiteral("Shared/Missing.tpp"), QByteArray("Tippomatic Profdat V8.7.3\r\n\0\0\0", 30));
    ASSERT_TRUE(ReadConfiguration(session, false));
    ASSERT_EQ(shown().size(), 2);
    EXPECT_TRUE(shown()[1].text.startsWith(QStringLiteral("Not a profile file: it holds binary data"))) << shown()[1].text.toStdString();
    EXPECT_EQ(session.store.profiles[1].Name, QStringLiteral("#2 - free"));
}

TEST_F(ProfileFileTest, LockFileInTheFolderOfTheFirstAutoLoadPath)
{
    auto& paths = session.store.settings.AutoLoadPaths;
    paths = {};
    EXPECT_FALSE(AutoLoadLocked(session));
    // Only the folder of paths[0] is searched for close.dat.
    paths[0] = QStringLiteral("Shared\\Team\\a.tpp");
    paths[1] = QStringLiteral("Other\\b.tpp");
    EXPECT_FALSE(AutoLoadLocked(session));
    t.home.write(QStringLiteral("Other/close.dat"), "");
    EXPECT_FALSE(AutoLoadLocked(session));  // only the first path counts
    t.home.write(QStringLiteral("shared/team/close.dat"), "");
    EXPECT_TRUE(AutoLoadLocked(session));  // "\" as on the original platform, any letter case
    paths[0] = path("shared/team/a.tpp");
    EXPECT_TRUE(AutoLoadLocked(session));
    paths[0] = QStringLiteral("a.tpp");  // no folder: the home
    EXPECT_FALSE(AutoLoadLocked(session));
    t.home.write(QStringLiteral("close.dat"), "");
    EXPECT_TRUE(AutoLoadLocked(session));
    // A path with a drive letter finds no lock, even though close.dat now exists in the home.
    paths[0] = QStringLiteral("C:\\Shared\\a.tpp");
    EXPECT_FALSE(AutoLoadLocked(session));
}

TEST_F(ProfileFileTest, ExportAsksBeforeReplacingAFile)
{
    const QString file = path("Profiles/Mine.tpp");
    t.home.write(QStringLiteral("Profiles/Mine.tpp"), "old content\r\n");
    // Answering No keeps the old file and makes the export return an empty string.
    t.notifier.nextAnswer = Notifier::Answer::No;
    EXPECT_EQ(ExportProfile(session, QStringLiteral("Mine"), 0), QString());
    ASSERT_EQ(shown().size(), 1);
    EXPECT_EQ(shown()[0].icon, Notifier::Icon::Question);
    EXPECT_EQ(shown()[0].title, QStringLiteral("Warning !"));
    // A lone CR separates the file part of the question from "Are you sure?".
    EXPECT_EQ(shown()[0].text, QStringLiteral("This profile file exists already: ") + file + QStringLiteral("\rAre you sure?"));
    EXPECT_EQ(t.home.read(QStringLiteral("Profiles/Mine.tpp")), QByteArray("old content\r\n"));

    t.notifier.nextAnswer = Notifier::Answer::Yes;
    EXPECT_EQ(ExportProfile(session, QStringLiteral("Mine"), 0), file);
    EXPECT_EQ(t.home.read(QStringLiteral("Profiles/Mine.tpp")), serializeProfileFile(session.store.profiles[0]).toUtf8());
    // Three boxes in all: the first question, the second question and the information box after
    // saving.
    EXPECT_EQ(shown().size(), 3);
}

TEST_F(ProfileFileTest, SafeNamesNeverLeaveTheProfilesFolder)
{
    // For every name, however odd, the resulting file must lie directly in the Profiles folder,
    // end in .tpp, not start with a dot, stay within 255 UTF-8 bytes, and contain no control
    // characters, reserved characters or "..".
    const QString folder = QFileInfo(path("Profiles")).absoluteFilePath();
    const QString names[] = {
        QStringLiteral("a/b"),          QStringLiteral("..\\..\\etc\\passwd"), QStringLiteral("../../evil"),
        QStringLiteral(".."),           QStringLiteral("x:y*?<>|\"z"),      QStringLiteral("tab\there\nnew\rline"),
        QString(),                      QStringLiteral("   "),             QStringLiteral("..."),
        QStringLiteral("con"),          QStringLiteral(".hidden"),         QString(300, QChar(0x00e4)),
        QString::fromUtf8("B\u00fcro \u4e2d"), QStringLiteral("C:\\Windows\\x"),    QStringLiteral("~/x"),
    };
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        const QString file = ProfileFilePath(session, name);
        const QFileInfo info(file);
        EXPECT_EQ(info.absolutePath(), folder);
        EXPECT_TRUE(info.fileName().endsWith(QStringLiteral(".tpp")));
        EXPECT_FALSE(info.fileName().startsWith(QLatin1Char('.')));
        // 300 copies of a two-byte letter take 600 UTF-8 bytes, so this case shows the name being
        // shortened.
        EXPECT_LE(info.fileName().toUtf8().size(), 255);
        for (const QChar c : info.fileName())
            EXPECT_TRUE(c.unicode() >= 0x20 && !QStringLiteral("/\\<>:\"|?*").contains(c)) << int(c.unicode());
        EXPECT_FALSE(info.fileName().contains(QStringLiteral("..")));
        // Yes answers the overwrite question whenever a name maps to a file an earlier name
        // already wrote.
        t.notifier.nextAnswer = Notifier::Answer::Yes;
        EXPECT_EQ(ExportProfile(session, name, 2), file);
        EXPECT_TRUE(QFileInfo(file).isFile());
    }
    EXPECT_EQ(SafeProfileFileName(QStringLiteral("Office")), QStringLiteral("Office"));
    EXPECT_EQ(SafeProfileFileName(QString::fromUtf8("B\u00fcro \u4e2d")), QString::fromUtf8("B\u00fcro \u4e2d"));
    EXPECT_EQ(SafeProfileFileName(QStringLiteral("a/b")), QStringLiteral("a_b"));
    // A reserved device name gets an underscore appended, and an empty name becomes a lone
    // underscore.
    EXPECT_EQ(SafeProfileFileName(QStringLiteral("con")), QStringLiteral("con_"));
    EXPECT_EQ(SafeProfileFileName(QString()), QStringLiteral("_"));
    // Nothing was written outside the Profiles folder.
    EXPECT_EQ(QDir(t.home.home).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList{"Profiles"});
}

TEST_F(ProfileFileTest, BadFilesAreRefusedWithAMessageAndLeaveTheSlot)
{
    const Profile before = session.store.profiles[4];
    struct Case {
        const char* what;
        QByteArray bytes;
        QString message;
    };
    // Random bytes from a fixed seed, so the case is identical on every run.
    QByteArray binary(200000, '\0');
    QRandomGenerator random(42);
    for (char& c : binary)
        c = static_cast<char>(random.bounded(256));
    // The same bytes without NUL are refused by the line check instead, whose message names a
    // line.
    QByteArray noNul = binary;
    for (char& c : noNul)
        if (c == '\0')
            c = 'x';
    // UTF-16 text has a zero byte after every ASCII character, so it is refused as binary data.
    QByteArray utf16;
    for (const QString& line : oldFormLines(false))
        utf16 += QByteArray(reinterpret_cast<const char*>((line + "\r\n").utf16()), (line.size() + 2) * 2);
    const QByteArray config = serializeConfiguration(Store{}).toUtf8();
    QByteArray badColour;
    QStringList lines = fileLines(serializeProfileFile(before).toUtf8());
    lines[7 + 12 * 9 + 5] = QStringLiteral("white");
    badColour = (lines.join("\r\n") + "\r\n").toUtf8();
    // The same file with LF line ends, which is refused with its own message.
    QByteArray lfOnly = serializeProfileFile(before).toUtf8();
    lfOnly.replace("\r\n", "\n");

    const Case cases[] = {
        {"empty", QByteArray(), "is empty: not a profile file"},
        {"binary", binary, "is not a profile file: it holds binary data"},
        {"binary without NUL", noNul, "is not a profile file: line "},
        {"UTF-16", utf16, "is not a profile file: it holds binary data"},
        {"configuration file", config, "is not a profile file: it is a configuration file"},
        {"colour not a number", badColour, "is not a profile file: line 121 should hold a button colour number but holds \"white\""},
        {"LF line ends", lfOnly, "is not a profile file: its lines end in LF only"},
        {"header only", "Tippomatic Profdat V8.7.3\r\n", "is not a complete profile file: it ends after line 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        t.home.write(QStringLiteral("Profiles/bad.tpp"), c.bytes);
        QString error;
        EXPECT_FALSE(ReadProfileFile(session, 4, path("Profiles/bad.tpp"), &error));
        EXPECT_TRUE(error.startsWith(path("Profiles/bad.tpp"))) << error.toStdString();
        EXPECT_TRUE(error.contains(c.message)) << error.toStdString();
        // Every refusal leaves slot 4 exactly as it was before.
        expectSameContent(session.store.profiles[4], before);
    }

    // Not a file at all.
    QString error;
    EXPECT_FALSE(ReadProfileFile(session, 4, path("Profiles"), &error));
    EXPECT_TRUE(error.contains(QStringLiteral("is a folder, not a profile file"))) << error.toStdString();
    // /dev/zero exists but is a device, not a regular file.
    EXPECT_FALSE(ReadProfileFile(session, 4, QStringLiteral("/dev/zero"), &error));
    EXPECT_TRUE(error.contains(QStringLiteral("not a regular file"))) << error.toStdString();
    EXPECT_FALSE(ReadProfileFile(session, 4, path("Profiles/none.tpp"), &error));
    EXPECT_EQ(error, QStringLiteral("cannot read %1: File not found (53)").arg(path("Profiles/none.tpp")));
    // Slot 10 and slot -1 are both refused, and the refused write creates no file.
    EXPECT_FALSE(ReadProfileFile(session, 10, path("Profiles/bad.tpp"), &error));
    EXPECT_FALSE(WriteProfileFile(session, -1, path("Profiles/x.tpp"), &error));
    EXPECT_FALSE(QFileInfo::exists(path("Profiles/x.tpp")));
    expectSameContent(session.store.profiles[4], before);
}

TEST_F(ProfileFileTest, ImportMessagesSayWhatIsWrong)
{
    // A missing file: the error box without a path, then the hint about the folder.
    EXPECT_FALSE(ImportProfile(session, path("Profiles/None.tpp"), 1));
    ASSERT_EQ(shown().size(), 2);
    EXPECT_EQ(shown()[0].title, QStringLiteral("Error Message"));
    EXPECT_EQ(shown()[0].text, QStringLiteral("File not found (53)"));
    EXPECT_EQ(shown()[1].title, QStringLiteral("Message"));
    EXPECT_EQ(shown()[1].text,
              QStringLiteral("Tippomatic needs a sub folder in the Tippomatic folder namend <Profiles> for the Im- & Export function!"));

    // A file that is no profile file: the error box with the reason and the file.
    t.home.write(QStringLiteral("Profiles/Photo.tpp"), QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16));
    // Image-header bytes containing NULs; the reason is followed by the file's path on its own
    // line.
    EXPECT_FALSE(ImportProfile(session, path("Profiles/Photo.tpp"), 1));
    ASSERT_EQ(shown().size(), 3);
    EXPECT_EQ(shown()[2].text, QStringLiteral("Not a profile file: it holds binary data (or is not 8-bit text) (13)\r\n")
                                   + path("Profiles/Photo.tpp"));
}

TEST_F(ProfileFileTest, LargeFilesTakeBoundedTimeAndMemory)
{
    // 50 MB: a good profile followed by junk reads the profile and never looks at the
    // rest; one endless line is refused after 16 MB. (The speed is measured in bench/.)
    const QByteArray good = serializeProfileFile(session.store.profiles[6]).toUtf8();
    // Cases: a good profile followed by 50 MB of junk, or by NUL bytes, is read, as is an old-form
    // profile followed by NULs or a file with a UTF-8 byte order mark. One 50 MB line is refused.
    // Fifty MB of "7\r" lines reads, since a lone CR ends a line. A 20 MB macro line is refused at
    // whichever line it sits on.
    const QByteArray junk(50 * 1024 * 1024, 'j');
    const struct {
        const char* what;
        QByteArray bytes;
        bool ok;
        const char* message;
    } cases[] = {
        {"profile then 50 MB", good + junk, true, ""},
        {"profile then binary data", good + QByteArray(1000, '\0'), true, ""},
        {"old profile then binary data", (oldFormLines(true).join("\r\n") + "\r\n").toUtf8() + QByteArray(1000, '\0'), true, ""},
        {"with a byte order mark", "\xef\xbb\xbf" + good, true, ""},
        {"one 50 MB line", junk, false, "is not a profile file: it holds more than 16 MB before the end of line 1"},
        {"50 MB of short lines", QByteArray("7\r").repeated(25 * 1024 * 1024), true, ""},
        {"a 20 MB macro line", good.left(good.indexOf("\r\n", 200) + 2) + QByteArray(20 * 1024 * 1024, 'm') + "\r\n", false,
         "it holds more than 16 MB before the end of line "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        t.home.write(QStringLiteral("Profiles/big.tpp"), c.bytes);
        QString error;
        // The message is checked with contains, so an empty message matches any error text,
        // including none.
        EXPECT_EQ(ReadProfileFile(session, 4, path("Profiles/big.tpp"), &error), c.ok) << error.toStdString();
        EXPECT_TRUE(error.contains(QString::fromLatin1(c.message))) << error.toStdString();
    }
    // 50 MB of lines "7": an old-form file whose colours are all numbers; it reads.
    EXPECT_EQ(session.store.profiles[4].Buttons[0].Caption, QStringLiteral("7"));

    // A profile too large for a profile file is refused, and nothing is written.
    session.store.profiles[4].Buttons[3].LeftMacro = QString(17 * 1024 * 1024, QLatin1Char('m'));
    QString error;
    EXPECT_FALSE(WriteProfileFile(session, 4, path("Profiles/huge.tpp"), &error));
    EXPECT_TRUE(error.contains(QStringLiteral("too large for a profile file"))) << error.toStdString();
    EXPECT_FALSE(QFileInfo::exists(path("Profiles/huge.tpp")));
}

TEST_F(ProfileFileTest, FailedExportKeepsTheOldFile)
{
    // The target is a folder: nothing is replaced, no temporary file is left.
    QDir().mkpath(path("Profiles/Folder.tpp"));
    QString error;
    EXPECT_FALSE(WriteProfileFile(session, 0, path("Profiles/Folder.tpp"), &error));
    EXPECT_TRUE(error.startsWith(QStringLiteral("cannot write ") + path("Profiles/Folder.tpp"))) << error.toStdString();
    EXPECT_TRUE(error.endsWith(QStringLiteral(": it is a folder; nothing was changed"))) << error.toStdString();
    EXPECT_TRUE(QFileInfo(path("Profiles/Folder.tpp")).isDir());

    t.notifier.nextAnswer = Notifier::Answer::Yes;
    // With Yes to the overwrite question the export still fails on the folder, showing the error
    // box and the Profiles hint after the question.
    EXPECT_EQ(ExportProfile(session, QStringLiteral("Folder"), 0), QString());
    ASSERT_EQ(shown().size(), 3);  // question, error box, folder hint
    EXPECT_EQ(shown()[1].title, QStringLiteral("Error Message"));
    EXPECT_EQ(shown()[2].title, QStringLiteral("Message"));

    // A folder that cannot be written (as a full disk would refuse): the old file stays.
    t.home.write(QStringLiteral("Profiles/Kept.tpp"), "old\r\n");
    // The home stays writable and Profiles loses its write bit, so nothing can be created in it,
    // while Kept.tpp itself stays writable.
    QFile::setPermissions(t.home.home, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther);
    QFile::setPermissions(path("Profiles"), QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther);
    QFile::setPermissions(path("Profiles/Kept.tpp"), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther | QFile::WriteOther);
    const int before = static_cast<int>(shown().size());
    // The lambda returns the number of the first check that failed, or 0 when all of them passed.
    const int status = runUnprivileged([&] {
        if (!ExportProfile(session, QStringLiteral("Kept"), 0).isEmpty())
            return 1;
        // Three boxes, the middle one an error box ending in the (70) code.
        if (shown().size() != before + 3 || !shown()[before + 1].text.endsWith(QStringLiteral("(70)")))
            return 2;
        QString why;
        // Refused even though Kept.tpp itself is writable: the write depends on the folder being
        // writable.
        if (WriteProfileFile(session, 0, path("Profiles/Kept.tpp"), &why) || !why.contains(QStringLiteral("Permission denied (70)")))
            return 3;
        return 0;
    });
    // Restores write permission so the folder can be listed and later removed.
    QFile::setPermissions(path("Profiles"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(t.home.read(QStringLiteral("Profiles/Kept.tpp")), QByteArray("old\r\n"));
    // Hidden files are included, so a leftover temporary file would show up here.
    QStringList entries = QDir(path("Profiles")).entryList(QDir::Files | QDir::Hidden);
    entries.sort();
    EXPECT_EQ(entries, (QStringList{"Kept.tpp", "Language.txt"}));

    // Without a Profiles folder the export fails with both messages.
    QDir(path("Profiles")).removeRecursively();
    const int count = static_cast<int>(shown().size());
    // Without a Profiles folder there is no existing file and so no question: only the not-found
    // box and the <Profiles> hint.
    EXPECT_EQ(ExportProfile(session, QStringLiteral("Any"), 0), QString());
    ASSERT_EQ(shown().size(), count + 2);
    EXPECT_EQ(shown()[count].text, QStringLiteral("File not found (53)"));
    EXPECT_TRUE(shown()[count + 1].text.contains(QStringLiteral("<Profiles>")));
}
