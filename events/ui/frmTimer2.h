#pragma once
// The timer editor: one of the ten timer memories at a time, what it runs and when.
// Every change goes into the memory at once; OK writes Timer.dat, Cancel after a change
// reads it back.
#include "editing/preferences/DialogOpenGuard.h"
#include "events/TimerSchedule.h"
#include "events/ui/EventWindows.h"
#include "panel/dialogs/FormLanguage.h"

#include <QColor>
#include <QDialog>
#include <array>
#include <optional>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QToolButton;

namespace events {

class frmTimer2 : public QDialog {
    Q_OBJECT
public:
    static constexpr int kLanguageForm = 7;
    enum Field { Day, Month, Hour, Minute, FieldCount };
    // The state line's verdict, which also colours the memory number.
    enum class State { EventsOff, Passed, Waiting, MemoryOff };

    frmTimer2(core::Session& session, engine::MacroEngine& engine, TimerEditorHost& host, QWidget* parent = nullptr);
    ~frmTimer2() override;

    int memory() const { return memory_; }  // 0..9
    // The memory arrows: leave the memory (after the confirmation) for the next or previous.
    void stepMemory(int direction);
    // An arrow of a date or time field (direction -1 or +1).
    void stepField(Field field, int direction);
    int fieldValue(Field field) const { return values_[field]; }
    State state() const { return state_; }
    // The due time the status shows; nothing when it shows none.
    const std::optional<DueTime>& shownDue() const { return shownDue_; }

    QRadioButton* onButton() const { return on_; }
    QRadioButton* offButton() const { return off_; }
    QLabel* memoryNumber() const { return number_; }
    QToolButton* memoryUpButton() const { return memoryUp_; }
    QToolButton* memoryDownButton() const { return memoryDown_; }
    QLabel* stateLine() const { return stateLine_; }
    QLabel* weekdayLine() const { return weekdayLine_; }
    QLabel* dateLine() const { return dateLine_; }
    QLabel* timeLine() const { return timeLine_; }
    QListWidget* profileList() const { return profiles_; }
    QListWidget* buttonList() const { return buttons_; }
    QCheckBox* memoryOnBox() const { return memoryOn_; }
    QCheckBox* askBeforeBox() const { return askBefore_; }
    QCheckBox* askIfPassedBox() const { return askIfPassed_; }
    // The interval choice of a kind (nothing for weekly, which is never offered).
    QRadioButton* intervalButton(int kind) const;
    QComboBox* ruleBox() const { return rules_; }
    QCheckBox* weekdayBox(int day) const { return weekdays_.at(day); }  // 0 Sunday .. 6 Saturday
    QLineEdit* fieldBox(Field field) const { return fields_[field].box; }
    QToolButton* fieldUpButton(Field field) const { return fields_[field].up; }
    QToolButton* fieldDownButton(Field field) const { return fields_[field].down; }
    QCheckBox* quickMessageBox() const { return quickMessage_; }
    QLineEdit* messageBox() const { return message_; }
    QPushButton* nowButton() const { return now_; }
    QPushButton* clearButton() const { return clear_; }
    QPushButton* okButton() const { return ok_; }
    QPushButton* cancelButton() const { return cancel_; }
    QPushButton* helpButton() const { return help_; }

    // Cancel and the close box.
    void reject() override;

private:
    struct FieldControls {
        QLineEdit* box = nullptr;
        QToolButton* down = nullptr;
        QToolButton* up = nullptr;
    };

    void buildControls();
    QLayout* buildStatusBlock();
    QLayout* buildSettings();
    void connectControls();
    void loadMemory(int m);
    void fillButtons(const QString& caption);
    void showFields();
    void storeControls();
    void changed();
    void enableFields();
    void paintField(QWidget* field, bool enabled);
    bool refreshStatus();  // false when day and month form no date
    std::optional<DueTime> statusDue(const QDateTime& now);
    void showState(State state);
    bool confirmLeaving();
    void clearControls(bool full);
    void fillNow();
    void takeNow();
    void intervalChosen(int kind);
    void weekdayClicked(int day);
    void quickMessageClicked();
    void commit();
    void showHelp();
    QDateTime now() const;
    TimerMemory& current() { return host_.memories->memories.at(memory_); }

    core::Session& session_;
    engine::MacroEngine& engine_;
    TimerEditorHost& host_;
    editing::DialogOpenGuard open_;
    panel::FormLanguage formLanguage_;
    int memory_ = 0;
    std::array<int, FieldCount> values_{1, 1, 0, 0};
    // Values the window keeps for the memory without showing them.
    int16_t offWhenDone_ = 0, clearWhenDone_ = 0, weekday_ = 0;
    std::array<bool, kTimerMemoryCount> edited_{};  // changed in this window
    // Its date or time was set in this window (arrows, Now, an interval, CL&R): a
    // once-date's year is then worked out again instead of the kept one.
    std::array<bool, kTimerMemoryCount> dateSet_{};
    bool yearAdjust_ = false;  // an arrow was pressed: passed once-dates show next year
    bool loading_ = false;     // the controls are being set from the memory
    State state_ = State::MemoryOff;
    std::optional<DueTime> shownDue_;

    QRadioButton* on_ = nullptr;
    QRadioButton* off_ = nullptr;
    QLabel* number_ = nullptr;
    QToolButton* memoryUp_ = nullptr;
    QToolButton* memoryDown_ = nullptr;
    QLabel* stateLine_ = nullptr;
    QLabel* weekdayLine_ = nullptr;
    QLabel* dateLine_ = nullptr;
    QLabel* timeLine_ = nullptr;
    QListWidget* profiles_ = nullptr;
    QListWidget* buttons_ = nullptr;
    QCheckBox* memoryOn_ = nullptr;
    QCheckBox* askBefore_ = nullptr;
    QCheckBox* askIfPassed_ = nullptr;
    QButtonGroup* intervals_ = nullptr;
    QComboBox* rules_ = nullptr;
    std::array<QCheckBox*, kWeekdayCount> weekdays_{};
    std::array<FieldControls, FieldCount> fields_{};
    QCheckBox* quickMessage_ = nullptr;
    QLineEdit* message_ = nullptr;
    QPushButton* now_ = nullptr;
    QPushButton* clear_ = nullptr;
    QPushButton* ok_ = nullptr;
    QPushButton* cancel_ = nullptr;
    QPushButton* help_ = nullptr;
};

}  // namespace events
