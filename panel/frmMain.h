#pragma once
// The panel window: the button matrix of the current profile, always on top; clicks
// run the button's macro into the window used before; the tray icon and its menu.
#include "panel/ButtonGrid.h"
#include "panel/CdDisplay.h"
#include "panel/EdgeHide.h"
#include "panel/ForegroundHistory.h"
#include "panel/PanelMenus.h"
#include "panel/frmMain2.h"
#include "panel/frmPanel.h"
#include "platform/Desktop.h"

#include <QHash>
#include <functional>
#include <QPointer>
#include <optional>
#include <QSystemTrayIcon>
#include <QTimer>
#include <QWidget>
#include <vector>

class QMenu;
class QMimeData;
class QMenuBar;
class QAction;

namespace core {
struct Session;
struct FileError;
}
namespace engine {
class MacroEngine;
}

namespace panel {

class frmMain : public QWidget {
    Q_OBJECT
public:
    frmMain(core::Session& session, platform::Desktop& desktop, engine::MacroEngine& engine, QWidget* parent = nullptr);
    ~frmMain() override;

    // Loads the panel: the matrix, the tray icon, the start click.
    void load();
    // Lays out and draws the current profile and places the window.
    void MakeMatrix();
    // The release handler: runs the button's macro (mouseButton 1 left, 2 right).
    void clickButton(int button, int mouseButton, Qt::KeyboardModifiers modifiers = {});
    // Runs the button of that profile and caption as if clicked.
    bool runButtonByName(const QString& profileName, const QString& caption, int mouseButton);
    // Clicks the button that a request "PROFILE,CAPTION" names, as the start click does (a
    // later start of the program hands such requests over). Beeps, and runs nothing, when
    // there is no such button or the button editor is open.
    bool clickRequestedButton(const QString& request);
    void switchProfile(int profile);
    bool isOwnWindow(platform::WindowId window) const;
    // A recent window a click may type into: not ours, and still there (a dialog of
    // ours, such as the compact panel's search question, is gone by the time it is asked).
    bool isTargetCandidate(platform::WindowId window) const;
    void hideToTray();
    void showFromTray();
    // Shows the panel in the normal state (optionally at a position) and gives the focus
    // back to the last foreign window when that is asked for.
    void restorePanel(std::optional<QPoint> position = std::nullopt);
    void quit();           // asks first unless that is switched off
    void quitNow();
    // The tray icon's click (left: restore; right: the menu while the panel is on screen,
    // minimised included, else restore).
    void onTrayClick(QSystemTrayIcon::ActivationReason reason);
    // A profile entry of the tray menu or the menu bar.
    void chooseProfile(int profile);
    // The hold timer's handler: runs the held button again and again until it is let go.
    void repeatWhileHeld();
    bool focusReturnPending() const { return focusReturnTimer_.isActive(); }
    // The user application list as a menu; an entry opens that application.
    QMenu* userAppMenu() const { return userAppMenu_; }
    // The panel's part of a configuration reload: forget the run-time state of the old
    // store, then come back on the new one.
    void unloadPanel();
    void showPanel();
    // The tray menu with the groups of a menu mode (0 all, 1 profiles, 2 tools, 3 options,
    // 4 profiles with the separators, the editors and Quit).
    void showTrayMenu(int mode);
    void refreshCheckMarks();
    // The numbered shortcuts: 116 previous profile, 117 next, 122 the activator message,
    // 123 the preferences (argument 1: the edge-hide window).
    void shortcutOperation(int number, int argument = 0);
    void setMenuBarOn(bool on);
    void ActLastWin();

