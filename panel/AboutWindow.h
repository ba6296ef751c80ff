#pragma once
// "Info": the program's name typed out letter by letter, the version, and a blinking
// "Always on top !".
#include <QDialog>
#include <QTimer>

class QLabel;

namespace core {
struct Session;
}

namespace panel {

class AboutWindow : public QDialog {
    Q_OBJECT
public:
    AboutWindow(core::Session& session, QWidget* parent = nullptr);
    int ticks() const { return ticks_; }
    void tick();  // one step of the animation (every 105 ms)

private:
    QTimer timer_;
    QLabel* title_ = nullptr;
    QLabel* onTop_ = nullptr;
    int ticks_ = 0;
};

}  // namespace panel
