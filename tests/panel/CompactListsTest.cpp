// The compact panel's rules on a store: the entries a profile gives and their names, the
// two orders, the survey text, the search walk across names, texts and profiles, and the
// saved settings and place.
#include "panel/CompactLists.h"
#include "panel/CompactSettings.h"

#include <gtest/gtest.h>

using namespace panel::compact;

namespace {

// Texts for entries without a caption: they are shown in parentheses, as "(picture)" when the
// button has an image and "(no caption)" when it has none.
const EntryTexts kTexts{QStringLiteral("picture"), QStringLiteral("no caption")};

// index selects the slot in the profile's Buttons array. The other fields are UTF-8 strings.
struct ButtonSpec {
    int index;
    const char* caption;
    const char* tip;
    const char* left;
    const char* right;
    const char* image;
};

// Starts from a default profile and fills only the listed buttons. Every other button keeps its
// default values.
core::Profile profileOf(std::initializer_list<ButtonSpec> buttons)
{
    core::Profile p;
    for (const ButtonSpec& b : buttons) {
        core::Button& button = p.Buttons[b.index];
        button.Caption = QString::fromUtf8(b.caption);
        button.ToolTip = QString::fromUtf8(b.tip);
        button.LeftMacro = QString::fromUtf8(b.left);
        button.RightMacro = QString::fromUtf8(b.right);
        button.ImageFile = QString::fromUtf8(b.image);
    }
    return p;
}

QStringList names(const std::vector<Entry>& entries)
{
    QStringList list;
    for (const Entry& e : entries)
        list << e.name;
    return list;
}

}  // namespace

// The name is trimmed and cut to 16 characters, as in "A caption longer". CR and LF each become a
// space, so "\r\n" gives two spaces, and a tab becomes a space. A blank caption gives "(no
// caption)", or "(picture)" when there is an image.
TEST(CompactLists, EntryNamesFollowTheCaptionRules)
{
    const struct {
        const char* caption;
        const char* image;
        const char* name;
    } cases[] = {
        {"Mail", "", "Mail"},
        {"  padded  ", "", "padded"},
        {"A caption longer than sixteen", "", "A caption longer"},
        {"two\r\nlines", "", "two  lines"},
        {"tab\tbed", "", "tab bed"},
        {"", "", "(no caption)"},
        {"", "logo.bmp", "(picture)"},
        {"   ", "", "(no caption)"},
    };
    for (const auto& c : cases) {
        core::Button b;
        b.Caption = QString::fromUtf8(c.caption);
        b.ImageFile = QString::fromUtf8(c.image);
        EXPECT_EQ(entryName(b, kTexts), QString::fromUtf8(c.name)) << c.caption;
    }
}

// true sorts by button number. Button 0 gives both a left and a right entry, with "_R" added for
// the right one. The empty button 1 gives nothing, button 2 with only a tip gives a left entry,
// and button 3 gives only its right entry. Entry fields are name, button index and right side.
TEST(CompactLists, WhichButtonsGiveEntriesInButtonOrder)
{
    const core::Profile p = profileOf({
        {0, "Both", "", "l", "r", ""},
        {1, "", "", "", "", ""},          // empty: no entry
        {2, "", "tip only", "", "", ""},  // listed under its label
        {3, "", "", "", "right only", ""},
        {4, "Name", "", "", "", ""},
        {7, "", "", "text", "", "x.gif"},
    });
    const std::vector<Entry> entries = buildEntries(p, kTexts, true);
    const std::vector<Entry> expected = {
        {QStringLiteral("Both"), 0, false},         {QStringLiteral("Both_R"), 0, true},
        {QStringLiteral("(no caption)"), 2, false}, {QStringLiteral("(no caption)_R"), 3, true},
        {QStringLiteral("Name"), 4, false},         {QStringLiteral("(picture)"), 7, false},
    };
    EXPECT_EQ(entries, expected);
    // entryText returns the macro of the entry's side: the left macro for entries[0] and the right
    // macro for entries[1].
    EXPECT_EQ(entryText(p, entries[0]), QStringLiteral("l"));
    EXPECT_EQ(entryText(p, entries[1]), QStringLiteral("r"));
}

