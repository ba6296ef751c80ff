#pragma once
// The auto-click button dialog: which button the program clicks once after start. The
// profile list shows the ten profiles, the button list the captioned buttons of the
// profile chosen. OK stores the choice (profile and button as index + 1, 0 = none) and
// writes the configuration file; OK is offered once a button has been chosen.
#include "editing/preferences/DialogOpenGuard.h"
#include "panel/dialogs/FormLanguage.h"

#include <QDialog>

class QComboBox;
class QPushButton;

namespace editing {

class frmSelctAutoClickBut : public QDialog {
    Q_OBJECT
public:
    static constexpr int kLanguageForm = 22;
    // Distance from the opener's top-left corner.
    static constexpr int kRightTwips = 2500;
    static constexpr int kBelowTwips = 3000;

    frmSelctAutoClickBut(core::Session& session, engine::MacroEngine& engine, QWidget* parent = nullptr);

    QComboBox* profileList() const { return profiles_; }
    QComboBox* buttonList() const { return buttons_; }
    QPushButton* okButton() const { return ok_; }
    QPushButton* cancelButton() const { return cancel_; }
    // After OK: the stored profile or button differs from before.
    bool choiceChanged() const { return changed_; }

private:
    void fillButtons(int profile);
    void store();

    core::Session& session_;
    DialogOpenGuard open_;
    QComboBox* profiles_;
    QComboBox* buttons_;
    QPushButton* ok_;
    QPushButton* cancel_;
    bool changed_ = false;
    panel::FormLanguage language_;
};

}  // namespace editing
