/*
 * Unit tests for the core layer: clearing a profile slot, resolving a profile's caption font
 * against the global settings, parsing numeric text and delimited pieces, mapping program paths
 * onto a home directory, and seeding a new home from shipped data. Each test builds its own Store
 * or temporary directory, so no state passes between tests.
 */
#include "TestSupport.h"
#include "core/Numbers.h"
#include "core/Paths.h"
#include "core/Pieces.h"
#include "core/ProfileStore.h"

#include <QDir>
#include <gtest/gtest.h>

using namespace core;
using namespace testing_support;

TEST(ProfileStore, ClearedProfileHasOnlyTheOptionsButton)
{
    Store store;
    populateStore(store);
    store.profiles[4].StartHere = QStringLiteral("1");
    store.profiles[4].MatrixOverride = {2, 0, 0, 0};
    // Slot index 4 is the profile the user sees as number 5, as the expected name "#5 - free"
    // shows.
    ClearProfile(store, 4, QStringLiteral("Options"));
    const Profile& p = store.profiles[4];
    EXPECT_EQ(p.Name, QStringLiteral("#5 - free"));
    EXPECT_EQ(p.Columns, QStringLiteral("25"));
    EXPECT_EQ(p.PlacementMode, 0);
    EXPECT_EQ(p.PlacementTop, 1234.75);              // left as it was
    EXPECT_EQ(p.StartHere, QStringLiteral("1"));     // left as it was
    EXPECT_EQ(p.MatrixOverride[0], 2);               // run-time field left as it was
    EXPECT_EQ(p.Buttons[0].Caption, QStringLiteral("Opt"));
    EXPECT_EQ(p.Buttons[0].ToolTip, QStringLiteral("Options"));
    EXPECT_EQ(p.Buttons[0].LeftMacro, QStringLiteral("{/ME.POP.OPTION}"));
    EXPECT_EQ(p.Buttons[0].RightMacro, QStringLiteral("{/ME.MENU.SWITCH}"));
    EXPECT_EQ(buttonBackColour(store, 4, 0), 0xC000C0u);  // purple
    EXPECT_EQ(buttonTextColour(store, 4, 0), 0xFFFFFFu);  // white
    for (int b = 1; b < kButtonCount; ++b)
        ASSERT_FALSE(p.Buttons[b].isUsed()) << b;
    // Unused buttons keep their colours as text codes, while buttonBackColour and buttonTextColour
    // return resolved numeric values.
    EXPECT_EQ(p.Buttons[1].BackColour, QStringLiteral("0"));
    EXPECT_EQ(p.Buttons[1].TextColour, QStringLiteral("15"));
    // field() returns a reference to the member itself, not a copy, so edits made through it
    // change the button.
    EXPECT_EQ(&p.Buttons[0].field(Button::LeftMacroField), &p.Buttons[0].LeftMacro);
}

TEST(ProfileStore, CaptionFontResolution)
{
    Store store;
    store.settings.ActiveFontName = QStringLiteral("Serif");
    store.settings.ActiveFontSize = 10;
    store.settings.ActiveFontBold = true;
    store.settings.ActiveFontItalic = true;
    struct Case {
        int16_t size, weight;
        int expectSize;
        bool expectBold;
    };
    // Traced cases: a size of 0 falls back to the global size 10, and any other size is used as
    // given. Weights 0 and 2 keep the global bold flag, while weight 1 turns bold off. Italic and
    // the font name come from the settings in all three cases.
    for (const Case c : {Case{0, 0, 10, true}, Case{14, 1, 14, false}, Case{0, 2, 10, true}}) {
        store.profiles[0].FontSize = c.size;
        store.profiles[0].FontWeight = c.weight;
        const CaptionFont font = resolveCaptionFont(store, 0);
        EXPECT_EQ(font.size, c.expectSize);
        EXPECT_EQ(font.bold, c.expectBold);
        EXPECT_TRUE(font.italic);
        EXPECT_EQ(font.name, QStringLiteral("Serif"));
    }
}

