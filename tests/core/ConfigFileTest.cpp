/*
 * Tests reading and writing the configuration text. A fully populated store written by
 * serializeConfiguration must read back identically through parseConfiguration. Files of older
 * versions, built here by cutting blocks out of a current file, must fill only the fields their
 * version has. kLayout lists each block's number, the version it first appears in and its line
 * count, and both blockStart and craftOldFile walk this table. Other tests patch single lines to
 * check number forms, damaged values and resets. ConfigSessionTest drives ReadConfiguration and
 * WriteConfiguration through a test session whose notifier records every message box.
 */
#include "TestSupport.h"
#include "core/ConfigFile.h"
#include "core/Numbers.h"
#include "core/StoreJson.h"
#include "core/TextCodec.h"

#include <QJsonDocument>
#include <gtest/gtest.h>

using namespace core;
using namespace testing_support;

namespace {

// The file's blocks as numbered lines, written down independently of the reader so
// that a mistake in the shared layout shows up here.
struct BlockRow {
    // Block number. It repeats (35, 36) where one block gained lines in two versions, each with
    // its own row.
    int block;
    // Version number, in configVersionNumber's form (3.4 is 34), from which this row's lines
    // exist. A value of 0 keeps the row in every version.
    double from;
    // Line count in a current file. Block 7 holds 2500 buttons of 12 lines each, hence 30000.
    int lines;
};
// Rows must stay in file order, because blockStart and craftOldFile find a row's position by
// adding up the line counts of all rows before it.
const BlockRow kLayout[] = {
    {1, 0, 1},      {2, 0, 1},      {3, 0, 1},        {4, 0, 1},      {5, 0, 1},      {6, 0, 60},       {7, 0, 30000},
    {8, 0, 16},     {9, 0, 3},      {10, 10.1, 1},    {11, 13, 10},   {12, 14, 30},   {13, 0, 1},       {14, 14.2, 1},
    {15, 20, 1},    {16, 21.12, 1}, {17, 22, 9},      {18, 23, 2},    {19, 32.1, 1},  {20, 32.6, 13},   {21, 33.5, 2},
    {22, 34, 1},    {23, 34.1, 3},  {24, 35, 1},      {25, 36, 14},   {26, 42.1, 1},  {27, 46, 1},      {28, 52, 121},
    {29, 53, 91},   {30, 53.6, 1},  {31, 54, 51},     {32, 56.6, 7550}, {33, 58.5, 1}, {34, 59, 3},     {35, 70.5, 11},
    {35, 70.7, 1},  {36, 73, 4},    {36, 73.5, 5},    {37, 74.1, 1},  {38, 77.4, 30}, {39, 82.6, 1},    {40, 85, 1},
};

// Every patched-file test starts from this list of a current-layout file's lines.
QStringList currentFileLines(const Store& store) { return splitLines(serializeConfiguration(store)); }

// First line (0-based) of a block in a current-layout file.
int blockStart(int block)
{
    // Adds up the lines of earlier rows until the block's first row. blockStart(7) is 65: five
    // one-line blocks plus block 6's 60 lines. For a repeated block the first row wins, and an
    // unknown block gives the position after the last row.
    int line = 0;
    for (const BlockRow& row : kLayout) {
        if (row.block == block)
            return line;
        line += row.lines;
    }
    return line;
}

// A file of an older version made from a current one: blocks the version lacks are
// dropped, and buttons keep 6 or 7 of their 12 lines.
QString craftOldFile(const Store& full, const QString& versionText, double number)
{
    const QStringList lines = currentFileLines(full);
    QStringList out;
    int pos = 0;
    for (const BlockRow& row : kLayout) {
        // The 1e-9 margin keeps a row whose from value equals the version, such as 53.6 against
        // 53.6, despite floating-point rounding.
        const bool present = number + 1e-9 >= row.from;
        if (row.block == 1) {
            // The header line is always rebuilt with the requested version text, so the parser
            // sees the older version.
            out << kConfigHeaderText + versionText;
        } else if (row.block == 7) {
            // Block 7 is kept in every version, but each of the 2500 buttons keeps only its first
            // 6 fields before 34, 7 from 34 and all 12 from 35. For version 3.4 that is 17500
            // lines. Source lines are addressed as pos + b * 12 + f because the current file holds
            // 12 fields per button.
            const int fields = number >= 35 ? 12 : number >= 34 ? 7 : 6;
            for (int b = 0; b < 2500; ++b)
                for (int f = 0; f < fields; ++f)
                    out << lines[pos + b * 12 + f];
        } else if (present) {
            out << lines.mid(pos, row.lines);
        }
        // pos advances past every row, copied or not, so later rows still read from their place in
        // the current file.
        pos += row.lines;
    }
    // Joined with CR LF and ending in one, like a written file.
    return out.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
}

// Compact JSON turns a whole store into one string, so two stores can be compared field by field
// in a single assertion.
QString json(const Store& store) { return QString::fromUtf8(QJsonDocument(storeToJson(store)).toJson(QJsonDocument::Compact)); }

}  // namespace

