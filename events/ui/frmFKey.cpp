/*
 * Edits the session's function-key table live: a keyboard picture and an invisible key catcher
 * choose a key, the level arrows, modifier boxes and modifier key presses choose a modifier set,
 * and the profile and button lists store what that key runs at that set. Each change goes straight
 * into keys_, which refers to the session's own table, and redraw recolours the picture from it,
 * while OK writes the table to its file. The filling_ flag tells list changes made by the code
 * from those made by the user. parkFocus hands focus back to the catcher after each action, so
 * typed keys keep choosing keys.
 */
#include "events/ui/frmFKey.h"

#include "commands/SelfControl.h"
#include "core/HelpText.h"
#include "core/OwnTexts.h"
#include "core/Session.h"
#include "engine/MacroEngine.h"
#include "events/ui/KeyboardLayout.h"
#include "events/ui/KeyCatcher.h"
#include "events/ui/KeyboardPicture.h"
#include "events/ui/ProfileButtonLists.h"
#include "panel/ProgramIcon.h"
#include "panel/dialogs/Placement.h"
#include "core/ManualPages.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

namespace events {

namespace {

// Language texts of this window.
constexpr int kTitleText = 570, kStateText = 619, kTempStateText = 620, kOnText = 8, kOffText = 9;
// The two unassignable texts go before and after the key number in one warning.
constexpr int kMissingText = 578, kUnassignableTexts[2] = {579, 580}, kHelpText = core::manual::kFunctionKeys;

// Colours of the keyboard picture.
const QColor kUnassignableColour(0xFF, 0x00, 0xFF);
const QColor kAssignedColour(0xC0, 0xFF, 0xC0);
const QColor kAssignedElsewhereColour(0xC0, 0xFF, 0xFF);
const QColor kSelectedColour(0xFF, 0x80, 0x00);
// Indexed by a place's colourClass, so that class has to be 0 or 1.
const QColor kKeyColours[2] = {QColor(Qt::white), QColor(0xE0, 0xE0, 0xE0)};

// Eleven profile rows: the ten profiles plus the leading off row.
constexpr int kProfileRows = 11, kButtonRows = 20, kListWidth = 170;
constexpr int kMaxLevel = 7;

// Kept in ClearMode order, because the combo's index is read directly as a ClearMode.
constexpr const char* kClearModes[] = {"This  Buttom / This Level", "This Buttom / All Levels", "All Buttoms / All Levels"};

// The modifier keys and their bits in the level.
struct ModifierKey {
    int key;
    int bit;
};
// Left and right Shift share one bit, and so do left and right Ctrl, so either key of a pair
// toggles the same part of the level; AltGr has no entry and is handled as the whole Ctrl plus Alt
// set.
constexpr ModifierKey kModifierKeys[] = {
    {KeyboardPicture::kShiftKey, core::kModifierShift},     {KeyboardPicture::kRightShiftKey, core::kModifierShift},
    {KeyboardPicture::kCtrlKey, core::kModifierCtrl},       {KeyboardPicture::kRightCtrlKey, core::kModifierCtrl},
    {KeyboardPicture::kAltKey, core::kModifierAlt},
};
constexpr int kAltGrLevel = core::kModifierCtrl | core::kModifierAlt;

// Gives 0 for any key not in the table, which leaves a level unchanged when it is OR-ed, masked or
// XOR-ed with it.
int bitOfModifierKey(int key)
{
    for (const ModifierKey& m : kModifierKeys)
        if (m.key == key)
            return m.bit;
    return 0;
}

}  // namespace

// keys_ binds to the session's table itself, so edits here need no copy-back. The later steps need
// the widgets from buildControls: setLevel(0) sets the level controls, lists and colours, and
// parkFocus comes last so the first typed key reaches the catcher.
frmFKey::frmFKey(core::Session& session, engine::MacroEngine& engine, QWidget* parent)
    : QDialog(parent), session_(session), engine_(engine), keys_(core::functionKeys(session).keys),
      open_(engine.state()), formLanguage_(session, kLanguageForm)
{
    setObjectName(QStringLiteral("frmFKey"));
    setWindowTitle(session_.text(kTitleText));
    setWindowIcon(panel::programIcon());
    setModal(true);
    // Without tracking, mouseMoveEvent would only arrive while a button is held, and the title
    // would not reset when the pointer leaves the keys.
    setMouseTracking(true);
    buildControls();
    formLanguage_.load(this, {{kTitleText, [this](const QString& text) { setWindowTitle(text); }, {}, {}}});
    keyCaptions();
    // The stored TempOff is copied back only by commit, so closing without OK leaves it as it was.
    tempOff_->setChecked(core::functionKeys(session_).TempOff);
    updateStateLines();
    setLevel(0);
    showAssignment();
    redraw();
    panel::centerOnScreen(*this);
    parkFocus();
}

frmFKey::~frmFKey() = default;

QWidget* frmFKey::keyCatcher() const { return catcher_; }

void frmFKey::buildControls()
{
    // No focus and no auto-default, so focus stays with the key catcher and Enter presses no
    // button.
    const auto button = [this](const QString& caption, const char* name) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(QString::fromLatin1(name));
        b->setAutoDefault(false);
        b->setFocusPolicy(Qt::NoFocus);
        return b;
    };
    const auto check = [this](const QString& caption, const char* name) {
        auto* box = new QCheckBox(caption, this);
        box->setObjectName(QString::fromLatin1(name));
        box->setFocusPolicy(Qt::NoFocus);
        return box;
    };

