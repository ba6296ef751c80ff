#pragma once
// What start-up loaded, in a few lines: the program prints it when it starts.
#include <QString>

namespace core {
struct Session;
}

namespace panel {

QString startupSummary(const core::Session& session, const QString& buildName);

}  // namespace panel
