/*
 * Runs the preferences window: the constructor builds the controls, applies the language texts,
 * fills them from the session's settings and centres the window. User actions only enable OK.
 * Nothing reaches the settings until commit, which copies the controls into the settings and
 * applies the language. It then writes the configuration file and updates the autostart entry, the
 * timers, the taskbar button and the menus before accepting. Cancel or closing leaves the settings
 * untouched, though the path window and Backup act at once on their own.
 */
#include "editing/preferences/frmPrefs.h"

#include "core/ConfigFile.h"
#include "core/ConfigOperations.h"
#include "core/HelpText.h"
#include "core/ProfileFile.h"
#include "core/Session.h"
#include "editing/preferences/PrefsChecks.h"
#include "editing/preferences/frmPath.h"
#include "editing/preferences/frmSelctAutoClickBut.h"
#include "engine/MacroEngine.h"
#include "panel/dialogs/Placement.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHash>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <iterator>

namespace editing {

namespace {

// Language texts of this window.
constexpr int kTitleText = 13;                        // "Preferences"
// Index i captions windowState_ item i, which is also the stored StartWindowState value.
constexpr int kWindowStateTexts[] = {384, 385, 386};  // shown, minimised, in the tray
constexpr int kModeText = 501;
constexpr int kOnText = 8;
constexpr int kOffText = 9;
// The information before the first backup of an auto-load configuration.
constexpr int kInformationTitle = 330;
// Joined by a line break and closed with a full stop in the message commit shows.
constexpr int kAutoLoadInfo[] = {351, 352};

constexpr const char* kWindowStateCaptions[] = {"Normal", "Minimized", "Systray"};

}  // namespace

frmPrefs::frmPrefs(core::Session& session, engine::MacroEngine& engine, PreferencesHost& host, QWidget* parent)
    : QDialog(parent), session_(session), engine_(engine), host_(host), open_(engine.state()),
      formLanguage_(session, kLanguageForm)
{
    setObjectName(QStringLiteral("frmPrefs"));
    setWindowTitle(QStringLiteral("Prefs"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint
                   | Qt::WindowStaysOnTopHint);
    setModal(true);
    // Order matters: the language bindings write into windowState_ and the info labels, so the
    // controls must exist first, and fill runs last so that it ends with OK disabled.
    buildControls();
    loadLanguage();
    fill();
    panel::centerOnScreen(*this);
}

frmPrefs::~frmPrefs() = default;

// Finds the prefsChecks row with this member pointer and returns the box at the same index,
// because buildControls pushes one box per row in table order; a setting without a row gives
// nullptr.
QCheckBox* frmPrefs::checkBox(int16_t core::Settings::*setting) const
{
    const auto checks = prefsChecks();
    for (size_t i = 0; i < checks.size(); ++i)
        if (checks[i].setting == setting)
            return boxes_[i];
    return nullptr;
}

void frmPrefs::buildControls()
{
    const auto makeButton = [this](const QString& caption, const char* name) {
        auto* button = new QPushButton(caption, this);
        button->setObjectName(QString::fromLatin1(name));
        button->setAutoDefault(false);
        return button;
    };

    language_ = new QComboBox(this);
    language_->setObjectName(QStringLiteral("language"));
    windowState_ = new QComboBox(this);
    windowState_->setObjectName(QStringLiteral("windowState"));
    for (const char* caption : kWindowStateCaptions)
        windowState_->addItem(QString::fromLatin1(caption));
    startProfile_ = new QComboBox(this);
    startProfile_->setObjectName(QStringLiteral("startProfile"));
    startProfile_->setMaxVisibleItems(core::kProfileCount);
    // activated fires only for a user's choice, so the setCurrentIndex calls in fill do not enable
    // OK.
    for (QComboBox* list : {language_, windowState_, startProfile_})
        connect(list, &QComboBox::activated, this, &frmPrefs::changed);

    path_ = makeButton(QStringLiteral("Path"), "path");
    autoClick_ = makeButton(QStringLiteral("Button"), "autoClickButton");
    connect(path_, &QPushButton::clicked, this, &frmPrefs::openPaths);
    connect(autoClick_, &QPushButton::clicked, this, &frmPrefs::openAutoClick);
    // Without the hook dde_ stays null; the besides table then maps the DDE box to null, and no
    // button is placed beside it.
    if (host_.openDdeSettings) {
        dde_ = makeButton(QStringLiteral("Setting"), "ddeSetting");
        // Nothing from the DDE window enables OK here.
        connect(dde_, &QPushButton::clicked, this, [this] {
            host_.openDdeSettings();
            parkFocus();
        });
    }

    // The boxes, each with the button that belongs to it.
    const QHash<QString, QPushButton*> besides{{QStringLiteral("autoLoad"), path_},
                                               {QStringLiteral("autoClick"), autoClick_},
                                               {QStringLiteral("dde"), dde_}};
    auto* start = new QGroupBox(QStringLiteral("1st Action after Start"), this);
    start->setObjectName(QStringLiteral("startFrame"));
    auto* startGrid = new QGridLayout(start);
    startGrid->addWidget(new QLabel(QStringLiteral("Window State :"), start), 0, 0);
    startGrid->addWidget(windowState_, 0, 1);
    startGrid->addWidget(new QLabel(QStringLiteral("Activated Profile :"), start), 1, 0);
    startGrid->addWidget(startProfile_, 1, 1);
    auto* behaviour = new QGroupBox(this);
    behaviour->setObjectName(QStringLiteral("behaviourFrame"));
    auto* behaviourGrid = new QGridLayout(behaviour);
    for (const PrefsCheck& check : prefsChecks()) {
        const bool inStart = check.group == PrefsGroup::Start;
        auto* box = new QCheckBox(QString::fromLatin1(check.caption), inStart ? start : behaviour);
        box->setObjectName(QString::fromLatin1(check.name));
        if (check.toolTip)
            box->setToolTip(QString::fromLatin1(check.toolTip));
        // clicked, unlike toggled, fires only for user clicks, so the setChecked calls in fill
        // leave OK disabled.
        connect(box, &QCheckBox::clicked, this, [this] {
            changed();
            parkFocus();
        });
        boxes_.push_back(box);
        QGridLayout* grid = inStart ? startGrid : behaviourGrid;
        const int row = grid->rowCount();
        if (check.setting == &core::Settings::AutoHide) {
            // Indented under the auto-switch box it depends on.
            auto* indented = new QHBoxLayout;
            indented->addSpacing(20);
            indented->addWidget(box);
            grid->addLayout(indented, row, 0);
        } else {
            grid->addWidget(box, row, 0);
        }
        // QHash::value gives nullptr for names not in the table, so only the auto-load row, the
        // auto-click row and, when its hook is present, the DDE row get a second-column button.
        if (QPushButton* button = besides.value(QString::fromLatin1(check.name)))
            grid->addWidget(button, row, 1);
    }
    if (host_.autostartLaunch) {
        // The entry in the desktop's autostart folder is this setting; nothing else stores it.
        autostart_ = new QCheckBox(QStringLiteral("Start with the desktop"), start);
        autostart_->setObjectName(QStringLiteral("startWithDesktop"));
        autostart_->setToolTip(QStringLiteral("Starts the panel when you log in (an autostart entry)"));
        connect(autostart_, &QCheckBox::clicked, this, [this] {
            changed();
            parkFocus();
        });
        startGrid->addWidget(autostart_, startGrid->rowCount(), 0, 1, 2);
    }
    startGrid->setColumnStretch(1, 1);
    behaviourGrid->setRowStretch(behaviourGrid->rowCount(), 1);
    // The auto-hide box only counts while the auto-switch box is checked.
    connect(checkBox(&core::Settings::AutoSwitch), &QCheckBox::clicked, checkBox(&core::Settings::AutoHide),
            &QCheckBox::setEnabled);

    auto* info = new QGroupBox(QStringLiteral("Info"), this);
    info->setObjectName(QStringLiteral("infoFrame"));
    instantInfo_ = new QLabel(info);
    instantInfo_->setObjectName(QStringLiteral("instantMode"));
    slowInfo_ = new QLabel(info);
    slowInfo_->setObjectName(QStringLiteral("slowMode"));
    auto* infoLayout = new QVBoxLayout(info);
    infoLayout->addWidget(instantInfo_);
    infoLayout->addWidget(slowInfo_);

    backup_ = makeButton(QStringLiteral("&Backup"), "backup");
    connect(backup_, &QPushButton::clicked, this, [this] {
        core::BackupConfiguration(session_);
        parkFocus();
    });
    help_ = makeButton(QStringLiteral("?"), "help");
    help_->setToolTip(QStringLiteral("Help"));
    help_->setFixedWidth(help_->fontMetrics().horizontalAdvance(QStringLiteral("?")) + 28);
    connect(help_, &QPushButton::clicked, this, &frmPrefs::showHelp);
    ok_ = makeButton(QStringLiteral("&OK"), "ok");
    connect(ok_, &QPushButton::clicked, this, &frmPrefs::commit);
    cancel_ = makeButton(QStringLiteral("&Cancel"), "cancel");
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);

    // A button no one sees holds the focus, so no control shows a focus frame.
    focusPark_ = new QPushButton(this);
    focusPark_->setObjectName(QStringLiteral("focusPark"));
    focusPark_->setAutoDefault(false);
    focusPark_->setFlat(true);
    // It sits in no layout, so it keeps this 1×1 geometry at the top-left corner; the transparent
    // style keeps it unseen, and the raise at the end puts it above its siblings.
    focusPark_->setGeometry(0, 0, 1, 1);
    focusPark_->setStyleSheet(QStringLiteral("border: none; background: transparent;"));

    auto* languageRow = new QHBoxLayout;
    languageRow->addWidget(new QLabel(QStringLiteral("Language :"), this));
    languageRow->addWidget(language_, 1);
    auto* left = new QVBoxLayout;
    left->addLayout(languageRow);
    left->addWidget(start);
    left->addWidget(info);
    left->addStretch(1);
    auto* columns = new QHBoxLayout;
    columns->addLayout(left);
    columns->addWidget(behaviour);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(backup_);
    buttons->addWidget(help_);
    buttons->addStretch(1);
    buttons->addWidget(ok_);
    buttons->addWidget(cancel_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(columns);
    layout->addLayout(buttons);
    focusPark_->raise();
}

void frmPrefs::loadLanguage()
{
    std::vector<core::LanguageBinding> bindings;
    // An empty language text leaves the built-in caption in place, for the title and for each
    // window-state item alike.
    bindings.push_back({kTitleText, [this](const QString& text) {
                            if (!text.isEmpty())
                                setWindowTitle(text);
                        }, {}, {}});
    for (int i = 0; i < static_cast<int>(std::size(kWindowStateTexts)); ++i)
        bindings.push_back({kWindowStateTexts[i], [this, i](const QString& text) {
                                if (!text.isEmpty())
                                    windowState_->setItemText(i, text);
                            }, {}, {}});
    // These three words are stored even when empty and are used just below; an empty mode word
    // makes the info read "Inst-: " before the on or off word.
    bindings.push_back({kModeText, [this](const QString& text) { modeWord_ = text; }, {}, {}});
    bindings.push_back({kOnText, [this](const QString& text) { onWord_ = text; }, {}, {}});
    bindings.push_back({kOffText, [this](const QString& text) { offWord_ = text; }, {}, {}});
    formLanguage_.load(this, std::move(bindings));

    const engine::EngineState& state = engine_.state();
    const QString mode = modeWord_ + QStringLiteral(": ");
    instantInfo_->setText(QStringLiteral("Inst-") + mode + (state.instantMode ? onWord_ : offWord_));
    // The labels are computed once per opening. With slowMode 3 the slow label is "Slow-", the
    // mode word, ": ", the on word and " (3)"; with 0 it ends in the off word and shows no number.
    QString slow = QStringLiteral("Slow-") + mode + (state.slowMode != 0 ? onWord_ : offWord_);
    if (state.slowMode != 0)
        slow += QStringLiteral(" (%1)").arg(state.slowMode);
    slowInfo_->setText(slow);
}

void frmPrefs::fill()
{
    const core::Settings& s = session_.store.settings;
    for (const core::Profile& profile : session_.store.profiles)
        startProfile_->addItem(profile.Name);
    // Out-of-range stored values are clamped: a negative StartProfile selects the first profile,
    // and one past the end selects the last.
    startProfile_->setCurrentIndex(std::clamp<int>(s.StartProfile, 0, core::kProfileCount - 1));

    const auto checks = prefsChecks();
    for (size_t i = 0; i < checks.size(); ++i)
        boxes_[i]->setChecked(prefsCheckShown(s.*checks[i].setting));
    checkBox(&core::Settings::AutoHide)->setEnabled(checkBox(&core::Settings::AutoSwitch)->isChecked());
    // Remembers the stored value rather than the box, so commit can tell whether auto-load is
    // being switched on now.
    autoLoadAtOpening_ = s.AutoLoad;

    windowState_->setCurrentIndex(std::clamp<int>(s.StartWindowState, 0, windowState_->count() - 1));
    if (autostart_) {
        // The box reflects the autostart entry as it currently exists rather than any stored
        // setting, and applyAutostart compares against this state.
        autostartAtOpening_ = core::autostartEnabled();
        autostart_->setChecked(autostartAtOpening_);
    }

    // A shared installation fixes its auto-load with a close.dat beside the first path.
    if (core::AutoLoadLocked(session_)) {
        // A disabled box keeps its shown state, and commit writes that state back, so the locked
        // auto-load value is kept.
        checkBox(&core::Settings::AutoLoad)->setEnabled(false);
        path_->setEnabled(false);
    }

    // One item for each language column from 0 to highestLanguage inclusive, so an item's index
    // equals the stored Language value.
    for (int column = 0; column <= session_.languageTable.highestLanguage(); ++column)
        language_->addItem(session_.languageTable.languageName(column));
    language_->setCurrentIndex(std::clamp<int>(s.Language, 0, language_->count() - 1));

    ok_->setEnabled(false);
}

void frmPrefs::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Deferred by a zero-time timer so the focus moves only after the show has been processed.
    QTimer::singleShot(0, this, &frmPrefs::parkFocus);
}

void frmPrefs::changed() { ok_->setEnabled(true); }

void frmPrefs::parkFocus()
{
    // Where the focus cannot move (the window is not active) it simply stays.
    focusPark_->setFocus(Qt::OtherFocusReason);
}

void frmPrefs::openPaths()
{
    // The result is ignored: the path window writes its own paths and the configuration file on
    // OK, so this window's OK stays as it was.
    openAutoLoadPaths(session_, engine_, host_, this);
    parkFocus();
}

void frmPrefs::openAutoClick()
{
    // The auto-click window is anchored at this window's top-left corner; OK is enabled only when
    // it reports that a different profile or button was stored.
    if (openAutoClickButton(session_, engine_, this, frameGeometry().topLeft()))
        changed();
    parkFocus();
}

void frmPrefs::showHelp()
{
    if (const std::optional<QString> page = core::ShowHelpText(session_, kHelpText))
        engine_.ui().showViewer(*page, QImage(), 0);
    parkFocus();
}

void frmPrefs::commit()
{
    core::Settings& s = session_.store.settings;
    // The backup keeps the configuration from before the auto-load was switched on.
    if (autoLoadAtOpening_ == 0 && checkBox(&core::Settings::AutoLoad)->isChecked()) {
        // This runs only for a switch from off at opening to checked now. The message comes first,
        // then the backup is taken while the file still holds the old settings, before
        // WriteConfiguration below.
        session_.notifier().message(core::Notifier::Icon::Information, session_.text(kInformationTitle),
                                    session_.text(kAutoLoadInfo[0]) + QStringLiteral("\r\n") + session_.text(kAutoLoadInfo[1])
                                        + QLatin1Char('.'));
        core::BackupConfiguration(session_);
    }

    // Read before the loop overwrites it, so applyTaskbarButton can see whether it changed.
    const int16_t taskbarBefore = s.TaskbarButton;
    const bool autoSwitch = checkBox(&core::Settings::AutoSwitch)->isChecked();
    const auto checks = prefsChecks();
    for (size_t i = 0; i < checks.size(); ++i) {
        // For example, with AutoHide stored as 1 and auto-switch unchecked by the user, the
        // disabled auto-hide box is skipped and AutoHide stays 1.
        if (checks[i].setting == &core::Settings::AutoHide && !autoSwitch)
            continue;  // keeps its value while there is no switching to hide with
        s.*checks[i].setting = boxes_[i]->isChecked() ? 1 : 0;
    }
    // max guards against -1, the index of a combo box with no current item.
    s.StartWindowState = static_cast<int16_t>(std::max(0, windowState_->currentIndex()));
    s.StartProfile = static_cast<int16_t>(std::max(0, startProfile_->currentIndex()));
    s.Language = static_cast<int16_t>(std::max(0, language_->currentIndex()));

    // The language is applied before the file is written; the timers, taskbar button and menus
    // follow once the new values are stored.
    applyLanguage();
    core::WriteConfiguration(session_);
    applyAutostart();
    if (host_.pointerLeaveTimer)
        host_.pointerLeaveTimer(s.FlashUnderMouse == 1);
    applyTaskbarButton(taskbarBefore);
    if (host_.ddeReceiverTimer)
        host_.ddeReceiverTimer(s.DdeOn == 1);
    // The host's menu refresh takes precedence; without it the session's panel check-mark hook is
    // used, and with neither nothing is refreshed.
    if (host_.refreshMenus)
        host_.refreshMenus();
    else if (session_.panel.refreshCheckMarks)
        session_.panel.refreshCheckMarks();
    accept();
}

void frmPrefs::applyLanguage()
{
    // As the language menu does: its check mark moves and the panel's texts follow at once.
    session_.languageApplier.languageChanged(session_.store.settings.Language);
    // Runs after the applier has been told the new index, which commit stored just before calling
    // this.
    core::ApplyLanguage(session_, 0);
    if (host_.recaptionPanel)
        host_.recaptionPanel();
}

void frmPrefs::applyTaskbarButton(int16_t before)
{
    const int16_t now = session_.store.settings.TaskbarButton;
    // Nothing happens when the setting did not change in this commit, or when
    // run.appliedTaskbarButton shows the panel already has this state, so the toggle mode cannot
    // flip it twice.
    if (now == before || session_.run.appliedTaskbarButton == now)
        return;
    // For example, with before 0 and now 1, mode 0 sets the button: the host hook gets 0 and the
    // engine fallback gets 1; now 0 gives mode 1 and fallback 2.
    const int mode = now == 1 ? 0 : 1;  // 0 gives the panel a taskbar button, 1 toggles it away
    if (host_.taskbarButton)
        host_.taskbarButton(mode);
    else if (engine_.panel().taskbarStyle)
        engine_.panel().taskbarStyle(mode + 1);
    session_.run.appliedTaskbarButton = now;
}

void frmPrefs::applyAutostart()
{
    // Only a change is written: an entry the user made by hand stays as it is.
    if (!autostart_ || autostart_->isChecked() == autostartAtOpening_)
        return;
    core::FileError error;
    // autostartLaunch is always set here, since buildControls creates autostart_ only when the
    // hook exists; a failure shows an error box with the entry's path, and commit still accepts.
    if (!core::setAutostart(autostart_->isChecked(), host_.autostartLaunch(), &error))
        session_.errorBox(error, core::autostartEntryPath());
}

}  // namespace editing
