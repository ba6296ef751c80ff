/*
 * Builds and runs the timer editor window: the constructor creates every control, lays them out,
 * wires their signals and then shows memory 0 with OK disabled. Each user action goes through
 * connectControls to changed() or a dedicated handler, while the `loading_` flag keeps signals
 * raised by code from counting as edits. OK first asks `confirmLeaving`, then writes the memories
 * to `host_.path` and keeps the window open if that fails. Cancel or the close box re-reads the
 * file when OK shows that something was changed.
 */
#include "events/ui/frmTimer2.h"

#include "core/FileError.h"
#include "core/HelpText.h"
#include "core/Session.h"
#include "engine/MacroEngine.h"
#include "events/ui/ProfileButtonLists.h"
#include "panel/ProgramIcon.h"
#include "panel/dialogs/Placement.h"
#include "platform/Desktop.h"
#include "core/ManualPages.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace events {

namespace {

// Indexes passed to `session_.text` for captions; `kHelpText` is the manual page that `showHelp`
// asks for.
constexpr int kTitleText = 16, kHelpText = core::manual::kEvents, kMemoryText = 195, kProfileText = 235, kButtonText = 236;
// Row counts and list width handed to `makeProfileButtonLists` for the profile and button lists.
constexpr int kProfileRows = 10, kButtonRows = 20, kListWidth = 150;

// The interval choices in the order shown; weekly is never offered.
struct Interval {
    // Used as the choice's id in the `intervals_` group, so `checkedId()` and `idClicked` give the
    // kind itself.
    int kind;
    const char* caption;
    const char* name;
};
// The order sets the rows of the Interval box, and `buildSettings` relies on it: the weekday boxes
// sit beside row 1 (Daily) and the rule box beside the last row (Month2).
constexpr Interval kIntervals[] = {
    {TimerKind::Hourly, "Hourly", "hourly"}, {TimerKind::Daily, "Daily", "daily"},
    {TimerKind::Monthly, "Monthly", "monthly"}, {TimerKind::Once, "Once", "once"},
    {TimerKind::ByMonthRule, "Month2", "month2"},
};

// The caption labels the field in the Date and Time box; the name is its object name and the
// prefix of its arrows' names, such as "dayDown".
struct FieldCaption {
    const char* caption;
    const char* name;
};
// Indexed by `Field`, so the order must stay Day, Month, Hour, Minute.
constexpr FieldCaption kFieldCaptions[frmTimer2::FieldCount] = {
    {"Day", "day"}, {"Month", "month"}, {"Hour", "hour"}, {"Minute", "minute"}};

}  // namespace

frmTimer2::frmTimer2(core::Session& session, engine::MacroEngine& engine, TimerEditorHost& host, QWidget* parent)
    : QDialog(parent), session_(session), engine_(engine), host_(host), open_(engine.state()),
      formLanguage_(session, kLanguageForm)
{
    setObjectName(QStringLiteral("frmTimer2"));
    setWindowTitle(session_.text(kTitleText));
    setWindowIcon(panel::programIcon());
    setWindowFlag(Qt::WindowStaysOnTopHint);
    setModal(true);
    // The weekday captions always come from the desktop's day names here.
    host_.memories->DayNameStyle = 1;
    // Controls must exist before they are connected, and be connected before `loadMemory` runs, so
    // the load is the first thing the wired signals see.
    buildControls();
    connectControls();
    formLanguage_.load(this, {{kTitleText, [this](const QString& text) { setWindowTitle(text); }, {}, {}}});
    rules_->setCurrentIndex(0);
    // Loading sets `loading_`, so the signals this raises store nothing; it also fills the status
    // block through `refreshStatus`.
    loadMemory(0);
    ok_->setEnabled(false);  // enabled by the first change
    panel::centerOnScreen(*this);
}

frmTimer2::~frmTimer2() = default;

// `button` returns null for an id that is not in the group, so a kind that is never offered
// (weekly) gives nullptr.
QRadioButton* frmTimer2::intervalButton(int kind) const
{
    return qobject_cast<QRadioButton*>(intervals_->button(kind));
}

