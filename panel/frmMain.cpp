#include "panel/frmMain.h"

#include "core/ConfigFile.h"
#include "core/Numbers.h"
#include "core/Paths.h"
#include "core/RunState.h"
#include "core/Session.h"
#include "core/Startup.h"
#include "engine/MacroEngine.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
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

constexpr int kTrackingMs = 50;
constexpr int kHoldMs = 750;
const QColor kLeftFeedback(0xFF, 0x00, 0xFF);
const QColor kRightFeedback(0x80, 0x80, 0xFF);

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
    menuBar_ = new QMenuBar(this);
    menuBar_->setVisible(false);
    layout->addWidget(menuBar_);
    grid_ = new ButtonGrid(this);
    layout->addWidget(grid_);
    connect(grid_, &ButtonGrid::pressed, this, &frmMain::onPressed);
    connect(grid_, &ButtonGrid::released, this, &frmMain::onReleased);
    connect(grid_, &ButtonGrid::dropped, this, &frmMain::dropData);
    connect(grid_, &ButtonGrid::rearranged, this, &frmMain::swapButtons);

    holdTimer_.setSingleShot(true);
    holdTimer_.setInterval(kHoldMs);
    connect(&holdTimer_, &QTimer::timeout, this, &frmMain::onHold);
    tickTimer_.setInterval(kTrackingMs);
    connect(&tickTimer_, &QTimer::timeout, this, &frmMain::onTick);

    auto& hooks = engine_.panel();
    hooks.isOwnWindow = [this](platform::WindowId w) { return isOwnWindow(w); };
    hooks.activatePanel = [this] {
        showNormal();
        raise();
        activateWindow();
    };
    hooks.panelTakesFocus = hooks.activatePanel;
    hooks.rebuildMatrix = [this] { MakeMatrix(); };
    hooks.taskbarStyle = [this](int mode) { applyTaskbarStyle(mode); };
    buildMenus();
    hooks.afterRun = [this] {
        if (hideAfterClick_ && !session_.run.ArrangeMode)
            hideToTray();
    };
}

frmMain::~frmMain()
{
    auto& hooks = engine_.panel();
    hooks = {};
}

bool frmMain::isOwnWindow(platform::WindowId window) const
{
    return window != 0 && window == static_cast<platform::WindowId>(const_cast<frmMain*>(this)->winId());
}

void frmMain::load()
{
    onTick();  // the window in front before the panel appears is the start click's target
    if (!session_.run.EndUserMode)
        buildTray();
    autoExecuteProfile_ = 0;
    MakeMatrix();
    show();
    MakeMatrix();  // the frame is known once shown
    tickTimer_.start();
    startClick();
    // The start mode, once the panel is on screen.
    QTimer::singleShot(50, this, [this] {
        session_.run.BorderOffRequested = session_.store.settings.SwitchBorderless != 0;
        if (session_.run.BorderOffRequested)
            SwitchBorder();
        const int state = session_.store.settings.StartWindowState;
        if (state == 1)
            showMinimized();
        else if (state == 2)
            hideToTray();
    });
}

std::array<ButtonLook, core::kButtonCount> frmMain::buttonLooks(const MatrixInputs& inputs) const
{
    const core::Store& store = session_.store;
    const int p = session_.run.currentProfile;
    const core::Profile& profile = store.profiles[p];
    std::array<ButtonLook, core::kButtonCount> looks;
    for (int b = 0; b < core::kButtonCount; ++b) {
        const core::Button& button = profile.Buttons[b];
        ButtonLook& look = looks[b];
        if (inputs.hasPicture[b])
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
    }
    return looks;
}

void frmMain::MakeMatrix()
{
    if (building_)
        return;
    building_ = true;
    core::Store& store = session_.store;
    const int p = std::clamp(session_.run.currentProfile, 0, core::kProfileCount - 1);
    core::Profile& profile = store.profiles[p];

    MatrixInputs inputs;
    const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    const QRect screenRect = screen ? screen->geometry() : QRect(0, 0, 1280, 1024);
    inputs.screenTwips = screenRect.size() * kTwipsPerPixel;
    const QSize frame = isVisible() ? frameGeometry().size() - size() : QSize(0, 24);
    inputs.frameTwips = frame * kTwipsPerPixel;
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
    grid_->setMatrix(layout, buttonLooks(inputs), toColour(core::paletteColour(store.palette, profile.GraphicsColour, 0xFFFFFF)),
                     font);
    setWindowTitle(profile.Name);
    adjustSize();
    // A narrow panel cannot hold the menu bar.
    if (menuBarOn_ && layout.clientTwips.width() < 5500) {
        setMenuBarOn(false);
        engine_.ui().messageBox(engine::RunUi::Icon::Warning, session_.text(348), session_.text(502) + QStringLiteral(" !"),
                                engine::RunUi::Buttons::Ok);
    }
    if (layout.positionSet)
        move(screenRect.topLeft() + layout.windowTwips / kTwipsPerPixel);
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
}

