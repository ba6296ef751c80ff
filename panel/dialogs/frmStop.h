#pragma once
// Stop window: stays on top while a run goes on; its button asks the run to stop.
#include "panel/dialogs/FormLanguage.h"

#include <QWidget>
#include <functional>

class QPushButton;

namespace panel {

class frmStop : public QWidget {
    Q_OBJECT
public:
    static constexpr int kLanguageForm = 23;

    frmStop(core::Session& session, std::function<void()> onStop, QWidget* parent = nullptr);

    QPushButton* stopButton() const { return stop_; }

private:
    QPushButton* stop_;
    FormLanguage language_;
};

}  // namespace panel
