#pragma once
// The preferences dialog: modal, centred, always on top. It shows the global settings
// and changes nothing until OK; OK stores them all, writes the configuration file and
// applies what takes effect at once (language, hover timer, taskbar button, DDE timer).
#include "core/ManualPages.h"
#include "core/ProfileStore.h"
#include "editing/preferences/DialogOpenGuard.h"
#include "editing/preferences/Preferences.h"
#include "panel/dialogs/FormLanguage.h"

#include <QDialog>
#include <cstdint>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;

namespace editing {

class frmPrefs : public QDialog {
    Q_OBJECT
public:
    static constexpr int kLanguageForm = 2;
    static constexpr int kHelpText = core::manual::kPreferences;

    frmPrefs(core::Session& session, engine::MacroEngine& engine, PreferencesHost& host, QWidget* parent = nullptr);
    ~frmPrefs() override;

    // The check box that edits a setting (every row of prefsChecks()).
    QCheckBox* checkBox(int16_t core::Settings::*setting) const;
    QComboBox* languageList() const { return language_; }
    QComboBox* windowStateList() const { return windowState_; }
    QComboBox* startProfileList() const { return startProfile_; }
    QPushButton* pathButton() const { return path_; }
    QPushButton* autoClickButton() const { return autoClick_; }
    QPushButton* ddeButton() const { return dde_; }  // null while no DDE settings window exists
    // "Start with the desktop": null while the host gives no command to start.
    QCheckBox* autostartBox() const { return autostart_; }
    QPushButton* backupButton() const { return backup_; }
    QPushButton* helpButton() const { return help_; }
    QPushButton* okButton() const { return ok_; }
    QPushButton* cancelButton() const { return cancel_; }
    QLabel* instantModeLabel() const { return instantInfo_; }
    QLabel* slowModeLabel() const { return slowInfo_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void buildControls();
    void loadLanguage();
    void fill();
    void changed();
    void parkFocus();
    void openPaths();
    void openAutoClick();
    void showHelp();
    void commit();
    void applyLanguage();
    void applyTaskbarButton(int16_t before);
    void applyAutostart();

    core::Session& session_;
    engine::MacroEngine& engine_;
    PreferencesHost& host_;
    DialogOpenGuard open_;
    std::vector<QCheckBox*> boxes_;  // one per row of prefsChecks()
    QComboBox* language_ = nullptr;
    QComboBox* windowState_ = nullptr;
    QComboBox* startProfile_ = nullptr;
    QPushButton* path_ = nullptr;
    QPushButton* autoClick_ = nullptr;
    QPushButton* dde_ = nullptr;
    QCheckBox* autostart_ = nullptr;
    bool autostartAtOpening_ = false;
    QPushButton* backup_ = nullptr;
    QPushButton* help_ = nullptr;
    QPushButton* ok_ = nullptr;
    QPushButton* cancel_ = nullptr;
    QPushButton* focusPark_ = nullptr;  // keeps the focus where no control shows a focus frame
    QLabel* instantInfo_ = nullptr;
    QLabel* slowInfo_ = nullptr;
    QString modeWord_, onWord_, offWord_;
    int16_t autoLoadAtOpening_ = 0;
    panel::FormLanguage formLanguage_;
};

}  // namespace editing
