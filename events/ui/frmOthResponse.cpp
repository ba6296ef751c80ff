/*
 * Edits the other-event memories through EventMemoryDialog, adding a group with an event-kind
 * list, a parameter box and a note for network kinds. kKinds holds, per kind, its language texts
 * and whether it takes a parameter or follows the network. The list carries each kind as item
 * data, so loadFields and storeFields move kind numbers rather than rows. showKind sets the label,
 * box and note from the kind shown, and a kind chosen by the user clears the parameter.
 */
#include "events/ui/frmOthResponse.h"

#include "core/Session.h"
#include "events/OtherEvents.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <algorithm>
#include <vector>

namespace events {

namespace {

constexpr int kCaptionText = 441, kNoKindText = 443;

using namespace otherevent;

// The kinds: their list text, the parameter label, whether they take a parameter and
// whether they follow the network connection.
struct KindRow {
    int kind;
    int text;
    const char* textSuffix;
    int label;
    const char* labelSuffix;
    bool takesParameter;
    bool network;
};

// Texts and labels are language text numbers with fixed suffixes appended; two kinds share one
// label.
const KindRow kKinds[] = {
    {Connected, 444, " (W9x)", 448, " :", true, true},
    {NotConnected, 445, " (W9x)", 449, ".", false, true},
    {ClipboardText, 446, "", 450, " :", true, false},
    {ProgramRunning, 447, "", 451, " :", true, false},
    {SystemRunning, 453, "", 451, " :", true, false},
    {Idle, 454, "", 455, " :", true, false},
};

// nullptr for any number not in kKinds, including 0.
const KindRow* rowOf(int kind)
{
    const auto* found = std::find_if(std::begin(kKinds), std::end(kKinds), [kind](const KindRow& k) { return k.kind == kind; });
    return found == std::end(kKinds) ? nullptr : found;
}

// The build fails if the window's memory count differs from the size of the settings array.
static_assert(frmOthResponse::kMemoryCount == std::tuple_size_v<decltype(core::Settings::OtherEvents)>);

EventWindowSetup otherSetup()
{
    EventWindowSetup setup;
    setup.objectName = "frmOthResponse";
    setup.caption = QStringLiteral("Other Events");
    setup.captionText = kCaptionText;
    setup.languageForm = frmOthResponse::kLanguageForm;
    setup.memoryCount = frmOthResponse::kMemoryCount;
    setup.switchTitle = QStringLiteral("OthEv");
    setup.eventsOn = &core::Settings::OtherEventsOn;
    setup.incompleteText = kNoKindText;
    return setup;
}

}  // namespace

frmOthResponse::frmOthResponse(core::Session& session, engine::MacroEngine& engine, QWidget* parent,
                               const QString& networkNote)
    : EventMemoryDialog(session, engine, parent, otherSetup())
{
    finishSetup(buildEventGroup(networkNote));
}

frmOthResponse::~frmOthResponse() = default;

QWidget* frmOthResponse::buildEventGroup(const QString& networkNote)
{
    // The kind rides on each entry as item data, so the list text can be anything the
    // language gives; sorted by that text.
    kinds_ = new QComboBox(this);
    kinds_->setObjectName(QStringLiteral("kinds"));
    std::vector<std::pair<QString, int>> entries;
    for (const KindRow& k : kKinds)
        entries.emplace_back(session().text(k.text) + QString::fromLatin1(k.textSuffix), k.kind);
    // Sorted by the translated text, letter case aside, so the order follows the language.
    std::sort(entries.begin(), entries.end(),
              [](const auto& a, const auto& b) { return a.first.compare(b.first, Qt::CaseInsensitive) < 0; });
    for (const auto& [text, kind] : entries)
        kinds_->addItem(text, kind);
    connect(kinds_, &QComboBox::currentIndexChanged, this, &frmOthResponse::kindChosen);
    auto* kindLabel = new QLabel(QStringLiteral("Event :"), this);
    kindLabel->setBuddy(kinds_);

    parameterLabel_ = new QLabel(this);
    parameterLabel_->setObjectName(QStringLiteral("parameterLabel"));
    parameter_ = new QLineEdit(this);
    parameter_->setObjectName(QStringLiteral("parameter"));
    connect(parameter_, &QLineEdit::textChanged, this, &frmOthResponse::changed);
    parameterLabel_->setBuddy(parameter_);

    networkNote_ = new QLabel(networkNote, this);
    networkNote_->setObjectName(QStringLiteral("networkNote"));
    networkNote_->setWordWrap(true);
    // Keeps its room while hidden, so choosing a kind does not resize the window.
    QSizePolicy notePolicy = networkNote_->sizePolicy();
    // An empty note is never shown, so it keeps no room.
    notePolicy.setRetainSizeWhenHidden(!networkNote.isEmpty());
    networkNote_->setSizePolicy(notePolicy);
    networkNote_->hide();

    auto* frame = new QGroupBox(QStringLiteral("Event Assign for this Memory"), this);
    auto* grid = new QGridLayout(frame);
    grid->addWidget(memoryOnBox(), 0, 0, 1, 2);
    grid->addWidget(kindLabel, 1, 0);
    grid->addWidget(kinds_, 1, 1);
    grid->addWidget(parameterLabel_, 2, 0, 1, 2);
    grid->addWidget(parameter_, 3, 0, 1, 2);
    grid->addWidget(networkNote_, 4, 0, 1, 2);
    grid->setColumnStretch(1, 1);
    return frame;
}

// No entry, index -1, reads as kind 0, which counts as no kind.
int frmOthResponse::chosenKind() const { return kinds_->currentIndex() < 0 ? 0 : kinds_->currentData().toInt(); }

MemoryFields frmOthResponse::fields(int memory)
{
    core::OtherEvent& m = session().store.settings.OtherEvents[memory];
    return {m.texts, m.numbers};
}

void frmOthResponse::loadFields(const MemoryFields& m)
{
    parameter_->setText(m.texts[EventParameter]);
    // kindChosen ignores the index change while loading, and showKind runs here directly because
    // an unchanged index emits nothing.
    kinds_->setCurrentIndex(kinds_->findData(static_cast<int>(m.numbers[EventKind])));  // none: no entry
    showKind();
}

void frmOthResponse::storeFields(MemoryFields& m) const
{
    m.texts[EventParameter] = parameter_->text();
    m.numbers[EventKind] = static_cast<int16_t>(chosenKind());
}

// A memory without a kind is incomplete.
bool frmOthResponse::isComplete() const { return chosenKind() != 0; }

// The parameter label, the box's state and the network note follow the kind shown.
void frmOthResponse::showKind()
{
    const KindRow* row = rowOf(chosenKind());
    // An unknown kind leaves the label empty.
    parameterLabel_->setText(row ? QStringLiteral(" ") + session().text(row->label) + QString::fromLatin1(row->labelSuffix)
                                  : QString());
    parameter_->setEnabled(row && row->takesParameter);
    // The note shows only for network kinds and only when it has text.
    networkNote_->setVisible(row && row->network && !networkNote_->text().isEmpty());
}

// A new kind starts with an empty parameter: the old one meant something else.
void frmOthResponse::kindChosen()
{
    // Loading sets the kind from the memory; clearing here would wipe the stored parameter.
    if (loading())
        return;
    showKind();
    parameter_->clear();
    changed();
    // Focus moves to the parameter only when the new kind takes one.
    if (parameter_->isEnabled())
        parameter_->setFocus(Qt::OtherFocusReason);
}

}  // namespace events
