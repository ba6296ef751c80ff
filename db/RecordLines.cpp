/*
 * Turns the record browser's stored layout into settings and back, keeps stepped settings within
 * limits, and makes the browser's lines. fromLayout reads one column of a twelve-row layout table
 * and limit clamps the result; toLayout writes the same twelve rows back in LayoutIndex order.
 * canStep and step share one rule per stepper, whose bounds for the field range depend on the
 * other end of that range. recordLine and fieldLine number each line, zero-padded to the digits of
 * the count; automaticWidths measures the widest shown text of each field over all records,
 * reading the data source in chunks and stopping when progress says so.
 */
#include "db/RecordLines.h"

#include <QRegularExpression>
#include <QStringList>
#include <algorithm>
#include <cmath>

namespace db {

namespace {

// Rows of the layout table; toLayout writes exactly these twelve, so its loop bound must stay
// kSplitter + 1.
enum LayoutIndex : int {
    kLeft,
    kTop,
    kWidth,
    kHeight,
    kFirstField,
    kLastField,
    kFontStyle,
    kFontSize,
    kColumnWidth,
    kColumnMode,
    kAutoWidth,
    kSplitter,
};

constexpr int kMinFontSize = 8;
constexpr int kFontSizeStep = 2;
constexpr int kSplitterLeftTwips = 120;
constexpr int kSplitterRightTwips = 90;
const QString kFieldSeparator = QStringLiteral(" | ");
const QString kNumberSeparator = QStringLiteral(": ");
const QString kNullField = QStringLiteral("???");

// Non-finite values become 0 and the rest is clamped to ±1e9 before rounding, so the int cast
// cannot overflow; halves round away from zero, 2.5 to 3 and -2.5 to -3.
int whole(double value)
{
    if (!std::isfinite(value))
        return 0;
    return static_cast<int>(std::lround(std::clamp(value, -1e9, 1e9)));
}

// Brings every stepped value inside its limits (a hand-edited file may hold anything).
void limit(BrowserSettings& s)
{
    s.firstField = std::max(s.firstField, 1);
    // Raised after firstField, so first 0 and last 0 end as 1 and 1.
    s.lastField = std::max(s.lastField, s.firstField);
    s.fontStyle = std::clamp(s.fontStyle, 0, 1);
    s.fontSize = std::max(s.fontSize, kMinFontSize);
    // Snaps the size down onto the 8, 10, 12 ... grid: 13 becomes 12, and 7 was already raised to
    // 8.
    s.fontSize -= (s.fontSize - kMinFontSize) % kFontSizeStep;
    s.columnWidth = std::max(s.columnWidth, 1);
}

struct StepRule {
    int BrowserSettings::*member;
    int size;
    int minimum;  // for LastField the minimum is F
    int maximum;
};

StepRule ruleOf(const BrowserSettings& s, Stepper stepper)
{
    constexpr int kNoMaximum = 1'000'000;
    switch (stepper) {
    case Stepper::FirstField:
        // Each end of the field range is bounded by the other: with 3..5, first can step up to 5
        // and last down to 3.
        return {&BrowserSettings::firstField, 1, 1, s.lastField};
    case Stepper::LastField:
        return {&BrowserSettings::lastField, 1, s.firstField, kNoMaximum};
    case Stepper::FontStyle:
        return {&BrowserSettings::fontStyle, 1, 0, 1};
    case Stepper::FontSize:
        return {&BrowserSettings::fontSize, kFontSizeStep, kMinFontSize, kNoMaximum};
    case Stepper::ColumnWidth:
        return {&BrowserSettings::columnWidth, 1, 1, kNoMaximum};
    }
    return {&BrowserSettings::firstField, 0, 0, 0};
}

QString numbered(qint64 number, qint64 count)
{
    // Number 7 of a count of 120 gives "007: ".
    return QString::number(number).rightJustified(digitCount(count), QLatin1Char('0')) + kNumberSeparator;
}

}  // namespace

BrowserSettings BrowserSettings::fromLayout(const BrowserLayout& layout, LayoutSet set)
{
    // Each row holds one value per layout set; the set chooses the column.
    const auto at = [&](int i) { return layout[i][static_cast<int>(set)]; };
    BrowserSettings s;
    s.left = whole(at(kLeft));
    s.top = whole(at(kTop));
    s.width = whole(at(kWidth));
    s.height = whole(at(kHeight));
    s.splitter = whole(at(kSplitter));
    // Only when placed() holds are the stepped and mode settings taken from the layout; otherwise
    // they keep their defaults, which limit then clamps.
    if (s.placed()) {
        s.firstField = whole(at(kFirstField));
        s.lastField = whole(at(kLastField));
        s.fontStyle = whole(at(kFontStyle));
        s.fontSize = whole(at(kFontSize));
        s.columnWidth = whole(at(kColumnWidth));
        s.columnMode = whole(at(kColumnMode)) != 0;
        s.autoWidth = whole(at(kAutoWidth)) != 0;
    }
    limit(s);
    return s;
}

void BrowserSettings::toLayout(BrowserLayout& layout, LayoutSet set) const
{
    const double values[] = {double(left),       double(top),        double(width),      double(height),
                             double(firstField), double(lastField),  double(fontStyle),  double(fontSize),
                             double(columnWidth), columnMode ? 1.0 : 0.0, autoWidth ? 1.0 : 0.0, double(splitter)};
    for (int i = 0; i < 12; ++i)
        layout[i][static_cast<int>(set)] = values[i];
}

QString BrowserSettings::lineKey(bool textTable, bool withAutoWidths) const
{
    if (textTable)
        return QStringLiteral("text");
    // The key covers everything that changes a record line, so cached lines are reused only for an
    // equal key; a text table shows only its first field and so needs no settings in its key.
    return QStringLiteral("%1-%2 %3 %4 %5")
        .arg(firstField)
        .arg(lastField)
        .arg(columnMode ? QStringLiteral("columns") : QStringLiteral("free"))
        .arg(columnWidth)
        .arg(columnMode && withAutoWidths ? QStringLiteral("auto") : QStringLiteral("fixed"));
}

bool canStep(const BrowserSettings& settings, Stepper stepper, int direction)
{
    const StepRule rule = ruleOf(settings, stepper);
    // Direction 0 is refused though it stays in range; font size 8 stepped by -1 would give 6,
    // below the minimum, so it fails.
    const int next = settings.*rule.member + direction * rule.size;
    return direction != 0 && next >= rule.minimum && next <= rule.maximum;
}

bool step(BrowserSettings& settings, Stepper stepper, int direction)
{
    if (!canStep(settings, stepper, direction))
        return false;
    const StepRule rule = ruleOf(settings, stepper);
    settings.*rule.member += direction * rule.size;
    return true;
}

int stepperValue(const BrowserSettings& settings, Stepper stepper) { return settings.*ruleOf(settings, stepper).member; }

int digitCount(qint64 count)
{
    int digits = 1;
    // The sign is dropped first; 0 to 9 give 1 digit, 10 to 99 give 2.
    for (count = count < 0 ? -count : count; count >= 10; count /= 10)
        ++digits;
    return digits;
}

std::optional<QString> shownText(const Value& value)
{
    if (isNull(value))
        return std::nullopt;
    // Infinite and NaN doubles are shown like nulls.
    if (value.typeId() == QMetaType::Double || value.typeId() == QMetaType::Float) {
        if (!std::isfinite(value.toDouble()))
            return std::nullopt;
    }
    // Leading and trailing blanks are cut, so widths count only the characters shown.
    return valueText(value).trimmed();
}

LineShape LineShape::of(const BrowserSettings& settings, bool textTable, std::vector<int> autoWidths)
{
    LineShape shape;
    shape.firstField = settings.firstField;
    shape.lastField = settings.lastField;
    shape.columnMode = settings.columnMode;
    shape.columnWidth = settings.columnWidth;
    // Automatic widths apply only in column mode with autoWidth on; otherwise every column uses
    // columnWidth.
    if (settings.columnMode && settings.autoWidth)
        shape.autoWidths = std::move(autoWidths);
    shape.textTable = textTable;
    return shape;
}

QString recordLine(qint64 position, qint64 recordCount, const std::vector<Value>& values, const LineShape& shape)
{
    QString line = numbered(position + 1, recordCount);
    const auto textOf = [&values](int index) { return shownText(values[index]).value_or(QString()); };
    if (shape.textTable)
        return values.empty() ? line : line + textOf(0);
    // T may lie past the table's last field: the line ends with the last field.
    const int last = std::min(shape.lastField, static_cast<int>(values.size()));
    QStringList columns;
    for (int field = shape.firstField; field <= last; ++field) {
        const int index = field - 1;
        QString text = textOf(index);
        if (shape.columnMode) {
            int width = shape.columnWidth;
            // The automatic width can only narrow a column: columnWidth 10 and a widest value of 4
            // give width 4; longer text is cut to the width.
            if (index < static_cast<int>(shape.autoWidths.size()))
                width = std::min(width, shape.autoWidths[index]);
            text = text.leftJustified(width, QLatin1Char(' '), true);
        }
        columns.append(text);
    }
    // After the number, fields are joined by " | ", e.g. "03: ab | c" in free mode.
    return line + columns.join(kFieldSeparator);
}

QString fieldLine(int index, int fieldCount, const Value& value)
{
    return numbered(index + 1, fieldCount) + shownText(value).value_or(kNullField);
}

std::optional<std::vector<int>> automaticWidths(qint64 recordCount, int fieldCount, const RecordReader& read,
                                                const WidthProgress& progress)
{
    constexpr qint64 kProgressEvery = 256;
    std::vector<int> widths(static_cast<size_t>(std::max(fieldCount, 0)), 0);
    std::vector<Value> values;
    for (qint64 row = 0; row < recordCount; ++row) {
        // Progress is asked at records 0, 256, 512 ... and once more at the end; false from it
        // cancels with no widths.
        if (row % kProgressEvery == 0 && progress && !progress(row, recordCount))
            return std::nullopt;
        if (!read(row, values))
            return std::nullopt;
        // A record shorter than the field count measures only the fields it has.
        const size_t fields = std::min(values.size(), widths.size());
        for (size_t i = 0; i < fields; ++i)
            if (const std::optional<QString> text = shownText(values[i]))
                widths[i] = std::max(widths[i], static_cast<int>(text->size()));
    }
    if (progress && !progress(recordCount, recordCount))
        return std::nullopt;
    return widths;
}

std::optional<std::vector<int>> automaticWidths(DataSource& source, const WidthProgress& progress)
{
    constexpr qint64 kChunk = 4096;
    std::vector<std::vector<Value>> chunk;
    qint64 chunkFirst = -1;
    const RecordReader read = [&](qint64 row, std::vector<Value>& values) {
        // A row outside the chunk in hand reads up to 4096 records starting at it; in a forward
        // walk 10000 records take three engine calls.
        if (chunkFirst < 0 || row < chunkFirst || row >= chunkFirst + static_cast<qint64>(chunk.size())) {
            chunkFirst = row;
            if (!source.readRecords(row, kChunk, chunk) || chunk.empty())
                return false;
        }
        values = chunk[static_cast<size_t>(row - chunkFirst)];
        return true;
    };
    return automaticWidths(source.recordCount(), source.fieldCount(), read, progress);
}

int splitterPosition(int wanted, int width)
{
    // 0 means no saved position: three quarters of the width, so 4000 gives 3000.
    if (wanted == 0)
        wanted = width * 3 / 4;
    const int leftmost = kSplitterLeftTwips, rightmost = width - kSplitterRightTwips;
    // Below a width of 210 twips the range is empty and the leftmost position is used.
    return rightmost < leftmost ? leftmost : std::clamp(wanted, leftmost, rightmost);
}

}  // namespace db
