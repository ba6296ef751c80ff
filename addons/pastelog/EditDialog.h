#pragma once
// The clipboard edits: remove a text from the clipboard text, or replace it by another,
// every occurrence. The result is shown before it goes back on the clipboard.
#include "common/AddOnEnvironment.h"
#include "pastelog/Request.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace pastelog {

class EditDialog : public QDialog {
    Q_OBJECT
public:
    // `mode` is Remove or Replace; `text` the clipboard text to edit.
    EditDialog(Mode mode, const QString& text, addons::Language language, QWidget* parent = nullptr);

    // The edited text; valid after accept().
    QString result() const { return result_; }

private:
    void update();

    QString text_;
    QString result_;
    addons::Language language_;
    QLineEdit* find_ = nullptr;
    QLineEdit* replacement_ = nullptr;
    QCheckBox* matchCase_ = nullptr;
    QLabel* count_ = nullptr;
    QPlainTextEdit* preview_ = nullptr;
    QPushButton* ok_ = nullptr;
};

}  // namespace pastelog
