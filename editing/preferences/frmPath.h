#pragma once
// The auto-load path dialog: one profile file per slot, filled at every read of the
// configuration file when the auto-load is on. Files dropped on a box put their path
// into it; beside each box the slot's name from the configuration file and from the
// last auto-load. OK stores the paths and writes the configuration file.
#include "editing/preferences/DialogOpenGuard.h"
#include "panel/dialogs/FormLanguage.h"

#include <QDialog>
#include <QUrl>
#include <array>
#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;

namespace editing {

class frmPath : public QDialog {
    Q_OBJECT
public:
    static constexpr int kLanguageForm = 17;
    using UrlOpener = std::function<bool(const QUrl&)>;

    // `openUrl` shows a folder in the desktop's file manager.
    frmPath(core::Session& session, engine::MacroEngine& engine, UrlOpener openUrl, QWidget* parent = nullptr);

    QLineEdit* pathBox(int slot) const { return boxes_[slot]; }
    // which 0: the name read from the configuration file; 1: the name of the last auto-load.
    QLabel* loadedName(int slot, int which) const { return names_[slot][which]; }
    QPushButton* clearButton() const { return clear_; }
    QPushButton* explorerButton() const { return explorer_; }
    QPushButton* okButton() const { return ok_; }
    QPushButton* cancelButton() const { return cancel_; }

private:
    void openExplorer();
    void store();

    core::Session& session_;
    DialogOpenGuard open_;
    UrlOpener openUrl_;
    std::array<QLineEdit*, 10> boxes_{};
    std::array<std::array<QLabel*, 2>, 10> names_{};
    QPushButton* clear_;
    QPushButton* explorer_;
    QPushButton* ok_;
    QPushButton* cancel_;
    panel::FormLanguage language_;
};

}  // namespace editing
