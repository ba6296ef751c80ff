#pragma once
#include <QStringList>

namespace cli {
// tippomatic-cli send [--classic] [--window ID | --title TEXT] [--wait] SENDSYNTAX
int send(const QStringList& arguments);
// Whether `tippomatic-cli send ...` (raw arguments) pastes a character: the Vista sender
// with a text holding one it pastes. Only then does it need the toolkit's clipboard.
bool sendNeedsClipboard(int argc, char* argv[]);
}
