// The timer editor's rules: which fields a kind uses, the arrows, the clear, the status
// block and the question before leaving a memory.
#include "core/Session.h"
#include "engine/MacroEngine.h"
#include "events/ui/FirstEntriesQuestion.h"
#include "events/ui/frmTimer2.h"
#include "platform/Desktop.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QToolButton>
#include <algorithm>
#include <utility>

namespace events {

namespace {

constexpr int kStatusMemoryText = 195, kOffText = 357, kPassedText = 358, kWaitingText = 359, kEventsText = 397;
constexpr int kMinuteStep = 5;

const QColor kDarkRed(0x80, 0x00, 0x00);
const QColor kGreen(0x00, 0x80, 0x00);
// Fields a kind does not use are drawn in the classic inactive-title colour.
const QColor kInactiveTitle(0xBF, 0xCD, 0xDB);

// What each kind lets the user set; weekly (never offered) has no entry.
struct KindFields {
    int kind;
    bool askBefore, askIfPassed, day, month, hour, minute, weekdays, rule;
};
constexpr KindFields kKindFields[] = {
    {TimerKind::Hourly, false, false, false, false, false, true, false, false},
    {TimerKind::Daily, true, false, false, false, true, true, true, false},
    {TimerKind::Monthly, true, true, true, false, true, true, false, false},
    {TimerKind::Once, true, true, true, true, true, true, false, false},
    {TimerKind::ByMonthRule, true, true, false, false, true, true, false, true},
};

KindFields fieldsOf(int kind)
{
    for (const KindFields& row : kKindFields)
        if (row.kind == kind)
            return row;
    return {kind, false, false, false, false, false, false, false, false};
}

// The range an arrow walks; going below the lowest value wraps to `top`.
struct FieldRange {
    int low, high, step, top;
};
FieldRange rangeOf(frmTimer2::Field field, bool monthly)
{
    // A monthly day stops at 28 so that every month has it.
    const int lastDay = monthly ? 28 : 31;
    constexpr int kLastMinute = 60 - kMinuteStep;
    const FieldRange ranges[frmTimer2::FieldCount] = {
        {1, lastDay, 1, lastDay}, {1, 12, 1, 12}, {0, 23, 1, 23}, {0, 59, kMinuteStep, kLastMinute}};
    return ranges[field];
}

QString twoDigits(int value) { return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0')); }

}  // namespace

void frmTimer2::enableFields()
{
    const KindFields kind = fieldsOf(intervals_->checkedId() >= 0 ? intervals_->checkedId() : current().Kind);
    const bool quick = quickMessage_->isChecked();
    if (quick)
        askBefore_->setChecked(false);
    askBefore_->setEnabled(kind.askBefore && !quick);
    askIfPassed_->setEnabled(kind.askIfPassed);
    const bool used[FieldCount] = {kind.day, kind.month, kind.hour, kind.minute};
    for (int f = 0; f < FieldCount; ++f) {
        paintField(fields_[f].box, used[f]);
        // The minute arrows always work: they are how an hourly memory is set.
        const bool arrows = used[f] || f == Minute;
        fields_[f].down->setEnabled(arrows);
        fields_[f].up->setEnabled(arrows);
    }
    for (QCheckBox* box : weekdays_)
        box->setEnabled(kind.weekdays);
    rules_->setEnabled(kind.rule);
    profiles_->setEnabled(!quick);
    buttons_->setEnabled(!quick);
    message_->setEnabled(quick);
}

void frmTimer2::paintField(QWidget* field, bool enabled)
{
    field->setEnabled(enabled);
    QPalette palette = field->palette();
    const QColor colour = enabled ? this->palette().color(QPalette::Active, QPalette::Base) : kInactiveTitle;
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setColor(group, QPalette::Base, colour);
    field->setPalette(palette);
}

void frmTimer2::stepField(Field field, int direction)
{
    const FieldRange range = rangeOf(field, intervals_->checkedId() == TimerKind::Monthly);
    yearAdjust_ = true;
    dateSet_[memory_] = true;
    // A day and month that form no date (31 April) are stepped over.
    for (int tries = 0; tries <= range.high; ++tries) {
        int value = values_[field] + direction * range.step;
        if (value > range.high)
            value = range.low;
        else if (value < range.low)
            value = range.top;
        values_[field] = value;
        showFields();
        storeControls();
        if (refreshStatus())
            break;
    }
}

void frmTimer2::stepMemory(int direction)
{
    if (!confirmLeaving())
        return;
    loadMemory((memory_ + direction + kTimerMemoryCount) % kTimerMemoryCount);
}

std::optional<DueTime> frmTimer2::statusDue(const QDateTime& moment)
{
    TimerMemory& memory = current();
    // A memory that catches up passed times shows the due date the poll stored last;
    // one never stored yet (no year) shows the computed one instead of nothing.
    if (memory.AskIfPassed && !edited_[memory_]) {
        const QDate stored(memory.NextYear, memory.NextMonth, memory.Day);
        if (stored.isValid())
            return DueTime{stored, memory.Hour, memory.Minute};
    }
    // A once-memory keeps its year (the stored one) until its date or time is set here;
    // then it is this year's, or after an arrow press the next one's when this year's
    // has passed. The year shown is the year stored, so the poll keeps to it.
    const OnceYear onceYear = !dateSet_[memory_] ? OnceYear::Stored
                              : yearAdjust_      ? OnceYear::NextIfPassed
                                                 : OnceYear::Current;
    const std::optional<DueTime> due = dueTime(memory, moment, onceYear);
    if (due && edited_[memory_]) {
        memory.NextMonth = static_cast<int16_t>(due->date.month());
        memory.NextYear = static_cast<int16_t>(due->date.year());
    }
    return due;
}

bool frmTimer2::refreshStatus()
{
    const QDateTime moment = now();
    const TimerMemory& memory = current();
    shownDue_ = statusDue(moment);
    const QLocale locale = engine_.desktop().timeLocale();
    if (shownDue_) {
        const QDate& date = shownDue_->date;
        weekdayLine_->setText(locale.dayName(date.dayOfWeek(), QLocale::LongFormat) + QLatin1Char(' '));
        dateLine_->setText(QLatin1Char(' ') + twoDigits(date.day()) + QStringLiteral(". ")
                           + locale.monthName(date.month(), QLocale::ShortFormat) + QLatin1Char(' ')
                           + QString::number(date.year()));
        timeLine_->setText(QLatin1Char(' ') + QString::number(shownDue_->hour) + QLatin1Char(':')
                           + twoDigits(shownDue_->minute));
    } else {
        weekdayLine_->clear();
        dateLine_->clear();
        timeLine_->clear();
    }
    if (!host_.memories->TimerEventsOn)
        showState(State::EventsOff);
    else if (shownDue_ && *shownDue_ <= DueTime::of(moment))
        showState(State::Passed);
    else
        showState(memory.MemoryOn ? State::Waiting : State::MemoryOff);
    if (memory.Kind != TimerKind::Once)
        return true;
    const int year = shownDue_ ? shownDue_->date.year() : moment.date().year();
    return QDate::isValid(year, memory.Month, memory.Day);
}

void frmTimer2::showState(State state)
{
    state_ = state;
    const QString number = QString::number(memory_ + 1);
    QString text;
    switch (state) {
    case State::EventsOff:
        text = QLatin1Char(' ') + session_.text(kEventsText) + QLatin1Char(' ') + session_.text(kOffText);
        break;
    case State::Passed:
        text = QLatin1Char(' ') + session_.text(kPassedText);
        break;
    case State::Waiting:
        text = QLatin1Char(' ') + session_.text(kWaitingText) + QStringLiteral(" ...");
        break;
    case State::MemoryOff:
        text = QLatin1Char(' ') + session_.text(kStatusMemoryText) + QLatin1Char(' ') + number + QLatin1Char(' ')
               + session_.text(kOffText);
        break;
    }
    const QColor colour = state == State::Waiting ? kGreen : kDarkRed;
    stateLine_->setText(text);
    QPalette line = stateLine_->palette();
    line.setColor(QPalette::WindowText, colour);
    stateLine_->setPalette(line);
    QPalette box = number_->palette();
    box.setColor(QPalette::Window, colour);
    box.setColor(QPalette::WindowText, Qt::white);
    number_->setPalette(box);
}

// A memory switched on that still points at the first profile and button was most
// likely left half set: ask before leaving it.
bool frmTimer2::confirmLeaving()
{
    const bool doubtful = edited_[memory_] && !quickMessage_->isChecked() && memoryOn_->isChecked()
                          && state_ == State::Waiting && profiles_->currentRow() <= 0 && buttons_->currentRow() <= 0;
    return !doubtful || confirmFirstEntries(session_, engine_.ui());
}

// The partial clear resets when the memory falls due; the full one also what it does.
void frmTimer2::clearControls(bool full)
{
    const bool wasLoading = std::exchange(loading_, true);
    dateSet_[memory_] = true;
    askBefore_->setChecked(false);
    askIfPassed_->setChecked(false);
    offWhenDone_ = 0;
    clearWhenDone_ = 0;
    values_ = {1, 1, 0, 0};
    showFields();
    for (QCheckBox* box : weekdays_)
        box->setChecked(true);
    rules_->setCurrentIndex(0);
    if (full) {
        profiles_->setCurrentRow(0);
        fillButtons(QString());
        memoryOn_->setChecked(false);
        intervals_->button(TimerKind::Hourly)->setChecked(true);
        quickMessage_->setChecked(false);
        message_->clear();
    }
    loading_ = wasLoading;
}

// Every date and time field in use takes the clock's value, the minute a multiple of 5.
void frmTimer2::fillNow()
{
    const QDateTime moment = now();
    dateSet_[memory_] = true;
    const int current[FieldCount] = {moment.date().day(), moment.date().month(), moment.time().hour(),
                                     moment.time().minute() / kMinuteStep * kMinuteStep};
    for (int f = 0; f < FieldCount; ++f)
        if (fields_[f].box->isEnabled())
            values_[f] = current[f];
    showFields();
}

void frmTimer2::takeNow()
{
    fillNow();
    changed();
}

void frmTimer2::intervalChosen(int kind)
{
    clearControls(false);
    if (kind == TimerKind::Once) {
        enableFields();
        fillNow();
    }
    changed();
}

void frmTimer2::weekdayClicked(int day)
{
    const bool anyOn = std::any_of(weekdays_.begin(), weekdays_.end(), [](QCheckBox* box) { return box->isChecked(); });
    if (!weekdays_[day]->isChecked() && !anyOn) {
        // A daily memory needs a day: the last one off brings all back.
        engine_.beep();
        for (QCheckBox* box : weekdays_)
            box->setChecked(true);
    }
    changed();
}

void frmTimer2::quickMessageClicked()
{
    if (quickMessage_->isChecked()) {
        memoryOn_->setChecked(true);
        askBefore_->setChecked(false);
    }
    changed();
    if (quickMessage_->isChecked())
        message_->setFocus(Qt::OtherFocusReason);
}

}  // namespace events
