#pragma once
// "Info": the program's name typed out letter by letter, the version, a blinking
// "Always on top !", and links to the local manual pages and the readme.
#include <QDialog>
#include <QStringList>
#include <QTimer>
#include <functional>

class QLabel;

namespace core {
struct Session;
}

namespace panel {

class AboutWindow : public QDialog {
    Q_OBJECT
public:
    using Opener = std::function<bool(const QString& path)>;
    AboutWindow(core::Session& session, Opener opener, QWidget* parent = nullptr);
    int ticks() const { return ticks_; }
    void tick();  // one step of the animation (every 105 ms)
    // The files the link labels open, in their order on the window.
    const QStringList& links() const { return links_; }
    // Opens link i and closes the window.
    void openLink(int i);

private:
    QTimer timer_;
    QLabel* title_ = nullptr;
    QLabel* onTop_ = nullptr;
    int ticks_ = 0;
    Opener opener_;
    QStringList links_;
};

}  // namespace panel
