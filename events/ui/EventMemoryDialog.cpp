/*
 * Shared base of the event-memory windows, which edit memories of the store in place through the
 * references in MemoryFields. The constructor only creates the common widgets; the derived window
 * builds its own group and calls finishSetup, which lays everything out, applies the language and
 * loads the first memory. While controls are being filled from a memory, loading_ stops their
 * signals from counting as user edits. edited_ then decides whether leaving a memory writes the
 * lists back into it. OK's enabled state marks that the store was touched: OK writes the file, and
 * Cancel reads it back only when OK is enabled.
 */
#include "events/ui/EventMemoryDialog.h"

#include "core/ConfigFile.h"
#include "core/HelpText.h"
#include "core/Session.h"
#include "engine/MacroEngine.h"
#include "events/ui/FirstEntriesQuestion.h"
#include "events/ui/ProfileButtonLists.h"
#include "panel/ProgramIcon.h"
#include "panel/dialogs/Placement.h"
#include "core/ManualPages.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

namespace events {

namespace {

// Language texts of the event windows.
constexpr int kMemoryText = 195, kOffText = 357, kWaitingText = 359, kEventsText = 397;
constexpr int kHelpText = core::manual::kEvents;

constexpr int kProfileRows = 10, kButtonRows = 20, kListWidth = 170;

// Names are matched letter case aside, as a button run looks them up.
constexpr Qt::CaseSensitivity kNameMatch = Qt::CaseInsensitive;

// No current row gives an empty text, so a memory stored with nothing selected keeps empty profile
// and button fields.
QString currentText(const QListWidget* list)
{
    const QListWidgetItem* item = list->currentItem();
    return item ? item->text() : QString();
}

}  // namespace

// formLanguage_ reads setup_ rather than the moved-from parameter; it can, because setup_ is
// declared, and so built, before formLanguage_.
EventMemoryDialog::EventMemoryDialog(core::Session& session, engine::MacroEngine& engine, QWidget* parent,
                                     EventWindowSetup setup)
    : QDialog(parent, Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      session_(session), engine_(engine), setup_(std::move(setup)), open_(engine.state()),
      formLanguage_(session, setup_.languageForm)
{
    setObjectName(QString::fromLatin1(setup_.objectName));
    setWindowTitle(setup_.caption);
    setWindowIcon(panel::programIcon());
    setModal(true);
    // Only the widgets are made here; layout and the first load wait for finishSetup, since they
    // need the derived window's controls and virtual calls.
    buildControls();
}

EventMemoryDialog::~EventMemoryDialog() = default;

void EventMemoryDialog::buildControls()
{
    // autoDefault is off, so a focused push button does not become the dialog's default and Enter
    // does not press it.
    const auto button = [this](const QString& caption, const char* name) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(QString::fromLatin1(name));
        b->setAutoDefault(false);
        return b;
    };
    const auto arrow = [this](Qt::ArrowType type, const char* name) {
        auto* b = new QToolButton(this);
        b->setObjectName(QString::fromLatin1(name));
        b->setArrowType(type);
        return b;
    };

    eventsOn_ = new QRadioButton(QStringLiteral("On"), this);
    eventsOn_->setObjectName(QStringLiteral("eventsOn"));
    eventsOff_ = new QRadioButton(QStringLiteral("Off"), this);
    eventsOff_->setObjectName(QStringLiteral("eventsOff"));
    // The switch takes effect in the store at once. It is no change of the memory shown,
    // so it does not make that memory be written back from the lists.
    connect(eventsOn_, &QRadioButton::toggled, this, [this](bool on) {
        // Radio buttons sharing a parent are exclusive, so checking "Off" unchecks "On" and this
        // slot also sees the switch going off.
        session_.store.settings.*setup_.eventsOn = on;
        if (!loading_)
            ok_->setEnabled(true);
        showStatus();
    });

    memoryNumber_ = new QLabel(this);
    memoryNumber_->setObjectName(QStringLiteral("memoryNumber"));
    memoryNumber_->setAlignment(Qt::AlignCenter);
    memoryNumber_->setAutoFillBackground(true);
    // Wide enough for a three-digit number, with 16 pixels to spare.
    memoryNumber_->setFixedWidth(memoryNumber_->fontMetrics().horizontalAdvance(QStringLiteral("000")) + 16);
    QFont numberFont = memoryNumber_->font();
    numberFont.setBold(true);
    numberFont.setPointSizeF(numberFont.pointSizeF() * 1.5);
    memoryNumber_->setFont(numberFont);
    memoryUp_ = arrow(Qt::UpArrow, "memoryUp");
    memoryDown_ = arrow(Qt::DownArrow, "memoryDown");
    connect(memoryUp_, &QToolButton::clicked, this, [this] { step(1); });
    connect(memoryDown_, &QToolButton::clicked, this, [this] { step(-1); });

    status_ = new QLabel(this);
    status_->setObjectName(QStringLiteral("status"));
    status_->setWordWrap(true);
    status_->setMinimumWidth(220);

    memoryOn_ = new QCheckBox(QStringLiteral("0n"), this);
    memoryOn_->setObjectName(QStringLiteral("memoryOn"));
    // changed() runs first, so edited_ is already set when storeControls checks it; "0n" is stored
    // at once whatever storeEveryChange says.
    connect(memoryOn_, &QCheckBox::toggled, this, [this] {
        changed();
        if (!loading_)
            storeControls();
    });

    const ProfileButtonLists lists = makeProfileButtonLists(session_.store, {kProfileRows, kButtonRows, kListWidth, {}}, this);
    profiles_ = lists.profiles;
    buttons_ = lists.buttons;
    // loadMemory sets the profile row itself and fills the buttons with the stored caption; the
    // loading_ check keeps this slot from refilling them with none.
    connect(profiles_, &QListWidget::currentRowChanged, this, [this](int row) {
        if (loading_)
            return;
        fillButtons(row, QString());
        changed();
    });
    connect(buttons_, &QListWidget::currentRowChanged, this, &EventMemoryDialog::changed);

    clear_ = button(QStringLiteral("CL&R"), "clear");
    ok_ = button(QStringLiteral("&OK"), "ok");
    cancel_ = button(QStringLiteral("&Cancel"), "cancel");
    help_ = button(QStringLiteral("?"), "help");
    connect(clear_, &QPushButton::clicked, this, &EventMemoryDialog::clearMemory);
    connect(ok_, &QPushButton::clicked, this, &EventMemoryDialog::commit);
    connect(cancel_, &QPushButton::clicked, this, &EventMemoryDialog::reject);
    connect(help_, &QPushButton::clicked, this, &EventMemoryDialog::showHelp);
}

void EventMemoryDialog::finishSetup(QWidget* memoryGroup, std::vector<core::LanguageBinding> bindings)
{
    // Left: the events switch, the memory number, its status and the memory's own
    // controls; then the profile and button lists; the window's buttons at the right.
    auto* eventsGroup = new QGroupBox(setup_.switchTitle, this);
    auto* eventsRow = new QHBoxLayout(eventsGroup);
    eventsRow->addWidget(eventsOn_);
    eventsRow->addWidget(eventsOff_);
    eventsRow->addStretch();

    auto* memoryGroupBox = new QGroupBox(QStringLiteral("Memory"), this);
    auto* memoryRow = new QHBoxLayout(memoryGroupBox);
    auto* arrows = new QVBoxLayout;
    arrows->setSpacing(0);
    arrows->addWidget(memoryUp_);
    arrows->addWidget(memoryDown_);
    memoryRow->addWidget(memoryNumber_);
    memoryRow->addLayout(arrows);
    memoryRow->addStretch();
    // The number is as tall as the two stacked arrows beside it.
    memoryNumber_->setFixedHeight(memoryUp_->sizeHint().height() * 2);

    auto* top = new QHBoxLayout;
    top->addWidget(eventsGroup, 1);
    top->addWidget(memoryGroupBox);

    auto* statusGroup = new QGroupBox(QStringLiteral("Status of this Memory :"), this);
    auto* statusRow = new QVBoxLayout(statusGroup);
    statusRow->addWidget(status_);

    auto* left = new QVBoxLayout;
    left->addLayout(top);
    left->addWidget(statusGroup);
    left->addWidget(memoryGroup);
    left->addStretch();

    const auto listColumn = [this](const QString& caption, QListWidget* list) {
        auto* column = new QVBoxLayout;
        auto* label = new QLabel(caption, this);
        label->setBuddy(list);
        column->addWidget(label);
        column->addWidget(list);
        column->addStretch();
        return column;
    };

    auto* actions = new QVBoxLayout;
    actions->addWidget(clear_);
    actions->addStretch();
    actions->addWidget(help_);
    actions->addSpacing(12);
    actions->addWidget(ok_);
    actions->addWidget(cancel_);

    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left);
    layout->addLayout(listColumn(QStringLiteral("Profile :"), profiles_));
    layout->addLayout(listColumn(QStringLiteral("Button to execute :"), buttons_));
    layout->addLayout(actions);
    // The window takes the size of its contents and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    if (setup_.captionText != 0)
        bindings.push_back({setup_.captionText, [this](const QString& text) { setWindowTitle(text); }, {}, {}});
    formLanguage_.load(this, std::move(bindings));
    // Loading memory 0 leaves OK disabled, and it is disabled again explicitly because nothing has
    // changed yet.
    loadMemory(0);
    ok_->setEnabled(false);
    panel::centerOnScreen(*this);
}

