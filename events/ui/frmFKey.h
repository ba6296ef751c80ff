#pragma once
// The function-key window: a keyboard picture to choose a key, the modifier level, and
// the profile and button the key runs at that level. Assignments change live; OK writes
// the file, the other button only closes (the changes stay until the file is read again).
#include "core/FunctionKeys.h"
#include "editing/preferences/DialogOpenGuard.h"
#include "panel/dialogs/FormLanguage.h"

#include <QDialog>
#include <optional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QToolButton;

namespace core {
struct Session;
}
namespace engine {
class MacroEngine;
}

namespace events {

class KeyboardPicture;
class KeyCatcher;

class frmFKey : public QDialog {
    Q_OBJECT
public:
    static constexpr int kLanguageForm = 34;
    enum ClearMode { ThisKeyThisLevel = 0, ThisKeyAllLevels = 1, AllKeysAllLevels = 2 };

    frmFKey(core::Session& session, engine::MacroEngine& engine, QWidget* parent = nullptr);
    ~frmFKey() override;

    // What a click on a key label or a press of the key in the window does.
    void selectKey(int key);
    std::optional<int> selectedKey() const { return selected_; }
    int level() const { return level_; }  // modifier set 0..7
    void setLevel(int level);

    KeyboardPicture* keyboard() const { return keyboard_; }
    QWidget* keyCatcher() const;
    QListWidget* profileList() const { return profiles_; }
    QListWidget* buttonList() const { return buttons_; }
    QLineEdit* codeField() const { return code_; }
    QLineEdit* nameBox() const { return name_; }
    QLabel* levelLabel() const { return levelValue_; }
    QToolButton* levelDownButton() const { return levelDown_; }
    QToolButton* levelUpButton() const { return levelUp_; }
    QToolButton* levelZeroButton() const { return levelZero_; }
    QCheckBox* fixShiftBox() const { return fixShift_; }
    QCheckBox* colourModeBox() const { return colourMode_; }
    QCheckBox* tempOffBox() const { return tempOff_; }
    QLabel* stateLine() const { return stateLine_; }
    QLabel* tempStateLine() const { return tempStateLine_; }
    QComboBox* clearModeList() const { return clearMode_; }
    QPushButton* clearButton() const { return clear_; }
    QPushButton* okButton() const { return ok_; }
    QPushButton* cancelButton() const { return cancel_; }
    QPushButton* surveyButton() const { return survey_; }
    QPushButton* helpButton() const { return help_; }

    // The window title for the pointer over a key (-1: over the background).
    QString titleFor(int key) const;

protected:
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void buildControls();
    void modifierBoxClicked(int key);
    void modifierKeyPressed(int key);
    void levelControls();
    void showAssignment();
    bool showAssignmentAtLevel();
    // The button list for `profile` (-1: none) with `caption` chosen, else " Off".
    void fillButtons(int profile, const QString& caption = {});
    void profileChosen();
    void buttonChosen();
    void nameEdited(const QString& name);
    void clearAssignments();
    void updateClearButton();
    void updateStateLines();
    void redraw();
    void keyCaptions();
    void commit();
    void showSurvey();
    void showHelp();
    void warn(const QString& text);
    void parkFocus();

    core::Session& session_;
    engine::MacroEngine& engine_;
    core::UserKeys& keys_;
    editing::DialogOpenGuard open_;
    panel::FormLanguage formLanguage_;
    std::optional<int> selected_;
    int level_ = 0;
    bool filling_ = false;  // the lists are being set from the table, not by the user

    KeyboardPicture* keyboard_ = nullptr;
    KeyCatcher* catcher_ = nullptr;
    QListWidget* profiles_ = nullptr;
    QListWidget* buttons_ = nullptr;
    QLineEdit* code_ = nullptr;
    QLineEdit* name_ = nullptr;
    QLabel* levelValue_ = nullptr;
    QToolButton* levelDown_ = nullptr;
    QToolButton* levelUp_ = nullptr;
    QToolButton* levelZero_ = nullptr;
    QCheckBox* fixShift_ = nullptr;
    QCheckBox* colourMode_ = nullptr;
    QCheckBox* tempOff_ = nullptr;
    QLabel* stateLine_ = nullptr;
    QLabel* tempStateLine_ = nullptr;
    QComboBox* clearMode_ = nullptr;
    QPushButton* clear_ = nullptr;
    QPushButton* ok_ = nullptr;
    QPushButton* cancel_ = nullptr;
    QPushButton* survey_ = nullptr;
    QPushButton* help_ = nullptr;
};

}  // namespace events
