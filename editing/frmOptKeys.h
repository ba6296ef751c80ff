#pragma once
// The button editor: a non-modal, always-on-top window that edits one button of the
// current profile at a time (caption, tool tip, picture, spans, colours and the macro
// of the plane shown). Every edit goes into the profile store at once; OK and Apply
// write the configuration file, Cancel (or the close box) reads it back. While it is
// open the panel is in ArrangeMode: a click there selects the button to edit.
#include "editing/EditorHost.h"
#include "editing/EditorMemory.h"
#include "editing/FileChoice.h"
#include "editing/MacroRecorder.h"
#include "panel/dialogs/FormLanguage.h"

#include <QString>
#include <QTimer>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace core {
struct Button;
struct Session;
}  // namespace core
namespace engine {
class MacroEngine;
}
namespace lint {
class FactsCache;
}

namespace editing {

class CommandList;
class MacroTextBox;

class frmOptKeys : public QWidget {
    Q_OBJECT
public:
    static constexpr int kLanguageForm = 3;
    enum Tool { DeleteTool = 0, CopyTool, PasteTool, CutTool, UndoTool };
    enum TextTool { FilePathTool = 0, ClearTool, WindowOffsetTool, CopyTextTool, PasteTextTool };
    enum class Opening {
        PanelMenu,   // "Edit Keys": edits button 0
        ButtonMenu,  // "Keys Edit": the current button, with the panel's flashing
        Command,     // ME.KEYS.EDIT: the current button, no flashing
    };

    // The host and the memory must outlive the editor (the panel keeps both).
    frmOptKeys(core::Session& session, engine::MacroEngine& engine, EditorHost& host, EditorMemory& memory,
               QWidget* parent = nullptr);
    ~frmOptKeys() override;

    // Opens the editor as the panel's menus and ME.KEYS.EDIT do: the panel in the normal
    // state and bordered, the editor shown and filled, the panel's buttons in editing
    // mode. The editor deletes itself when it closes.
    static frmOptKeys* open(core::Session& session, engine::MacroEngine& engine, EditorHost& host,
                            EditorMemory& memory, Opening opening);

    // Fills every field from the store for the current button and plane.
    void FillDates();
    // flag 0 remembers the enabled states of OK, Cancel and Apply; non-zero puts them back.
    void SaveOK(int flag);
    // A user change: OK, Apply and Cancel become enabled.
    void EnableOK();
    // The panel selected a button (current button and mouse button already set) in
    // ArrangeMode: undo is emptied for another button, then the fields are filled without
    // changing the OK, Cancel and Apply states.
    void buttonSelected();

    // Actions of the controls, callable directly.
    void runTool(Tool tool);
    void runTextTool(TextTool tool);
    void pasteRich();
    void stepColour(bool back, int delta);
    void pickColourFor(bool back);
    void selectImage();
    void clearImage();
    void selectGroup(int comboIndex);
    int favouritesGroupIndex() const;
    void insertSelectedEntry();
    void addFavourite(const QString& entry);
    void removeFavourite(const QString& entry);
    void startTool(int item);  // tools menu: 0 colour scheme, 1 character codes, 2 mouse positions
    void showInfo(int item);   // info menu: 0..2 hints, 3..6 manual pages
    void apply();
    void ok();
    void cancel();
    // Enables "Rich" and paste-text by the clipboard's content (and shows the pointer in info mode).
    void checkClipboard();

    // The line under the macro box: what the linter finds in the macro being edited
    // (empty when nothing). Filled a moment after the text stops changing.
    QLabel* lintLine() const { return lintLine_; }
    void showLintFindings();

    // The macro text as stored (no text-end mark, line breaks as CR LF).
    QString macroText() const;
    // Puts text into the macro box at the cursor, as typing it there would.
    void insertAtCursor(const QString& text);

    // The choosers; tests replace them.
    std::function<QString(FileMode)> chooseFile;
    std::function<int()> chooseColour;

    // The macro recorder lives in the recorder box: REC, "Delay +1 sec" and the action
    // field. The box is shown when the desktop can report input.
    void setRecorderAvailable(bool available);
    bool recording() const { return recording_; }
    // REC: starts recording into the empty macro text, or stops.
    void toggleRecording();
    void insertRecordedDelay();
    // One step of the action field (its timer calls it).
    void recorderTick();