void frmTimer2::buildControls()
{
    // Without auto-default, a push button that has focus does not become the one Enter presses.
    const auto button = [this](const QString& caption, const char* name) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(QString::fromLatin1(name));
        b->setAutoDefault(false);
        return b;
    };
    const auto check = [this](const QString& caption, const char* name) {
        auto* box = new QCheckBox(caption, this);
        box->setObjectName(QString::fromLatin1(name));
        return box;
    };
    // The arrows take no focus, so clicking them leaves focus where it was.
    const auto arrow = [this](Qt::ArrowType type, const QString& name) {
        auto* b = new QToolButton(this);
        b->setObjectName(name);
        b->setArrowType(type);
        b->setFocusPolicy(Qt::NoFocus);
        return b;
    };

    on_ = new QRadioButton(QStringLiteral("On"), this);
    on_->setObjectName(QStringLiteral("on"));
    off_ = new QRadioButton(QStringLiteral("Off"), this);
    off_->setObjectName(QStringLiteral("off"));
    number_ = new QLabel(this);
    number_->setObjectName(QStringLiteral("memoryNumber"));
    number_->setAlignment(Qt::AlignCenter);
    number_->setFixedSize(36, 28);
    // Needed so that the Window colour `showState` puts in the palette is painted behind the
    // number.
    number_->setAutoFillBackground(true);
    QFont big = number_->font();
    big.setBold(true);
    big.setPointSizeF(big.pointSizeF() * 1.3);
    number_->setFont(big);
    memoryDown_ = arrow(Qt::DownArrow, QStringLiteral("memoryDown"));
    memoryUp_ = arrow(Qt::UpArrow, QStringLiteral("memoryUp"));
    stateLine_ = new QLabel(this);
    stateLine_->setObjectName(QStringLiteral("state"));
    weekdayLine_ = new QLabel(this);
    weekdayLine_->setObjectName(QStringLiteral("weekday"));
    dateLine_ = new QLabel(this);
    dateLine_->setObjectName(QStringLiteral("date"));
    timeLine_ = new QLabel(this);
    timeLine_->setObjectName(QStringLiteral("time"));

    const ProfileButtonLists pair = makeProfileButtonLists(session_.store, {kProfileRows, kButtonRows, kListWidth, {}}, this);
    profiles_ = pair.profiles;
    buttons_ = pair.buttons;

    memoryOn_ = check(QStringLiteral("0n"), "memoryOn");
    askBefore_ = check(QStringLiteral("Ask before"), "askBefore");
    askIfPassed_ = check(QStringLiteral("Ask if passed"), "askIfPassed");
    intervals_ = new QButtonGroup(this);
    for (const Interval& interval : kIntervals) {
        auto* choice = new QRadioButton(QString::fromLatin1(interval.caption), this);
        choice->setObjectName(QString::fromLatin1(interval.name));
        // Added with the kind as id; `connectControls` passes that id from `idClicked` straight to
        // `intervalChosen`.
        intervals_->addButton(choice, interval.kind);
    }
    rules_ = new QComboBox(this);
    rules_->setObjectName(QStringLiteral("monthRule"));
    for (const MonthRule& rule : monthRules())
        rules_->addItem(rule.text);
    // Lets the drop-down show `kMonthRuleCount` rows at once.
    rules_->setMaxVisibleItems(kMonthRuleCount);

    const QLocale locale = engine_.desktop().timeLocale();
    for (int day = 0; day < kWeekdayCount; ++day) {
        // Box 0 is Sunday; the locale counts Monday 1 .. Sunday 7.
        const QString name = locale.dayName(day == 0 ? 7 : day, QLocale::LongFormat).left(2);
        // The shared name is replaced at once by one that carries the index, `weekday0` being
        // Sunday.
        weekdays_[day] = check(name, "weekday");
        weekdays_[day]->setObjectName(QStringLiteral("weekday%1").arg(day));
    }
    for (int f = 0; f < FieldCount; ++f) {
        FieldControls& field = fields_[f];
        const QString name = QString::fromLatin1(kFieldCaptions[f].name);
        field.box = new QLineEdit(this);
        field.box->setObjectName(name);
        // The boxes are read-only and take no focus: their values change only through the arrows,
        // Now and CL&R, which keep them inside the ranges they walk.
        field.box->setReadOnly(true);
        field.box->setFocusPolicy(Qt::NoFocus);
        field.box->setAlignment(Qt::AlignCenter);
        // Wide enough for three digits plus a 16-pixel margin.
        field.box->setFixedWidth(field.box->fontMetrics().horizontalAdvance(QStringLiteral("000")) + 16);
        field.box->setAutoFillBackground(true);
        field.down = arrow(Qt::DownArrow, name + QStringLiteral("Down"));
        field.up = arrow(Qt::UpArrow, name + QStringLiteral("Up"));
    }
    quickMessage_ = check(QStringLiteral("Quick Message :"), "quickMessage");
    message_ = new QLineEdit(this);
    message_->setObjectName(QStringLiteral("message"));

    now_ = button(QStringLiteral("&Now"), "now");
    clear_ = button(QStringLiteral("CL&R"), "clear");
    ok_ = button(QStringLiteral("&OK"), "ok");
    cancel_ = button(QStringLiteral("&Cancel"), "cancel");
    help_ = button(QStringLiteral("?"), "help");
    // Keeps the "?" button nearly square, its width being its height plus 8.
    help_->setFixedWidth(help_->sizeHint().height() + 8);

    // Events switch, memory and its status | profiles | buttons | the memory's settings.
    auto* statusColumn = new QVBoxLayout;
    statusColumn->addLayout(buildStatusBlock());
    statusColumn->addStretch();

    auto* actions = new QHBoxLayout;
    actions->addWidget(now_);
    actions->addWidget(clear_);
    actions->addStretch();
    actions->addWidget(help_);
    actions->addSpacing(12);
    actions->addWidget(ok_);
    actions->addWidget(cancel_);

    auto* lists = new QGridLayout;
    lists->addWidget(new QLabel(session_.text(kProfileText), this), 0, 0);
    lists->addWidget(new QLabel(session_.text(kButtonText), this), 0, 1);
    lists->addWidget(profiles_, 1, 0, Qt::AlignTop);
    // The button list spans rows 1 and 2, so the status column fits under the profile list in
    // column 0.
    lists->addWidget(buttons_, 1, 1, 2, 1, Qt::AlignTop);
    lists->addLayout(statusColumn, 2, 0);

    auto* upper = new QHBoxLayout;
    upper->addLayout(lists);
    upper->addLayout(buildSettings());

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(upper);
    layout->addLayout(actions);
    // The window takes the layout's size and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

