// The compact panel's window: its controls and menus, the chooser and the two lists,
// the selected entry's look and text, the settings and the window's place.
#include "panel/frmPanel.h"

#include "core/ProfileStore.h"
#include "core/RunState.h"
#include "core/Session.h"
#include "panel/ProgramIcon.h"
#include "panel/dialogs/Placement.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QTimer>
#include <QVBoxLayout>

namespace panel {

namespace {

// The bracketed first entry plus one entry per profile; applyTexts renames the first entry only
// when the chooser holds this many.
constexpr int kChooserEntries = 11;
const QColor kLeftTextColour(0xE0, 0xE0, 0xE0);
const QColor kRightTextColour(0xD0, 0xD0, 0xD0);
// The sample's width: 60 twips per width step of the profile, plus 375.
constexpr int kSampleTwipsPerStep = 60;
constexpr int kSampleBaseTwips = 375;
constexpr int kListWidth = 170;  // pixels

// Index is the send mode 0 to 3; applyTexts takes the checked mode's caption without its marks for
// the SEND entry.
const char* const kModeCaptions[] = {"&Application", "&Clipboard", "&Editor", "&Printer"};
// Order must match the Setting values cast in buildMenus and the values array in updateActions.
const char* const kSettingCaptions[] = {".Auto Sync", ".Auto Minimize", ".Auto Check Button Names", ".Sort by Button Numbers",
                                        ".Fix on Top"};

// Lowest byte is red, the next green, the third blue; the top byte is ignored, so 0x0000FF gives
// pure red.
QColor toColour(uint32_t bgr) { return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF); }

// Removes every '&', doubled ones included.
QString withoutMarks(QString caption)
{
    caption.remove(QLatin1Char('&'));
    return caption;
}

}  // namespace

