#pragma once
// The other-event window: the ten memories for system conditions (network connection,
// clipboard text, running times, keyboard idle time), one at a time, with the condition's
// parameter and the button it runs.
#include "events/ui/EventMemoryDialog.h"

class QComboBox;
class QLabel;
class QLineEdit;

namespace events {

class frmOthResponse : public EventMemoryDialog {
    Q_OBJECT
public:
    static constexpr int kLanguageForm = 27;
    static constexpr int kMemoryCount = 10;

    // `networkNote` is shown under the parameter while a network kind is chosen (empty:
    // no note), for instance when the network state cannot be known.
    frmOthResponse(core::Session& session, engine::MacroEngine& engine, QWidget* parent = nullptr,
                   const QString& networkNote = QString());
    ~frmOthResponse() override;

    // Entries carry their kind (1..6) as item data.
    QComboBox* kindList() const { return kinds_; }
    QLabel* parameterLabel() const { return parameterLabel_; }
    QLineEdit* parameterBox() const { return parameter_; }
    QLabel* networkNoteLabel() const { return networkNote_; }
    int chosenKind() const;  // 0 = none

protected:
    MemoryFields fields(int memory) override;
    void loadFields(const MemoryFields& memory) override;
    void storeFields(MemoryFields& memory) const override;
    bool isComplete() const override;

private:
    QWidget* buildEventGroup(const QString& networkNote);
    void showKind();
    void kindChosen();

    QComboBox* kinds_ = nullptr;
    QLabel* parameterLabel_ = nullptr;
    QLineEdit* parameter_ = nullptr;
    QLabel* networkNote_ = nullptr;
};

}  // namespace events
