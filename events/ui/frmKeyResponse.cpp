/*
 * Edits the key-event memories through EventMemoryDialog, which gets its names, texts and switch
 * from keySetup and receives the group built here through finishSetup. The group holds a modifier
 * list, a KeyBox that records a pressed key, and a read-only field with the recorded key code.
 * fields hands the base one memory's texts and numbers; loadFields and storeFields move them
 * between that memory and the controls, and a memory is complete only when its key code is not 0.
 */
#include "events/ui/frmKeyResponse.h"

#include "core/Session.h"
#include "events/KeyEvents.h"
#include "events/ui/KeyBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <algorithm>

namespace events {

namespace {

constexpr int kNoKeyText = 404;

// The modifier list; an entry's index is the memory's modifier set (Shift 1, Ctrl 2, Alt 4).
constexpr const char* kModifierNames[] = {"NORMAL", "SHIFT",       "CTRL",        "SHIFT + CTRL",
                                          "ALT",    "SHIFT + ALT", "CTRL + ALT",  "SHIFT + CTRL + ALT"};

EventWindowSetup keySetup()
{
    EventWindowSetup setup;
    setup.objectName = "frmKeyResponse";
    setup.caption = QStringLiteral("Key Event");
    setup.languageForm = frmKeyResponse::kLanguageForm;
    setup.memoryCount = frmKeyResponse::kMemoryCount;
    setup.switchTitle = QStringLiteral("KeyEv");
    // A pointer to the Settings member that holds this window's on and off switch.
    setup.eventsOn = &core::Settings::KeyEventsOn;
    setup.incompleteText = kNoKeyText;
    return setup;
}

}  // namespace

frmKeyResponse::frmKeyResponse(core::Session& session, engine::MacroEngine& engine, QWidget* parent)
    : EventMemoryDialog(session, engine, parent, keySetup())
{
    finishSetup(buildKeyGroup());
    // Focus starts in the key box, so the first key pressed is recorded.
    keyBox_->setFocus(Qt::OtherFocusReason);
}

frmKeyResponse::~frmKeyResponse() = default;

QLineEdit* frmKeyResponse::keyBox() const { return keyBox_; }

QWidget* frmKeyResponse::buildKeyGroup()
{
    modifiers_ = new QComboBox(this);
    modifiers_->setObjectName(QStringLiteral("modifiers"));
    for (const char* name : kModifierNames)
        modifiers_->addItem(QString::fromLatin1(name));
    connect(modifiers_, &QComboBox::currentIndexChanged, this, &frmKeyResponse::changed);
    keyBox_ = new KeyBox(this);
    keyBox_->recorded = [this](const RecordedKey& key) { keyRecorded(key); };
    keyCode_ = new QLineEdit(this);
    keyCode_->setObjectName(QStringLiteral("keyCode"));
    keyCode_->setReadOnly(true);
    keyCode_->setFocusPolicy(Qt::NoFocus);
    keyCode_->setFixedWidth(keyCode_->fontMetrics().horizontalAdvance(QStringLiteral("00000")) + 12);

    auto* keyGroup = new QGroupBox(QStringLiteral("Key Assign of this Memory"), this);
    auto* keyGrid = new QGridLayout(keyGroup);
    keyGrid->addWidget(memoryOnBox(), 0, 0);
    keyGrid->addWidget(modifiers_, 0, 1, 1, 2);
    keyGrid->addWidget(keyBox_, 1, 1);
    keyGrid->addWidget(keyCode_, 1, 2);
    keyGrid->setColumnStretch(1, 1);
    return keyGroup;
}

MemoryFields frmKeyResponse::fields(int memory)
{
    core::KeyEvent& m = session().store.settings.KeyEvents[memory];
    return {m.texts, m.numbers};
}

void frmKeyResponse::loadFields(const MemoryFields& m)
{
    const int modifiers = m.numbers[ModifierSet];
    // A stored set outside the list falls back to NORMAL, entry 0.
    modifiers_->setCurrentIndex(modifiers >= 0 && modifiers < modifiers_->count() ? modifiers : 0);
    keyBox_->setText(m.texts[KeyLabel]);
    keyCode_->setText(QString::number(m.numbers[KeyCode]));
}

void frmKeyResponse::storeFields(MemoryFields& m) const
{
    m.texts[KeyLabel] = keyBox_->text();
    // An empty selection, index -1, is stored as 0.
    m.numbers[ModifierSet] = static_cast<int16_t>(std::max(0, modifiers_->currentIndex()));
    // A field that is not a number reads as 0, which isComplete treats as no key.
    m.numbers[KeyCode] = static_cast<int16_t>(keyCode_->text().toInt());
}

bool frmKeyResponse::isComplete() const { return keyCode_->text().toInt() != 0; }

void frmKeyResponse::keyRecorded(const RecordedKey& key)
{
    keyCode_->setText(QString::number(key.code));
    // Only the code field is set here; changed marks the memory as edited.
    changed();
}

}  // namespace events
