#pragma once
// The DDE settings: the send topic, the receive topic and the receive item of the link.
// OK (offered after any change) stores them and writes the configuration file; they take
// effect when the panel is next loaded (program start or a reload of the profiles).
#include "editing/preferences/DialogOpenGuard.h"
#include "panel/dialogs/FormLanguage.h"

#include <QDialog>
#include <array>

class QLineEdit;
class QPushButton;

namespace editing {

class frmDDE : public QDialog {
    Q_OBJECT
public:
    static constexpr int kLanguageForm = 30;
    // Distance from the preferences window's top-left corner.
    static constexpr int kRightTwips = 5500;
    static constexpr int kBelowTwips = 3000;

    frmDDE(core::Session& session, engine::MacroEngine& engine, QWidget* parent = nullptr);

    // 0 send topic, 1 receive topic, 2 receive item.
    QLineEdit* nameBox(int index) const { return boxes_[index]; }
    QPushButton* okButton() const { return ok_; }
    QPushButton* cancelButton() const { return cancel_; }

private:
    void store();

    core::Session& session_;
    DialogOpenGuard open_;
    std::array<QLineEdit*, 3> boxes_{};
    QPushButton* ok_;
    QPushButton* cancel_;
    panel::FormLanguage language_;
};

}  // namespace editing
