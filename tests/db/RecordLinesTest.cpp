/*
 * Checks the pure helpers behind the record browser without a database: the numbered record and
 * field lines, the digit padding, the browser settings read from and written to one set of a saved
 * layout, the stepper limits, the cache key of the lines, the automatic column widths read through
 * a record callback with progress reports, the splitter range, and the hiding of passwords in
 * connect texts. Each test builds its inputs directly, and most run a table of cases through the
 * function under test.
 */
#include "db/RecordLines.h"
#include "core/ConnectText.h"

#include <gtest/gtest.h>
#include <limits>
#include <ostream>

// Lets gtest print QString values in quotes in failure messages instead of as raw bytes.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace db {
namespace {

const Value kNull;

std::vector<Value> row(std::initializer_list<Value> values) { return values; }

// Sets field range F to T, column mode, column width W, per-field automatic widths and the
// text-table flag.
LineShape shape(int first, int last, bool columns, int width, std::vector<int> autoWidths = {}, bool text = false)
{
    LineShape s;
    s.firstField = first;
    s.lastField = last;
    s.columnMode = columns;
    s.columnWidth = width;
    s.autoWidths = std::move(autoWidths);
    s.textTable = text;
    return s;
}

TEST(RecordLines, RecordLine)
{
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        const char* what;
        qint64 position;
        qint64 count;
        std::vector<Value> values;
        LineShape shape;
        QString line;
    };
    // Positions are zero-based and shown one-based, padded to the digit count of the record count:
    // position 0 of 10 gives "01", 41 of 1000000 gives "0000042"; values are trimmed, null and
    // infinity show empty, and fields join with " | ".
    const Case cases[] = {
        {"first of ten", 0, 10, row({"a"}), shape(1, 1, false, 5), "01: a"},
        {"last of ten", 9, 10, row({"a"}), shape(1, 1, false, 5), "10: a"},
        {"nine records, one digit", 8, 9, row({"a"}), shape(1, 1, false, 5), "9: a"},
        {"a million records", 41, 1000000, row({"a"}), shape(1, 1, false, 5), "0000042: a"},
        {"trimmed, null and overflow empty", 0, 1, row({"  x  ", kNull, inf, 7}), shape(1, 4, false, 5),
         "1: x |  |  | 7"},
        {"F to T only", 0, 1, row({"a", "b", "c", "d"}), shape(2, 3, false, 5), "1: b | c"},
        {"T past the record's end", 0, 1, row({"a", "b"}), shape(1, 5, true, 3), "1: a   | b  "},
        {"F past the record's end", 0, 1, row({"a"}), shape(2, 3, false, 5), "1: "},
        {"record not read", 4, 10, {}, shape(1, 3, false, 5, {}, false), "05: "},
        {"text table, record not read", 4, 10, {}, shape(1, 3, false, 5, {}, true), "05: "},
        {"column mode pads and cuts to W", 0, 1, row({"abcdef", "a"}), shape(1, 2, true, 3), "1: abc | a  "},
        {"automatic widths at most W", 0, 1, row({"a", "b", "abcdefgh"}), shape(1, 3, true, 5, {2, 0, 9}),
         "1: a  |  | abcde"},
        {"text table: field 1 whole", 0, 1, row({"a long line", "b"}), shape(2, 3, true, 3, {}, true),
         "1: a long line"},
    };
    // SCOPED_TRACE names the failing case, since the loop itself gives no line per case.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(recordLine(c.position, c.count, c.values, c.shape), c.line);
    }
}

TEST(RecordLines, FieldLine)
{
    // Position 2 of 12 gives "03", and the value is trimmed.
    EXPECT_EQ(fieldLine(2, 12, Value(" x ")), QStringLiteral("03: x"));
    EXPECT_EQ(fieldLine(0, 3, kNull), QStringLiteral("1: ???"));
    EXPECT_EQ(fieldLine(9, 10, Value(42)), QStringLiteral("10: 42"));
}

TEST(RecordLines, DigitCount)
{
    const std::pair<qint64, int> cases[] = {{0, 1}, {9, 1}, {10, 2}, {99, 2}, {100, 3}, {1000000, 7}};
    for (const auto& [count, digits] : cases)
        EXPECT_EQ(digitCount(count), digits) << count;
}

