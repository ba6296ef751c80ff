#pragma once
// Opening a file, folder, address or program as a button asks: "file[,parameters]".
// Used by the user application menu and the open commands.
#include <QString>

namespace platform {
class Desktop;
}

namespace engine {

// Splits at the first comma. A file or parameter text that starts with a backslash is
// taken from the home ("\manual\index.txt"); other paths resolve as the program resolves
// paths; bare names and addresses go to the desktop as they are. Returns whether the
// program or document could be started.
bool OpenFileWithParameters(platform::Desktop& desktop, const QString& home, const QString& fileAndParameters);

}  // namespace engine