    keyboard_ = new KeyboardPicture(keyboardLayout(engine_.desktop().keyboardCaps()), this);
    connect(keyboard_, &KeyboardPicture::keyClicked, this, &frmFKey::selectKey);
    // Hovering a key puts its assignments at all levels into the title.
    connect(keyboard_, &KeyboardPicture::pointerOver, this, [this](int key) { setWindowTitle(titleFor(key)); });
    for (int key : {KeyboardPicture::kShiftKey, KeyboardPicture::kCtrlKey, KeyboardPicture::kAltKey,
                    KeyboardPicture::kRightShiftKey, KeyboardPicture::kRightCtrlKey, KeyboardPicture::kAltGrKey})
        connect(keyboard_->modifierBox(key), &QPushButton::clicked, this, [this, key] { modifierBoxClicked(key); });
    // The catcher gets typed keys: ordinary keys select a key, modifier keys toggle their bit in
    // the level.
    catcher_ = new KeyCatcher(this);
    catcher_->keyPressed = [this](int key) { selectKey(key); };
    catcher_->modifierPressed = [this](int key) { modifierKeyPressed(key); };

    code_ = new QLineEdit(this);
    code_->setObjectName(QStringLiteral("code"));
    code_->setReadOnly(true);
    code_->setFocusPolicy(Qt::NoFocus);
    code_->setFixedWidth(48);
    name_ = new QLineEdit(this);
    name_->setObjectName(QStringLiteral("name"));
    // textEdited fires only for user edits, not for setText in selectKey, so showing a key's name
    // never writes it back.
    connect(name_, &QLineEdit::textEdited, this, &frmFKey::nameEdited);
    // Enter ends name editing and returns focus to the catcher.
    connect(name_, &QLineEdit::returnPressed, this, &frmFKey::parkFocus);

    levelValue_ = new QLabel(this);
    levelValue_->setObjectName(QStringLiteral("level"));
    levelValue_->setFrameShape(QFrame::Panel);
    levelValue_->setFrameShadow(QFrame::Sunken);
    levelValue_->setAlignment(Qt::AlignCenter);
    levelValue_->setFixedWidth(28);
    const auto arrow = [this](Qt::ArrowType type, const char* name) {
        auto* b = new QToolButton(this);
        b->setObjectName(QString::fromLatin1(name));
        b->setArrowType(type);
        b->setFocusPolicy(Qt::NoFocus);
        return b;
    };
    levelDown_ = arrow(Qt::LeftArrow, "levelDown");
    levelUp_ = arrow(Qt::RightArrow, "levelUp");
    levelZero_ = arrow(Qt::NoArrow, "levelZero");
    levelZero_->setText(QStringLiteral("0"));
    // setLevel clamps, so a step past 0 or kMaxLevel stays at the end.
    connect(levelDown_, &QToolButton::clicked, this, [this] { setLevel(level_ - 1); });
    connect(levelUp_, &QToolButton::clicked, this, [this] { setLevel(level_ + 1); });
    connect(levelZero_, &QToolButton::clicked, this, [this] { setLevel(0); });