// false sorts by full name, ignoring case and including the "_R" suffix. "beta x" therefore falls
// between "beta" and "beta_R", because a space sorts before '_'. "Alpha" and "alpha" keep their
// button order.
TEST(CompactLists, SortedByNameIgnoringCaseWithRightEntriesAfterTheirBase)
{
    const core::Profile p = profileOf({
        {0, "beta", "", "b", "rb", ""},
        {1, "Alpha", "", "a", "", ""},
        {2, "alpha", "", "a2", "ra", ""},
        {3, "beta x", "", "bx", "", ""},
        {4, "Zed", "", "z", "", ""},
    });
    EXPECT_EQ(names(buildEntries(p, kTexts, false)),
              (QStringList{"Alpha", "alpha", "alpha_R", "beta", "beta x", "beta_R", "Zed"}));
}

TEST(CompactLists, SurveyListsEachEntryOnOneLine)
{
    const core::Profile p = profileOf({
        {0, "Hi", "", "Hello\r\nWorld", "", ""},
        {1, "A very long name", "", "x", "r\ns", ""},
    });
    // The title loses its mark and gets a colon and a blank line. Each line pads the name with
    // dots, or cuts it, to 15 characters ("A very long nam"), then adds ": " and the text. A line
    // break inside a text becomes a single mark character, and each line ends in CRLF.
    const QString survey = surveyText(QStringLiteral("&Button Survey"), p, buildEntries(p, kTexts, true));
    EXPECT_EQ(survey, QString::fromUtf8("Button Survey:\r\n\r\n"
                                        "Hi.............: Hello\xC2\xB6World\r\n"
                                        "A very long nam: x\r\n"
                                        "A very long nam: r\xC2\xB6s\r\n"));
}

// Profiles are assigned out of order (9 before 7), but the walk goes by profile index. In "say
// hello, hello" the first hit starts at 4. position is start plus length plus 1 (4+5+1=10), the
// point where the next search resumes. A name hit reports position 1.
TEST(CompactLists, SearchWalksNamesAndTextsAcrossProfiles)
{
    core::Store store;
    store.profiles[0] = profileOf({{0, "Greeting", "", "say hello, hello", "", ""}, {1, "Other", "", "nothing", "", ""}});
    store.profiles[4] = profileOf({{5, "Hello there", "", "x", "", ""}});
    store.profiles[9] = profileOf({{249, "Last", "", "far away: (a+b)*", "", ""}});
    store.profiles[7] = profileOf({{2, "Umlaut", "", "Kein ÄRGER hier", "", ""}});

    const struct {
        const char* what;
        SearchPoint from;
        bool found;
        SearchPoint at;
        bool inName;
        int start;
    } cases[] = {
        // Profile 1, button order: Greeting (0), Other (1).
        {"hello", {0, 0, 0}, true, {0, 0, 10}, false, 4},    // not in the name: the text
        {"hello", {0, 0, 10}, true, {0, 0, 17}, false, 11},  // the next hit in the same text
        {"hello", {0, 0, 17}, true, {4, 0, 1}, true, 0},     // then the name in profile 5
        {"hello", {4, 0, 1}, false, {}, false, 0},           // its text has none: nothing further
        {"greet", {0, 0, 0}, true, {0, 0, 1}, true, 0},       // a name hit stops before the text
        {"(a+b)*", {0, 0, 0}, true, {9, 0, 17}, false, 10},  // taken literally
        {"FAR", {0, 1, 0}, true, {9, 0, 4}, false, 0},       // case ignored
        {"hello", {0, 1, 0}, true, {4, 0, 1}, true, 0},      // from the selected entry on
        {"Ärger", {5, 0, 0}, true, {7, 0, 11}, false, 5},     // beyond ASCII too
        {"", {0, 0, 0}, false, {}, false, 0},
    };
    for (const auto& c : cases) {
        // The query is lowercased here, so the walk receives it in lower case. That is how "FAR"
        // finds "far".
        const SearchHit hit = searchWalk(store, kTexts, true, QString::fromUtf8(c.what).toLower(), c.from);
        EXPECT_EQ(hit.found, c.found) << c.what << " from " << c.from.profile << "/" << c.from.entry;
        // When no hit is expected or found, only the found flag is compared.
        if (!c.found || !hit.found)
            continue;
        EXPECT_EQ(hit.at.profile, c.at.profile) << c.what;
        EXPECT_EQ(hit.at.entry, c.at.entry) << c.what;
        EXPECT_EQ(hit.at.position, c.at.position) << c.what;
        EXPECT_EQ(hit.inName, c.inName) << c.what;
        // textStart is compared only for text hits. A name hit always starts at 0.
        if (!c.inName) {
            EXPECT_EQ(hit.textStart, c.start) << c.what;
        }
    }
}

