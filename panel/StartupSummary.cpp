/*
 * Builds the start-up summary as newline-joined lines: build and version, home, the configuration
 * file (the default path when none was given, marked when redirected), language, start profile and
 * each profile's used-button count.
 */
#include "panel/StartupSummary.h"

#include "core/Session.h"

#include <QStringList>

namespace panel {

QString startupSummary(const core::Session& session, const QString& buildName)
{
    const auto& run = session.run;
    QStringList lines;
    lines << QStringLiteral("%1 %2").arg(buildName, core::kProgramVersion);
    lines << QStringLiteral("Home: %1").arg(session.home);
    lines << QStringLiteral("Configuration: %1%2")
                 .arg(run.ConfigPath.isEmpty() ? session.defaultConfigPath() : run.ConfigPath,
                      run.ConfigRedirected ? QStringLiteral(" (redirected: changes are not saved)") : QString());
    lines << QStringLiteral("Language: %1").arg(session.languageTable.languageName(session.store.settings.Language));
    // currentProfile counts from 0; the summary counts from 1.
    lines << QStringLiteral("Start profile: %1").arg(run.currentProfile + 1);
    for (int p = 0; p < core::kProfileCount; ++p) {
        const auto& profile = session.store.profiles[p];
        int used = 0;
        for (const auto& b : profile.Buttons)
            used += b.isUsed() ? 1 : 0;
        // For example: Profile 3 "Work": 1 button, with "buttons" for any other count, zero
        // included.
        lines << QStringLiteral("Profile %1 \"%2\": %3 %4")
                     .arg(p + 1)
                     .arg(profile.Name)
                     .arg(used)
                     .arg(used == 1 ? QStringLiteral("button") : QStringLiteral("buttons"));
    }
    return lines.join(QLatin1Char('\n'));
}

}  // namespace panel
