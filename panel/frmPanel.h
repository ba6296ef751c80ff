#pragma once
// The compact panel: the buttons of one profile as a list by name or by number, the
// selected button's macro text, and SEND, which the main window carries out (run the
// button, copy, edit or print its text). Also searches all profiles and shows a survey.
#include "panel/CompactLists.h"
#include "panel/CompactSettings.h"
#include "panel/dialogs/FormLanguage.h"

#include <QWidget>
#include <array>
#include <functional>
#include <optional>
#include <vector>

class QAction;
class QComboBox;
class QLabel;
class QListWidget;
class QMenu;
class QMenuBar;
class QPlainTextEdit;
class QPushButton;

namespace core {
struct Session;
}
namespace engine {
class MacroEngine;
}

namespace panel {

// What the compact panel needs of the main window, and what it keeps across openings.
struct CompactPanelHost {
    // Leaves a request that the main window carries out once the current click is over.
    std::function<void(const compact::PanelRequest&)> request;
    // Shows and activates the panel when it is hidden or minimised, hides it otherwise.
    std::function<void()> showOrHidePanel;
    bool autoSync = false;  // off at program start, kept while the program runs
};

class frmPanel : public QWidget {
    Q_OBJECT
public:
    static constexpr int kLanguageForm = 35;
    // Messages of the main window.
    enum Message { None = 0, Close = 1, MatrixRebuilt = 2, ProfilesChanged = 3 };

    // startView: 0 the current profile, 1..10 that profile.
    frmPanel(core::Session& session, engine::MacroEngine& engine, CompactPanelHost& host, int startView = 0,
             QWidget* parent = nullptr);
    ~frmPanel() override;

    void panelMessage(int message);
    // Closes without storing place and settings: the configuration is read anew.
    void closeForReload();

    // The menu actions.
    void send();
    void editSelected();
    void startSearch();
    void continueSearch();
    void showSurvey();
    void surveyInEditor();
    void showHelp();
    void setSendMode(int mode);
    void refill();  // the chooser filled anew at its index; the lists rebuilt

    // For the tests and the main window.
    QComboBox* chooser() const { return chooser_; }
    QListWidget* visibleList() const;
    QListWidget* listByName() const { return byName_; }
    QListWidget* listByNumber() const { return byNumber_; }
    QPlainTextEdit* textBox() const { return text_; }
    QPushButton* sample() const { return sample_; }
    QLabel* numberLabel() const { return number_; }
    QLabel* tipLabel() const { return tip_; }
    QMenuBar* menus() const { return menuBar_; }
    QAction* sendAction() const { return sendAction_; }
    QAction* continueAction() const { return contAction_; }
    QAction* editAction() const { return editAction_; }
    QAction* refreshAction() const { return refreshAction_; }
    QAction* sendModeAction(int mode) const { return modeActions_.at(mode); }
    enum class Setting { AutoSync, AutoMinimize, AutoCheckNames, SortByNumber, FixOnTop };
    QAction* settingAction(Setting setting) const { return settingActions_.at(static_cast<int>(setting)); }
    const compact::Settings& settings() const { return settings_; }
    const QString& searchText() const { return searchText_; }
    int searchPosition() const { return searchPosition_; }
    // The profile slot (0..9) the chooser shows.
    int chosenProfile() const;
    std::optional<compact::Entry> selectedEntry() const;
    bool waitingForPanel() const { return waitingForPanel_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildWindow();
    void buildMenus();
    void applyTexts();
    void placeWindow();
    void fillChooser(int index);
    void chooseProfile(int index);
    void rebuildLists();
    void showEntry();
    void toggleSetting(Setting setting);
    void applyFixOnTop();
    void updateActions();
    void setWaitingForPanel(bool waiting);
    void runSearch();
    void selectRow(int row);
    QString survey() const;
    compact::EntryTexts entryTexts() const;
    QRect placeTwips() const;

    core::Session& session_;
    engine::MacroEngine& engine_;
    CompactPanelHost& host_;
    compact::Settings settings_;
    QString searchText_;
    int searchPosition_ = 0;
    bool justSent_ = false;
    bool waitingForPanel_ = false;
    bool closingForReload_ = false;
    std::vector<compact::Entry> entriesByName_;
    std::vector<compact::Entry> entriesByNumber_;

    QMenuBar* menuBar_ = nullptr;
    QMenu* actionsMenu_ = nullptr;
    QComboBox* chooser_ = nullptr;
    QListWidget* byName_ = nullptr;
    QListWidget* byNumber_ = nullptr;
    QPlainTextEdit* text_ = nullptr;
    QPushButton* sample_ = nullptr;
    QLabel* number_ = nullptr;
    QLabel* tip_ = nullptr;
    QAction* sendAction_ = nullptr;
    QAction* contAction_ = nullptr;
    QAction* editAction_ = nullptr;
    QAction* refreshAction_ = nullptr;
    std::array<QAction*, 4> modeActions_{};
    std::array<QAction*, 5> settingActions_{};
    FormLanguage language_;
};

}  // namespace panel
