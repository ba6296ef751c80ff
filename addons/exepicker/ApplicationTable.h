#pragma once
// The editing window of the application browser: the entries of the user application
// list in a table (name, program, parameters), added from the desktop's installed
// applications or a file, removed, moved, and saved back into Profiles/UserApp.dat.
#include "common/AddOnEnvironment.h"
#include "exepicker/UserAppList.h"

#include <QWidget>

class QLabel;
class QPushButton;
class QTableWidget;

namespace exepicker {

class ApplicationTable : public QWidget {
    Q_OBJECT
public:
    ApplicationTable(QString path, addons::Language language, QWidget* parent = nullptr);

    // Reads the file again (what a later start's hand-over does when nothing was changed).
    void reload();
    bool changed() const { return changed_; }
    bool save();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void fill(const std::vector<Application>& applications);
    void append(const Application& application);
    std::vector<Application> rows() const;
    void addInstalled();
    void addFile();
    void removeRow();
    void moveRow(int by);
    void setChanged(bool changed);

    QString path_;
    addons::Language language_;
    UserAppList list_;
    bool readable_ = false;
    bool changed_ = false;
    bool filling_ = false;
    QTableWidget* table_ = nullptr;
    QPushButton* save_ = nullptr;
    QLabel* status_ = nullptr;
};

}  // namespace exepicker
