#pragma once
// The CD display in the panel caption: while a CD plays and MCI.CD.COUNTER asked for it,
// the caption shows the track and time. It follows the playing state: a check every
// 1.3 s while the request or the display is on, and a caption change at each new second
// of the position while the display is on; nothing runs otherwise. The running
// stopwatch keeps the caption.
#include <QObject>
#include <QString>
#include <QTimer>
#include <functional>

namespace engine {
class MacroEngine;
}

namespace panel {

class CdDisplay : public QObject {
public:
    // `write` shows a caption (only when it differs); `restore` gives the caption back to
    // the panel when the display ends.
    CdDisplay(engine::MacroEngine& engine, std::function<void(const QString&)> write, std::function<void()> restore,
              QObject* parent = nullptr);
    ~CdDisplay() override;

    // The display owns the caption: the panel's other caption changes wait.
    bool showing() const;

    static constexpr int kCheckMs = 1300;  // 26 ticks of the panel's 50 ms timer

private:
    void requestChanged();
    void check();
    void showPosition();

    engine::MacroEngine& engine_;
    std::function<void(const QString&)> write_;
    std::function<void()> restore_;
    QTimer checkTimer_;
    QTimer captionTimer_;
};

}  // namespace panel