// The order matters: settings_ must be set before buildMenus, whose updateActions reads it, and
// applyTexts needs the mode entries buildMenus creates; startView is clamped to 0..10, and closing
// the window deletes it (WA_DeleteOnClose).
frmPanel::frmPanel(core::Session& session, engine::MacroEngine& engine, CompactPanelHost& host, int startView,
                   QWidget* parent)
    : QWidget(parent, Qt::Window), session_(session), engine_(engine), host_(host), language_(session, kLanguageForm)
{
    setObjectName(QStringLiteral("frmPanel"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowIcon(programIcon());
    const int minimum = twipsToPixels(compact::kMinimumTwips);
    setMinimumSize(minimum, minimum);
    const auto& layout = session_.store.settings.CompactPanelLayout;
    settings_ = compact::settingsFromLayout(layout, session_.run.compactPanelSendMode);
    // The host's auto-sync overrides the one stored in the layout.
    settings_.autoSync = host_.autoSync;
    buildWindow();
    buildMenus();
    // A binding without a text number: the captions made of several texts follow the language.
    language_.load(this, {core::LanguageBinding{0, [this](const QString&) { applyTexts(); }, {}, {}}});
    applyTexts();
    fillChooser(std::clamp(startView, 0, kChooserEntries - 1));
    applyFixOnTop();
    placeWindow();
    visibleList()->setFocus();  // the arrow keys walk the buttons
}

frmPanel::~frmPanel() = default;

void frmPanel::buildWindow()
{
    chooser_ = new QComboBox(this);
    chooser_->setObjectName(QStringLiteral("chooser"));
    chooser_->setMaxVisibleItems(kChooserEntries);
    connect(chooser_, &QComboBox::activated, this, &frmPanel::chooseProfile);

    byName_ = new QListWidget(this);
    byName_->setObjectName(QStringLiteral("listByName"));
    byNumber_ = new QListWidget(this);
    byNumber_->setObjectName(QStringLiteral("listByNumber"));
    for (QListWidget* list : {byName_, byNumber_}) {
        list->setUniformItemSizes(true);  // long lists stay quick
        list->setMinimumWidth(kListWidth);
        // A list that is not shown changes rows too; only the visible one updates the entry
        // display.
        connect(list, &QListWidget::currentRowChanged, this, [this, list] {
            if (list == visibleList())
                showEntry();
        });
        connect(list, &QListWidget::itemDoubleClicked, this, &frmPanel::send);
        // Keys typed in the lists go through eventFilter, as do those of the chooser and text box.
        list->installEventFilter(this);
    }

    number_ = new QLabel(this);
    number_->setObjectName(QStringLiteral("number"));
    number_->setToolTip(QStringLiteral("Button number"));
    sample_ = new QPushButton(this);
    sample_->setObjectName(QStringLiteral("sample"));
    sample_->setFocusPolicy(Qt::NoFocus);
    connect(sample_, &QPushButton::clicked, this, &frmPanel::send);
    tip_ = new QLabel(this);
    tip_->setObjectName(QStringLiteral("toolTip"));
    tip_->setTextFormat(Qt::PlainText);
    // Ignored horizontal policy: the label takes the width left over, so a long tool tip does not
    // widen the head.
    tip_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    text_ = new QPlainTextEdit(this);
    text_->setObjectName(QStringLiteral("macroText"));
    text_->setReadOnly(true);
    // Read-only, yet text can still be selected with mouse or keyboard.
    text_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    text_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    text_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    chooser_->installEventFilter(this);
    text_->installEventFilter(this);

    auto* left = new QVBoxLayout;
    left->addWidget(chooser_);
    left->addWidget(byName_, 1);
    left->addWidget(byNumber_, 1);
    auto* head = new QHBoxLayout;
    head->addWidget(number_);
    head->addWidget(sample_);
    head->addWidget(tip_, 1);
    auto* right = new QVBoxLayout;
    right->addLayout(head);
    right->addWidget(text_, 1);
    auto* body = new QHBoxLayout(this);
    body->setContentsMargins(4, 4, 4, 4);
    body->addLayout(left);
    body->addLayout(right, 1);
    menuBar_ = new QMenuBar(this);
    // setMenuBar places the bar above the body layout rather than inside it.
    body->setMenuBar(menuBar_);
}

void frmPanel::buildMenus()
{
    // slot may be a member pointer or a lambda; an empty key leaves the entry without a shortcut.
    const auto add = [this](QMenu* menu, const char* caption, auto slot, QKeySequence key = {}) {
        QAction* action = menu->addAction(QString::fromUtf8(caption), this, slot);
        if (!key.isEmpty())
            action->setShortcut(key);
        return action;
    };
    actionsMenu_ = menuBar_->addMenu(QStringLiteral(".&Actions"));
    editAction_ = add(actionsMenu_, ".&Edit Selected Button", &frmPanel::editSelected);
    QMenu* survey = actionsMenu_->addMenu(QStringLiteral(".Button &Survey"));
    add(survey, ".Viewer", &frmPanel::showSurvey, QKeySequence(Qt::Key_F4));
    add(survey, ".Editor (Print)", &frmPanel::surveyInEditor);
    QMenu* search = actionsMenu_->addMenu(QStringLiteral(".Sea&rch"));
    add(search, ".Start", &frmPanel::startSearch, QKeySequence(Qt::Key_F2));
    contAction_ = add(search, ".Cont", &frmPanel::continueSearch);
    // Disabled until there is a search text; updateActions recomputes it.
    contAction_->setEnabled(false);
    // F3 also starts a search while there is none to continue (the entry is disabled then).
    auto* f3 = new QShortcut(QKeySequence(Qt::Key_F3), this);
    connect(f3, &QShortcut::activated, this, [this] {
        if (!waitingForPanel_)
            continueSearch();
    });
    refreshAction_ = add(actionsMenu_, ".Refresh", &frmPanel::refill);
    // The host may leave showOrHidePanel empty; then F6 does nothing.
    add(actionsMenu_, ".ShowTP", [this] {
        if (host_.showOrHidePanel)
            host_.showOrHidePanel();
    }, QKeySequence(Qt::Key_F6));
    add(actionsMenu_, ".Minimize", &QWidget::showMinimized, QKeySequence(Qt::Key_F5));
    add(actionsMenu_, ".Exit", &QWidget::close);

    QMenu* modes = menuBar_->addMenu(QStringLiteral(".Sent &Mode"));
    // Index is the send mode, as setSendMode and updateActions read it.
    for (int mode = 0; mode < 4; ++mode) {
        modeActions_[mode] = add(modes, kModeCaptions[mode], [this, mode] { setSendMode(mode); });
        modeActions_[mode]->setCheckable(true);
    }
    QMenu* settings = menuBar_->addMenu(QStringLiteral(".Se&ttings"));
    for (int s = 0; s < 5; ++s) {
        settingActions_[s] = add(settings, kSettingCaptions[s], [this, s] { toggleSetting(static_cast<Setting>(s)); });
        settingActions_[s]->setCheckable(true);
    }
    // Hidden, yet it is still checked from settings_ and could still be toggled.
    settingAction(Setting::AutoCheckNames)->setVisible(false);
    QMenu* info = menuBar_->addMenu(QStringLiteral(".&Info"));
    add(info, ".Help for Profile Explorer", &frmPanel::showHelp, QKeySequence(Qt::Key_F1));
    // SEND sits on the menu bar itself, not inside a menu.
    sendAction_ = menuBar_->addAction(QStringLiteral(".SEND"));
    sendAction_->setObjectName(QStringLiteral("send"));
    connect(sendAction_, &QAction::triggered, this, &frmPanel::send);
    updateActions();
}

void frmPanel::applyTexts()
{
    // The SEND entry names the mode in use; the sample's tool tip says the same.
    const QString mode = withoutMarks(modeActions_[std::clamp(settings_.sendMode, 0, 3)]->text());
    // Text 162 in capitals, an arrow and the mode's caption without marks; the sample button's
    // tool tip repeats it with the marks removed and a space at each end.
    const QString send = QLatin1Char('&') + session_.text(162).toUpper() + QStringLiteral(" --> ") + mode;
    sendAction_->setText(send);
    sample_->setToolTip(QLatin1Char(' ') + withoutMarks(send) + QLatin1Char(' '));
    // The Cont entry shows at most the first 10 characters of the search text.
    if (!searchText_.isEmpty())
        contAction_->setText(session_.text(241) + QStringLiteral(" [") + searchText_.left(10) + QStringLiteral("]  F3"));
    // In the constructor applyTexts runs before fillChooser, when the chooser is still empty;
    // fillChooser writes the first entry itself.
    if (chooser_->count() == kChooserEntries)
        chooser_->setItemText(0, QLatin1Char('[') + session_.text(159) + QLatin1Char(']'));
    const int p = chosenProfile();
    // With the first chooser entry (or none) the title names the current profile.
    setWindowTitle(session_.text(12) + QStringLiteral(": ") + session_.store.profiles[p].Name);
}

// Without a saved place the window gets at least 560 × 420 and is centred; otherwise the saved
// twips are converted to pixels from the primary screen's corner, grown to the minimum size and
// kept inside the available area, which is taken as 1280 × 1024 when there is no screen.
void frmPanel::placeWindow()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 1280, 1024);
    const QRect saved = compact::placeFromLayout(session_.store.settings.CompactPanelLayout);
    if (saved.isEmpty()) {
        resize(std::max(minimumWidth(), 560), std::max(minimumHeight(), 420));
        centerOnScreen(*this);
        return;
    }
    const QPoint origin = screen ? screen->geometry().topLeft() : QPoint();
    const QSize size = (saved.size() / kTwipsPerPixel).expandedTo(minimumSize());
    setGeometry(compact::keepInside(QRect(origin + saved.topLeft() / kTwipsPerPixel, size), area));
}