// With false the entries are ordered by name, so entry 0 is button 1 "a". Resuming from position
// 5, past the first hit, moves on to entry 1, which the last line confirms is button 0.
TEST(CompactLists, SearchUsesTheVisibleOrder)
{
    core::Store store;
    store.profiles[0] = profileOf({{0, "b", "", "key", "", ""}, {1, "a", "", "key", "", ""}});
    // By name "a" (button 1) comes first; by number "b" (button 0).
    EXPECT_EQ(searchWalk(store, kTexts, false, QStringLiteral("key"), {0, 0, 0}).at.entry, 0);
    const SearchHit second = searchWalk(store, kTexts, false, QStringLiteral("key"), {0, 0, 5});
    EXPECT_EQ(second.at.entry, 1);
    EXPECT_EQ(buildEntries(store.profiles[0], kTexts, false)[1].button, 0);
}

// An all-zero Layout counts as never placed: the send mode comes from the second argument, 1, and
// the place is empty. When stored, true becomes -1 and false 0. autoSync has no slot in the
// layout, so it comes back false.
TEST(CompactSettings, LayoutRoundTripAndNeverPlaced)
{
    Layout layout{};
    const Settings never = settingsFromLayout(layout, 1);
    EXPECT_EQ(never.sendMode, 1);
    EXPECT_FALSE(never.sortByNumber);
    EXPECT_TRUE(placeFromLayout(layout).isEmpty());

    Settings s;
    s.autoSync = true;
    s.autoMinimize = true;
    s.sortByNumber = true;
    s.fixOnTop = true;
    s.sendMode = 3;
    storeInLayout(layout, QRect(150, 300, 6000, 7500), s);
    EXPECT_EQ(layout, (Layout{150, 300, 6000, 7500, -1, 0, -1, -1, 3}));
    const Settings back = settingsFromLayout(layout, 1);
    EXPECT_FALSE(back.autoSync);  // never saved
    EXPECT_TRUE(back.autoMinimize);
    EXPECT_FALSE(back.autoCheckNames);
    EXPECT_TRUE(back.sortByNumber);
    EXPECT_TRUE(back.fixOnTop);
    EXPECT_EQ(back.sendMode, 3);
    EXPECT_EQ(placeFromLayout(layout), QRect(150, 300, 6000, 7500));
}

// A window too far right or down is moved in by its size (1280-400=880, 1024-300=724). Negative
// coordinates become 0, and a window larger than the screen is cut to the screen.
TEST(CompactSettings, SavedPlaceComesBackInsideTheScreen)
{
    const QRect screen(0, 0, 1280, 1024);
    const struct {
        QRect window;
        QRect expected;
    } cases[] = {
        {QRect(100, 100, 400, 300), QRect(100, 100, 400, 300)},
        {QRect(5000, 4000, 400, 300), QRect(880, 724, 400, 300)},
        {QRect(-900, -50, 400, 300), QRect(0, 0, 400, 300)},
        {QRect(10, 10, 3000, 2000), QRect(0, 0, 1280, 1024)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(keepInside(c.window, screen), c.expected) << c.window.x() << "," << c.window.y();
}