    fixShift_ = check(QStringLiteral("Fix Shift"), "fixShift");
    colourMode_ = check(QStringLiteral("Color - Mode"), "colourMode");
    connect(colourMode_, &QCheckBox::toggled, this, &frmFKey::redraw);
    tempOff_ = check(QStringLiteral("Temporary Off_"), "tempOff");
    // Toggling only refreshes the state lines; the value is saved in commit.
    connect(tempOff_, &QCheckBox::toggled, this, &frmFKey::updateStateLines);
    stateLine_ = new QLabel(this);
    stateLine_->setObjectName(QStringLiteral("state"));
    tempStateLine_ = new QLabel(this);
    tempStateLine_->setObjectName(QStringLiteral("tempState"));

    // The off entry makes row 0 of both lists mean none, so profile row r is profile r - 1.
    const ProfileButtonLists lists = makeProfileButtonLists(
        session_.store, {kProfileRows, kButtonRows, kListWidth, QLatin1Char(' ') + session_.text(kOffText)}, this);
    profiles_ = lists.profiles;
    buttons_ = lists.buttons;
    profiles_->setFocusPolicy(Qt::NoFocus);
    buttons_->setFocusPolicy(Qt::NoFocus);
    // Row changes made while the code fills the lists would otherwise be stored as user choices.
    connect(profiles_, &QListWidget::currentRowChanged, this, [this] {
        if (!filling_)
            profileChosen();
    });
    connect(buttons_, &QListWidget::currentRowChanged, this, [this] {
        if (!filling_)
            buttonChosen();
    });

    clear_ = button(QStringLiteral("Clear"), "clear");
    clearMode_ = new QComboBox(this);
    clearMode_->setObjectName(QStringLiteral("clearMode"));
    clearMode_->setFocusPolicy(Qt::NoFocus);
    for (const char* mode : kClearModes)
        clearMode_->addItem(core::OwnText(session_, QString::fromLatin1(mode)));
    // The clear button depends on the mode, so it is re-evaluated whenever the mode changes.
    connect(clearMode_, &QComboBox::currentIndexChanged, this, &frmFKey::updateClearButton);
    connect(clear_, &QPushButton::clicked, this, &frmFKey::clearAssignments);

    ok_ = button(QStringLiteral("ok"), "ok");
    cancel_ = button(QStringLiteral("Cancel"), "cancel");
    survey_ = button(QStringLiteral("Survey"), "survey");
    help_ = button(QStringLiteral("?"), "help");
    connect(ok_, &QPushButton::clicked, this, &frmFKey::commit);
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
    connect(survey_, &QPushButton::clicked, this, &frmFKey::showSurvey);
    connect(help_, &QPushButton::clicked, this, &frmFKey::showHelp);

    // Key, level and switches | profiles | buttons | clearing and the main buttons.
    auto* keyColumn = new QGridLayout;
    keyColumn->addWidget(new QLabel(QStringLiteral("Key"), this), 0, 0);
    keyColumn->addWidget(code_, 0, 1, Qt::AlignLeft);
    keyColumn->addWidget(new QLabel(QStringLiteral("Name"), this), 1, 0);
    keyColumn->addWidget(name_, 1, 1);
    auto* levelRow = new QHBoxLayout;
    levelRow->addWidget(levelDown_);
    levelRow->addWidget(levelValue_);
    levelRow->addWidget(levelUp_);
    levelRow->addWidget(levelZero_);
    levelRow->addStretch();
    keyColumn->addWidget(new QLabel(QStringLiteral("Shift-Level"), this), 2, 0);
    keyColumn->addLayout(levelRow, 2, 1);
    keyColumn->addWidget(fixShift_, 3, 0, 1, 2);
    keyColumn->addWidget(colourMode_, 4, 0, 1, 2);
    keyColumn->setRowMinimumHeight(5, 12);
    keyColumn->addWidget(tempOff_, 6, 0, 1, 2);
    keyColumn->addWidget(stateLine_, 7, 0, 1, 2);
    keyColumn->addWidget(tempStateLine_, 8, 0, 1, 2);
    keyColumn->setRowStretch(9, 1);