    // Controls, for the recorder and for tests.
    QLineEdit* captionBox() const { return caption_; }
    QLineEdit* toolTipBox() const { return toolTip_; }
    QLineEdit* imageName() const { return imageName_; }
    QPushButton* imageClearButton() const { return imageClear_; }
    QCheckBox* doubleWidthBox() const { return doubleWidth_; }
    QCheckBox* doubleHeightBox() const { return doubleHeight_; }
    QCheckBox* planeToggle() const { return plane_; }
    QLabel* planeLabel() const { return planeLabel_; }
    QLabel* backColourNumber() const { return backNumber_; }
    QLabel* textColourNumber() const { return textNumber_; }
    QLabel* colourSample() const { return sample_; }
    QPushButton* toolButton(Tool tool) const { return tools_[tool]; }
    QToolButton* textToolButton(TextTool tool) const { return textTools_[tool]; }
    QPushButton* richButton() const { return rich_; }
    QComboBox* groupBox() const { return groups_; }
    CommandList* commandList() const { return list_; }
    QLabel* description() const { return description_; }
    MacroTextBox* macroBox() const { return macroBox_; }
    QCheckBox* cryptToggle() const { return crypt_; }
    QCheckBox* exitMarkToggle() const { return exitMark_; }
    QCheckBox* singleStepToggle() const { return singleStep_; }
    QCheckBox* textEndMarkToggle() const { return endMark_; }
    QCheckBox* longListToggle() const { return longList_; }
    QCheckBox* infoModeToggle() const { return infoMode_; }
    QCheckBox* keyToCommandToggle() const { return keyToCommand_; }
    QLabel* ascValue() const { return ascValue_; }
    QLabel* keyLabel() const { return keyLabel_; }
    QLabel* keyValue() const { return keyValue_; }
    QGroupBox* recorderBox() const { return recorderBox_; }
    QPushButton* recButton() const { return rec_; }
    QPushButton* delayButton() const { return delay_; }
    QLabel* actionField() const { return action_; }
    QPushButton* okButton() const { return ok_; }
    QPushButton* cancelButton() const { return cancel_; }
    QPushButton* applyButton() const { return apply_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // Building (frmOptKeys.cpp).
    void buildTopLeft(QWidget* area);
    void buildTopRight(QWidget* area);
    void buildBottom();
    void loadLanguage();
    void layOut();
    void place();
    void fitMinimumSize();
    void finishClosing();

    // Fill, enable refresh and live edits (frmOptKeysFill.cpp).
    core::Button& button() const;
    int plane() const;
    QString& planeMacro() const;
    void refreshStates();
    void showColours();
    void setBoxText(const QString& boxText);
    void onMacroTextChanged();
    void keepCursorBeforeMark();
    void userChanged(bool panelButtonToo);

    // Command picker (frmOptKeysPicker.cpp).
    void buildGroupBox();
    void fillList(const QStringList& entries);
    void updateDescription();
    void showFavouritesMenu(const QPoint& position);

    // Toggles, tools and menus (frmOptKeysTools.cpp).
    bool textLocked() const;
    void onCryptToggled(bool on);
    void onExitMarkToggled(bool on);
    void onEndMarkToggled();
    void onSingleStepToggled(bool on);
    void windowOffset();
    void showToolsMenu();
    void showInfoMenu();

    // The recorder (frmOptKeysRecorder.cpp).
    void startRecording();
    void stopRecording();
    void sizeActionField();
    void shrinkToRecorder(bool shrink);

    // The lint line (frmOptKeysLint.cpp).
    void buildLintLine();
    void lintSoon();
    void fitLintLine();

    // Keys in the macro box (frmOptKeysKeys.cpp).
    bool macroBoxKey(QKeyEvent& key, bool press);
    void showKeyInfo(const QKeyEvent& key);

    core::Session& session_;
    engine::MacroEngine& engine_;
    EditorHost& host_;
    EditorMemory& memory_;

    QWidget* topLeft_ = nullptr;
    QWidget* topRight_ = nullptr;
    QLineEdit* caption_ = nullptr;
    QLineEdit* toolTip_ = nullptr;
    QLineEdit* imageName_ = nullptr;
    QPushButton* imageSelect_ = nullptr;
    QPushButton* imageClear_ = nullptr;
    QCheckBox* doubleWidth_ = nullptr;
    QCheckBox* doubleHeight_ = nullptr;
    QCheckBox* plane_ = nullptr;
    QLabel* planeLabel_ = nullptr;
    QLabel* backNumber_ = nullptr;
    QLabel* textNumber_ = nullptr;
    QPushButton* backPick_ = nullptr;
    QPushButton* textPick_ = nullptr;
    QLabel* sample_ = nullptr;
    QToolButton* toolsMenu_ = nullptr;
    std::array<QPushButton*, 5> tools_{};
    std::array<QToolButton*, 5> textTools_{};
    QLabel* ascValue_ = nullptr;
    QLabel* keyLabel_ = nullptr;
    QLabel* keyValue_ = nullptr;
    QComboBox* groups_ = nullptr;
    CommandList* list_ = nullptr;
    QPushButton* insert_ = nullptr;
    QLabel* description_ = nullptr;
    MacroTextBox* macroBox_ = nullptr;
    QLabel* lintLine_ = nullptr;
    QString lintText_;  // the line before it is cut to the label's width
    std::unique_ptr<lint::FactsCache> lintCache_;  // the macros that did not change are read once
    QTimer lintTimer_;
    QWidget* toggleRow_ = nullptr;
    QCheckBox* crypt_ = nullptr;
    QCheckBox* exitMark_ = nullptr;
    QCheckBox* singleStep_ = nullptr;
    QCheckBox* endMark_ = nullptr;
    QCheckBox* longList_ = nullptr;
    QCheckBox* infoMode_ = nullptr;
    QWidget* richRow_ = nullptr;
    QPushButton* rich_ = nullptr;
    QGroupBox* recorderBox_ = nullptr;
    QPushButton* rec_ = nullptr;
    QPushButton* delay_ = nullptr;
    QLabel* action_ = nullptr;
    QCheckBox* keyToCommand_ = nullptr;
    QWidget* mainRow_ = nullptr;
    QPushButton* ok_ = nullptr;
    QPushButton* cancel_ = nullptr;
    QPushButton* apply_ = nullptr;
    QToolButton* info_ = nullptr;

    std::array<QString, 20> groupTexts_;  // language texts of the groups, by group
    QTimer clipboardTimer_;
    uint64_t clipboardSeen_ = ~uint64_t{0};
    std::array<bool, 3> savedOk_{};
    int shownButton_ = -1;
    bool loading_ = true;
    bool filling_ = false;
    bool adjusting_ = false;
    bool recording_ = false;
    bool recorderAvailable_ = false;
    bool closingByButton_ = false;
    bool closed_ = false;
    bool wasBorderless_ = false;
    bool shiftPending_ = false;
    panel::FormLanguage language_;
    std::unique_ptr<MacroRecorder> recorder_;
    QTimer recorderTimer_;
    QRect savedGeometry_;
    QSize minimumSize_;
    bool framePlaced_ = false;
};

}  // namespace editing
