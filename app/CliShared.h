#pragma once
// What several CLI commands share: finding the home and reading --now.
#include <QDateTime>
#include <QString>
#include <optional>

namespace cli {

// The home named by --home (which must be a folder) or, when none is named, the one the
// program would use; "" after printing why on stderr ("tippomatic-cli COMMAND: ...").
QString resolveHome(const QString& home, const char* command = nullptr);

// "YYYY-MM-DD hh:mm:ss" (seconds optional) in local time.
std::optional<QDateTime> parseNow(const QString& text);

}  // namespace cli
