#pragma once
// Operations on the configuration file as a whole: dated backup, swapping the two
// configurations, and reloading everything.
#include <QDateTime>
#include <QString>

namespace core {

struct Session;

// Profiles/ProfilesYYMMDD_hhmm.bak for the given time.
QString backupFileName(const QDateTime& when);
// Writes one copy of the configuration to the dated backup file and reports it.
bool BackupConfiguration(Session& session, const QDateTime& when = QDateTime::currentDateTime());
// Exchanges Profiles/Profiles.dat and Profiles/profiles2.dat, then reloads.
// False when the files could not be exchanged (both are then as they were).
bool SwapConfigurations(Session& session);
// Re-reads the configuration file and starts again with the start profile. False when
// the file could not be read: the store and the panel stay as they were.
bool ReloadAll(Session& session);

}  // namespace core