// Writes the twelve numbers into one set's column of the layout and leaves the other set at zero.
BrowserLayout layoutOf(std::array<double, 12> values, LayoutSet set)
{
    BrowserLayout layout{};
    for (int i = 0; i < 12; ++i)
        layout[i][static_cast<int>(set)] = values[i];
    return layout;
}

TEST(RecordLines, SettingsFromLayout)
{
    struct Case {
        const char* what;
        std::array<double, 12> numbers;
        BrowserSettings expected;
    };
    // Zeros in the first four numbers mean never placed, and the defaults come back whatever the
    // rest holds; out of limits, F 0 and T -3 rise to 1, style 5 falls to 1, width 0 rises to 1,
    // size 11 becomes 10 and size 2 becomes 8.
    const Case cases[] = {
        {"never placed: first-opening values", {0, 0, 0, 0, 9, 9, 0, 20, 9, 0, 0, 0}, BrowserSettings{}},
        {"placed: as saved",
         {-1, 300, 12000, 6000, 2, 4, 0, 12, 9, 0, 1, 8000},
         {-1, 300, 12000, 6000, 2, 4, 0, 12, 9, false, true, 8000}},
        {"placed, out of limits",
         {10, 20, 12000, 6000, 0, -3, 5, 11, 0, 1, 0, 0},
         {10, 20, 12000, 6000, 1, 1, 1, 10, 1, true, false, 0}},
        {"font size below 8", {10, 20, 12000, 6000, 1, 5, 1, 2, 5, 1, 1, 0}, {10, 20, 12000, 6000, 1, 5, 1, 8, 5, true, true, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The same numbers must give the same settings whichever set they are read from.
        for (LayoutSet set : {LayoutSet::Saved, LayoutSet::Working})
            EXPECT_TRUE(BrowserSettings::fromLayout(layoutOf(c.numbers, set), set) == c.expected);
    }
}

TEST(RecordLines, SettingsWriteOnlyTheirSet)
{
    BrowserLayout layout{};
    const BrowserSettings settings{-1, 300, 12000, 6000, 2, 4, 0, 12, 9, false, true, 8000};
    // Writing to the working set must leave the saved set at its defaults; the two flags are
    // stored as 0.0 and 1.0.
    settings.toLayout(layout, LayoutSet::Working);
    EXPECT_TRUE(BrowserSettings::fromLayout(layout, LayoutSet::Working) == settings);
    EXPECT_TRUE(BrowserSettings::fromLayout(layout, LayoutSet::Saved) == BrowserSettings{});
    EXPECT_EQ(layout[9][1], 0.0);
    EXPECT_EQ(layout[10][1], 1.0);
}

TEST(RecordLines, StepLimits)
{
    BrowserSettings s;  // F 1, T 5, St 1, Sz 8, W 5
    struct Case {
        Stepper stepper;
        int direction;
        bool allowed;
        int after;
    };
    // From the defaults F 1, T 5, St 1, Sz 8, W 5: F and Sz cannot go down and St cannot go up; Sz
    // moves by 2, the rest by 1; a refused step leaves the value as it was.
    const Case cases[] = {
        {Stepper::FirstField, -1, false, 1}, {Stepper::FirstField, +1, true, 2},
        {Stepper::LastField, -1, true, 4},   {Stepper::LastField, +1, true, 6},
        {Stepper::FontStyle, -1, true, 0},   {Stepper::FontStyle, +1, false, 1},
        {Stepper::FontSize, -1, false, 8},   {Stepper::FontSize, +1, true, 10},
        {Stepper::ColumnWidth, -1, true, 4}, {Stepper::ColumnWidth, +1, true, 6},
    };
    for (const Case& c : cases) {
        // Encodes the stepper and direction into one number for the trace.
        SCOPED_TRACE(static_cast<int>(c.stepper) * 10 + c.direction);
        BrowserSettings t = s;
        EXPECT_EQ(canStep(t, c.stepper, c.direction), c.allowed);
        EXPECT_EQ(step(t, c.stepper, c.direction), c.allowed);
        EXPECT_EQ(stepperValue(t, c.stepper), c.after);
    }
    // F and T meet: F may not pass T, T may not fall below F; W stops at 1, St at 0.
    BrowserSettings met = s;
    met.firstField = met.lastField = 3;
    met.columnWidth = 1;
    met.fontStyle = 0;
    EXPECT_FALSE(canStep(met, Stepper::FirstField, +1));
    EXPECT_FALSE(canStep(met, Stepper::LastField, -1));
    EXPECT_FALSE(canStep(met, Stepper::ColumnWidth, -1));
    EXPECT_FALSE(canStep(met, Stepper::FontStyle, -1));
    EXPECT_TRUE(canStep(met, Stepper::FontStyle, +1));
}

TEST(RecordLines, LineKeyFollowsWhatShapesTheLines)
{
    const BrowserSettings base;
    // The key must change with anything that shapes the lines (F, T, W, column mode and the flags
    // passed in) and stay the same for display-only settings such as font size and splitter.
    const QString key = base.lineKey(false, true);
    const auto changed = [&](auto change) {
        BrowserSettings s = base;
        change(s);
        return s.lineKey(false, true);
    };
    EXPECT_NE(changed([](BrowserSettings& s) { s.firstField = 2; }), key);
    EXPECT_NE(changed([](BrowserSettings& s) { s.lastField = 6; }), key);
    EXPECT_NE(changed([](BrowserSettings& s) { s.columnWidth = 6; }), key);
    EXPECT_NE(changed([](BrowserSettings& s) { s.columnMode = false; }), key);
    EXPECT_NE(base.lineKey(false, false), key);
    EXPECT_EQ(changed([](BrowserSettings& s) { s.fontSize = 12; }), key);
    EXPECT_EQ(changed([](BrowserSettings& s) { s.splitter = 900; }), key);
}

struct Records {
    std::vector<std::vector<Value>> rows;
    int failAt = -1;
    RecordReader reader()
    {
        // Fails for the record number failAt and otherwise copies that row; the row index is not
        // range-checked.
        return [this](qint64 r, std::vector<Value>& values) {
            if (r == failAt)
                return false;
            values = rows[r];
            return true;
        };
    }
};

TEST(RecordLines, AutomaticWidths)
{
    // The widths are the longest trimmed values per field: 4 from "abcd", 3 from "abc" beside a
    // null, and 1 from "  x  " beside an empty value; the third record has only one field.
    Records records{{row({"ab", kNull, "  x  "}), row({"abcd", "abc", ""}), row({"a"})}};
    std::vector<qint64> told;
    const auto widths = automaticWidths(3, 3, records.reader(), [&](qint64 done, qint64 total) {
        told.push_back(done);
        EXPECT_EQ(total, 3);
        return true;
    });
    ASSERT_TRUE(widths);
    EXPECT_EQ(*widths, (std::vector<int>{4, 3, 1}));
    // Progress is reported at the start (0) and at the end (3) of the three records.
    EXPECT_EQ(told, (std::vector<qint64>{0, 3}));

    // A progress callback returning false cancels and gives no widths; so does a failing read, and
    // an empty progress callback is accepted.
    EXPECT_FALSE(automaticWidths(3, 3, records.reader(), [](qint64, qint64) { return false; }));
    records.failAt = 1;
    EXPECT_FALSE(automaticWidths(3, 3, records.reader(), {}));
}

TEST(RecordLines, SplitterRange)
{
    // In a window 12000 wide, 0 becomes 9000, 50 rises to 120, 11950 falls to 11910 and 5000
    // stays; a window only 100 wide still gives 120.
    const std::array<int, 3> cases[] = {
        // wanted, window width, position
        {0, 12000, 9000}, {50, 12000, 120}, {11950, 12000, 11910}, {5000, 12000, 5000}, {0, 100, 120},
    };
    for (const auto& [wanted, width, position] : cases)
        EXPECT_EQ(splitterPosition(wanted, width), position) << wanted << " in " << width;
}

TEST(RecordLines, ConnectTextWithoutPasswords)
{
    // The key is matched in any letter case with spaces around "=", a braced value holding ";" is
    // replaced whole, and an empty value still becomes "***".
    const std::pair<const char*, const char*> cases[] = {
        {"SQLite", "SQLite"},
        {"ODBC;DSN=shop;UID=ann;PWD=secret;", "ODBC;DSN=shop;UID=ann;PWD=***;"},
        {"ODBC;Driver=x;password = {a;b}", "ODBC;Driver=x;password = ***"},
        {"ODBC;DSN=shop;Pwd=", "ODBC;DSN=shop;Pwd=***"},
    };
    for (const auto& [connect, shown] : cases)
        EXPECT_EQ(core::withoutPasswords(QString::fromUtf8(connect)), QString::fromUtf8(shown));
}

}  // namespace
}  // namespace db
