#pragma once
// Language text numbers of the profile windows, and the messages more than one of
// them shows.
#include "core/ManualPages.h"
#include "core/Session.h"

#include <QString>

namespace editing::profiles::texts {

constexpr int kOn = 8;             // also the weight label "bold"
constexpr int kOff = 9;            // also the weight label "normal"
constexpr int kEditProfile = 20;   // menu entry "Edit Profile": the settings' caption
constexpr int kOptionsToolTip = 273;
constexpr int kInformation = 330;
constexpr int kAreYouSure = 336;   // "?" appended
constexpr int kImportBefore = 346; // "Profile"
constexpr int kImportAfter = 347;  // "will be overwritten"
constexpr int kWarning = 348;
constexpr int kSettingsHelp = core::manual::kProfileSettings;
constexpr int kAutoSwitchHelp = core::manual::kAutoSwitch;
constexpr int kDefault = 511;
constexpr int kProfileCenter = 534;
constexpr int kCenterHelp = core::manual::kProfileCenter;

// A text of the table, or the built-in one when the table has none.
inline QString textOr(const core::Session& session, int number, const QString& builtIn)
{
    const QString text = session.text(number);
    return text.isEmpty() ? builtIn : text;
}

// The overwrite warning of the profile import: title 348 + " !", text
// 346 + " <" + name + "> " + 347 + " !" CR 336 + "?".
inline QString overwriteTitle(const core::Session& session) { return session.text(kWarning) + QStringLiteral(" !"); }
inline QString overwriteText(const core::Session& session, const QString& name)
{
    return session.text(kImportBefore) + QStringLiteral(" <") + name + QStringLiteral("> ") + session.text(kImportAfter)
           + QStringLiteral(" !\r") + session.text(kAreYouSure) + QLatin1Char('?');
}

}  // namespace editing::profiles::texts