TEST(ConfigFile, FullyPopulatedStoreSurvivesWriteAndRead)
{
    Store full;
    populateStore(full);
    const QString text = serializeConfiguration(full);
    // The written text must have exactly kConfigLineCount lines and begin with the current header.
    EXPECT_EQ(splitLines(text).size(), kConfigLineCount);
    EXPECT_TRUE(text.startsWith(QStringLiteral("Tippomatic Confdat V8.7.3\r\n")));

    Store back;
    FileError error;
    QStringList problems;
    // Besides the text and the target store, parseConfiguration takes a number that bounds
    // Language and a flag that keeps overrides (both shown by later tests), then the error and
    // problem outputs.
    ASSERT_TRUE(parseConfiguration(text, back, 1, false, &error, &problems)) << qPrintable(error.description);
    EXPECT_TRUE(problems.isEmpty()) << qPrintable(problems.join('\n'));
    EXPECT_EQ(json(back), json(full));
    // Each profile's LoadedName[0] is expected to record the name read from the file.
    EXPECT_EQ(back.profiles[4].LoadedName[0], full.profiles[4].Name);
    EXPECT_EQ(back.settings.ActiveFontName, QStringLiteral("DejaVu Sans"));
    // Writing the read-back store must reproduce the original text exactly, so the round trip
    // loses nothing.
    EXPECT_EQ(serializeConfiguration(back), text);
}

