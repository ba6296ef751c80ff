#pragma once
// The window-event window: the ten window-event memories, one at a time, with the
// window title to watch for, how it is matched and when the button runs. Every change
// is stored in the memory at once.
#include "events/ui/EventMemoryDialog.h"

#include <array>

class QButtonGroup;
class QCheckBox;
class QLineEdit;

namespace events {

class frmWinResponse : public EventMemoryDialog {
    Q_OBJECT
public:
    static constexpr int kLanguageForm = 26;
    static constexpr int kMemoryCount = 10;
    // The option groups; a checked option's id is the number the memory stores.
    enum OptionGroup { JokerGroup = 0, ExecuteGroup = 1, StateGroup = 2 };

    frmWinResponse(core::Session& session, engine::MacroEngine& engine, QWidget* parent = nullptr);
    ~frmWinResponse() override;

    QLineEdit* titleBox() const { return title_; }
    QCheckBox* ignoreCaseBox() const { return ignoreCase_; }
    QCheckBox* openCloseOnlyBox() const { return openCloseOnly_; }
    QButtonGroup* optionGroup(OptionGroup group) const { return groups_[group]; }

protected:
    MemoryFields fields(int memory) override;
    void loadFields(const MemoryFields& memory) override;
    void storeFields(MemoryFields& memory) const override;
    bool isComplete() const override;

private:
    QWidget* buildTitleGroup();

    QLineEdit* title_ = nullptr;
    QCheckBox* ignoreCase_ = nullptr;
    QCheckBox* openCloseOnly_ = nullptr;
    std::array<QButtonGroup*, 3> groups_{};
};

}  // namespace events
