// The date input form: its calendar rules, and the window through the run's UI.
#include "PanelTestSupport.h"
#include "panel/dialogs/DateInputValue.h"
#include "panel/dialogs/frmDateInp.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>
#include <utility>

using panel::frmDateInp;
using panel_testing::RunUiFixture;
using panel_testing::whenModal;
using Arrow = frmDateInp::Arrow;
using Mode = engine::RunUi::DateInputMode;

namespace {

// Reads the text as local time, then rebuilds the same date and time fields in UTC, so results do
// not depend on the machine's time zone or daylight saving.
QDateTime at(const char* text)
{
    const QDateTime local = QDateTime::fromString(QLatin1String(text), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    return QDateTime(local.date(), local.time(), Qt::UTC);
}

QString shown(const QDateTime& value) { return value.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")); }

// A fixed US English locale pins weekday names, the M/d/yyyy order and AM/PM in the expected
// strings.
const QLocale kUs(QLocale::English, QLocale::UnitedStates);

void click(QWidget* widget) { QTest::mouseClick(widget, Qt::LeftButton); }

// Clicks (or double-clicks) the calendar cell of a day of the shown month.
void clickDay(frmDateInp& form, int day, bool twice = false)
{
    // Cells run row by row with 0 for days outside the month. For 3 February 2026 the cell is 7:
    // row 1, and column 1 after the week-number column is skipped.
    const auto days = panel::calendarDays(form.value().date());
    for (int cell = 0; cell < static_cast<int>(days.size()); ++cell)
        if (days[cell] == day) {
            const int row = cell / panel::kCalendarColumns, column = cell % panel::kCalendarColumns + 1;
            // Emitting the table's signals avoids working out cell geometry for a real click.
            if (twice)
                emit form.calendar()->cellDoubleClicked(row, column);
            else
                emit form.calendar()->cellClicked(row, column);
            return;
        }
    // Fails the test if the shown month has no cell for that day.
    ADD_FAILURE() << "no cell for day " << day;
}

// Records every panel-menu block request and returns the previous state, so the test can check the
// form blocks the menu and then releases it.
struct DateForm : RunUiFixture {
    std::vector<bool> blockCalls;
    bool block = false;
    DateForm()
    {
        ui.hooks.panelMenuBlock = [this](bool on) {
            blockCalls.push_back(on);
            return std::exchange(block, on);
        };
    }
};

}  // namespace

TEST(DateInputValue, MonthCalendarFromMonday)
{
    // February 2026 begins on a Sunday and has four weeks and a day.
    const auto days = panel::calendarDays(QDate(2026, 2, 14));
    // Monday comes first, so cells 0 to 5 are empty and 1 February, a Sunday, is cell 6; 28
    // February is cell 33.
    EXPECT_EQ(days[5], 0);
    EXPECT_EQ(days[6], 1);
    EXPECT_EQ(days[7], 2);
    EXPECT_EQ(days[33], 28);
    EXPECT_EQ(days[34], 0);
    // One ISO week number per calendar row, with 0 for unused rows.
    EXPECT_EQ(panel::calendarWeeks(QDate(2026, 2, 1)), (std::array<int, 6>{5, 6, 7, 8, 9, 0}));
    // 1 January 2027 is a Friday in the last week of 2026.
    EXPECT_EQ(panel::calendarWeeks(QDate(2027, 1, 20)), (std::array<int, 6>{53, 1, 2, 3, 4, 0}));
    // 1 January 2027 falls in cell 4 of the first row, the Friday.
    EXPECT_EQ(panel::calendarDays(QDate(2027, 1, 1))[4], 1);
}

TEST(DateInputValue, MovesStepsAndLines)
{
    // Changing the month clamps the day to the new month's length: 31 January becomes 28 February,
    // or 29 February in 2024.
    EXPECT_EQ(shown(panel::withMonth(at("2026-01-31 10:07:00"), 2)), QStringLiteral("2026-02-28 10:07:00"));
    EXPECT_EQ(shown(panel::withMonth(at("2024-03-31 10:07:00"), 2)), QStringLiteral("2024-02-29 10:07:00"));
    EXPECT_EQ(shown(panel::withDay(at("2024-03-31 10:07:00"), 5)), QStringLiteral("2024-03-05 10:07:00"));
    // Minutes are rounded down to a multiple of the step while the seconds are kept: 10:07:40 with
    // step 5 gives 10:05:40, and 10:14 with step 15 gives 10:00.
    EXPECT_EQ(shown(panel::roundedToStep(at("2026-01-31 10:07:40"), 5)), QStringLiteral("2026-01-31 10:05:40"));
    EXPECT_EQ(shown(panel::roundedToStep(at("2026-01-31 10:14:00"), 15)), QStringLiteral("2026-01-31 10:00:00"));
    EXPECT_EQ(shown(panel::roundedToStep(at("2026-01-31 10:14:00"), 1)), QStringLiteral("2026-01-31 10:14:00"));
    // Hours 0 and 12 both read 12, with AM and PM telling them apart.
    EXPECT_EQ(panel::twelveHourLine(at("2026-01-31 00:05:00"), kUs), QStringLiteral("12: 05 AM"));
    EXPECT_EQ(panel::twelveHourLine(at("2026-01-31 12:30:00"), kUs), QStringLiteral("12: 30 PM"));
    EXPECT_EQ(panel::twelveHourLine(at("2026-01-31 13:00:00"), kUs), QStringLiteral("1: 00 PM"));
    // The normal line gives weekday, date and time. The difference line gives signed days from the
    // reference date and ignores the time of day: 28 vs 25 February gives +3, the same day gives
    // 0, and 27 February vs 1 March gives -2.
    EXPECT_EQ(panel::outputLine(at("2026-02-28 10:00:00"), QDate(2026, 2, 25), false, kUs),
              QStringLiteral("Saturday  2/28/2026  10:00 AM"));
    EXPECT_EQ(panel::outputLine(at("2026-02-28 10:00:00"), QDate(2026, 2, 25), true, kUs), QStringLiteral("+3"));
    EXPECT_EQ(panel::outputLine(at("2026-02-28 23:59:00"), QDate(2026, 2, 28), true, kUs), QStringLiteral("0"));
    EXPECT_EQ(panel::outputLine(at("2026-02-27 00:00:00"), QDate(2026, 3, 1), true, kUs), QStringLiteral("-2"));
}

TEST_F(DateForm, ArrowsMonthBoxAndOk)
{
    QString month, hour, minute;
    whenModal<frmDateInp>([&](frmDateInp& form) {
        EXPECT_TRUE(session.languageApplier.hasForm(frmDateInp::kLanguageForm));
        EXPECT_TRUE(form.windowFlags() & Qt::WindowStaysOnTopHint);
        click(form.arrow(Arrow::MonthUp));    // 31 January -> 28 February
        click(form.arrow(Arrow::DayUp));      // 1 March
        click(form.arrow(Arrow::WeekUp));     // 8 March
        click(form.arrow(Arrow::YearDown));   // 8 March 2025
        click(form.arrow(Arrow::HourDown));   // 09:07
        click(form.arrow(Arrow::MinuteUp));   // + the preset step of 5
        month = form.monthBox()->currentText();
        hour = form.hourLabel()->text();
        minute = form.minuteLabel()->text();
        click(form.okButton());
    });
    // inputDate blocks in the modal form; whenModal's callback acts on the form once it is shown.
    const auto chosen = ui.inputDate(at("2026-01-31 10:07:00"), Mode::Normal);
    ASSERT_TRUE(chosen);
    EXPECT_EQ(shown(*chosen), QStringLiteral("2025-03-08 09:12:00"));
    EXPECT_EQ(hour, QStringLiteral("09"));
    EXPECT_EQ(minute, QStringLiteral("12"));
    EXPECT_TRUE(month.endsWith(QStringLiteral("  (3)"))) << month.toStdString();
    // Dialog-open and menu-block calls are each made once on opening and once on closing.
    EXPECT_EQ(dialogOpenCalls, (std::vector<bool>{true, false}));
    EXPECT_EQ(blockCalls, (std::vector<bool>{true, false}));

    whenModal<frmDateInp>([&](frmDateInp& form) {
        form.monthBox()->setCurrentIndex(1);
        // setCurrentIndex alone does not emit activated. With step 15, 10:07 rounds to 10:00, and
        // MinuteDown then steps back to 09:45.
        emit form.monthBox()->activated(1);  // February: the 31st becomes the 29th
        click(form.stepButton(15));          // 10:07 -> 10:00
        click(form.arrow(Arrow::MinuteDown));
        click(form.okButton());
    });
    EXPECT_EQ(shown(ui.inputDate(at("2024-01-31 10:07:00"), Mode::Normal).value_or(QDateTime())),
              QStringLiteral("2024-02-29 09:45:00"));
}

TEST_F(DateForm, CancelDayClicksAndDoubleClick)
{
    whenModal<frmDateInp>([](frmDateInp& form) {
        click(form.arrow(Arrow::DayUp));
        click(form.cancelButton());
    });
    // Cancel returns no value, even after the day was changed.
    EXPECT_FALSE(ui.inputDate(at("2026-01-31 10:07:00"), Mode::Normal));

    whenModal<frmDateInp>([](frmDateInp& form) {
        // A single click only moves the date and leaves the form open; the double click below also
        // confirms.
        clickDay(form, 12);
        EXPECT_TRUE(form.isVisible());
        clickDay(form, 20, true);  // chooses and confirms
    });
    EXPECT_EQ(shown(ui.inputDate(at("2026-02-03 08:15:00"), Mode::Normal).value_or(QDateTime())),
              QStringLiteral("2026-02-20 08:15:00"));
}

TEST_F(DateForm, CalendarShowsTheValueAndWeeks)
{
    // Built directly with a fixed clock, which the Now button reads instead of the system time.
    frmDateInp form(session, at("2026-02-03 08:15:00"), Mode::Normal, kUs, [] { return at("2026-02-01 11:58:30"); });
    const QTableWidget* calendar = form.calendar();
    EXPECT_EQ(calendar->horizontalHeaderItem(0)->text(), QStringLiteral("cw"));
    EXPECT_EQ(calendar->horizontalHeaderItem(1)->text(), QStringLiteral("Mon"));
    // Row 0 holds 26 January to 1 February, ISO week 5; row 5 is unused and has no week number.
    EXPECT_EQ(calendar->item(0, 0)->text(), QStringLiteral("5"));
    EXPECT_EQ(calendar->item(5, 0)->text(), QString());
    const QTableWidgetItem* third = calendar->item(1, 2);  // Tuesday 3 February
    EXPECT_EQ(third->text(), QStringLiteral("3"));
    // The selected day is drawn white on black.
    EXPECT_EQ(third->background().color(), QColor(Qt::black));
    EXPECT_EQ(third->foreground().color(), QColor(Qt::white));
    EXPECT_EQ(form.twelveHourLabel()->text(), QStringLiteral("8: 15 AM"));
    EXPECT_EQ(form.outputLabel()->text(), QStringLiteral("Tuesday  2/3/2026  8:15 AM"));
    // "&Now" takes the clock, the minute rounded down to the step.
    click(form.nowButton());
    // 11:58:30 rounded down to the preset step of 5 gives 11:55:30.
    EXPECT_EQ(shown(form.value()), QStringLiteral("2026-02-01 11:55:30"));
}

TEST_F(DateForm, CalendarModeHasNoOk)
{
    // Calendar mode ignores the given value and starts at the clock's now; its output is the day
    // difference from now.
    frmDateInp form(session, at("2020-05-05 05:05:05"), Mode::Calendar, kUs, [] { return at("2026-02-25 09:00:00"); });
    form.show();
    EXPECT_FALSE(form.okButton()->isVisible());
    EXPECT_TRUE(form.cancelButton()->isVisible());
    EXPECT_TRUE(form.nowButton()->isVisible());
    EXPECT_FALSE(form.hourLabel()->isVisible());
    EXPECT_EQ(shown(form.value()), QStringLiteral("2026-02-25 09:00:00"));  // starts at now
    // From 25 February, 28 gives +3 and 23 gives -2.
    EXPECT_EQ(form.outputLabel()->text(), QStringLiteral("0"));
    clickDay(form, 28);
    EXPECT_EQ(form.outputLabel()->text(), QStringLiteral("+3"));
    clickDay(form, 23, true);  // no confirming in calendar mode
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(form.outputLabel()->text(), QStringLiteral("-2"));
    form.close();

    // Cancelling in calendar mode also returns no value.
    whenModal<frmDateInp>([](frmDateInp& form) { click(form.cancelButton()); });
    EXPECT_FALSE(ui.inputDate(at("2026-02-03 08:15:00"), Mode::Calendar));
}
