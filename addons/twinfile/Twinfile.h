#pragma once
// What a start of the file duplicator asks for, and how long the process lives: "clip"
// copies the file or folder whose path is on the clipboard beside itself and puts the
// copy's path there; without it the window opens. On X11 the clipboard text stays only
// while its owner runs, so after a "clip" copy the process waits (without a window)
// until another program takes the clipboard.
#include "common/AddOnEnvironment.h"

#include <QObject>
#include <memory>

namespace platform::x11 {
class X11Desktop;
}

namespace addons {
class InstanceServer;
}

namespace twinfile {

class TwinfileWindow;

// "clip" in any letter case anywhere among the arguments; anything else is ignored.
bool asksForClip(const QStringList& arguments);

class Twinfile : public QObject {
    Q_OBJECT
public:
    explicit Twinfile(addons::Language language, QObject* parent = nullptr);
    ~Twinfile() override;

    // Takes the hand-overs of later starts under this name.
    void serve(const QString& name);
    // A start's parameters: this one's, or a later start's handed over.
    void handle(const QString& parameters);

private:
    void copyClipboardPath();
    void copyBeside(const QString& text);
    void showWindow();
    void fail(const QString& why);
    // Ends the process once nothing holds it: no window, no copy, no clipboard text of ours.
    void quitWhenIdle();

    addons::Language language_;
    std::unique_ptr<platform::x11::X11Desktop> desktop_;
    std::unique_ptr<TwinfileWindow> window_;
    addons::InstanceServer* server_ = nullptr;
    int busy_ = 0;
    bool ownsText_ = false;
};

}  // namespace twinfile
