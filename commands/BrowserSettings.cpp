#include "commands/BrowserSettings.h"

#include "core/Paths.h"

#include <QFileInfo>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>

namespace commands {

namespace {

const char* const kDefaultBrowsers[] = {"chromium", "chromium-browser", "google-chrome"};

QString findBrowser(const QString& home, const QString& setting)
{
    if (setting.contains(QLatin1Char('/'))) {
        const QString path = core::ResolvePath(home, setting);
        return QFileInfo(path).isExecutable() ? path : QString();
    }
    if (!setting.isEmpty())
        return QStandardPaths::findExecutable(setting);
    for (const char* name : kDefaultBrowsers)
        if (const QString found = QStandardPaths::findExecutable(QString::fromLatin1(name)); !found.isEmpty())
            return found;
    return {};
}

// The whole value: an INI value with commas reads as a list.
QString text(const QSettings& file, const char* key, const QString& fallback = QString())
{
    const QString name = QStringLiteral("Browser/") + QLatin1StringView(key);
    return file.contains(name) ? file.value(name).toStringList().join(QStringLiteral(", ")).trimmed() : fallback;
}

}  // namespace

BrowserSettings readBrowserSettings(const QString& home)
{
    const QSettings file(core::ResolvePath(home, QStringLiteral("Profiles/Browser.ini")), QSettings::IniFormat);
    BrowserSettings s;
    s.executable = findBrowser(home, text(file, "Executable"));
    const QString folder = text(file, "ProfileFolder");
    s.profileFolder = core::ResolvePath(home, folder.isEmpty() ? QStringLiteral("BrowserProfile") : folder);
    s.homePage = text(file, "HomePage", QStringLiteral("about:blank"));
    // The pipe is the only way in; no first-run questions in a window we drive.
    s.arguments = {QStringLiteral("--remote-debugging-pipe"), QStringLiteral("--user-data-dir=") + s.profileFolder,
                   QStringLiteral("--no-first-run"), QStringLiteral("--no-default-browser-check")};
    s.arguments += QProcess::splitCommand(text(file, "Arguments"));
    // No start page of its own: the window comes with the page the link makes, so it
    // holds that one tab only.
    s.arguments += QStringLiteral("--no-startup-window");
    return s;
}

}  // namespace commands
