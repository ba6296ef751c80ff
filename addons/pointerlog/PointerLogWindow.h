#pragma once
// The mouse-position window "PointerLog": the pointer's screen position as it moves
// (pointer events of the display, nothing polled), and the positions taken with Space
// (or after a countdown), each as the command that moves the pointer there.
#include "common/AddOnEnvironment.h"
#include "pointerlog/PositionList.h"

#include <QPoint>
#include <QWidget>
#include <memory>

class QLabel;
class QListWidget;
class QPushButton;
class QTimer;

namespace platform::x11 {
class X11PointerMonitor;
}

namespace pointerlog {

class PointerLogWindow : public QWidget {
    Q_OBJECT
public:
    explicit PointerLogWindow(addons::Language language, QWidget* parent = nullptr);
    ~PointerLogWindow() override;

    void takePosition();

private:
    void showPosition(QPoint position);
    void countDown();
    void copySelected();
    void copyAll();

    addons::Language language_;
    PositionList positions_;
    QPoint pointer_;
    std::unique_ptr<platform::x11::X11PointerMonitor> monitor_;
    QLabel* position_ = nullptr;
    QListWidget* list_ = nullptr;
    QPushButton* delayed_ = nullptr;
    QTimer* countdown_ = nullptr;
    int secondsLeft_ = 0;
};

}  // namespace pointerlog
