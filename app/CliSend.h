#pragma once
#include <QStringList>

namespace cli {
// tippomatic-cli send [--classic] [--window ID | --title TEXT] [--wait] SENDSYNTAX
int send(const QStringList& arguments);
}
