#include "panel/frmMain.h"

#include "core/ConfigFile.h"
#include "core/Numbers.h"
#include "core/Paths.h"
#include "core/RunState.h"
#include "core/Session.h"
#include "core/Startup.h"
#include "engine/MacroEngine.h"
#include "engine/PanelControl.h"
#include "panel/ProgramIcon.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QWindowStateChangeEvent>
#include <QCursor>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QUrl>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>

namespace panel {

namespace {

QColor toColour(uint32_t bgr) { return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF); }

constexpr int kEngineTickMs = 50;  // message sequences and delayed actions of runs
constexpr int kHoldMs = 750;
constexpr int kFocusReturnMs = 100;
constexpr int kFlashMs = 250;
constexpr int kReactivationMs = 500;
const QColor kFlashColour(0xFF, 0x00, 0xFF);

}  // namespace

frmMain::frmMain(core::Session& session, platform::Desktop& desktop, engine::MacroEngine& engine, QWidget* parent)
    : QWidget(parent), session_(session), desktop_(desktop), engine_(engine), clipboardHistory_(core::kClipboardHistoryLimit)
{
    Qt::WindowFlags flags = Qt::Window | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint
        | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint;
    if (!session_.store.settings.TaskbarButton)
        flags |= Qt::Tool;  // no taskbar button unless asked for
    setWindowFlags(flags);
    setObjectName(QStringLiteral("frmMain"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // The menu bar is made when it is first switched on: most panels never show it, and
    // it costs start-up time.
    grid_ = new ButtonGrid(this);
    layout->addWidget(grid_);
    connect(grid_, &ButtonGrid::pressed, this, &frmMain::onPressed);
    connect(grid_, &ButtonGrid::released, this, &frmMain::onReleased);
    connect(grid_, &ButtonGrid::dropped, this, &frmMain::dropData);
    connect(grid_, &ButtonGrid::rearranged, this, &frmMain::swapButtons);

    holdTimer_.setSingleShot(true);
    holdTimer_.setInterval(kHoldMs);
    connect(&holdTimer_, &QTimer::timeout, this, &frmMain::repeatWhileHeld);
    focusReturnTimer_.setSingleShot(true);
    focusReturnTimer_.setInterval(kFocusReturnMs);
    connect(&focusReturnTimer_, &QTimer::timeout, this, &frmMain::ActLastWin);
    flashTimer_.setInterval(kFlashMs);
    connect(&flashTimer_, &QTimer::timeout, this, [this] {
        flashOn_ = !flashOn_;
        grid_->setFeedback(session_.run.currentButton, flashOn_ ? kFlashColour : QColor());
    });
    engineTimer_.setInterval(kEngineTickMs);
    connect(&engineTimer_, &QTimer::timeout, this, &frmMain::tickEngine);
    reactivationTimer_.setSingleShot(true);
    reactivationTimer_.setInterval(kReactivationMs);
    connect(&reactivationTimer_, &QTimer::timeout, this, &frmMain::reactivate);

    auto& hooks = engine_.panel();
    hooks.isOwnWindow = [this](platform::WindowId w) { return isOwnWindow(w); };
    hooks.activatePanel = [this] {
        showNormal();
        frontWindow()->raise();
        frontWindow()->activateWindow();
    };
    hooks.panelTakesFocus = hooks.activatePanel;
    hooks.rebuildMatrix = [this] { MakeMatrix(); };
    hooks.taskbarStyle = [this](int mode) { applyTaskbarStyle(mode); };
    buildMenus();
    session_.panel.unloadPanel = [this] { unloadPanel(); };
    session_.panel.showPanel = [this] { showPanel(); };
    session_.panel.refreshCheckMarks = [this] { refreshCheckMarks(); };
    hooks.afterRun = [this] {
        if (session_.run.ArrangeMode)
            setFlashing(true);  // the editor is open: show again which button it edits
        else if (hideAfterClick_)
            hideToTray();
        startEngineTimer();  // the run may have left a message sequence or a later action
    };
    installSelfControl();
    installReactions();
    installCompactPanel();
}

frmMain::~frmMain()
{
    delete mirror_;
    auto& hooks = engine_.panel();
    hooks = {};
    uninstallSelfControl();
    uninstallCompactPanel();
    session_.panel.unloadPanel = nullptr;
    session_.panel.showPanel = nullptr;
    session_.panel.refreshCheckMarks = nullptr;
}

bool frmMain::isOwnWindow(platform::WindowId window) const
{
    if (window == 0)
        return false;
    if (window == static_cast<platform::WindowId>(const_cast<frmMain*>(this)->winId()))
        return true;
    if (compact_ && window == static_cast<platform::WindowId>(compact_->internalWinId()))
        return true;
    if (mirror_ && window == static_cast<platform::WindowId>(mirror_->internalWinId()))
        return true;
    return std::find(retiredMirrors_.begin(), retiredMirrors_.end(), window) != retiredMirrors_.end();
}

bool frmMain::isTargetCandidate(platform::WindowId window) const
{
    return window != 0 && !isOwnWindow(window) && desktop_.windowExists(window);
}

void frmMain::load()
{
    watchDesktop(true);  // the window in front before the panel appears is the start click's target
    autoExecuteProfile_ = 0;
    buildUserAppMenu();
    MakeMatrix();
    show();
    MakeMatrix();  // the frame is known once shown
    // The icon goes to the window manager as pictures of eight sizes: after the panel is
    // on its way, not before.
    // The tray icon too: asking the desktop for its tray costs more than the panel's paint.
    QTimer::singleShot(0, this, [this] {
        setWindowIcon(programIcon());
        if (session_.run.EndUserMode)
            return;
        if (tray_)
            tray_->show();  // hidden when the panel was last unloaded
        else
            buildTray();
    });
    startClick();
    // The start mode, once the panel is on screen.
    QTimer::singleShot(50, this, [this] {
        session_.run.BorderOffRequested = session_.store.settings.SwitchBorderless != 0;
        if (session_.run.BorderOffRequested)
            SwitchBorder();
        const int state = session_.store.settings.StartWindowState;
        if (state == 1)
            minimizePanel();
        else if (state == 2)
            hideToTray();
    });
}

void frmMain::unloadPanel()
{
    watchDesktop(false);
    engineTimer_.stop();
    holdTimer_.stop();
    focusReturnTimer_.stop();
    unloadMirror();
    mirrorShown_ = false;
    hide();
    // What the panel learnt while it was loaded belongs to the store it showed.
    history_ = ForegroundHistory();
    clipboardHistory_ = ClipboardHistory(core::kClipboardHistoryLimit);
    clipboardSeen_ = ~uint64_t{0};
    autoExecuteProfile_ = 0;
}

void frmMain::showPanel()
{
    watchDesktop(true);
    buildUserAppMenu();
    MakeMatrix();
    showNormal();
    MakeMatrix();
    startEngineTimer();
}

ButtonLook frmMain::buttonLook(int b) const
{
    const core::Store& store = session_.store;
    const int p = session_.run.currentProfile;
    const core::Profile& profile = store.profiles[p];
    const core::Button& button = profile.Buttons[b];
    ButtonLook look;
    if (!picturePaths_[b].isEmpty())
        look.picture = QPixmap(picturePaths_[b]);
    look.caption = button.Caption;
    if (button.Caption.isEmpty() && (!button.LeftMacro.isEmpty() || !button.RightMacro.isEmpty()) && look.picture.isNull()) {
        look.caption = button.LeftMacro.trimmed();
        look.leftAligned = true;
    }
    if (!button.ToolTip.isEmpty() && store.settings.YellowToolTips)
        look.toolTip = QLatin1Char(' ') + button.ToolTip + QLatin1Char(' ');
    look.used = !look.caption.isEmpty() || core::leadingInt(button.BackColour) != 0 || !button.ImageFile.isEmpty();
    look.background = toColour(look.used ? core::buttonBackColour(store, p, b)
                                         : core::paletteColour(store.palette, profile.EmptyColour, 0xFFFFFF));
    look.text = toColour(core::buttonTextColour(store, p, b));
    return look;
}

void frmMain::MakeMatrix()
{
    if (building_)
        return;
    building_ = true;
    unloadMirror();  // made anew from this window at the end while the border is off
    core::Store& store = session_.store;
    const int p = std::clamp(session_.run.currentProfile, 0, core::kProfileCount - 1);
    core::Profile& profile = store.profiles[p];

    MatrixInputs inputs;
    const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    const QRect screenRect = screen ? screen->geometry() : QRect(0, 0, 1280, 1024);
    inputs.screenTwips = screenRect.size() * kTwipsPerPixel;
    const QSize frame = isVisible() ? frameGeometry().size() - size() : QSize(0, 24);
    inputs.frameTwips = frame * kTwipsPerPixel;
    if (menuBarOn_ && menuBar_)
        inputs.menuBarTwips = menuBar_->sizeHint() * kTwipsPerPixel;
    // On X11 the available geometry is the window manager's work area.
    if (screen)
        inputs.workAreaTwips = QRect((screen->availableGeometry().topLeft() - screenRect.topLeft()) * kTwipsPerPixel,
                                     screen->availableGeometry().size() * kTwipsPerPixel);
    inputs.arrangeMode = session_.run.ArrangeMode;
    inputs.borderless = session_.run.BorderOffRequested;  // no spans, no pictures
    // One look at the picture folder serves all buttons (names match in any letter case).
    const QString imagesFolder = core::ResolvePath(session_.home, QStringLiteral("Profiles/Images"));
    QHash<QString, QString> pictures;
    for (const QString& file : QDir(imagesFolder).entryList(QDir::Files))
        pictures.insert(file.toLower(), imagesFolder + QLatin1Char('/') + file);
    for (int b = 0; b < core::kButtonCount; ++b) {
        const QString name = profile.Buttons[b].ImageFile.isEmpty() ? QStringLiteral("0") : profile.Buttons[b].ImageFile;
        picturePaths_[b] = inputs.borderless ? QString() : pictures.value(name.toLower());
        inputs.hasPicture[b] = !picturePaths_[b].isEmpty();
    }
    const MatrixLayout layout = computeMatrix(profile, inputs);
    // A button covered by a spanning picture takes the panel colour (and keeps it).
    for (int b : layout.coveredByPictureSpan)
        profile.Buttons[b].BackColour = QString::number(profile.GraphicsColour);

    const core::CaptionFont captionFont = core::resolveCaptionFont(store, p);
    QFont font(captionFont.name);
    if (captionFont.size > 0)
        font.setPointSize(captionFont.size);
    font.setBold(captionFont.bold);
    font.setItalic(captionFont.italic);
    grid_->setArrangeMode(session_.run.ArrangeMode);
    std::array<ButtonLook, core::kButtonCount> looks;
    for (int b = 0; b < core::kButtonCount; ++b)
        looks[b] = buttonLook(b);
    grid_->setMatrix(layout, std::move(looks), toColour(core::paletteColour(store.palette, profile.GraphicsColour, 0xFFFFFF)),
                     font);
    setWindowTitle(profile.Name);
    adjustSize();
    // A narrow panel cannot hold the menu bar.
    if (menuBarOn_ && layout.clientTwips.width() + inputs.frameTwips.width() < 5500) {
        setMenuBarOn(false);
        engine_.ui().messageBox(engine::RunUi::Icon::Warning, session_.text(348), session_.text(502) + QStringLiteral(" !"),
                                engine::RunUi::Buttons::Ok);
    }
    if (layout.positionSet) {
        const QPoint at = screenRect.topLeft() + layout.windowTwips / kTwipsPerPixel;
        if (session_.run.BorderOffRequested)
            borderOff(at, true);
        else
            placeFrame(at);
    }
    if (!reactivationTitle_.isEmpty())
        reactivationTimer_.start();
    refreshTray();

    // Buttons marked to run themselves run once whenever another profile comes up.
    if (p != autoExecuteProfile_) {
        autoExecuteProfile_ = p;
        const QString name = profile.Name;
        for (int b = 0; b < core::kButtonCount; ++b)
            for (int field : {2, 3})
                if (profile.Buttons[b].field(field).contains(QLatin1String("{/ME.AUTOEXECUTE}")))
                    runButtonByName(name, profile.Buttons[b].Caption, field - 1);
    }
    building_ = false;
    postCompactMessage(frmPanel::MatrixRebuilt);
    finishAutoSwitch();
}

void frmMain::switchProfile(int profile)
{
    if (profile < 0 || profile >= core::kProfileCount)
        return;
    session_.run.currentProfile = profile;
    engine_.control().profileChanged = true;  // a nested button call then stays here
    MakeMatrix();
}

void frmMain::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange)
        return;
    followPanelState();
    const auto old = static_cast<QWindowStateChangeEvent*>(event)->oldState();
    if (isMinimized()) {
        if (session_.run.ArrangeMode)  // the editor needs the panel to pick buttons from
            QTimer::singleShot(0, this, [this] { showNormal(); });
    } else if (old & Qt::WindowMinimized) {
        // Back from minimised, whoever restored it (our menus or the window manager).
        if (session_.store.settings.FocusReturn)
            focusReturnTimer_.start();
    }
    refreshCheckMarks();
}

void frmMain::closeEvent(QCloseEvent* event)
{
    if (!quitting_ && (session_.run.EndUserMode || session_.run.ArrangeMode)) {
        desktop_.beep();
        event->ignore();
        return;
    }
    if (!quitting_ && session_.store.settings.CloseHides) {
        hideToTray();
        event->ignore();
        return;
    }
    if (tray_)
        tray_->hide();
    closeCompactPanel();  // it stores its place and settings as it closes
    event->accept();
    QApplication::quit();
}

void frmMain::applyTaskbarStyle(int mode)
{
    // Set (1) or toggle (2) the taskbar button; the window is hidden while its kind changes.
    const bool wasVisible = frontWindow()->isVisible();
    hide();
    const bool tool = windowFlags().testFlag(Qt::Tool);
    const bool wantButton = mode == 1 ? true : tool;
    setWindowFlag(Qt::Tool, !wantButton);
    if (wasVisible)
        showNormal();
}

}  // namespace panel
