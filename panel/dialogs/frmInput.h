#pragma once
// Input dialog: the question above one text box with a preset, OK and Cancel. Masked in
// password mode.
#include "panel/dialogs/FormLanguage.h"

#include <QDialog>
#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;

namespace panel {

class frmInput : public QDialog {
    Q_OBJECT
public:
    static constexpr int kLanguageForm = 14;

    // The caption is the question: the window's title and the prompt above the box. An
    // empty one keeps the language's default title and shows no prompt.
    frmInput(core::Session& session, const QString& caption, const QString& preset, bool password,
             QWidget* parent = nullptr);

    // The confirmed text, or "{CANCEL}" unless the dialog was confirmed.
    QString inputResult() const;

    QLabel* prompt() const { return prompt_; }
    QLineEdit* textBox() const { return text_; }
    QPushButton* okButton() const { return ok_; }
    QPushButton* cancelButton() const { return cancel_; }

private:
    QLabel* prompt_;
    QLineEdit* text_;
    QPushButton* ok_;
    QPushButton* cancel_;
    FormLanguage language_;
};

}  // namespace panel
