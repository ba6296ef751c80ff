/*
 * Detects a Wayland session from environment variables and keeps one on/off flag for the start
 * notice in an INI file in the profiles folder. Reading the flag defaults to showing the notice
 * when the file or key is absent.
 */
#include "core/DesktopSession.h"

#include "core/Paths.h"

#include <QSettings>
#include <cerrno>

namespace core {

namespace {

const char* const kNoticeKey = "Notices/WaylandNotice";

QString settingsPath(const QString& home) { return profilesPath(home, QStringLiteral("Desktop.ini")); }

}  // namespace

bool isWaylandSession()
{
    // Either test is enough: a session type of "wayland" in any letter case, or any non-empty
    // WAYLAND_DISPLAY.
    return qEnvironmentVariable("XDG_SESSION_TYPE").compare(QLatin1String("wayland"), Qt::CaseInsensitive) == 0
        || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

QString waylandNotice()
{
    return QStringLiteral("This is a Wayland session: the keys Tippomatic types reach X11 programs only "
                          "(programs that run under XWayland), not Wayland windows.");
}

bool waylandNoticeWanted(const QString& home)
{
    const QSettings file(settingsPath(home), QSettings::IniFormat);
    return file.value(QLatin1String(kNoticeKey), true).toBool();
}

bool setWaylandNoticeWanted(const QString& home, bool wanted, FileError* error)
{
    // QSettings writes a whole new file and renames it over the old one.
    QSettings file(settingsPath(home), QSettings::IniFormat);
    file.setValue(QLatin1String(kNoticeKey), wanted);
    // sync forces the write now so status() reports this write's outcome; every failure is
    // reported as permission denied, as QSettings gives no finer cause.
    file.sync();
    if (file.status() == QSettings::NoError)
        return true;
    if (error)
        *error = FileError::fromErrno(EACCES);
    return false;
}

}  // namespace core