// Every control set here fires its signal; with loading_ true those signals neither mark an edit
// nor store anything. edited_ is cleared last, after all of them.
void EventMemoryDialog::loadMemory(int memory)
{
    loading_ = true;
    memory_ = memory;
    const MemoryFields m = fields(memory_);
    (session_.store.settings.*setup_.eventsOn ? eventsOn_ : eventsOff_)->setChecked(true);
    memoryOn_->setChecked(m.numbers[kMemoryOnNumber] != 0);
    // The profile is found by name without regard to letter case; the button list is then filled
    // for that row and selects the stored caption.
    const int profile = rowOf(profiles_, m.texts[kProfileText], kNameMatch);
    profiles_->setCurrentRow(profile);
    fillButtons(profile, m.texts[kButtonText]);
    loadFields(m);
    memoryNumber_->setText(QString::number(memory_ + 1));
    loading_ = false;
    edited_ = false;
    showStatus();
}

void EventMemoryDialog::fillButtons(int profile, const QString& caption)
{
    // The earlier flag is restored rather than cleared, so a refill inside loadMemory stays in
    // loading mode. A refill after a profile change still keeps the new button rows from counting
    // as an edit.
    const bool wasLoading = std::exchange(loading_, true);
    fillButtonList(buttons_, session_.store, profile, caption, kNameMatch);
    loading_ = wasLoading;
}

