#pragma once
// The key box of the keyboard-event window: every key pressed in it, Tab and Esc
// included, is recorded as the memory's key instead of being typed or moving the focus.
#include "events/ui/KeyBoxNames.h"

#include <QLineEdit>
#include <functional>

namespace events {

class KeyBox : public QLineEdit {
public:
    explicit KeyBox(QWidget* parent);

    // After the box took a key: its label is already shown.
    std::function<void(const RecordedKey& key)> recorded;

protected:
    bool event(QEvent* event) override;
};

}  // namespace events
