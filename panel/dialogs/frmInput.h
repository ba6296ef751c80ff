#pragma once
// Input dialog: one text box with a preset, OK and Cancel. Masked in password mode.
#include "panel/dialogs/FormLanguage.h"

#include <QDialog>
#include <QString>

class QLineEdit;
class QPushButton;

namespace panel {

class frmInput : public QDialog {
    Q_OBJECT
public:
    static constexpr int kLanguageForm = 14;

    // An empty caption keeps the language's default caption.
    frmInput(core::Session& session, const QString& caption, const QString& preset, bool password,
             QWidget* parent = nullptr);

    // The confirmed text, or "{CANCEL}" unless the dialog was confirmed.
    QString inputResult() const;

    QLineEdit* textBox() const { return text_; }
    QPushButton* okButton() const { return ok_; }
    QPushButton* cancelButton() const { return cancel_; }

private:
    QLineEdit* text_;
    QPushButton* ok_;
    QPushButton* cancel_;
    FormLanguage language_;
};

}  // namespace panel