void frmMain::switchProfile(int profile)
{
    if (profile < 0 || profile >= core::kProfileCount)
        return;
    session_.run.currentProfile = profile;
    MakeMatrix();
}

void frmMain::onPressed(int button, Qt::MouseButton mouseButton, Qt::KeyboardModifiers)
{
    engine_.state().breakRequest = true;  // a press ends a single-step wait
    const bool right = mouseButton == Qt::RightButton;
    grid_->setFeedback(button, right ? kRightFeedback : kLeftFeedback);
    session_.run.currentButton = button;
    const core::Button& b = session_.store.profiles[session_.run.currentProfile].Buttons[button];
    if (right && b.RightMacro.isEmpty() && !session_.run.ArrangeMode && !session_.run.EndUserMode) {
        showQuickMenu(button);
        grid_->setFeedback(button, QColor());
    }
    if (!(right ? b.RightMacro : b.LeftMacro).isEmpty()) {
        pressedMouseButton_ = right ? 2 : 1;
        holdTimer_.start();
    }
    repeatDone_ = false;
}

void frmMain::onReleased(int button, Qt::MouseButton mouseButton, Qt::KeyboardModifiers modifiers)
{
    clickButton(button, mouseButton == Qt::RightButton ? 2 : 1, modifiers);
}

void frmMain::onHold()
{
    holdTimer_.stop();
    const int button = session_.run.currentButton;
    while (desktop_.isKeyDown(platform::kVkLeftButton) || desktop_.isKeyDown(platform::kVkRightButton)) {
        clickButton(button, pressedMouseButton_);
        engine_.Pause(0.05);
    }
    repeatDone_ = true;
}

void frmMain::clickButton(int button, int mouseButton, Qt::KeyboardModifiers modifiers)
{
    holdTimer_.stop();
    if (repeatDone_) {
        repeatDone_ = false;
        return;
    }
    if (modifiers & Qt::ShiftModifier)
        mouseButton = 2;
    if (!session_.run.ArrangeMode && !automaticClick_)
        grid_->setFeedback(button, QColor());
    session_.run.currentButton = button;
    session_.run.currentMouseButton = mouseButton;
    if (session_.run.ArrangeMode)
        return;  // the button editor takes the click
    const QPoint clickTwips = QCursor::pos() * kTwipsPerPixel;
    const platform::WindowId target = history_.target([this](platform::WindowId w) { return isOwnWindow(w); });
    const QString macro = session_.store.profiles[session_.run.currentProfile].Buttons[button].field(mouseButton + 1);
    if (macro.isEmpty() || (modifiers & Qt::ControlModifier))
        return;  // opens the button editor once it exists
    engine_.run(macro, target, clickTwips);
}

bool frmMain::runButtonByName(const QString& profileName, const QString& caption, int mouseButton)
{
    const auto& profiles = session_.store.profiles;
    for (int p = 0; p < core::kProfileCount; ++p) {
        if (profiles[p].Name.compare(profileName, Qt::CaseInsensitive) != 0)
            continue;
        for (int b = 0; b < core::kButtonCount; ++b)
            if (profiles[p].Buttons[b].Caption.compare(caption, Qt::CaseInsensitive) == 0) {
                const int savedProfile = session_.run.currentProfile;
                session_.run.currentProfile = p;
                clickButton(b, mouseButton);
                session_.run.currentProfile = savedProfile;
                return true;
            }
    }
    return false;
}

void frmMain::startClick()
{
    if (!core::startClickDue(session_))
        return;
    auto& s = session_.store.settings;
    const int savedProfile = session_.run.currentProfile, savedButton = session_.run.currentButton;
    session_.run.currentProfile = s.AutoClickProfile - 1;
    const int button = s.AutoClickButton - 1;
    const bool tour = session_.store.profiles[session_.run.currentProfile].Buttons[button].LeftMacro.startsWith(
        QLatin1String("{/ME.TOUR}"));
    automaticClick_ = true;
    clickButton(button, 1);
    automaticClick_ = false;
    session_.run.currentProfile = savedProfile;
    session_.run.currentButton = savedButton;
    if (tour) {
        // A tour runs once.
        s.AutoClickOn = s.AutoClickProfile = s.AutoClickButton = 0;
        core::WriteConfiguration(session_);
    }
}