QLayout* frmTimer2::buildStatusBlock()
{
    auto* events = new QGroupBox(QStringLiteral("Timer Events"), this);
    auto* eventsRow = new QHBoxLayout(events);
    eventsRow->addWidget(on_);
    eventsRow->addWidget(off_);
    eventsRow->addStretch();

    auto* memoryRow = new QHBoxLayout;
    memoryRow->addWidget(new QLabel(session_.text(kMemoryText), this));
    memoryRow->addWidget(memoryDown_);
    memoryRow->addWidget(number_);
    memoryRow->addWidget(memoryUp_);
    memoryRow->addStretch();

    auto* status = new QGroupBox(QStringLiteral("Next Execution of this Mem.:"), this);
    status->setObjectName(QStringLiteral("status"));
    auto* lines = new QVBoxLayout(status);
    lines->setSpacing(2);
    for (QLabel* line : {stateLine_, weekdayLine_, dateLine_, timeLine_})
        lines->addWidget(line);

    auto* block = new QVBoxLayout;
    block->addWidget(events);
    block->addLayout(memoryRow);
    block->addWidget(status);
    return block;
}

QLayout* frmTimer2::buildSettings()
{
    auto* options = new QGroupBox(QStringLiteral("Options"), this);
    auto* optionRows = new QVBoxLayout(options);
    for (QCheckBox* box : {memoryOn_, askBefore_, askIfPassed_})
        optionRows->addWidget(box);

    auto* interval = new QGroupBox(QStringLiteral("Interval"), this);
    auto* intervalRows = new QGridLayout(interval);
    int row = 0;
    for (const Interval& choice : kIntervals)
        intervalRows->addWidget(intervals_->button(choice.kind), row++, 0);
    // The rule box goes beside the last interval row, the Month2 choice that uses it.
    intervalRows->addWidget(rules_, row - 1, 1);
    auto* dayRow = new QHBoxLayout;
    dayRow->setSpacing(2);
    for (QCheckBox* box : weekdays_)
        dayRow->addWidget(box);
    // Row 1 is the Daily choice, whose weekday boxes these are.
    intervalRows->addLayout(dayRow, 1, 1);

    auto* when = new QGroupBox(QStringLiteral("Date and Time"), this);
    auto* whenRows = new QGridLayout(when);
    for (int f = 0; f < FieldCount; ++f) {
        const int column = (f % 2) * 5, line = f / 2;
        whenRows->addWidget(new QLabel(QString::fromLatin1(kFieldCaptions[f].caption), this), line, column);
        whenRows->addWidget(fields_[f].down, line, column + 1);
        whenRows->addWidget(fields_[f].box, line, column + 2);
        whenRows->addWidget(fields_[f].up, line, column + 3);
    }
    whenRows->setColumnMinimumWidth(4, 16);
    whenRows->setColumnStretch(9, 1);

    auto* quick = new QGroupBox(this);
    auto* quickRows = new QVBoxLayout(quick);
    quickRows->addWidget(quickMessage_);
    quickRows->addWidget(message_);

    auto* column = new QVBoxLayout;
    column->addWidget(options);
    column->addWidget(interval);
    column->addWidget(when);
    column->addWidget(quick);
    column->addStretch();
    return column;
}

