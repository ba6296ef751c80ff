/*
 * Lets the user pick a date and time. value_ holds the choice, and every arrow, month choice, day
 * click, step choice and Now goes through setValue. setValue accepts only values within the date
 * commands' range, after which refresh redraws the calendar, the time labels and the output line
 * from value_. The twelve arrow buttons are made once from kArrows and kept in arrows_ by Arrow
 * index; the calendar and time frames then fetch them by that index, so they must exist before
 * either frame is built. In calendar mode the time controls and OK are hidden and the value starts
 * at the present time. chosen gives the value only after an accept.
 */
#include "panel/dialogs/frmDateInp.h"

#include "commands/DateValue.h"
#include "panel/dialogs/DateInputValue.h"
#include "panel/dialogs/Placement.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace panel {

namespace {

constexpr int kCalendarWidthTwips = 3735;
constexpr int kCalendarHeightTwips = 4750;
// The minute steps offered as radio buttons; the minute arrows move by the chosen step.
constexpr int kSteps[] = {1, 5, 15};

// Steps moves by the current minute step; the other units move by one of themselves.
enum class Unit { Days, Weeks, Months, Years, Hours, Steps };

struct ArrowButton {
    frmDateInp::Arrow arrow;
    const char* name;
    const char* text;
    Unit unit;
    int sign;
};
using A = frmDateInp::Arrow;
// In the order of Arrow.
const ArrowButton kArrows[] = {
    {A::DayDown, "dayDown", "<", Unit::Days, -1},         {A::DayUp, "dayUp", ">", Unit::Days, 1},
    {A::WeekDown, "weekDown", "<<", Unit::Weeks, -1},     {A::WeekUp, "weekUp", ">>", Unit::Weeks, 1},
    {A::MonthDown, "monthDown", "<", Unit::Months, -1},   {A::MonthUp, "monthUp", ">", Unit::Months, 1},
    {A::YearDown, "yearDown", "<", Unit::Years, -1},      {A::YearUp, "yearUp", ">", Unit::Years, 1},
    {A::HourDown, "hourDown", "<", Unit::Hours, -1},      {A::HourUp, "hourUp", ">", Unit::Hours, 1},
    {A::MinuteDown, "minuteDown", "<", Unit::Steps, -1},  {A::MinuteUp, "minuteUp", ">", Unit::Steps, 1},
};

const ArrowButton& arrowButton(frmDateInp::Arrow arrow) { return kArrows[static_cast<int>(arrow)]; }

// Example: Steps with step 15 and sign -1 gives 15 minutes earlier. Months and Years use Qt's
// addMonths and addYears, which move a day missing from the target month back to that month's last
// day, so January 31 plus one month gives the end of February.
QDateTime moved(const QDateTime& value, Unit unit, int sign, int step)
{
    switch (unit) {
    case Unit::Days: return value.addDays(sign);
    case Unit::Weeks: return value.addDays(7 * sign);
    case Unit::Months: return value.addMonths(sign);
    case Unit::Years: return value.addYears(sign);
    case Unit::Hours: return value.addSecs(3600 * sign);
    case Unit::Steps: return value.addSecs(60 * step * sign);
    }
    return value;
}

// Pads to two digits, e.g. 7 becomes "07".
QString twoDigits(int n) { return QString::number(n).rightJustified(2, QLatin1Char('0')); }

}  // namespace

