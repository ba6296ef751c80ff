/*
 * Builds and runs the window-title page of the window-event dialog. buildTitleGroup makes a frame
 * with a title edit, two check boxes and one radio group for each kOptionGroups row, and
 * finishSetup hands it to the base dialog. loadFields and storeFields then map those controls to
 * the chosen memory's texts and numbers, walking the same table so that each button id equals the
 * stored number. Every text edit, toggle or newly checked radio calls changed(), and the setup
 * asks for every change to be stored. isComplete treats a memory with an empty title as
 * incomplete.
 */
#include "events/ui/frmWinResponse.h"

#include "core/Session.h"
#include "events/WindowEvents.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

namespace events {

namespace {

constexpr int kNoTitleText = 420;

using namespace windowevent;

// One radio group: the groups_ slot it fills, its caption and object name, the index into the
// memory's numbers, and option captions whose position becomes the button id.
struct OptionGroupRow {
    frmWinResponse::OptionGroup group;
    const char* title;
    const char* objectName;
    int number;
    std::initializer_list<const char*> options;  // in the order of the stored number
};

// The order here sets grid placement: rows fill cells 1, 2, 3, which are (row 0, col 1), (1, 0)
// and (1, 1).
const OptionGroupRow kOptionGroups[] = {
    {frmWinResponse::JokerGroup, "Joker for Window-Title", "joker", JokerMode,
     {"Left && Right", "Left only", "Right only", "No Joker akzepted"}},
    {frmWinResponse::ExecuteGroup, "Execute if Window ...", "execute", TopBackMode,
     {"Comes to Top", "Goes to Background", "Both (Top && Back)"}},
    {frmWinResponse::StateGroup, "Window-State Condition", "state", StateCondition,
     {"Any Size", "Normal only", "Maximized only"}},
};

// Keeps kMemoryCount equal to the settings array's length, so fields(memory) stays in range for
// memory below kMemoryCount.
static_assert(frmWinResponse::kMemoryCount == std::tuple_size_v<decltype(core::Settings::WindowEvents)>);

// The fixed description the base dialog needs, built before the base constructor runs.
EventWindowSetup windowSetup()
{
    EventWindowSetup setup;
    setup.objectName = "frmWinResponse";
    setup.caption = QStringLiteral("Window Event");
    setup.languageForm = frmWinResponse::kLanguageForm;
    setup.memoryCount = frmWinResponse::kMemoryCount;
    setup.switchTitle = QStringLiteral("WinEv");
    setup.eventsOn = &core::Settings::WindowEventsOn;
    setup.incompleteText = kNoTitleText;
    setup.storeEveryChange = true;
    return setup;
}

}  // namespace

frmWinResponse::frmWinResponse(core::Session& session, engine::MacroEngine& engine, QWidget* parent)
    : EventMemoryDialog(session, engine, parent, windowSetup())
{
    // Must come before the setFocus call, because title_ is null until buildTitleGroup creates it.
    finishSetup(buildTitleGroup());
    title_->setFocus(Qt::OtherFocusReason);
}

frmWinResponse::~frmWinResponse() = default;

QWidget* frmWinResponse::buildTitleGroup()
{
    const auto checkBox = [this](const char* caption, const char* name) {
        auto* box = new QCheckBox(QString::fromLatin1(caption), this);
        box->setObjectName(QString::fromLatin1(name));
        connect(box, &QCheckBox::toggled, this, &frmWinResponse::changed);
        return box;
    };

    title_ = new QLineEdit(this);
    title_->setObjectName(QStringLiteral("title"));
    connect(title_, &QLineEdit::textChanged, this, &frmWinResponse::changed);
    auto* titleLabel = new QLabel(QStringLiteral("Window-Title :"), this);
    titleLabel->setBuddy(title_);

    ignoreCase_ = checkBox("Case not sensitive", "ignoreCase");
    openCloseOnly_ = checkBox("Open/Close only", "openCloseOnly");
    auto* options = new QGroupBox(QStringLiteral("Options"), this);
    auto* optionsColumn = new QVBoxLayout(options);
    optionsColumn->addWidget(memoryOnBox());
    optionsColumn->addWidget(ignoreCase_);
    optionsColumn->addWidget(openCloseOnly_);
    optionsColumn->addStretch();

    // Options at the top left, then the three option groups.
    auto* grid = new QGridLayout;
    grid->addWidget(options, 0, 0);
    // Cell 0 holds the Options box, so groups start at 1; cell / 2 and cell % 2 give the row and
    // column.
    int cell = 1;
    for (const OptionGroupRow& row : kOptionGroups) {
        auto* box = new QGroupBox(QString::fromLatin1(row.title), this);
        box->setObjectName(QString::fromLatin1(row.objectName));
        auto* column = new QVBoxLayout(box);
        auto* group = new QButtonGroup(this);
        // Ids count from 0 in caption order, so a checked button's id is the number the memory
        // stores.
        int id = 0;
        for (const char* option : row.options) {
            auto* radio = new QRadioButton(QString::fromLatin1(option), box);
            group->addButton(radio, id++);
            column->addWidget(radio);
        }
        column->addStretch();
        // In an exclusive group, idToggled fires for the button losing the check and for the one
        // gaining it; acting only on checked calls changed() once per switch.
        connect(group, &QButtonGroup::idToggled, this, [this](int, bool checked) {
            if (checked)
                changed();
        });
        groups_[row.group] = group;
        grid->addWidget(box, cell / 2, cell % 2);
        ++cell;
    }

    auto* titleRow = new QHBoxLayout;
    titleRow->addWidget(titleLabel);
    titleRow->addWidget(title_, 1);

    auto* frame = new QGroupBox(QStringLiteral("Window-Title Assign for this Memory"), this);
    auto* column = new QVBoxLayout(frame);
    column->addLayout(titleRow);
    column->addLayout(grid);
    return frame;
}

MemoryFields frmWinResponse::fields(int memory)
{
    // A reference into the live settings; memory must lie in [0, kMemoryCount).
    core::WindowEvent& m = session().store.settings.WindowEvents[memory];
    return {m.texts, m.numbers};
}

void frmWinResponse::loadFields(const MemoryFields& m)
{
    title_->setText(m.texts[TitleText]);
    // Any nonzero stored number shows as checked, but storeFields writes back only 0 or 1.
    ignoreCase_->setChecked(m.numbers[IgnoreCase] != 0);
    openCloseOnly_->setChecked(m.numbers[OpenCloseOnly] != 0);
    for (const OptionGroupRow& row : kOptionGroups) {
        QButtonGroup* group = groups_[row.group];
        // A number the group has no option for shows as the first option.
        QAbstractButton* option = group->button(m.numbers[row.number]);
        (option ? option : group->button(0))->setChecked(true);
    }
}

void frmWinResponse::storeFields(MemoryFields& m) const
{
    m.texts[TitleText] = title_->text();
    m.numbers[IgnoreCase] = ignoreCase_->isChecked() ? 1 : 0;
    m.numbers[OpenCloseOnly] = openCloseOnly_->isChecked() ? 1 : 0;
    // checkedId() is -1 when no button is checked; the max turns that into 0, the first option.
    for (const OptionGroupRow& row : kOptionGroups)
        m.numbers[row.number] = static_cast<int16_t>(std::max(0, groups_[row.group]->checkedId()));
}

// A memory without a title never fires.
bool frmWinResponse::isComplete() const { return !title_->text().isEmpty(); }

}  // namespace events
