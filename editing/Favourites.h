#pragma once
// The command picker's favourites: "profiles/favorite commands.dat" below the home, one
// entry per line in the order they were added. Only lines naming a catalogue entry or a
// current user application ("/UserApp " + name) count; others are skipped when read and
// disappear when the file is next rewritten.
#include <QString>
#include <QStringList>

namespace editing {

class Favourites {
public:
    // userApplications: the session's user application list.
    Favourites(QString home, QStringList userApplications)
        : home_(std::move(home)), userApplications_(std::move(userApplications))
    {
    }

    QString path() const;
    // The favourites, each once, in file order; empty when the file is missing or unreadable.
    QStringList read() const;
    bool contains(const QString& entry) const { return read().contains(entry); }
    // Adds the entry at the end (creating the file). Lines this program does not know are
    // kept. Returns false when the file could not be written; nothing is lost then.
    bool add(const QString& entry) const;
    // Drops every line equal to the entry and rewrites the file with the favourites left.
    bool remove(const QString& entry) const;

private:
    bool counts(const QString& line, const QStringList& userEntries) const;

    QString home_;
    QStringList userApplications_;
};

}  // namespace editing
