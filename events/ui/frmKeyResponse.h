#pragma once
// The keyboard-event window: the twenty key-event memories, one at a time, with the
// key combination and the button it runs.
#include "events/ui/EventMemoryDialog.h"
#include "events/ui/KeyBoxNames.h"

class QComboBox;
class QLineEdit;

namespace events {

class KeyBox;

class frmKeyResponse : public EventMemoryDialog {
    Q_OBJECT
public:
    static constexpr int kLanguageForm = 25;
    static constexpr int kMemoryCount = 20;

    frmKeyResponse(core::Session& session, engine::MacroEngine& engine, QWidget* parent = nullptr);
    ~frmKeyResponse() override;

    QComboBox* modifierList() const { return modifiers_; }
    QLineEdit* keyBox() const;
    QLineEdit* keyCodeField() const { return keyCode_; }

protected:
    MemoryFields fields(int memory) override;
    void loadFields(const MemoryFields& memory) override;
    void storeFields(MemoryFields& memory) const override;
    bool isComplete() const override;

private:
    QWidget* buildKeyGroup();
    void keyRecorded(const RecordedKey& key);

    QComboBox* modifiers_ = nullptr;
    KeyBox* keyBox_ = nullptr;
    QLineEdit* keyCode_ = nullptr;
};

}  // namespace events
