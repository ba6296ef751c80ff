#pragma once
// The profile copy dialog (frmProfCopy, "Copy profile"): copies another slot into the
// current profile, in memory only. "To :" shows the name the caller gives (the profile
// settings' name box); "Copy :" lists the ten profile names. OK is enabled exactly
// when the chosen entry differs from the "To :" text (case-sensitive).
#include "panel/dialogs/FormLanguage.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QPushButton;

namespace core {
struct Session;
}

namespace editing {

class frmProfCopy : public QDialog {
    Q_OBJECT
public:
    static constexpr int kLanguageForm = 19;

    frmProfCopy(core::Session& session, const QString& toName, QWidget* parent = nullptr);
    ~frmProfCopy() override;

    // Chooses entry `slot` of the "Copy :" list, as the user does.
    void chooseEntry(int slot);
    // "&OK": the chosen slot into the current profile (name + " (copy)"); closes.
    void copyAndClose();
    // The slot copied by the last OK, or -1.
    int copiedFrom() const { return copiedFrom_; }

    QLabel* toField() const { return to_; }
    QComboBox* copyList() const { return from_; }
    QPushButton* okButton() const { return ok_; }
    QPushButton* cancelButton() const { return cancel_; }

private:
    void refreshOk();

    core::Session& session_;
    QLabel* to_;
    QComboBox* from_;
    QPushButton* ok_;
    QPushButton* cancel_;
    int copiedFrom_ = -1;
    panel::FormLanguage language_;
};

}  // namespace editing