TEST(ConfigFile, OlderVersionsReadTheirBlocksAndReplaceTheRest)
{
    Store full;
    populateStore(full);
    // The sentinel starts with non-default values. A field an old file lacks either keeps this
    // value or receives a replacement, and the two cases can be told apart.
    Store sentinel;
    sentinel.settings.FocusReturn = 0;
    sentinel.settings.FKeysOn = 0;
    sentinel.settings.ThreeD = 0;
    sentinel.settings.FlashUnderMouse = 0;
    sentinel.settings.DdeNames = {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")};

    // One check per block: it reads a field or two of that block and compares them with the value
    // expected for each version.
    struct Probe {
        double from;
        std::function<QString(const Store&)> value;
        // whenAbsent holds the value expected when the version lacks the block; an empty one means
        // the field keeps the sentinel's value.
        QString whenAbsent;  // replacement value; empty = keeps the previous value
    };
    const auto n = [](auto v) { return QString::number(v); };
    // Most probes read the last element of an array, such as button 249 of profile 9, so a line
    // offset anywhere earlier in the block would show.
    const std::vector<Probe> probes = {
        {0, [&](const Store& s) { return s.profiles[9].Buttons[249].TextColour + s.profiles[9].Buttons[249].RightMacro; }, {}},
        {10.1, [&](const Store& s) { return n(s.settings.ToolTipAsTitle); }, {}},
        {13, [&](const Store& s) { return n(s.profiles[3].WidthStep); }, {}},
        {14, [&](const Store& s) { return s.profiles[2].SwitchTitles[1]; }, {}},
        {0, [&](const Store& s) { return n(s.settings.AutoSwitch); }, {}},
        {14.2, [&](const Store& s) { return n(s.settings.AutoHide); }, {}},
        {20, [&](const Store& s) { return n(s.settings.SwitchBorderless); }, {}},
        {21.12, [&](const Store& s) { return n(s.settings.ClipboardHistoryScan); }, {}},
        {22, [&](const Store& s) { return n(s.settings.EdgeHideEdges[7]); }, {}},
        {0, [&](const Store& s) { return n(s.settings.ThreeD); }, QStringLiteral("1")},
        {33.5, [&](const Store& s) { return n(s.settings.EdgeHideFollow); }, {}},
        {34.1, [&](const Store& s) { return n(s.settings.NoQuitConfirm); }, {}},
        {36, [&](const Store& s) { return s.settings.AutoLoadPaths[9] + n(s.settings.AutoClickButton); }, {}},
        {42.1, [&](const Store& s) { return n(s.settings.FlashUnderMouse); }, QStringLiteral("1")},
        {46, [&](const Store& s) { return n(s.settings.Language); }, {}},
        {52, [&](const Store& s) { return n(s.settings.KeyEvents[19].numbers[2]) + n(s.settings.KeyEventsOn); }, {}},
        {53, [&](const Store& s) { return s.settings.WindowEvents[9].texts[2] + n(s.settings.WindowEvents[9].numbers[5]); }, {}},
        {53.6, [&](const Store& s) { return n(s.settings.StartProfile); }, {}},
        {54, [&](const Store& s) { return n(s.settings.OtherEvents[9].numbers[1]) + n(s.settings.OtherEventsOn); }, {}},
        {56.6, [&](const Store& s) { return n(s.profiles[9].HeightStep) + n(s.profiles[9].Buttons[249].DoubleHeight); }, {}},
        {58.5, [&](const Store& s) { return n(s.settings.DdeOn); }, {}},
        {59, [&](const Store& s) { return s.settings.DdeNames[0] + s.settings.DdeNames[2]; }, QStringLiteral("TP_DDEDDE_Send")},
        {70.5, [&](const Store& s) { return n(s.settings.DbBrowserLayout[10][0]) + n(s.settings.DbBrowserLayout[10][1]); }, {}},
        {70.7, [&](const Store& s) { return n(s.settings.DbBrowserLayout[11][0]); }, {}},
        {73, [&](const Store& s) { return n(s.settings.CompactPanelLayout[3]); }, {}},
        {73.5, [&](const Store& s) { return n(s.settings.CompactPanelLayout[8]); }, {}},
        {74.1, [&](const Store& s) { return n(s.settings.FocusReturn); }, QStringLiteral("1")},
        {77.4, [&](const Store& s) { return n(s.profiles[9].PlacementLeft) + n(s.profiles[1].PlacementMode); }, QStringLiteral("00")},
        {82.6, [&](const Store& s) { return n(s.settings.FKeysOn); }, QStringLiteral("1")},
        {85, [&](const Store& s) { return n(s.settings.TaskbarButton); }, {}},
    };

    // The versions sit on block boundaries (14.2, 53.6, 70.5, 73, 77.4, 85) or around the
    // button-width changes (3.3, 3.4, 3.5).
    const std::pair<const char*, double> versions[] = {
        {"1.4.2", 14.2}, {"3.3", 33}, {"3.4", 34}, {"3.5", 35}, {"5.3.6", 53.6},
        {"7.0.5", 70.5}, {"7.3", 73}, {"7.7.4", 77.4}, {"8.5", 85},
    };
    for (const auto& [versionText, number] : versions) {
        SCOPED_TRACE(versionText);
        const QString file = craftOldFile(full, QString::fromLatin1(versionText), number);
        // The crafted header must decode to the intended number, e.g. "5.3.6" to 53.6. Otherwise
        // every probe below would be judged against the wrong version.
        ASSERT_EQ(configVersionNumber(file.section(QLatin1Char('\r'), 0, 0)).value_or(-1), number);
        Store got = sentinel;
        QStringList problems;
        FileError error;
        ASSERT_TRUE(parseConfiguration(file, got, 1, false, &error, &problems));
        EXPECT_TRUE(problems.isEmpty()) << qPrintable(problems.join('\n'));
        for (const Probe& probe : probes) {
            // Blocks the version has must carry the full store's values, and the others the
            // sentinel's value or the probe's replacement. For 7.0.5, the block from 36 is read,
            // while FocusReturn from 74.1 becomes 1.
            const QString expected = number + 1e-9 >= probe.from ? probe.value(full)
                : probe.whenAbsent.isEmpty()                     ? probe.value(sentinel)
                                                                 : probe.whenAbsent;
            EXPECT_EQ(probe.value(got), expected) << "block from " << probe.from;
        }
    }
}

TEST(ConfigFile, VersionNumberOfTheHeader)
{
    // The number is the major part times ten, plus the minor part, plus a tenth of the third part:
    // V8.7.3 gives 87.3, V10.2.0 gives 102 and V3.4 gives 34. A header with a single part, or one
    // that is too short, has no number.
    EXPECT_DOUBLE_EQ(*configVersionNumber(QStringLiteral("Tippomatic Confdat V8.7.3")), 87.3);
    EXPECT_DOUBLE_EQ(*configVersionNumber(QStringLiteral("Tippomatic Confdat V3.4")), 34);
    EXPECT_DOUBLE_EQ(*configVersionNumber(QStringLiteral("Tippomatic Confdat V10.2.0")), 102);
    EXPECT_FALSE(configVersionNumber(QStringLiteral("Tippomatic Confdat V8")).has_value());
    EXPECT_FALSE(configVersionNumber(QStringLiteral("short")).has_value());
}

TEST(ConfigFile, LineBreaksInButtonFields)
{
    Store store;
    store.profiles[0].Buttons[0].LeftMacro = QStringLiteral("a\r\nb");
    store.profiles[0].Buttons[0].Caption = QStringLiteral("two\nparts");
    const QByteArray bytes = serializeConfiguration(store).toUtf8();
    // Caption, tool tip, then the macro on one physical line.
    const int start = bytes.indexOf("two\nparts\r\n");
    ASSERT_GE(start, 0);
    // The 19 bytes are the caption with its bare LF kept, CR LF (11 bytes), an empty tool tip (CR
    // LF), then the macro with its CR written as byte 0x01 and the line's CR LF (6 bytes). Only CR
    // LF ends a line, so a bare LF stays inside its field.
    EXPECT_EQ(bytes.mid(start, 19), QByteArray("two\nparts\r\n\r\na\x01\nb\r\n"));

    Store back;
    // Reading must turn the 0x01 back into CR and keep the caption's lone LF as text.
    ASSERT_TRUE(parseConfiguration(decodeText(bytes), back, 0, false, nullptr));
    EXPECT_EQ(back.profiles[0].Buttons[0].LeftMacro, QStringLiteral("a\r\nb"));
    EXPECT_EQ(back.profiles[0].Buttons[0].Caption, QStringLiteral("two\nparts"));
}

TEST(ConfigFile, RealsWithDecimalCommaAndNumberForms)
{
    Store full;
    populateStore(full);
    QStringList lines = currentFileLines(full);
    // Readers of reals must accept a decimal comma, surrounding blanks, quotes and a missing
    // leading zero, and integer lines may be padded with blanks. Offsets from blockStart select
    // the field inside each block.
    lines[blockStart(35)] = QStringLiteral(" 1000,5 ");
    lines[blockStart(38) + 1] = QStringLiteral(" 12,25 ");     // PlacementTop of profile 0
    lines[blockStart(38) + 2] = QStringLiteral("\"-0,5\"");    // PlacementLeft of profile 0, quoted
    lines[blockStart(36)] = QStringLiteral("-.75");
    lines[blockStart(9)] = QStringLiteral("   3   ");
    Store back;
    ASSERT_TRUE(parseConfiguration(lines.join("\r\n"), back, 1, false, nullptr));
    EXPECT_DOUBLE_EQ(back.settings.DbBrowserLayout[0][0], 1000.5);
    EXPECT_DOUBLE_EQ(back.settings.DbBrowserLayout[0][1], 1000.5);
    EXPECT_DOUBLE_EQ(back.profiles[0].PlacementTop, 12.25);
    EXPECT_DOUBLE_EQ(back.profiles[0].PlacementLeft, -0.5);
    EXPECT_DOUBLE_EQ(back.settings.CompactPanelLayout[0], -0.75);
    EXPECT_EQ(back.settings.YellowToolTips, 3);
    // The writer always uses a decimal point and puts a blank where a minus sign would go. Reals
    // and numbers get a trailing blank, while formatSize has none.
    EXPECT_EQ(formatReal(1000.5), QStringLiteral(" 1000.5 "));
    EXPECT_EQ(formatReal(-0.25), QStringLiteral("-0.25 "));
    EXPECT_EQ(formatNumber(1), QStringLiteral(" 1 "));
    EXPECT_EQ(formatNumber(-1), QStringLiteral("-1 "));
    EXPECT_EQ(formatSize(10), QStringLiteral(" 10"));
}

TEST(ConfigFile, DamagedLinesAfterTheStrictPartKeepOldValues)
{
    Store full;
    populateStore(full);
    QStringList lines = currentFileLines(full);
    // A damaged line after the strict part is reported in problems and leaves the field as it was
    // before reading.
    lines[blockStart(26)] = QStringLiteral("yes");      // FlashUnderMouse: not a number
    lines[blockStart(40)] = QStringLiteral(" 99999 ");  // TaskbarButton: beyond 16 bits
    Store back;
    // TaskbarButton is preset to 4 so the test can see that the out-of-range line left it
    // untouched.
    back.settings.TaskbarButton = 4;
    QStringList problems;
    ASSERT_TRUE(parseConfiguration(lines.join("\r\n"), back, 1, false, nullptr, &problems));
    EXPECT_EQ(back.settings.FlashUnderMouse, 1);  // set before reading
    EXPECT_EQ(back.settings.TaskbarButton, 4);
    // One problem is expected for each damaged line.
    EXPECT_EQ(problems.size(), 2);

    // The same damage in the strict part makes the file unusable.
    lines = currentFileLines(full);
    // Block 9 lies in the strict part, so the same damage there fails the whole parse with error
    // number 13.
    lines[blockStart(9)] = QStringLiteral("yes");
    FileError error;
    EXPECT_FALSE(parseConfiguration(lines.join("\r\n"), back, 1, false, &error));
    EXPECT_EQ(error.number, 13);
}

TEST(ConfigFile, LanguageBeyondTheTableIsReset)
{
    Store full;
    populateStore(full);
    full.settings.Language = 3;
    Store back;
    // The bound decides: with 2, Language 3 is above it and reset to 0; with 3 it is kept.
    ASSERT_TRUE(parseConfiguration(serializeConfiguration(full), back, 2, false, nullptr));
    EXPECT_EQ(back.settings.Language, 0);
    ASSERT_TRUE(parseConfiguration(serializeConfiguration(full), back, 3, false, nullptr));
    EXPECT_EQ(back.settings.Language, 3);
}

TEST(ConfigFile, OverridesAreClearedUnlessKept)
{
    Store store;
    store.profiles[2].MatrixOverride = {3, 4, 0, 0};
    const QString text = serializeConfiguration(Store{});
    // Passing true keeps the override that was set before parsing; false resets it to 0, even
    // though the same file is read both times.
    ASSERT_TRUE(parseConfiguration(text, store, 0, true, nullptr));
    EXPECT_EQ(store.profiles[2].MatrixOverride[1], 4);
    ASSERT_TRUE(parseConfiguration(text, store, 0, false, nullptr));
    EXPECT_EQ(store.profiles[2].MatrixOverride[1], 0);
}

// Reading and writing through a session: files, redirection, refused and failed writes.
class ConfigSessionTest : public ::testing::Test {
protected:
    void writeConfig(const QString& relative, const Store& store)
    {
        // Stores a serialized store at a path relative to the temporary home.
        t.home.write(relative, serializeConfiguration(store).toUtf8());
    }
    // session refers into t, so t must be declared first: members are initialised in declaration
    // order.
    TestSession t;
    Session& session = t.session;
};

TEST_F(ConfigSessionTest, MissingFileOrBadHeaderShowsTheErrorBoxAndKeepsTheStore)
{
    session.store.profiles[0].Name = QStringLiteral("kept");
    // Without a file, reading fails and shows one error box naming error number 53 and the
    // expected default path.
    EXPECT_FALSE(ReadConfiguration(session, false));
    ASSERT_EQ(t.notifier.shown.size(), 1);
    EXPECT_EQ(t.notifier.shown[0].title, QStringLiteral("Error Message"));
    EXPECT_EQ(t.notifier.shown[0].text, QStringLiteral("File not found (53)\r\n") + t.home.path("Profiles/Profiles.dat"));

    t.home.write(QStringLiteral("Profiles/Profiles.dat"), "Tippomatic Confdat V8\r\n");
    // A header without a full version number is refused, and the store keeps the name set before
    // the attempt.
    EXPECT_FALSE(ReadConfiguration(session, false));
    EXPECT_EQ(session.store.profiles[0].Name, QStringLiteral("kept"));
}

TEST_F(ConfigSessionTest, FileEndingInsideBlock20LoadsWhatItHasSilently)
{
    Store full;
    populateStore(full);
    const QStringList lines = currentFileLines(full);
    // The file stops five lines into block 20. Everything before it, including every button,
    // loads, and no box is shown.
    t.home.write(QStringLiteral("Profiles/Profiles.dat"), (lines.mid(0, blockStart(20) + 5).join("\r\n") + "\r\n").toUtf8());
    // EdgeHideFollow (block 21) and TaskbarButton (block 40) are preset so the test can see that
    // the cut-off blocks left them untouched.
    session.store.settings.EdgeHideFollow = 42;
    session.store.settings.TaskbarButton = 7;
    ASSERT_TRUE(ReadConfiguration(session, false));
    EXPECT_TRUE(t.notifier.shown.isEmpty());
    EXPECT_EQ(session.store.profiles[9].Buttons[249].LeftMacro, full.profiles[9].Buttons[249].LeftMacro);
    EXPECT_EQ(session.store.settings.EdgeHideEdges, full.settings.EdgeHideEdges);
    EXPECT_EQ(session.store.settings.EdgeHideFollow, 42);
    EXPECT_EQ(session.store.settings.TaskbarButton, 7);
}

TEST_F(ConfigSessionTest, RedirectionIsFollowedOnceAndSavingIsRefused)
{
    Store other;
    other.profiles[0].Name = QStringLiteral("shared");
    writeConfig(QStringLiteral("shared/Team-Profiles.DAT"), other);
    const QString target = t.home.path(QStringLiteral("shared/Team-Profiles.DAT"));
    // A default file whose single line is a path sends reading to that file. The target's name
    // ends in Profiles.DAT in another case, which must still be accepted.
    t.home.write(QStringLiteral("Profiles/Profiles.dat"), (target + "\r\n").toUtf8());

    ASSERT_TRUE(ReadConfiguration(session, false));
    EXPECT_EQ(session.store.profiles[0].Name, QStringLiteral("shared"));
    // The redirection and its target path are recorded in the session's run state.
    EXPECT_TRUE(session.run.ConfigRedirected);
    EXPECT_EQ(session.run.ConfigPath, target);

    const QByteArray before = t.home.read(QStringLiteral("shared/Team-Profiles.DAT"));
    session.store.profiles[0].Name = QStringLiteral("changed");
    // Saving a redirected configuration is refused with a warning, and the shared file must stay
    // byte for byte as before.
    EXPECT_FALSE(WriteConfiguration(session));
    ASSERT_EQ(t.notifier.shown.size(), 1);
    EXPECT_EQ(t.notifier.shown[0].title, QStringLiteral("Warning"));
    EXPECT_EQ(t.notifier.shown[0].text, QStringLiteral("Changes are not saved"));
    EXPECT_EQ(t.home.read(QStringLiteral("shared/Team-Profiles.DAT")), before);
}

TEST_F(ConfigSessionTest, RedirectionToAWrongNameEndsWithThePathCheckMessage)
{
    writeConfig(QStringLiteral("shared/other.dat"), Store{});
    const QString target = t.home.path(QStringLiteral("shared/other.dat"));
    t.home.write(QStringLiteral("Profiles/Profiles.dat"), (target + "\r\n").toUtf8());
    // other.dat does not end in profiles.dat, so reading stops with the two-language message
    // naming the target and the naming rule.
    EXPECT_FALSE(ReadConfiguration(session, false));
    ASSERT_EQ(t.notifier.shown.size(), 1);
    EXPECT_EQ(t.notifier.shown[0].title, QStringLiteral("Error Message / Fehler Meldung"));
    EXPECT_EQ(t.notifier.shown[0].text, QString::fromUtf8("Profile not valid or not available !\r"
                                                          "Profil ung\u00fcltig oder nicht verf\u00fcgbar !\r")
                                            + target
                                            + QStringLiteral("\rThe file name must end in \"profiles.dat\" (any case), e.g. "
                                                             "Profiles.dat or team-profiles.dat.\r"
                                                             "Der Dateiname muss auf \"profiles.dat\" enden (gleich in welcher "
                                                             "Schreibung), z. B. Profiles.dat.\r\rUnable to continue !\r")
                                            + QString::fromUtf8("Fortsetzung nicht m\u00f6glich !"));

    // A missing file says so, and that its name is right.
    const QString missing = t.home.path(QStringLiteral("shared/team-profiles.dat"));
    // A name that fits the rule but points at no file gets the line saying the file does not
    // exist, without the naming rule.
    t.home.write(QStringLiteral("Profiles/Profiles.dat"), (missing + "\r\n").toUtf8());
    EXPECT_FALSE(ReadConfiguration(session, false));
    ASSERT_EQ(t.notifier.shown.size(), 2);
    EXPECT_TRUE(t.notifier.shown[1].text.contains(QStringLiteral("The file does not exist: ") + missing));
    EXPECT_FALSE(t.notifier.shown[1].text.contains(QStringLiteral("must end in")));
}

TEST_F(ConfigSessionTest, WriteGoesToTheDefaultFileAndReadsBack)
{
    populateStore(session.store);
    // Writing goes to the default path under the home, and the file must end in CR LF.
    ASSERT_TRUE(WriteConfiguration(session));
    const QByteArray bytes = t.home.read(QStringLiteral("Profiles/Profiles.dat"));
    EXPECT_TRUE(bytes.endsWith("\r\n"));
    EXPECT_FALSE(bytes.startsWith("\xef\xbb\xbf"));
    Session again(t.home.home);
    // A fresh session over the same home gets a one-row language table before reading, and its
    // store must then equal the written one as JSON.
    again.languageTable.parse(QStringLiteral("x\r\n1\t\t\tEnglish\tDeutsch"));
    ASSERT_TRUE(ReadConfiguration(again, false));
    EXPECT_EQ(json(again.store), json(session.store));
}

TEST_F(ConfigSessionTest, FailedWriteKeepsTheOldFileAndReportsIt)
{
    writeConfig(QStringLiteral("Profiles/Profiles.dat"), Store{});
    const QByteArray before = t.home.read(QStringLiteral("Profiles/Profiles.dat"));
    // The folder is not writable for the child process: the write must fail cleanly.
    QFile::setPermissions(t.home.home, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther);
    QFile::setPermissions(t.home.path("Profiles"), QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther);
    QFile::setPermissions(t.home.path("Profiles/Profiles.dat"), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther);
    // The checks run in the child, so the lambda returns a status instead of using EXPECT. 1 means
    // the write wrongly succeeded; 2 means the wrong box, or a message not ending in error number
    // 70.
    const int status = runUnprivileged([&] {
        session.store.profiles[0].Name = QStringLiteral("lost?");
        if (WriteConfiguration(session))
            return 1;
        if (t.notifier.shown.size() != 1 || t.notifier.shown[0].title != QStringLiteral("Error Message")
            || !t.notifier.shown[0].text.endsWith(QStringLiteral("(70)")))
            return 2;
        return 0;
    });
    // Owner write access to Profiles is given back after the child finishes, before the file is
    // compared.
    QFile::setPermissions(t.home.path("Profiles"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_EQ(status, 0);
    // The old file must be unchanged byte for byte after the failed write.
    EXPECT_EQ(t.home.read(QStringLiteral("Profiles/Profiles.dat")), before);
}
