#pragma once
// The clipboard history the panel hands over in app/pastelog.dat: every entry follows a
// line "< ### >", newest first; its lines run to the next such line.
#include <QString>
#include <QStringList>

namespace pastelog {

inline const QString kEntryMarker = QStringLiteral("< ### >");

// The history's entries, newest first. Lines before the first marker and empty entries
// are left out; an entry's lines are joined with CR LF, as the file separates them.
QStringList parseHistory(const QString& text);

struct HistoryLoad {
    enum class Status { Read, Missing, Unreadable, Truncated };
    QStringList entries;
    Status status = Status::Read;
    QString detail;  // the system's words when the file could not be read
};

// The panel never writes more than about 10,000 characters; a larger file is read up
// to this size (its newest entries) and the rest is left alone.
constexpr qint64 kMaxHistoryBytes = 4 * 1024 * 1024;

// Reads the file at `path`. A missing or unreadable file gives no entries; a truncated
// read drops its last, possibly cut entry.
HistoryLoad readHistory(const QString& path, qint64 maxBytes = kMaxHistoryBytes);

}  // namespace pastelog