    const ForegroundHistory& history() const { return history_; }
    const ClipboardHistory& clipboardHistory() const { return clipboardHistory_; }
    ButtonGrid* grid() const { return grid_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void placeFrame(QPoint at);  // the frame's corner at `at` (screen pixels)

private:
    void onPressed(int button, Qt::MouseButton mouseButton, Qt::KeyboardModifiers modifiers);
    void onReleased(int button, Qt::MouseButton mouseButton, Qt::KeyboardModifiers modifiers);
    // The window in front and the clipboard, followed as the desktop reports changes.
    void watchDesktop(bool on);
    bool watchingDesktop() const { return desktopWatch_ != nullptr; }
    void observeDesktop();
    void rememberPosition();
    // Runs the engine's timers while it has any.
    void startEngineTimer();
    void tickEngine();
    void buildTray();
    void buildMenus();
    void refreshTray();
    void onMenu(MenuEntry entry);
    QAction* addEntry(QMenu* menu, MenuEntry entry);
    void showAbout();
    void writeClipHistory();
    void chooseFont();
    ButtonLook buttonLook(int button) const;  // from the store and the pictures found by MakeMatrix
    void showQuickMenu(int button);
    void applyTaskbarStyle(int mode);
    void buildUserAppMenu();
    bool menuBlocked();  // beeps while a dialog of ours blocks the menus
    void openSettingsWindow(const std::function<void()>& open);

public:
    // Data dropped on a button: a file makes it open the file, rich text types it, text
    // types the text.
    void dropData(int button, const QMimeData* data);
    // In arrange mode: two buttons exchange their fields, picture and spans.
    void swapButtons(int from, int to);
    std::function<void()> onRearranged;  // the button editor enables its OK button

    // Program self-control (frmMainSelfControl.cpp): what the ME commands ask of the
    // panel, given to the engine while the panel lives.
private:
    void installSelfControl();
    void uninstallSelfControl();
    // Restores the panel, at a position in twips (x left, y top) when given.
    void showPanelAt(std::optional<QPoint> twips);
    std::optional<QPoint> positionTwips() const;  // of the mirror in the borderless form
    void showQuickMenuAllEnabled();
    void rebuildLanguageMenu();
    // After a matrix build: the builds an auto-execute button asked for meanwhile, a
    // bounded number of them (buttons of two profiles may switch to each other).
    void finishAutoSwitch();
    bool autoSwitchPending_ = false;
    bool autoSwitching_ = false;

public:

    // Switches between the bordered panel and the borderless mirror as
    // BorderOffRequested says (frmMainMirror.cpp).
    void SwitchBorder(bool fromMakeMatrix = false);
    // The mirror while the borderless form is shown, else null.
    frmMain2* mirrorWindow() const { return mirror_; }
    // For the windows that need the bordered panel while open: true when it was
    // borderless (then switchBackToBorderless restores that).
    bool switchToBordered();
    void switchBackToBorderless();
    // The button editor, provided by its window: opens it on `current button` (from the
    // panel menu: on button 0), and shows the button a click selected while it is open.
    struct EditorHooks {
        std::function<void(bool fromPanelMenu)> open;
        std::function<void()> buttonSelected;
    } editor;
    // The settings windows, provided by their windows: each opens its dialog. Entries
    // whose window is not provided stay in the menus, disabled.
    struct SettingsWindowHooks {
        std::function<void()> preferences;
        std::function<void()> profileSettings;
        std::function<void()> profileCenter;
        std::function<void()> fkeys;  // the function-key window
    } settingsWindows;
    // The event windows, provided by their windows. The timer switch lives with the timer
    // memories, not in the configuration: `timerOn` tells it for the check mark.
    struct EventWindowHooks {
        std::function<void()> timer;
        std::function<void()> keyboard;
        std::function<void()> windows;
        std::function<void()> other;
        std::function<bool()> timerOn;
    } eventWindows;
    // Opens the button editor (unless the configuration is locked); `firstButton` starts
    // on button 0, as the menus do.
    void openEditor(bool firstButton = false);
    // What the editor asks of the panel while it is open.
    void refreshButton(int button);  // one button drawn again from the store
    void setFlashing(bool on);       // the current button flashes
    void setEditingPointer(bool on);
    void stopWindowCheck();
    void restartWindowCheck();
    // While the editor records: the panel moves below the screen and its timers rest,
    // so nothing of it gets recorded or runs meanwhile; false puts both back.
    void setAway(bool away);
    bool away() const { return awayFrom_.has_value(); }
    bool flashing() const { return flashTimer_.isActive(); }
    enum class QuickFunction { PasteText, PasteUrl, PasteRich, PasteFile, Clear };
    // A quick function on a button, then the matrix is rebuilt and the configuration written.
    void applyQuickFunction(QuickFunction function, int button, const QString& data);

    // Function keys (frmMainKeys.cpp): a key pressed while the panel has the focus runs
    // the button assigned to it and its Shift, Ctrl and Alt.
public:
    // The virtual key of a key event (the key codes of the function-key table), 0 when none.
    static int virtualKeyOf(const QKeyEvent& event);
    // Shift 1 + Ctrl 2 + Alt 4.
    static int modifierSetOf(Qt::KeyboardModifiers modifiers);
    // Runs the button assigned to the key and modifier set; true when one was run.
    bool runFunctionKey(int key, int modifiers);

protected:
    void keyPressEvent(QKeyEvent* event) override;

    // Automatic reactions (frmMainReactions.cpp): the profile switch by the window in
    // front, the hover highlight and title, the edge hide.
public:
    // The window in front or its title changed: the automatic profile switch and hide.
    // Runs after the window events of the same change.
    void foregroundChanged();
    // The edge-hide window (modal); its OK stores and writes the configuration.
    void showEdgeHideDialog();
    bool autoHidden() const { return autoHidden_; }

protected:
    void leaveEvent(QEvent* event) override;

private:
    void installReactions();
    void hoverButton(int button);
    void setCaption(const QString& caption);  // unless another display owns the title
    void restoreCaption();                    // the profile name
    bool ownWindowInFront(platform::WindowId window) const;
    // Follows the pointer only while the edge hide is on and the desktop is watched.
    void updateEdgeWatch();
    void edgeTouch(QPoint pixels, bool leftButtonDown);
    bool autoHidden_ = false;  // the automatic hide put the panel away
    QString lastCheckedTitle_;
    QTimer titleRestoreTimer_;
    std::unique_ptr<platform::Watch> pointerWatch_;
    std::unique_ptr<platform::InputWatch> clickWatch_;
    EdgeTrigger edgeTrigger_;
    std::unique_ptr<CdDisplay> cdDisplay_;

    // The compact panel (frmMainCompact.cpp): opening and closing it, its messages, and
    // the requests it leaves, carried out once the click that made them is over.
public:
    // Opens it on a start view (0 the current profile, 1..10 a profile), or brings it
    // back when it is open; modal waits until it is closed.
    void openCompactPanel(int startView = 0, bool modal = false);
    // True when it was open. For a reload it keeps its place and settings unsaved.
    bool closeCompactPanel(bool forReload = false);
    frmPanel* compactPanel() const { return compact_; }
    // True while a request of the compact panel waits to be carried out.
    bool panelRequestPending() const { return requestTimer_.isActive(); }
    // The corner the code dialog opens from: the compact panel's while it is open, else
    // the mirror's in the borderless form, else the panel's unless it is minimised.
    std::optional<QPoint> codeDialogAnchor() const;
    // 1 close, 2 matrix rebuilt, 3 profiles changed; delivered once the current event is
    // over, the most important of those that came meanwhile.
    void postCompactMessage(int message);
    // The text printing of the printer mode; unset, that mode says it is not available.
    std::function<bool(const QString& text, core::FileError* error)> printText;

signals:
    void compactPanelMessage(int message);

private:
    void installCompactPanel();
    void uninstallCompactPanel();
    void toggleCompactPanel();
    void carryOutPanelRequest();
    void runRequestedButton(const compact::PanelRequest& request);
    QPointer<frmPanel> compact_;
    CompactPanelHost compactHost_;
    QTimer requestTimer_;
    compact::PanelRequest request_;
    int pendingMessage_ = 0;

    // The borderless form (frmMainMirror.cpp): the mirror shows the buttons where the
    // bordered panel's buttons stand; positions stay those of the panel's frame. The
    // panel is not on screen meanwhile: showing and hiding it shows and hides the mirror.
public:
    void setVisible(bool visible) override;

private:
    void borderOff(QPoint frameAt, bool fromMakeMatrix);
    void borderOn(bool fromMakeMatrix);
    void loadMirror(QPoint at);
    void unloadMirror();
    QWidget* frontWindow();  // the mirror in the borderless form, else the panel
    QPoint frameOffset() const;  // from the frame's corner to the client area
    void mirrorStateChanged();
    void minimizePanel();  // the mirror in the borderless form
    void followPanelState();
    void setFeedback(int button, const QColor& colour);  // on the panel and the mirror
    void reactivate();
    QPointer<frmMain2> mirror_;
    // Ids of unloaded mirrors still in the foreground history: ours, never a target.
    std::vector<platform::WindowId> retiredMirrors_;
    bool syncingState_ = false;
    bool mirrorShown_ = false;      // the borderless form is shown (not hidden)
    bool borderSwitching_ = false;  // SwitchBorder's own rebuild runs
    mutable QPoint frameOffset_;
    QString reactivationTitle_;
    QTimer reactivationTimer_;

private:
    void startClick();
    // Runs a button of any profile as a click, the panel staying on its profile.
    void clickAutomatically(int profile, int button);

    core::Session& session_;
    platform::Desktop& desktop_;
    engine::MacroEngine& engine_;
    ButtonGrid* grid_ = nullptr;
    QTimer engineTimer_;
    std::unique_ptr<platform::Watch> desktopWatch_;
    bool watchAtRest_ = false;  // setAway stopped the watch
    QTimer holdTimer_;
    QTimer focusReturnTimer_;
    QTimer flashTimer_;
    bool flashOn_ = false;
    ForegroundHistory history_;
    ClipboardHistory clipboardHistory_;
    QSystemTrayIcon* tray_ = nullptr;
    QMenu* trayMenu_ = nullptr;
    QMenuBar* menuBar_ = nullptr;  // made when first switched on
    QList<QMenu*> barMenus_;        // its menus, built with the others at start
    std::optional<QPoint> framePlacement_;  // to place again once the frame is known
    int framePlacementTries_ = 0;
    QMenu* barProfiles_ = nullptr;
    QMenu* languageMenu_ = nullptr;
    QMenu* userAppMenu_ = nullptr;
    QList<QAction*> barSwapActions_;  // "Swap Profile" and its separator in the menu bar
    QHash<int, QList<QAction*>> entryActions_;  // by MenuEntry
    QList<QAction*> trayProfileActions_;
    QList<QAction*> barProfileActions_;
    QList<QAction*> traySeparators_;
    QAction* traySwap_ = nullptr;
    bool menuBarOn_ = false;
    bool freezeOnScreen_ = false;
    bool freezeInSystray_ = false;
    bool hideAfterClick_ = false;
    int pressedMouseButton_ = 1;
    bool repeatDone_ = false;          // a repeat ended before its release arrived
    bool holding_ = false;             // the repeat loop runs
    bool releasedDuringHold_ = false;  // its release arrived inside the loop
    bool automaticClick_ = false;
    bool building_ = false;
    bool quitting_ = false;
    int autoExecuteProfile_ = 0;
    std::optional<int> profileBeforeNestedCall_;  // set while a button of another profile runs by name
    std::array<QString, core::kButtonCount> picturePaths_;
    std::optional<QPoint> awayFrom_;      // where the panel was before it went away
    std::vector<QTimer*> timersAtRest_;   // the timers setAway stopped
    uint64_t clipboardSeen_ = ~uint64_t{0};
};

}  // namespace panel