TEST(ProfileStore, NumericTextsAndPieces)
{
    // columns() reads a leading integer after any spaces and stops at the first non-digit, so
    // "12.9" gives 12 and "-3" keeps its sign. Empty text or text without digits gives 0.
    for (const auto& [text, value] : std::vector<std::pair<QString, int>>{
             {"25", 25}, {"  7 rows", 7}, {"", 0}, {"abc", 0}, {"-3", -3}, {"12.9", 12}}) {
        Profile p;
        p.Columns = text;
        EXPECT_EQ(p.columns(), value) << text.toStdString();
    }
    // Pieces count from 1. An empty piece, index 0 and an index past the end all give a null
    // QString. The delimiter defaults to a comma and may be longer than one character.
    EXPECT_EQ(GetPiece(QStringLiteral("a,b,,d"), 2), QStringLiteral("b"));
    EXPECT_EQ(GetPiece(QStringLiteral("a,b,,d"), 3), QString());
    EXPECT_EQ(GetPiece(QStringLiteral("a,b,,d"), 4), QStringLiteral("d"));
    EXPECT_EQ(GetPiece(QStringLiteral("a,b"), 5), QString());
    EXPECT_EQ(GetPiece(QStringLiteral("a,b"), 0), QString());
    EXPECT_EQ(GetPiece(QStringLiteral("a||b"), 2, QStringLiteral("||")), QStringLiteral("b"));
}

TEST(Paths, ResolvePathRules)
{
    TempHome home;
    QDir(home.home).mkpath(QStringLiteral("Profiles/Images"));
    const QString h = home.home;
    // Backslashes become slashes, and relative parts match existing directories without regard to
    // case, so "profiles\\images" resolves to the Profiles/Images directory created above.
    EXPECT_EQ(ResolvePath(h, QStringLiteral("profiles\\images\\new.png")), h + QStringLiteral("/Profiles/Images/new.png"));
    EXPECT_EQ(ResolvePath(h, QStringLiteral("PROFILES/Profiles.dat")), h + QStringLiteral("/Profiles/Profiles.dat"));
    // Absolute paths pass through unchanged, "~" expands to the user's home rather than the
    // program home, and drive-letter paths only have their slashes turned.
    EXPECT_EQ(ResolvePath(h, QStringLiteral("/tmp")), QStringLiteral("/tmp"));
    EXPECT_EQ(ResolvePath(h, QStringLiteral("~/x.txt")), QDir::homePath() + QStringLiteral("/x.txt"));
    EXPECT_EQ(ResolvePath(h, QStringLiteral("C:\\data\\x.txt")), QStringLiteral("C:/data/x.txt"));
    EXPECT_TRUE(isAbsoluteProgramPath(QStringLiteral("C:\\x")));
    EXPECT_FALSE(isAbsoluteProgramPath(QStringLiteral("manual\\index.txt")));
}

TEST(Paths, NewHomeIsSeededFromTheShippedData)
{
    TempHome data;
    data.write(QStringLiteral("Profiles/Language.txt"), "t\r\n");
    data.write(QStringLiteral("manual/index.txt"), "hello\r\n");
    QTemporaryDir target;
    const QString home = target.path() + QStringLiteral("/new-home");
    QDir().mkpath(home);
    ASSERT_TRUE(seedHome(home, data.home));
    EXPECT_TRUE(QFile::exists(home + QStringLiteral("/manual/index.txt")));
    // Files the user already has are never overwritten.
    QFile mine(home + QStringLiteral("/manual/index.txt"));
    ASSERT_TRUE(mine.open(QIODevice::WriteOnly));
    mine.write("mine");
    mine.close();
    // Seeding an already seeded home must still succeed while it leaves the edited file's content
    // intact.
    ASSERT_TRUE(seedHome(home, data.home));
    QFile again(home + QStringLiteral("/manual/index.txt"));
    ASSERT_TRUE(again.open(QIODevice::ReadOnly));
    EXPECT_EQ(again.readAll(), QByteArray("mine"));
}