// Converts back the other way, as placeWindow reads it, but from the corner of the window's own
// screen.
QRect frmPanel::placeTwips() const
{
    const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    const QPoint origin = screen ? screen->geometry().topLeft() : QPoint();
    const QRect g = geometry();
    return QRect((g.topLeft() - origin) * kTwipsPerPixel, g.size() * kTwipsPerPixel);
}

// setCurrentIndex does not emit activated, so chooseProfile is called directly to rebuild the
// lists.
void frmPanel::fillChooser(int index)
{
    chooser_->clear();
    chooser_->addItem(QLatin1Char('[') + session_.text(159) + QLatin1Char(']'));
    for (int p = 0; p < core::kProfileCount; ++p)
        chooser_->addItem(session_.store.profiles[p].Name);
    chooser_->setCurrentIndex(std::clamp(index, 0, kChooserEntries - 1));
    chooseProfile(chooser_->currentIndex());
}

// Refills with the same chooser entry selected.
void frmPanel::refill() { fillChooser(chooser_->currentIndex()); }

// Entry 3 gives profile 2; the first entry, or no chooser yet, gives the current profile clamped
// to the valid range.
int frmPanel::chosenProfile() const
{
    const int index = chooser_ ? chooser_->currentIndex() : 0;
    if (index >= 1 && index <= core::kProfileCount)
        return index - 1;
    return std::clamp(session_.run.currentProfile, 0, core::kProfileCount - 1);
}

