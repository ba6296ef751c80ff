#pragma once
// The file duplicator's window: a file or folder copied into a chosen folder, under its
// own name or, when that is taken, the next free "name (n).ext".
#include "common/AddOnEnvironment.h"

#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;

namespace twinfile {

class TwinfileWindow : public QWidget {
    Q_OBJECT
public:
    explicit TwinfileWindow(addons::Language language, QWidget* parent = nullptr);

    // Fills the source with this path (and the target with its folder) when both are empty.
    void suggestSource(const QString& path);

private:
    void chooseSourceFile();
    void chooseSourceFolder();
    void chooseTarget();
    void copy();

    addons::Language language_;
    QLineEdit* source_ = nullptr;
    QLineEdit* target_ = nullptr;
    QPushButton* copy_ = nullptr;
    QLabel* status_ = nullptr;
};

}  // namespace twinfile
