#pragma once
#include <QStringList>

namespace cli {
// tippomatic-cli dde send [--topic TOPIC] [--item ITEM] [--hold SECONDS] TEXT: offers TEXT
// on the DDE link as a panel's send box does, takes it back after SECONDS (default 4)
// and ends. tippomatic-cli dde names: the topics offered on the session bus now.
int dde(const QStringList& arguments);
}  // namespace cli