compact::EntryTexts frmPanel::entryTexts() const { return {session_.text(274), session_.text(276)}; }

void frmPanel::chooseProfile(int index)
{
    // Called from code as well, so the chooser is set to match.
    if (chooser_->currentIndex() != index)
        chooser_->setCurrentIndex(index);
    applyTexts();
    rebuildLists();
    updateActions();
}

// Both orders are built each time, so switching the sort needs no rebuild; the selection goes back
// to the first row.
void frmPanel::rebuildLists()
{
    const core::Profile& profile = session_.store.profiles[chosenProfile()];
    const compact::EntryTexts texts = entryTexts();
    entriesByName_ = compact::buildEntries(profile, texts, false);
    entriesByNumber_ = compact::buildEntries(profile, texts, true);
    const auto fill = [](QListWidget* list, const std::vector<compact::Entry>& entries) {
        // Blocked signals keep clear and addItems from firing currentRowChanged during the fill;
        // selectRow then shows the entry once.
        QSignalBlocker quiet(list);
        list->clear();
        QStringList names;
        names.reserve(static_cast<qsizetype>(entries.size()));
        for (const compact::Entry& entry : entries)
            names << entry.name;
        list->addItems(names);
    };
    fill(byName_, entriesByName_);
    fill(byNumber_, entriesByNumber_);
    byName_->setVisible(!settings_.sortByNumber);
    byNumber_->setVisible(settings_.sortByNumber);
    selectRow(0);
}

QListWidget* frmPanel::visibleList() const { return settings_.sortByNumber ? byNumber_ : byName_; }

// Clamps the row: row 5 of 3 items selects row 2. An empty list still calls showEntry to blank the
// display, and when the row is already current setCurrentRow would not signal, so showEntry is
// called directly.
void frmPanel::selectRow(int row)
{
    QListWidget* list = visibleList();
    if (list->count() == 0) {
        showEntry();
        return;
    }
    row = std::clamp(row, 0, list->count() - 1);
    if (list->currentRow() == row)
        showEntry();
    else
        list->setCurrentRow(row);
}

// Reads the entry vector of the shown order; no current row (-1) gives nothing.
std::optional<compact::Entry> frmPanel::selectedEntry() const
{
    const auto& entries = settings_.sortByNumber ? entriesByNumber_ : entriesByName_;
    const int row = visibleList()->currentRow();
    if (row < 0 || row >= static_cast<int>(entries.size()))
        return std::nullopt;
    return entries[row];
}

void frmPanel::showEntry()
{
    const std::optional<compact::Entry> entry = selectedEntry();
    const int p = chosenProfile();
    const core::Profile& profile = session_.store.profiles[p];
    // Without an entry every field is blanked, the sample's colours included.
    if (!entry) {
        number_->clear();
        sample_->setText(QString());
        sample_->setStyleSheet(QString());
        tip_->clear();
        text_->clear();
        return;
    }
    const core::Button& button = profile.Buttons[entry->button];
    number_->setText(QString::number(entry->button));
    QString caption = button.Caption;
    caption.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    sample_->setText(caption);
    // Width in twips: 60 per width step plus 375, then converted to pixels.
    sample_->setFixedWidth(twipsToPixels(kSampleTwipsPerStep * std::max<int>(0, profile.WidthStep) + kSampleBaseTwips));
    sample_->setStyleSheet(QStringLiteral("QPushButton { background-color: %1; color: %2; border: 1px solid gray; padding: 2px; }")
                               .arg(toColour(core::buttonBackColour(session_.store, p, entry->button)).name(),
                                    toColour(core::buttonTextColour(session_.store, p, entry->button)).name()));
    tip_->setText(button.ToolTip);
    QString shown = compact::entryText(profile, *entry);
    // One character per line break, so positions in the box match the search's.
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    text_->setPlainText(shown);
    QPalette look = text_->palette();
    // Entries with right set get the darker grey background.
    look.setColor(QPalette::Base, entry->right ? kRightTextColour : kLeftTextColour);
    look.setColor(QPalette::Text, Qt::black);
    text_->setPalette(look);
}