void frmTimer2::connectControls()
{
    // Only what the user does counts as a change; loading a memory sets the same
    // controls without storing them back.
    const auto store = [this] {
        if (!loading_)
            changed();
    };
    connect(on_, &QRadioButton::clicked, this, store);
    connect(off_, &QRadioButton::clicked, this, store);
    connect(memoryUp_, &QToolButton::clicked, this, [this] { stepMemory(+1); });
    connect(memoryDown_, &QToolButton::clicked, this, [this] { stepMemory(-1); });
    // A profile picked by the user refills the button list with its first caption before storing.
    // During a load this is skipped because `loadMemory` fills the list itself with the memory's
    // caption.
    connect(profiles_, &QListWidget::currentRowChanged, this, [this, store] {
        if (loading_)
            return;
        fillButtons(QString());
        store();
    });
    connect(buttons_, &QListWidget::currentRowChanged, this, store);
    for (QCheckBox* box : {memoryOn_, askBefore_, askIfPassed_})
        connect(box, &QCheckBox::clicked, this, store);
    // `idClicked` comes only from a click, so no `loading_` check is needed; `intervalChosen`
    // stores through `changed`.
    connect(intervals_, &QButtonGroup::idClicked, this, &frmTimer2::intervalChosen);
    connect(rules_, &QComboBox::currentIndexChanged, this, store);
    for (int day = 0; day < kWeekdayCount; ++day)
        connect(weekdays_[day], &QCheckBox::clicked, this, [this, day] { weekdayClicked(day); });
    for (int f = 0; f < FieldCount; ++f) {
        const auto field = static_cast<Field>(f);
        connect(fields_[f].down, &QToolButton::clicked, this, [this, field] { stepField(field, -1); });
        connect(fields_[f].up, &QToolButton::clicked, this, [this, field] { stepField(field, +1); });
    }
    connect(quickMessage_, &QCheckBox::clicked, this, &frmTimer2::quickMessageClicked);
    connect(message_, &QLineEdit::textEdited, this, store);
    connect(now_, &QPushButton::clicked, this, &frmTimer2::takeNow);
    // `clearControls` sets and restores `loading_` itself, so the reset stores nothing until the
    // `changed` call that follows.
    connect(clear_, &QPushButton::clicked, this, [this] {
        clearControls(true);
        changed();
    });
    connect(ok_, &QPushButton::clicked, this, &frmTimer2::commit);
    connect(cancel_, &QPushButton::clicked, this, &frmTimer2::reject);
    connect(help_, &QPushButton::clicked, this, &frmTimer2::showHelp);
}

void frmTimer2::commit()
{
    // A "No" to the question keeps the window open on the current memory.
    if (!confirmLeaving())
        return;
    core::FileError error;
    if (!writeTimerEvents(host_.path, *host_.memories, &error)) {
        // The edits stay in memory and the window stays open, so nothing is lost.
        engine_.ui().messageBox(engine::RunUi::Icon::Critical, QString::fromLatin1(core::kErrorBoxTitle),
                                core::errorBoxText(error, host_.path) + QStringLiteral("\r\n"),
                                engine::RunUi::Buttons::Ok);
        return;
    }
    // The host's callback is called only when it has been set, and only after a successful write.
    if (host_.accepted)
        host_.accepted();
    accept();
}

void frmTimer2::reject()
{
    // OK is enabled once anything was changed: then the file's state comes back.
    if (ok_->isEnabled()) {
        TimerEvents fromFile;
        // A fresh `TimerEvents` is filled from the file and then replaces all of the host's
        // memories, discarding every edit made in this window.
        readTimerEvents(host_.path, fromFile);
        *host_.memories = fromFile;
    }
    QDialog::reject();
}

void frmTimer2::showHelp()
{
    // The viewer opens only when `ShowHelpText` returns a page.
    if (const std::optional<QString> page = core::ShowHelpText(session_, kHelpText))
        engine_.ui().showViewer(*page, QImage(), 0);
}

// Every clock reading in the window (status, Now, due times) comes through here, so a host that
// supplies `now` controls them all.
QDateTime frmTimer2::now() const { return host_.now ? host_.now() : engine_.desktop().currentDateTime(); }

}  // namespace events