    auto* actions = new QVBoxLayout;
    actions->addWidget(clear_);
    actions->addWidget(clearMode_);
    actions->addStretch();
    actions->addWidget(survey_);
    actions->addWidget(help_);
    actions->addSpacing(12);
    actions->addWidget(ok_);
    actions->addWidget(cancel_);

    auto* lower = new QHBoxLayout;
    lower->addLayout(keyColumn);
    lower->addWidget(profiles_, 0, Qt::AlignTop);
    lower->addWidget(buttons_, 0, Qt::AlignTop);
    lower->addLayout(actions);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(keyboard_, 0, Qt::AlignHCenter);
    layout->addLayout(lower);
    // Fixes the window at the size of its content.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

// Each place shows the user's name of the key whose caption it takes, else the OwnText of that
// key's cap, else its own cap when that key has no place.
void frmFKey::keyCaptions()
{
    const std::vector<KeyPlace>& places = keyboard_->places();
    for (size_t i = 0; i < places.size(); ++i) {
        const int source = captionSourceKey(places[i].key);
        const QString name = keys_.name(source);
        // When a place takes its own caption the search is skipped.
        const auto sourcePlace = source == places[i].key ? places.begin() + static_cast<std::ptrdiff_t>(i)
                                                         : std::ranges::find(places, source, &KeyPlace::key);
        const QString cap = sourcePlace != places.end() ? sourcePlace->cap : places[i].cap;
        keyboard_->setPlaceCaption(i, !name.isEmpty() ? name : core::OwnText(session_, cap));
    }
}

// Key -1 gives the plain title; a key assigned only at level 0 to profile P, button C, gives "
// 0:P/C  1:-  2:-" and so on through 7.
QString frmFKey::titleFor(int key) const
{
    if (key < 0)
        return session_.text(kTitleText);
    QString title = QStringLiteral(" ");
    for (int level = 0; level <= kMaxLevel; ++level) {
        const auto a = keys_.assignment(key, core::levelOfModifiers(level));
        title += QStringLiteral("  %1:").arg(level)
            + (a ? a->profile + QLatin1Char('/') + a->caption : QStringLiteral("-"));
    }
    return title;
}

void frmFKey::mouseMoveEvent(QMouseEvent* event)
{
    // The pointer is over the background, so the plain title comes back.
    setWindowTitle(titleFor(-1));
    QDialog::mouseMoveEvent(event);
}

void frmFKey::selectKey(int key)
{
    // Codes outside the user key range are ignored.
    if (key < 0 || key >= core::kUserKeyCount)
        return;
    if (core::isUnassignableKey(key)) {
        warn(session_.text(kUnassignableTexts[0]) + QStringLiteral(" [%1] ").arg(key) + session_.text(kUnassignableTexts[1])
             + QStringLiteral(" !"));
        parkFocus();
        return;
    }
    // Selecting the selected key again deselects it and returns to level 0.
    if (selected_ == key) {
        selected_.reset();
        code_->clear();
        name_->clear();
        setLevel(0);
    } else {
        selected_ = key;
        // Fix Shift keeps the current level across keys.
        if (!fixShift_->isChecked())
            level_ = 0;
        code_->setText(QString::number(key));
        name_->setText(keys_.text(key, 0));
        setLevel(level_);
    }
    parkFocus();
}

void frmFKey::setLevel(int level)
{
    // Clamped to 0..kMaxLevel, e.g. 8 becomes 7.
    level_ = std::clamp(level, 0, kMaxLevel);
    levelControls();
    showAssignment();
    redraw();
}

void frmFKey::levelControls()
{
    levelValue_->setText(QString::number(level_));
    levelDown_->setEnabled(level_ > 0);
    levelUp_->setEnabled(level_ < kMaxLevel);
    levelZero_->setEnabled(level_ > 0);
    // A box is checked when its bit is in the level, so both Shift boxes show together.
    for (const ModifierKey& m : kModifierKeys)
        keyboard_->modifierBox(m.key)->setChecked(level_ & m.bit);
    // AltGr is checked only for exactly Ctrl plus Alt, not when Shift is added.
    keyboard_->modifierBox(KeyboardPicture::kAltGrKey)->setChecked(level_ == kAltGrLevel);
}

void frmFKey::modifierBoxClicked(int key)
{
    // AltGr replaces the whole level with Ctrl plus Alt, dropping Shift.
    if (key == KeyboardPicture::kAltGrKey)
        setLevel(kAltGrLevel);
    else
        setLevel(keyboard_->modifierBox(key)->isChecked() ? level_ | bitOfModifierKey(key) : level_ & ~bitOfModifierKey(key));
    parkFocus();
}

// XOR toggles: pressing Shift twice returns to the level before.
void frmFKey::modifierKeyPressed(int key) { setLevel(level_ ^ bitOfModifierKey(key)); }

void frmFKey::showAssignment()
{
    // With Fix Shift the level stays even when its stale assignment was just reset.
    if (showAssignmentAtLevel() || fixShift_->isChecked() || !selected_)
        return;
    // The assignment shown was gone: step up to a level that shows one, else back to 0.
    int shown = 0;
    // A stale level is reset by showAssignmentAtLevel, which returns false, so the search moves
    // on; it stops at the first level that shows.
    for (int level = level_ + 1; level <= kMaxLevel && !shown; ++level) {
        if (!keys_.hasAssignment(*selected_, core::levelOfModifiers(level)))
            continue;
        level_ = level;
        if (showAssignmentAtLevel())
            shown = level;
    }
    // level_ ends on the level found, or 0 when none was.
    level_ = shown;
    if (!shown)
        showAssignmentAtLevel();
    levelControls();
}

// Shows the assignment of the selected key at the current level in the lists; false
// when it named a profile or button that no longer exists (it is reset then).
bool frmFKey::showAssignmentAtLevel()
{
    // Rows set below would otherwise reach profileChosen and buttonChosen and be stored.
    filling_ = true;
    const bool haveKey = selected_.has_value();
    profiles_->setEnabled(haveKey);
    buttons_->setEnabled(haveKey);
    std::optional<core::KeyAssignment> assignment;
    if (haveKey)
        assignment = keys_.assignment(*selected_, core::levelOfModifiers(level_));
    std::optional<core::ButtonRef> found;
    if (assignment)
        found = core::findAssignedButton(session_.store, *assignment);
    if (!found) {
        // Row 0 is the off entry; -1 lists no buttons, only the off row.
        profiles_->setCurrentRow(0);
        fillButtons(-1);
    } else {
        // Plus one for the off row.
        profiles_->setCurrentRow(found->profile + 1);
        fillButtons(found->profile, session_.store.profiles[found->profile].Buttons[found->button].Caption);
    }
    filling_ = false;
    // Evaluated after filling, because it reads the rows just set.
    updateClearButton();
    if (assignment && !found) {
        warn(session_.text(kMissingText) + QStringLiteral(" !\r") + assignment->profile + QStringLiteral(" / ")
             + assignment->caption);
        // The stale entry is reset in the table, and false tells showAssignment to search another
        // level.
        keys_.store(*selected_, core::levelOfModifiers(level_), core::kKeyReset);
        return false;
    }
    return true;
}

void frmFKey::fillButtons(int profile, const QString& caption)
{
    // Restores the earlier flag, so a call inside showAssignmentAtLevel leaves filling_ true.
    const bool wasFilling = std::exchange(filling_, true);
    fillButtonList(buttons_, session_.store, profile, caption, Qt::CaseSensitive, QLatin1Char(' ') + session_.text(kOffText));
    filling_ = wasFilling;
}

void frmFKey::profileChosen()
{
    // The off row gives -1, which lists no buttons.
    fillButtons(profiles_->currentRow() - 1);
    // A new profile starts with the off row chosen, so the key is stored as cleared until a button
    // is chosen.
    buttonChosen();
}

void frmFKey::buttonChosen()
{
    if (!selected_)
        return;
    const int p = profiles_->currentRow(), b = buttons_->currentRow();
    // Both rows must be past the off row: profile "Main" and button "Copy" store "Main|Copy";
    // anything else stores kKeyCleared.
    const QString text = p > 0 && b > 0 ? profiles_->item(p)->text() + QLatin1Char('|') + buttons_->item(b)->text()
                                        : core::kKeyCleared;
    keys_.store(*selected_, core::levelOfModifiers(level_), text);
    redraw();
    parkFocus();
}

void frmFKey::nameEdited(const QString& name)
{
    if (!selected_)
        return;
    keys_.setName(*selected_, name);
    // All places are recaptioned, because a place can take its caption from another key.
    keyCaptions();
}

void frmFKey::clearAssignments()
{
    const int mode = clearMode_->currentIndex();
    // Clears every key, whether or not one is selected.
    if (mode == AllKeysAllLevels) {
        for (int key = 0; key < core::kUserKeyCount; ++key)
            for (int level = 1; level < core::kUserKeyLevels; ++level)
                keys_.store(key, level, core::kKeyCleared);
    } else if (selected_) {
        // Table levels from 1 up; This Key This Level clears only the table level of the current
        // modifier set.
        for (int level = 1; level < core::kUserKeyLevels; ++level)
            if (mode == ThisKeyAllLevels || level == core::levelOfModifiers(level_))
                keys_.store(*selected_, level, core::kKeyCleared);
    }
    // Refreshes the lists from the now cleared table.
    showAssignment();
    redraw();
    parkFocus();
}

void frmFKey::updateClearButton()
{
    const int mode = clearMode_->currentIndex();
    const bool chosen = selected_ && (profiles_->currentRow() > 0 || buttons_->currentRow() > 0);
    // All keys is always enabled, this key at all levels needs a selection, and this key at this
    // level needs a list row past the off entry.
    clear_->setEnabled(chosen || mode == AllKeysAllLevels || (mode == ThisKeyAllLevels && selected_));
}

void frmFKey::updateStateLines()
{
    const bool on = session_.store.settings.FKeysOn != 0;
    // Temporary Off can only change while function keys are on; the temporary line shows "--" when
    // they are off.
    tempOff_->setEnabled(on);
    stateLine_->setText(session_.text(kStateText) + QStringLiteral(" : ") + session_.text(on ? kOnText : kOffText));
    tempStateLine_->setText(session_.text(kTempStateText) + QStringLiteral(" : ")
                            + (on ? session_.text(tempOff_->isChecked() ? kOffText : kOnText) : QStringLiteral("--")));
}

void frmFKey::redraw()
{
    const int level = core::levelOfModifiers(level_);
    for (const KeyPlace& place : keyboard_->places()) {
        // Priority: selected, then unassignable, then assigned at this level, then assigned at any
        // level when Color Mode is checked, then the base colour.
        QColor colour = kKeyColours[place.colourClass];
        if (core::isUnassignableKey(place.key))
            colour = kUnassignableColour;
        else if (keys_.hasAssignment(place.key, level))
            colour = kAssignedColour;
        else if (colourMode_->isChecked() && keys_.hasAnyAssignment(place.key))
            colour = kAssignedElsewhereColour;
        if (selected_ == place.key)
            colour = kSelectedColour;
        keyboard_->setColour(place.key, colour);
    }
    // Any recolouring returns the clear mode to the narrowest choice.
    clearMode_->setCurrentIndex(ThisKeyThisLevel);
    // Called directly, because setCurrentIndex emits no change when the index is already 0.
    updateClearButton();
}

void frmFKey::commit()
{
    core::FileError error;
    // The file is written first; on failure the window stays open with the table still in memory.
    if (!core::WriteUserKeys(session_, &error)) {
        // Nothing is lost: the table stays in memory and the window open.
        session_.errorBox(error, core::userKeysPath(session_));
        return;
    }
    // TempOff is kept only once the file was written.
    core::functionKeys(session_).TempOff = tempOff_->isChecked();
    accept();
}

void frmFKey::showSurvey()
{
    commands::FKeysSurvey(engine_);
    parkFocus();
}

void frmFKey::showHelp()
{
    // A page is shown only when ShowHelpText returns one; focus goes back to the catcher either
    // way.
    if (const std::optional<QString> page = core::ShowHelpText(session_, kHelpText))
        engine_.ui().showViewer(*page, QImage(), 0);
    parkFocus();
}

void frmFKey::warn(const QString& text)
{
    // Warnings carry the window's title text and a single OK button.
    engine_.ui().messageBox(engine::RunUi::Icon::Warning, session_.text(kTitleText), text, engine::RunUi::Buttons::Ok);
}

// The catcher must hold focus for typed keys to choose keys.
void frmFKey::parkFocus() { catcher_->setFocus(Qt::OtherFocusReason); }

}  // namespace events
