#pragma once
// Keeps the focus of the function-key window while no other control needs it, and turns
// the keys pressed there into key choices: nothing is typed, Tab included. Shift, Ctrl
// and Alt are reported apart (the window toggles its boxes for them).
#include <QWidget>
#include <functional>

namespace events {

class KeyCatcher : public QWidget {
public:
    explicit KeyCatcher(QWidget* parent);

    std::function<void(int key)> keyPressed;       // any other key, as its virtual key
    std::function<void(int key)> modifierPressed;  // 16, 17 or 18

protected:
    bool event(QEvent* event) override;
};

}  // namespace events
