#pragma once
// The application browser's process: the pop-up menu, the row of buttons and the
// editing window of one user's list (StartMode.h). A choice starts the application. One
// process serves them all: later starts hand their parameter over.
#include "common/AddOnEnvironment.h"
#include "exepicker/StartMode.h"

#include <QObject>
#include <QPointer>
#include <memory>

class QWidget;

namespace addons {
class InstanceServer;
}

namespace exepicker {

class ApplicationTable;
class Launcher;

class Exepicker : public QObject {
    Q_OBJECT
public:
    Exepicker(QString home, addons::Language language, QObject* parent = nullptr);
    ~Exepicker() override;

    // Takes the hand-overs of later starts under this name.
    void serve(const QString& name);
    void handle(Mode mode);

private:
    void popUp();
    void showButtons();
    void showEditor();
    void quitWhenIdle();

    QString home_;
    QString path_;
    addons::Language language_;
    std::unique_ptr<Launcher> launcher_;
    QPointer<ApplicationTable> editor_;
    QPointer<QWidget> buttons_;
    addons::InstanceServer* server_ = nullptr;
    bool menuOpen_ = false;
};

}  // namespace exepicker
