#pragma once
// The XDG autostart entry that starts the panel when the user logs in
// ($XDG_CONFIG_HOME/autostart/tippomatic.desktop). Its presence is the setting: the
// preferences write it or remove it, nothing else stores it.
#include "core/FileError.h"

#include <QString>
#include <QStringList>

namespace core {

// What the entry starts: the program, its arguments, and the home it must use when that
// is not the one the program finds by itself (empty otherwise).
struct AutostartLaunch {
    QString program;
    QStringList arguments;
    QString home;
};

// $XDG_CONFIG_HOME/autostart/tippomatic.desktop (XDG_CONFIG_HOME defaults to ~/.config).
QString autostartEntryPath();

// Whether the entry is there and not switched off by the desktop (Hidden=true).
bool autostartEnabled();

// The whole entry for `launch`.
QString autostartEntryText(const AutostartLaunch& launch);

// Writes the entry (whole or not at all) or removes it. False, with the reason, when
// that failed; removing an entry that is not there succeeds.
bool setAutostart(bool on, const AutostartLaunch& launch, FileError* error);

// One argument of a desktop entry's Exec key: quoted where the entry format asks for it,
// with '%' doubled and the escapes of a string value applied.
QString desktopExecArgument(const QString& argument);

}  // namespace core