void frmMain::onTick()
{
    const auto own = [this](platform::WindowId w) { return isOwnWindow(w); };
    // The clipboard is read only when it has changed (asking for its text is a round trip
    // to the owning program).
    if (session_.store.settings.ClipboardHistoryScan == 1 && desktop_.clipboardSequence() != clipboardSeen_) {
        clipboardSeen_ = desktop_.clipboardSequence();
        clipboardHistory_.observe(desktop_.clipboardText());
    }
    history_.observe(desktop_.foregroundWindow(), own);
    if (isVisible() && !isMinimized() && !session_.run.Borderless && !session_.store.settings.EdgeHideFollow) {
        const QPoint at = (frameGeometry().topLeft() - (screen() ? screen()->geometry().topLeft() : QPoint())) * kTwipsPerPixel;
        auto& last = session_.store.profiles[session_.run.currentProfile].LastPosition;
        last = {at.y(), at.x()};
    }
    engine_.tick();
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
    event->accept();
    QApplication::quit();
}

void frmMain::applyQuickFunction(QuickFunction function, int button, const QString& data)
{
    core::Button& b = session_.store.profiles[session_.run.currentProfile].Buttons[button];
    const auto tip = [](QString text) {
        text = text.left(50);
        text.remove(QLatin1Char('\r'));
        text.remove(QLatin1Char('\n'));
        return text.isEmpty() ? QStringLiteral("?") : text;
    };
    switch (function) {
    case QuickFunction::PasteText:
        b.LeftMacro = data;
        b.ToolTip = tip(data);
        b.Caption = data.trimmed().left(3).toLower();
        break;
    case QuickFunction::PasteUrl: {
        b.LeftMacro = QStringLiteral("{HOLD.CONTROL}o") + data + QStringLiteral("{KEY.ENTER}");
        b.ToolTip = tip(data);
        QString name = data;
        for (const char* prefix : {"http://", "www.", "ftp://"})
            if (name.startsWith(QLatin1String(prefix), Qt::CaseInsensitive))
                name = name.mid(static_cast<qsizetype>(strlen(prefix)));
        b.Caption = name.left(3).toLower();
        break;
    }
    case QuickFunction::PasteRich:
        b.LeftMacro = QStringLiteral("{/RICH.BEGIN}") + data + QStringLiteral("{/RICH.END}");
        b.Caption = QStringLiteral("rich");
        b.ToolTip = QStringLiteral("Rich-Text");
        break;
    case QuickFunction::PasteFile:
        b.ToolTip = data;
        b.LeftMacro = QStringLiteral("{/APP.OPEN ") + data + QLatin1Char('}');
        b.Caption = QFileInfo(data).fileName().left(4);
        break;
    case QuickFunction::Clear:
        b.Caption.clear();
        b.ToolTip.clear();
        b.LeftMacro.clear();
        break;
    }
    MakeMatrix();
    core::WriteConfiguration(session_);
}

void frmMain::showQuickMenu(int button)
{
    const core::Button& b = session_.store.profiles[session_.run.currentProfile].Buttons[button];
    const QString clip = desktop_.clipboardText();
    const QString lower = clip.toLower();
    const QString rich = desktop_.clipboardRichText();
    const bool canPaste = !clip.isEmpty() && clip != b.LeftMacro;
    // On this desktop a file is an existing absolute path.
    const bool isPath = QFileInfo(clip).isAbsolute() && QFileInfo::exists(clip);
    const bool isUrl = lower.startsWith(QLatin1String("http://")) || lower.startsWith(QLatin1String("ftp://"))
        || lower.startsWith(QLatin1String("www"));
    QMenu menu(this);
    const auto add = [&](const QString& caption, QuickFunction function, const QString& data, bool enabled) {
        QAction* action = menu.addAction(caption, this, [this, function, button, data] { applyQuickFunction(function, button, data); });
        action->setEnabled(enabled);
    };
    add(QStringLiteral("Paste text"), QuickFunction::PasteText, clip, canPaste);
    add(QStringLiteral("Paste url"), QuickFunction::PasteUrl, clip, canPaste && isUrl);
    add(QStringLiteral("Paste doc/rich"), QuickFunction::PasteRich, rich, canPaste && !rich.isEmpty());
    add(QStringLiteral("Paste file"), QuickFunction::PasteFile, clip, canPaste && isPath);
    menu.addSeparator();
    add(session_.text(32).isEmpty() ? QStringLiteral("Clear") : session_.text(32), QuickFunction::Clear, QString(),
        !b.Caption.isEmpty() || !b.LeftMacro.isEmpty());
    QAction* edit = menu.addAction(session_.text(19).isEmpty() ? QStringLiteral("Keys Edit") : session_.text(19));
    edit->setEnabled(false);  // the button editor comes with its own window
    menu.exec(QCursor::pos());
}

