#pragma once
// The user application list as the application browser edits it: the entries of
// Profiles/UserApp.dat ("name*program[*parameters]"), with every other line of the file
// (its header, comments, USER-DATE lines) kept as it stands when the list is written back.
#include <QString>
#include <QStringList>
#include <vector>

namespace exepicker {

struct Application {
    QString name;
    QString program;
    QString parameters;
    bool operator==(const Application&) const = default;
};

Application applicationOfLine(const QString& line);
QString lineOfApplication(const Application& application);
// Why the entry cannot stand in the file as it is, for the user; "" when it can.
QString problemOf(const Application& application);

class UserAppList {
public:
    // Every line of the file's text; an empty text makes a new file's header.
    static UserAppList fromText(const QString& text);

    const std::vector<Application>& applications() const { return applications_; }
    void setApplications(std::vector<Application> applications) { applications_ = std::move(applications); }

    // The file's text: its other lines where they were, the entries as one block where the
    // first entry stood (in a file without entries: after the last commented example
    // entry, else at the end). Empty lines below the header, which would stop the
    // program, are left out.
    QString toText() const;

private:
    QStringList lines_;      // the file's lines without its entries
    int entriesAt_ = -1;     // where the entries go among lines_; -1: not known yet
    std::vector<Application> applications_;
};

}  // namespace exepicker
