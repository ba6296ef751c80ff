#pragma once
// What the record browser shows, without any window: its settings as the twelve layout
// numbers of the configuration file hold them, the lines of the record and field lists,
// the automatic column widths and the limits of its plus and minus buttons.
#include "db/DataSource.h"

#include <QString>
#include <array>
#include <functional>
#include <optional>
#include <vector>

namespace db {

// Settings::DbBrowserLayout: per number the saved value [0] and the working value [1].
using BrowserLayout = std::array<std::array<double, 2>, 12>;
enum class LayoutSet : int { Saved = 0, Working = 1 };

struct BrowserSettings {
    // Window geometry in twips. left -1: maximized; width 0: never placed.
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    int firstField = 1;  // F, one-based
    int lastField = 5;   // T, one-based
    int fontStyle = 1;   // 0 proportional, 1 fixed pitch
    int fontSize = 8;    // points
    int columnWidth = 5; // W, characters
    bool columnMode = true;
    bool autoWidth = true;
    int splitter = 0;  // twips from the left edge; 0: not placed

    static constexpr int kMaximized = -1;
    bool maximized() const { return left == kMaximized; }
    bool placed() const { return width != 0; }

    // The set's numbers; a window never placed gets the first-opening values, and every
    // value is brought inside its button limits.
    static BrowserSettings fromLayout(const BrowserLayout& layout, LayoutSet set);
    void toLayout(BrowserLayout& layout, LayoutSet set) const;
    // The settings the record lines depend on, as one text (the browser cache's key).
    QString lineKey(bool textTable, bool withAutoWidths) const;
    bool operator==(const BrowserSettings&) const = default;
};

// The settings the plus and minus buttons change, and their steps and limits:
// F >= 1, T >= F, St 0 or 1, Sz >= 8 in steps of 2, W >= 1.
enum class Stepper { FirstField, LastField, FontStyle, FontSize, ColumnWidth };
bool canStep(const BrowserSettings& settings, Stepper stepper, int direction);
// Applies one step (direction -1 or +1) when the limits allow it; false when not.
bool step(BrowserSettings& settings, Stepper stepper, int direction);
int stepperValue(const BrowserSettings& settings, Stepper stepper);

// Number of decimal digits of a count (1 for 0).
int digitCount(qint64 count);

// A value as the browser shows it, trimmed; nothing for null and for a number that has
// no finite value.
std::optional<QString> shownText(const Value& value);

// How the record lines are cut.
struct LineShape {
    int firstField = 1;  // one-based
    int lastField = 5;
    bool columnMode = true;
    int columnWidth = 5;
    std::vector<int> autoWidths;  // per field, zero-based; empty: every column is W wide
    bool textTable = false;       // only field 1, whole
    static LineShape of(const BrowserSettings& settings, bool textTable, std::vector<int> autoWidths);
};

// "07: a | b" for the record at `position` (zero-based) of a table of `recordCount`:
// fields F to T, as far as the record has fields.
QString recordLine(qint64 position, qint64 recordCount, const std::vector<Value>& values, const LineShape& shape);
// "03: text" for field `index` (zero-based) of `fieldCount`; "???" for null.
QString fieldLine(int index, int fieldCount, const Value& value);

// The longest shown text per field over all records. `progress` is told the records
// done so far (about every 256 records and at the end) and returns false to cancel:
// nothing is returned then, nor when a record cannot be read.
using RecordReader = std::function<bool(qint64 row, std::vector<Value>& values)>;
using WidthProgress = std::function<bool(qint64 done, qint64 total)>;
std::optional<std::vector<int>> automaticWidths(qint64 recordCount, int fieldCount, const RecordReader& read,
                                                const WidthProgress& progress);
// The same over the data source's open table, read some thousand records at a time.
std::optional<std::vector<int>> automaticWidths(DataSource& source, const WidthProgress& progress);

// The splitter bar stays between 120 twips from the left edge and 90 twips from the
// right edge of a window `width` twips wide; 0 (never placed) is three quarters.
int splitterPosition(int wanted, int width);

}  // namespace db
