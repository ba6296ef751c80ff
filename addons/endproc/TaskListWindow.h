#pragma once
// The task list: the desktop's windows, kept up to date; one can be brought to the front
// or minimised, and the list copied.
#include "common/AddOnEnvironment.h"
#include "platform/Desktop.h"

#include <QWidget>

class QLabel;
class QListWidget;

namespace endproc {

class TaskListWindow : public QWidget {
    Q_OBJECT
public:
    TaskListWindow(platform::Desktop& desktop, addons::Language language, QWidget* parent = nullptr);

    void refresh();

private:
    platform::WindowId currentWindow() const;
    void switchTo();
    void minimize();
    void copyList();

    platform::Desktop& desktop_;
    addons::Language language_;
    std::unique_ptr<platform::Watch> watch_;
    QListWidget* list_ = nullptr;
    QLabel* count_ = nullptr;
};

}  // namespace endproc
