#pragma once
// Date input form: a month calendar with calendar weeks, arrows that move the date and
// time by days, weeks, months, years, hours and minute steps, and "&Now". Normal mode
// confirms with "ok" (or a double click on a day); calendar mode only shows the
// calendar and has no "ok".
#include "engine/RunUi.h"
#include "panel/dialogs/FormLanguage.h"

#include <QDateTime>
#include <QDialog>
#include <QLocale>
#include <array>
#include <functional>
#include <optional>

class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QTableWidget;
class QToolButton;
class QWidget;

namespace panel {

class frmDateInp : public QDialog {
    Q_OBJECT
public:
    static constexpr int kLanguageForm = 36;
    using Mode = engine::RunUi::DateInputMode;
    enum class Arrow { DayDown, DayUp, WeekDown, WeekUp, MonthDown, MonthUp, YearDown, YearUp, HourDown, HourUp,
                       MinuteDown, MinuteUp };
    static constexpr int kArrowCount = 12;

    // `clock` reads the present: for "&Now", for today and for the start of calendar mode.
    frmDateInp(core::Session& session, const QDateTime& preset, Mode mode, const QLocale& locale,
               std::function<QDateTime()> clock, QWidget* parent = nullptr);

    const QDateTime& value() const { return value_; }
    // The value once confirmed; nothing when cancelled or closed.
    std::optional<QDateTime> chosen() const;
    int step() const { return step_; }

    QComboBox* monthBox() const { return month_; }
    QLabel* yearLabel() const { return year_; }
    QTableWidget* calendar() const { return calendar_; }
    QToolButton* arrow(Arrow which) const { return arrows_[static_cast<int>(which)]; }
    QRadioButton* stepButton(int minutes) const;
    QLabel* hourLabel() const { return hour_; }
    QLabel* minuteLabel() const { return minute_; }
    QLabel* twelveHourLabel() const { return twelveHour_; }
    QLabel* outputLabel() const { return output_; }
    QPushButton* okButton() const { return ok_; }
    QPushButton* cancelButton() const { return cancel_; }
    QPushButton* nowButton() const { return now_; }

private:
    QWidget* makeCalendarFrame();
    QWidget* makeTimeFrame();
    void move(Arrow which);
    void setValue(const QDateTime& value);
    void chooseStep(int minutes);
    void dayClicked(int row, int column, bool confirm);
    void refresh();
    QDateTime present() const;

    QDateTime value_;
    bool calendarMode_;
    QLocale locale_;
    std::function<QDateTime()> clock_;
    int step_ = 5;
    QComboBox* month_ = nullptr;
    QLabel* year_ = nullptr;
    QTableWidget* calendar_ = nullptr;
    std::array<QToolButton*, kArrowCount> arrows_{};
    std::array<QRadioButton*, 3> steps_{};
    QLabel* hour_ = nullptr;
    QLabel* minute_ = nullptr;
    QLabel* twelveHour_ = nullptr;
    QLabel* output_ = nullptr;
    QPushButton* ok_ = nullptr;
    QPushButton* cancel_ = nullptr;
    QPushButton* now_ = nullptr;
    FormLanguage language_;
};

}  // namespace panel
