#pragma once
// Variable dialog: the values of variables 1..10 in text boxes that take a number
// (digits , - .), and an option button per row for the current variable.
#include "panel/dialogs/FormLanguage.h"

#include <QDialog>
#include <array>
#include <functional>

class QButtonGroup;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace panel {

class frmVarDef : public QDialog {
    Q_OBJECT
public:
    static constexpr int kLanguageForm = 37;
    static constexpr int kRows = 10;

    // Shows values[1..10]; `current` (1..10) is selected. `beep` answers a refused key.
    frmVarDef(core::Session& session, const std::array<float, 11>& values, int current, std::function<void()> beep,
              QWidget* parent = nullptr);

    // The boxes' values (a decimal comma read as a point) and the selected row, written
    // into values[1..10] and current.
    void storeInto(std::array<float, 11>& values, int& current) const;

    // Row n is 1..10.
    QLineEdit* valueBox(int n) const { return boxes_[n - 1]; }
    QRadioButton* rowButton(int n) const { return rows_[n - 1]; }
    QPushButton* okButton() const { return ok_; }
    QPushButton* cancelButton() const { return cancel_; }
    QPushButton* clearButton() const { return clear_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void clearAll();

    std::array<QRadioButton*, kRows> rows_{};
    std::array<QLineEdit*, kRows> boxes_{};
    QButtonGroup* group_;
    QPushButton* ok_;
    QPushButton* cancel_;
    QPushButton* clear_;
    QLineEdit* enteredByClick_ = nullptr;
    std::function<void()> beep_;
    FormLanguage language_;
};

}  // namespace panel
