#pragma once
// The edge-hide window: which screen edges hide and bring back the panel when the
// pointer touches them. OK stores the choice and writes the configuration; the close
// box leaves everything as it was.
#include "core/ManualPages.h"
#include "panel/EdgeHide.h"
#include "panel/dialogs/FormLanguage.h"

#include <QDialog>
#include <array>

class QCheckBox;
class QPushButton;

namespace core {
struct Session;
}
namespace engine {
class MacroEngine;
}

namespace panel {

class frmMouseHide : public QDialog {
    Q_OBJECT
public:
    static constexpr int kLanguageForm = 6;
    static constexpr int kHelpText = core::manual::kEdgeHide;

    frmMouseHide(core::Session& session, engine::MacroEngine& engine, QWidget* parent = nullptr);

    QCheckBox* onBox() const { return on_; }
    QCheckBox* edgeBox(int edge) const { return edges_[edge]; }  // in the order of EdgeHideEdges
    QCheckBox* clickBox() const { return click_; }
    QCheckBox* followBox() const { return follow_; }
    QPushButton* okButton() const { return ok_; }
    QPushButton* helpButton() const { return help_; }

public slots:
    void accept() override;

private:
    void enableOptions();
    void showHelp();

    core::Session& session_;
    engine::MacroEngine& engine_;
    QCheckBox* on_;
    std::array<QCheckBox*, kEdgeCount> edges_{};
    QCheckBox* click_;
    QCheckBox* follow_;
    QPushButton* ok_;
    QPushButton* help_;
    FormLanguage language_;
};

}  // namespace panel
