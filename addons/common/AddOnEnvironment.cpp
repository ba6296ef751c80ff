/*
 * Finds the home folder, maps a language number or the system locale to a Language, and picks a
 * Text's string for a Language.
 */
#include "common/AddOnEnvironment.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocale>

namespace addons {

QString homeFolder()
{
    const QString fromEnvironment = qEnvironmentVariable("TIPPOMATIC_HOME");
    if (!fromEnvironment.isEmpty())
        return QDir(fromEnvironment).absolutePath();
    QDir dir(QCoreApplication::applicationDirPath());
    // Checks the executable's folder and at most two above it; cdUp fails at the root, which ends
    // the search.
    for (int up = 0; up < 3; ++up) {
        if (QFileInfo(dir.filePath(QStringLiteral("Profiles"))).isDir())
            return dir.absolutePath();
        if (!dir.cdUp())
            break;
    }
    QString base = qEnvironmentVariable("XDG_DATA_HOME");
    if (base.isEmpty())
        base = QDir::homePath() + QStringLiteral("/.local/share");
    return base + QStringLiteral("/tippomatic");
}

Language languageFromNumber(const QString& number)
{
    bool ok = false;
    const int value = number.trimmed().toInt(&ok);
    // " 1 " and "01" give German; "2", "" and "x" give English.
    return ok && value == 1 ? Language::German : Language::English;
}

Language systemLanguage()
{
    return QLocale::system().language() == QLocale::German ? Language::German : Language::English;
}

QString Text::pick(Language language) const
{
    return QString::fromUtf8(language == Language::German ? german : english);
}

}  // namespace addons
