#pragma once
#include <QStringList>

namespace cli {
// tippomatic-cli run ...: a macro on the simulated desktop.
int run(const QStringList& arguments);
// tippomatic-cli commands [--json]: every command name with its chain and handler state.
int commands(const QStringList& arguments);
}