// Also stored in the run state, which the constructor reads, so the next panel opens in this mode.
void frmPanel::setSendMode(int mode)
{
    settings_.sendMode = std::clamp(mode, 0, 3);
    session_.run.compactPanelSendMode = settings_.sendMode;
    updateActions();
    applyTexts();
}

void frmPanel::toggleSetting(Setting setting)
{
    switch (setting) {
    case Setting::AutoSync:
        // Written back to the host too; switching it on refills at once, and Refresh stays
        // disabled while it is on.
        settings_.autoSync = host_.autoSync = !settings_.autoSync;
        if (settings_.autoSync)
            refill();
        break;
    case Setting::AutoMinimize: settings_.autoMinimize = !settings_.autoMinimize; break;
    case Setting::AutoCheckNames: settings_.autoCheckNames = !settings_.autoCheckNames; break;
    case Setting::SortByNumber:
        // The new order starts again at its first row rather than keeping the selected button.
        settings_.sortByNumber = !settings_.sortByNumber;
        byName_->setVisible(!settings_.sortByNumber);
        byNumber_->setVisible(settings_.sortByNumber);
        selectRow(0);
        break;
    case Setting::FixOnTop:
        settings_.fixOnTop = !settings_.fixOnTop;
        applyFixOnTop();
        break;
    }
    updateActions();
}

// Once the window exists and the flag already matches, nothing changes; before creation the flag
// is always set. setWindowFlag hides a shown window, hence the show.
void frmPanel::applyFixOnTop()
{
    if (testAttribute(Qt::WA_WState_Created) && windowFlags().testFlag(Qt::WindowStaysOnTopHint) == settings_.fixOnTop)
        return;
    const bool shown = isVisible();
    setWindowFlag(Qt::WindowStaysOnTopHint, settings_.fixOnTop);
    if (shown)
        show();  // changing the flags hides the window
}

// The loops enable or disable every Actions entry, submenu entries included; the lines after them
// then narrow Edit to the first chooser entry, Refresh to auto-sync off and Cont to a search text.
void frmPanel::updateActions()
{
    for (int mode = 0; mode < 4; ++mode)
        modeActions_[mode]->setChecked(mode == settings_.sendMode);
    const bool values[] = {settings_.autoSync, settings_.autoMinimize, settings_.autoCheckNames, settings_.sortByNumber,
                           settings_.fixOnTop};
    for (int s = 0; s < 5; ++s)
        settingActions_[s]->setChecked(values[s]);
    const bool free = !waitingForPanel_;
    for (QAction* action : actionsMenu_->actions())
        action->setEnabled(free);
    for (QAction* action : actionsMenu_->findChildren<QAction*>())
        action->setEnabled(free);
    editAction_->setEnabled(free && chooser_ && chooser_->currentIndex() == 0);
    refreshAction_->setEnabled(free && !settings_.autoSync);
    contAction_->setEnabled(free && !searchText_.isEmpty());
    chooser_->setEnabled(free);
    byName_->setEnabled(free);
    byNumber_->setEnabled(free);
}

// While waiting, the menus, chooser and lists are disabled and F3 is ignored.
void frmPanel::setWaitingForPanel(bool waiting)
{
    waitingForPanel_ = waiting;
    updateActions();
}

// Return, Enter and Space send and are consumed; Escape closes through a 10 ms timer, so the
// window (deleted on close) goes from the event loop after the filter has returned rather than
// during the key event.
bool frmPanel::eventFilter(QObject* watched, QEvent* event)
{
    // The lists, the chooser and the text box share the lists' keys.
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) {
            send();
            return true;
        }
        if (key == Qt::Key_Escape) {
            QTimer::singleShot(10, this, &QWidget::close);
            return true;
        }
    }
    // Every other event passes on unchanged.
    return QWidget::eventFilter(watched, event);
}

}  // namespace panel
