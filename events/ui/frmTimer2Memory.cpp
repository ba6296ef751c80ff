// Between the controls and the memory: loading a memory into the controls, and storing
// the whole set of controls back whenever the user changes one.
#include "core/Session.h"
#include "events/ui/ProfileButtonLists.h"
#include "events/ui/frmTimer2.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <utility>

namespace events {

void frmTimer2::loadMemory(int m)
{
    memory_ = m;
    const TimerMemory& memory = current();
    // The previous value is kept, not simply cleared, so a load started inside another guarded
    // step leaves the flag as it found it; `fillButtons` follows the same pattern.
    const bool wasLoading = std::exchange(loading_, true);
    // Shown counted from one: memory 0 shows "1".
    number_->setText(QString::number(m + 1));
    (host_.memories->TimerEventsOn ? on_ : off_)->setChecked(true);
    profiles_->setCurrentRow(rowOf(profiles_, memory.ProfileName, Qt::CaseSensitive));
    fillButtons(memory.ButtonCaption);
    // The rule's index is its position in `monthRules()`, taken as the pointer difference. A rule
    // text that is not found shows the first rule.
    if (const MonthRule* rule = findMonthRule(memory.MonthRule))
        rules_->setCurrentIndex(static_cast<int>(rule - monthRules().data()));
    else
        rules_->setCurrentIndex(0);
    memoryOn_->setChecked(memory.MemoryOn != 0);
    askBefore_->setChecked(memory.AskBefore != 0);
    askIfPassed_->setChecked(memory.AskIfPassed != 0);
    // These values have no control; they are kept here so that `storeControls` writes them back
    // unchanged.
    offWhenDone_ = memory.OffWhenDone;
    clearWhenDone_ = memory.ClearWhenDone;
    // A kind the window does not offer (weekly) shows no choice at all.
    intervals_->setExclusive(false);
    for (QAbstractButton* choice : intervals_->buttons())
        choice->setChecked(intervals_->id(choice) == memory.Kind);
    intervals_->setExclusive(true);
    // Same order as `Field`.
    values_ = {memory.Day, memory.Month, memory.Hour, memory.Minute};
    weekday_ = memory.Weekday;
    showFields();
    for (int day = 0; day < kWeekdayCount; ++day)
        weekdays_[day]->setChecked(memory.WeekdayFlags[day] != 0);
    quickMessage_->setChecked(memory.QuickMessage != 0);
    message_->setText(memory.MessageText);
    // Reset before `enableFields` and `refreshStatus`, which read the controls just set.
    loading_ = wasLoading;
    enableFields();
    refreshStatus();
}

// The chosen profile's non-empty captions, sorted; `caption` chosen (else the first).
void frmTimer2::fillButtons(const QString& caption)
{
    // Refilling moves the current row of the button list; the guard keeps that signal from
    // storing.
    const bool wasLoading = std::exchange(loading_, true);
    fillButtonList(buttons_, session_.store, profiles_->currentRow(), caption, Qt::CaseSensitive);
    loading_ = wasLoading;
}

void frmTimer2::showFields()
{
    // Day and month are padded to two digits (3 shows "03"); hour and minute are not.
    fields_[Day].box->setText(QStringLiteral("%1").arg(values_[Day], 2, 10, QLatin1Char('0')));
    fields_[Month].box->setText(QStringLiteral("%1").arg(values_[Month], 2, 10, QLatin1Char('0')));
    fields_[Hour].box->setText(QString::number(values_[Hour]));
    fields_[Minute].box->setText(QString::number(values_[Minute]));
}

// The whole set of controls goes into the memory at once.
void frmTimer2::storeControls()
{
    TimerMemory& memory = current();
    host_.memories->TimerEventsOn = on_->isChecked();
    // With no current item the name is stored empty.
    memory.ProfileName = profiles_->currentItem() ? profiles_->currentItem()->text() : QString();
    memory.ButtonCaption = buttons_->currentItem() ? buttons_->currentItem()->text() : QString();
    memory.MonthRule = rules_->currentText();
    memory.MessageText = message_->text();
    memory.MemoryOn = memoryOn_->isChecked();
    memory.AskBefore = askBefore_->isChecked();
    memory.AskIfPassed = askIfPassed_->isChecked();
    memory.OffWhenDone = offWhenDone_;
    memory.ClearWhenDone = clearWhenDone_;
    // `checkedId` is -1 when no choice is checked (a weekly memory), and the memory then keeps its
    // kind.
    if (intervals_->checkedId() >= 0)
        memory.Kind = static_cast<int16_t>(intervals_->checkedId());
    memory.Day = static_cast<int16_t>(values_[Day]);
    memory.Month = static_cast<int16_t>(values_[Month]);
    memory.Hour = static_cast<int16_t>(values_[Hour]);
    memory.Minute = static_cast<int16_t>(values_[Minute]);
    memory.Weekday = weekday_;
    for (int day = 0; day < kWeekdayCount; ++day)
        memory.WeekdayFlags[day] = weekdays_[day]->isChecked();
    memory.QuickMessage = quickMessage_->isChecked();
    // Marks this memory as edited for the status and the leaving question. The enabled OK button
    // is also what `reject` checks before re-reading the file.
    edited_[memory_] = true;
    ok_->setEnabled(true);
}

// A control was changed by the user.
void frmTimer2::changed()
{
    // The memory is stored first because `enableFields` and `refreshStatus` read `current()`.
    storeControls();
    enableFields();
    refreshStatus();
}

}  // namespace events