// Only a memory the user changed is written: one merely looked at keeps what it holds,
// even a profile or button the lists cannot show.
void EventMemoryDialog::storeControls()
{
    if (!edited_)
        return;
    // m refers into the store, so the assignments below change the memory itself, not a copy.
    MemoryFields m = fields(memory_);
    m.texts[kProfileText] = currentText(profiles_);
    m.texts[kButtonText] = currentText(buttons_);
    m.numbers[kMemoryOnNumber] = memoryOn_->isChecked() ? 1 : 0;
    storeFields(m);
}

void EventMemoryDialog::changed()
{
    if (!loading_) {
        edited_ = true;
        ok_->setEnabled(true);
        if (setup_.storeEveryChange)
            storeControls();
    }
    showStatus();
}

// The events switch ranks first: with events off, a memory that is itself off or incomplete still
// shows "events off".
EventMemoryDialog::Status EventMemoryDialog::status() const
{
    if (!eventsOn_->isChecked())
        return Status::EventsOff;
    if (!memoryOn_->isChecked())
        return Status::MemoryOff;
    return isComplete() ? Status::Waiting : Status::Incomplete;
}

QColor EventMemoryDialog::statusColour() const { return status() == Status::Waiting ? kGreen : kDarkRed; }

void EventMemoryDialog::showStatus()
{
    const QString space = QStringLiteral(" ");
    QString text;
    switch (status()) {
    case Status::MemoryOff:
        // memory_ counts from 0 and the window from 1, so memory_ 2 shows as memory 3.
        text = space + session_.text(kMemoryText) + space + QString::number(memory_ + 1) + space + session_.text(kOffText);
        break;
    case Status::Waiting:
        text = space + session_.text(kWaitingText) + QStringLiteral(" ...");
        break;
    case Status::Incomplete:
        text = space + session_.text(setup_.incompleteText);
        break;
    case Status::EventsOff:
        text = space + session_.text(kEventsText) + space + session_.text(kOffText);
        break;
    }
    status_->setText(text);
    const QColor colour = statusColour();
    QPalette statusPalette = status_->palette();
    statusPalette.setColor(QPalette::WindowText, colour);
    status_->setPalette(statusPalette);
    QPalette numberPalette = memoryNumber_->palette();
    numberPalette.setColor(QPalette::Window, colour);
    numberPalette.setColor(QPalette::WindowText, Qt::white);
    memoryNumber_->setPalette(numberPalette);
}

