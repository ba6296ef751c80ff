/*
 * Builds, inspects and writes the XDG autostart desktop entry. autostartEntryText turns an
 * AutostartLaunch into the entry's text, passing each Exec word through desktopExecArgument, which
 * quotes by the desktop-entry rules and then applies the string-value escapes. setAutostart writes
 * that text atomically or deletes the file. autostartEnabled reads it back and treats a missing
 * file or a Hidden=true line as off. All three find the file through configHome.
 */
#include "core/Autostart.h"

#include "core/TextCodec.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cerrno>

namespace core {

namespace {

// Characters that make an Exec argument of a desktop entry need quotes.
constexpr QStringView kReserved = u" \t\n\"'\\><~|&;$*?#()`";
// Inside quotes these take a backslash.
constexpr QStringView kEscapedInQuotes = u"\"`$\\";

QString configHome()
{
    // An unset or relative variable falls back to ~/.config, e.g. XDG_CONFIG_HOME=cfg gives
    // $HOME/.config.
    const QString base = qEnvironmentVariable("XDG_CONFIG_HOME");
    // A relative XDG_CONFIG_HOME is ignored, as the XDG folders rule it.
    return QDir::isAbsolutePath(base) ? base : QDir::homePath() + QStringLiteral("/.config");
}

// The escapes every string value of a desktop entry takes.
QString escapeStringValue(const QString& text)
{
    QString out;
    // Only backslash, newline, tab and CR change; because this runs after Exec quoting, the single
    // backslash of C:\x ends up as four characters inside the quotes.
    for (const QChar c : text) {
        switch (c.unicode()) {
        case '\\': out += QStringLiteral("\\\\"); break;
        case '\n': out += QStringLiteral("\\n"); break;
        case '\t': out += QStringLiteral("\\t"); break;
        case '\r': out += QStringLiteral("\\r"); break;
        default: out += c;
        }
    }
    return out;
}

}  // namespace

QString autostartEntryPath() { return configHome() + QStringLiteral("/autostart/tippomatic.desktop"); }

bool autostartEnabled()
{
    QFile file(autostartEntryPath());
    // A missing or unreadable file counts as disabled.
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // A desktop's own switch for an entry; the entry then counts as off.
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    for (const QString& line : lines)
        if (line.trimmed().remove(QLatin1Char(' ')).compare(QLatin1String("Hidden=true"), Qt::CaseInsensitive) == 0)
            return false;
    return true;
}

QString desktopExecArgument(const QString& argument)
{
    QString text = argument;
    text.replace(QLatin1Char('%'), QStringLiteral("%%"));
    // Empty text is quoted so the argument still exists as ""; e.g. 50% gives 50%% unquoted, while
    // a b gives "a b".
    const bool quote = text.isEmpty() || std::any_of(text.begin(), text.end(), [](QChar c) { return kReserved.contains(c); });
    if (quote) {
        QString quoted = QStringLiteral("\"");
        for (const QChar c : text) {
            if (kEscapedInQuotes.contains(c))
                quoted += QLatin1Char('\\');
            quoted += c;
        }
        text = quoted + QLatin1Char('"');
    }
    return escapeStringValue(text);
}

QString autostartEntryText(const AutostartLaunch& launch)
{
    QStringList exec;
    // With a home, the entry runs env so the program sees TIPPOMATIC_HOME; a home holding a blank
    // ends up quoted, as one word.
    if (!launch.home.isEmpty())
        exec << QStringLiteral("env") << desktopExecArgument(QStringLiteral("TIPPOMATIC_HOME=") + launch.home);
    exec << desktopExecArgument(launch.program);
    for (const QString& argument : launch.arguments)
        exec << desktopExecArgument(argument);
    return QStringLiteral("[Desktop Entry]\n"
                          "Type=Application\n"
                          "Name=Tippomatic\n"
                          "Comment=Starts the button panel when you log in\n"
                          "Exec=%1\n"
                          "Icon=tippomatic\n"
                          "Terminal=false\n"
                          "X-GNOME-Autostart-enabled=true\n")
        .arg(exec.join(QLatin1Char(' ')));
}

bool setAutostart(bool on, const AutostartLaunch& launch, FileError* error)
{
    const QString path = autostartEntryPath();
    if (!on) {
        QFile file(path);
        if (!file.exists() || file.remove())
            return true;
        if (error)
            *error = FileError::fromQFile(file.error(), file.errorString());
        return false;
    }
    // The autostart folder may not exist yet, so it is created first and the write has a folder to
    // go to.
    if (!QDir().mkpath(QFileInfo(path).absolutePath())) {
        if (error)
            *error = FileError::fromErrno(EACCES);
        return false;
    }
    return writeFileAtomically(path, autostartEntryText(launch).toUtf8(), error);
}

}  // namespace core