frmDateInp::frmDateInp(core::Session& session, const QDateTime& preset, Mode mode, const QLocale& locale,
                       std::function<QDateTime()> clock, QWidget* parent)
    : QDialog(parent),
      value_(preset),
      calendarMode_(mode == Mode::Calendar),
      locale_(locale),
      clock_(std::move(clock)),
      language_(session, kLanguageForm)
{
    setWindowTitle(QStringLiteral("Date"));
    setWindowFlag(Qt::WindowStaysOnTopHint);
    for (const ArrowButton& arrowInfo : kArrows) {
        auto* button = new QToolButton(this);
        button->setObjectName(QLatin1String(arrowInfo.name));
        button->setText(QLatin1String(arrowInfo.text));
        // Auto-repeat makes a held arrow keep moving the value.
        button->setAutoRepeat(true);
        connect(button, &QToolButton::clicked, this, [this, arrow = arrowInfo.arrow] { move(arrow); });
        arrows_[static_cast<int>(arrowInfo.arrow)] = button;
    }
    ok_ = new QPushButton(QStringLiteral("ok"), this);
    cancel_ = new QPushButton(QStringLiteral("cancel"), this);
    now_ = new QPushButton(QStringLiteral("&Now"), this);
    output_ = new QLabel(this);
    ok_->setObjectName(QStringLiteral("ok"));
    cancel_->setObjectName(QStringLiteral("cancel"));
    now_->setObjectName(QStringLiteral("now"));
    output_->setObjectName(QStringLiteral("output"));
    output_->setAlignment(Qt::AlignCenter);
    ok_->setDefault(true);
    connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
    // Now takes the present time rounded by roundedToStep to the chosen minute step.
    connect(now_, &QPushButton::clicked, this, [this] { setValue(roundedToStep(present(), step_)); });

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(ok_);
    buttons->addWidget(cancel_);
    buttons->addWidget(now_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(makeCalendarFrame());
    QWidget* timeFrame = makeTimeFrame();
    layout->addWidget(timeFrame);
    layout->addWidget(output_);
    layout->addLayout(buttons);

    if (calendarMode_) {
        // Calendar mode: the calendar, the days from today, cancel and "&Now".
        value_ = present();
        timeFrame->hide();
        ok_->hide();
        // The calendar form's size, unless the font needs more room.
        resize(QSize(twipsToPixels(kCalendarWidthTwips), twipsToPixels(kCalendarHeightTwips)).expandedTo(minimumSizeHint()));
    }
    language_.load();
    // Must follow building both frames, because refresh writes to the month, year, calendar, hour,
    // minute and output controls.
    refresh();
    centerOnScreen(*this);
}

QWidget* frmDateInp::makeCalendarFrame()
{
    auto* frame = new QWidget(this);
    month_ = new QComboBox(frame);
    month_->setObjectName(QStringLiteral("month"));
    for (int m = 1; m <= 12; ++m)
        month_->addItem(locale_.monthName(m, QLocale::LongFormat) + QStringLiteral("  (") + QString::number(m) + QLatin1Char(')'));
    month_->setMaxVisibleItems(12);
    // activated fires only on the user's choice, so the setCurrentIndex in refresh does not loop
    // back; the index plus 1 is the month.
    connect(month_, &QComboBox::activated, this, [this](int index) { setValue(withMonth(value_, index + 1)); });
    year_ = new QLabel(frame);
    year_->setObjectName(QStringLiteral("year"));

    // Column 0 holds the calendar week; the day columns follow it.
    calendar_ = new QTableWidget(kCalendarRows, kCalendarColumns + 1, frame);
    calendar_->setObjectName(QStringLiteral("calendar"));
    QStringList headers{QStringLiteral("cw")};
    for (int d = 1; d <= 7; ++d)  // Monday first
        headers << locale_.dayName(d, QLocale::ShortFormat);
    calendar_->setHorizontalHeaderLabels(headers);
    calendar_->verticalHeader()->hide();
    calendar_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    calendar_->verticalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    calendar_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    calendar_->setSelectionMode(QAbstractItemView::NoSelection);
    calendar_->setFocusPolicy(Qt::NoFocus);
    // Every cell gets an item, so refresh can call item() without checking for null.
    for (int row = 0; row < kCalendarRows; ++row)
        for (int column = 0; column <= kCalendarColumns; ++column) {
            auto* item = new QTableWidgetItem;
            item->setTextAlignment(Qt::AlignCenter);
            calendar_->setItem(row, column, item);
        }
    connect(calendar_, &QTableWidget::cellClicked, this, [this](int row, int column) { dayClicked(row, column, false); });
    // A double click confirms the day only outside calendar mode; in calendar mode it acts like a
    // single click.
    connect(calendar_, &QTableWidget::cellDoubleClicked, this,
            [this](int row, int column) { dayClicked(row, column, !calendarMode_); });

    // The month and year arrows come from arrows_, filled in the constructor before this frame is
    // built.
    auto* top = new QHBoxLayout;
    top->addWidget(arrow(Arrow::MonthDown));
    top->addWidget(month_, 1);
    top->addWidget(arrow(Arrow::MonthUp));
    top->addWidget(arrow(Arrow::YearDown));
    top->addWidget(year_);
    top->addWidget(arrow(Arrow::YearUp));
    auto* layout = new QVBoxLayout(frame);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(top);
    layout->addWidget(calendar_, 1);
    return frame;
}

QWidget* frmDateInp::makeTimeFrame()
{
    auto* frame = new QWidget(this);
    hour_ = new QLabel(frame);
    minute_ = new QLabel(frame);
    twelveHour_ = new QLabel(frame);
    hour_->setObjectName(QStringLiteral("hour"));
    minute_->setObjectName(QStringLiteral("minute"));
    twelveHour_->setObjectName(QStringLiteral("twelveHour"));
    auto* group = new QButtonGroup(frame);
    for (int i = 0; i < 3; ++i) {
        steps_[i] = new QRadioButton(QString::number(kSteps[i]), frame);
        steps_[i]->setObjectName(QStringLiteral("step%1").arg(kSteps[i]));
        // The button matching the starting step_ starts checked; the group keeps the three
        // exclusive.
        steps_[i]->setChecked(kSteps[i] == step_);
        group->addButton(steps_[i]);
        connect(steps_[i], &QRadioButton::clicked, this, [this, minutes = kSteps[i]] { chooseStep(minutes); });
    }

    auto* grid = new QGridLayout(frame);
    grid->setContentsMargins(0, 0, 0, 0);
    // Places the caption, down arrow, an optional value label and up arrow in grid columns 0–3.
    const auto row = [&](int r, const QString& label, Arrow down, QLabel* shown, Arrow up) {
        grid->addWidget(new QLabel(label, frame), r, 0);
        grid->addWidget(arrow(down), r, 1);
        if (shown)
            grid->addWidget(shown, r, 2, Qt::AlignCenter);
        grid->addWidget(arrow(up), r, 3);
    };
    // The day row has no value label; the week arrows take columns 4 and 5 of that row.
    row(0, QStringLiteral("day / week"), Arrow::DayDown, nullptr, Arrow::DayUp);
    grid->addWidget(arrow(Arrow::WeekDown), 0, 4);
    grid->addWidget(arrow(Arrow::WeekUp), 0, 5);
    row(1, QStringLiteral("hour"), Arrow::HourDown, hour_, Arrow::HourUp);
    grid->addWidget(twelveHour_, 1, 4, 1, 2);
    row(2, QStringLiteral("minute"), Arrow::MinuteDown, minute_, Arrow::MinuteUp);
    auto* stepRow = new QHBoxLayout;
    for (QRadioButton* step : steps_)
        stepRow->addWidget(step);
    grid->addLayout(stepRow, 2, 4, 1, 2);
    return frame;
}

std::optional<QDateTime> frmDateInp::chosen() const
{
    return result() == Accepted ? std::optional<QDateTime>(value_) : std::nullopt;
}

// Returns null for a number of minutes that is not one of the offered steps.
QRadioButton* frmDateInp::stepButton(int minutes) const
{
    for (int i = 0; i < 3; ++i)
        if (kSteps[i] == minutes)
            return steps_[i];
    return nullptr;
}

QDateTime frmDateInp::present() const
{
    // An injected clock replaces the system clock when given. The seconds are kept, but the
    // milliseconds are dropped, and the time spec follows value_.
    const QDateTime now = clock_ ? clock_() : QDateTime::currentDateTime();
    const QTime time = now.time();
    return QDateTime(now.date(), QTime(time.hour(), time.minute(), time.second()), value_.timeSpec());
}

void frmDateInp::move(Arrow which)
{
    const ArrowButton& arrowInfo = arrowButton(which);
    setValue(moved(value_, arrowInfo.unit, arrowInfo.sign, step_));
}

void frmDateInp::setValue(const QDateTime& value)
{
    // The date commands take years 100..9999 only.
    if (commands::inDateRange(value))
        value_ = value;
    refresh();
}

void frmDateInp::chooseStep(int minutes)
{
    step_ = minutes;
    // The new step applies at once: the current value is rounded to it.
    setValue(roundedToStep(value_, minutes));
}

void frmDateInp::dayClicked(int row, int column, bool confirm)
{
    // Clicks on the week-number column are ignored.
    if (column == 0)
        return;
    // Day cells are numbered row by row. Example: with seven day columns, row 2 column 3 reads
    // entry 2*7+3-1 = 16. A 0 marks a cell outside the month, and clicking one does nothing.
    const int day = calendarDays(value_.date())[row * kCalendarColumns + column - 1];
    if (day == 0)
        return;
    setValue(withDay(value_, day));
    // The day is set before the accept, so chosen returns the clicked day.
    if (confirm)
        accept();
}

void frmDateInp::refresh()
{
    const QDate date = value_.date();
    month_->setCurrentIndex(date.month() - 1);
    year_->setText(QString::number(date.year()));
    const auto days = calendarDays(date);
    const auto weeks = calendarWeeks(date);
    for (int row = 0; row < kCalendarRows; ++row) {
        // A week number of 0 leaves the cell blank; the whole week column uses the disabled text
        // colour.
        calendar_->item(row, 0)->setText(weeks[row] ? QString::number(weeks[row]) : QString());
        calendar_->item(row, 0)->setForeground(palette().color(QPalette::Disabled, QPalette::Text));
        for (int column = 1; column <= kCalendarColumns; ++column) {
            QTableWidgetItem* item = calendar_->item(row, column);
            const int day = days[row * kCalendarColumns + column - 1];
            // The current day is drawn white on black; every other cell gets default brushes,
            // clearing the mark from the day shown before.
            const bool current = day == date.day();
            item->setText(day ? QString::number(day) : QString());
            item->setBackground(current ? QBrush(Qt::black) : QBrush());
            item->setForeground(current ? QBrush(Qt::white) : QBrush());
        }
    }
    hour_->setText(twoDigits(value_.time().hour()));
    minute_->setText(twoDigits(value_.time().minute()));
    twelveHour_->setText(twelveHourLine(value_, locale_));
    // The output line is measured against today's date from present, which uses the injected clock
    // when there is one.
    output_->setText(outputLine(value_, present().date(), calendarMode_, locale_));
}

}  // namespace panel