void frmMain::dropData(int button, const QMimeData* data)
{
    if (session_.run.ArrangeMode || button < 0)
        return;
    desktop_.clearClipboard();
    session_.run.currentButton = button;
    if (data->hasUrls()) {
        QString path;
        for (const QUrl& url : data->urls())
            if (url.isLocalFile())
                path = url.toLocalFile();  // the last dropped file
        if (!path.isEmpty()) {
            desktop_.setClipboardText(path);
            applyQuickFunction(QuickFunction::PasteFile, button, path);
        }
        return;
    }
    for (const char* type : {"text/rtf", "application/rtf"})
        if (data->hasFormat(QString::fromLatin1(type))) {
            applyQuickFunction(QuickFunction::PasteRich, button, QString::fromUtf8(data->data(QString::fromLatin1(type))));
            return;
        }
    if (data->hasText()) {
        desktop_.setClipboardText(data->text());
        applyQuickFunction(QuickFunction::PasteText, button, data->text());
    }
}

void frmMain::swapButtons(int from, int to)
{
    auto& buttons = session_.store.profiles[session_.run.currentProfile].Buttons;
    if (from < 0 || to < 0 || from >= core::kButtonCount || to >= core::kButtonCount || from == to)
        return;
    // A memo-pad button keeps its place.
    if (buttons[from].LeftMacro.contains(QLatin1String("/ME.MEMOPAD")) || buttons[to].LeftMacro.contains(QLatin1String("/ME.MEMOPAD"))) {
        engine_.ui().messageBox(engine::RunUi::Icon::Warning, session_.text(348), session_.text(604), engine::RunUi::Buttons::Ok);
        return;
    }
    std::swap(buttons[from], buttons[to]);
    if (onRearranged)
        onRearranged();
    session_.run.currentButton = to;
    MakeMatrix();
}

void frmMain::SwitchBorder(bool fromMakeMatrix)
{
    if (!mirror.show || !mirror.position || !mirror.unload) {
        session_.run.BorderOffRequested = false;
        return;
    }
    const int captionHeight = frameGeometry().height() - geometry().height();
    const int border = 45 / kTwipsPerPixel;  // 45 twips
    if (session_.run.BorderOffRequested && !session_.run.Borderless) {
        const auto& buttons = session_.store.profiles[session_.run.currentProfile].Buttons;
        if (std::any_of(buttons.begin(), buttons.end(), [](const core::Button& b) { return !b.ImageFile.isEmpty(); }))
            engine_.ui().messageBox(engine::RunUi::Icon::Information, session_.text(348), session_.text(530), engine::RunUi::Buttons::Ok);
        if (menuBarOn_)
            setMenuBarOn(false);
        const QPoint mirrorAt = frameGeometry().topLeft() + QPoint(border, captionHeight);
        const QRect screenRect = screen() ? screen()->geometry() : QRect(0, 0, 1280, 1024);
        move(frameGeometry().left(), screenRect.bottom());  // out of sight
        session_.run.Borderless = true;
        mirror.show(mirrorAt);
    } else if (!session_.run.BorderOffRequested && session_.run.Borderless) {
        const QPoint at = mirror.position();
        move(at.x() - border, std::max(0, at.y() - captionHeight));
        mirror.unload();
        session_.run.Borderless = false;
    } else {
        return;
    }
    if (!fromMakeMatrix)
        MakeMatrix();
    refreshCheckMarks();
}

void frmMain::applyTaskbarStyle(int mode)
{
    // Set (1) or toggle (2) the taskbar button; the window is hidden while its kind changes.
    const bool wasVisible = isVisible();
    hide();
    const bool tool = windowFlags().testFlag(Qt::Tool);
    const bool wantButton = mode == 1 ? true : tool;
    setWindowFlag(Qt::Tool, !wantButton);
    if (wasVisible)
        showNormal();
}

}  // namespace panel
