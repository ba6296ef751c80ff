#pragma once
// shapetext without a request: choose width and symbols, see the clipboard text as it
// would become, and apply it to the clipboard.
#include "common/AddOnEnvironment.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;

namespace shapetext {

class ShapeDialog : public QDialog {
    Q_OBJECT
public:
    explicit ShapeDialog(addons::Language language, QWidget* parent = nullptr);

    // Shows the current clipboard text reshaped (after a clipboard change, too).
    void refresh();

private:
    void apply();

    addons::Language language_;
    QString text_;  // the clipboard text the preview shows, "" when there is none
    QSpinBox* width_ = nullptr;
    QLineEdit* symbols_ = nullptr;
    QPlainTextEdit* preview_ = nullptr;
    QLabel* note_ = nullptr;
    QPushButton* apply_ = nullptr;
};

}  // namespace shapetext