// A memory switched on but left at the lists' first entries is most likely unfinished.
bool EventMemoryDialog::confirmLeaving()
{
    // Leaving goes ahead without asking unless something changed, the memory would be waiting, and
    // neither list is past its first row. currentRow() is -1 with no selection, so no selection
    // counts as the first row here.
    if (!ok_->isEnabled() || status() != Status::Waiting || profiles_->currentRow() > 0 || buttons_->currentRow() > 0)
        return true;
    return confirmFirstEntries(session_, engine_.ui());
}

void EventMemoryDialog::step(int delta)
{
    if (!confirmLeaving())
        return;
    storeControls();
    const int count = setup_.memoryCount;
    // The count is added before the modulo so stepping down wraps: memory_ 0, delta -1, count 10
    // gives (0 - 1 + 10) % 10 = 9.
    loadMemory((memory_ + delta + count) % count);
}

void EventMemoryDialog::clearMemory()
{
    // The fills write zeros and empty texts straight into the store. Reloading then clears
    // edited_, so the lists cannot write the old profile and button back over the cleared memory.
    MemoryFields m = fields(memory_);
    std::fill(m.texts.begin(), m.texts.end(), QString());
    std::fill(m.numbers.begin(), m.numbers.end(), int16_t{0});
    loadMemory(memory_);
    // loadMemory does not enable OK, so it is done here to mark the store as changed.
    ok_->setEnabled(true);
}

void EventMemoryDialog::commit()
{
    if (!confirmLeaving())
        return;
    // The memory shown is written back first, so the file gets the controls' current state.
    storeControls();
    // A failed write has shown its message; the memories stay in effect for this run.
    core::WriteConfiguration(session_);
    // Refreshes the menus' check marks and re-arms the event watchers on the new memories.
    if (session_.panel.refreshCheckMarks)
        session_.panel.refreshCheckMarks();
    accept();
}

void EventMemoryDialog::reject()
{
    // Because the windows edit the store directly, including the events switch, reading the file
    // back is what undoes the changes; an untouched store is not reread.
    if (ok_->isEnabled())
        core::ReadConfiguration(session_, false);
    QDialog::reject();
}

void EventMemoryDialog::showHelp()
{
    if (const std::optional<QString> page = core::ShowHelpText(session_, kHelpText))
        engine_.ui().showViewer(*page, QImage(), 0);
}

}  // namespace events
