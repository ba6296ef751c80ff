#pragma once
// Opening a file, folder, address or program as a button asks: "file[,parameters]".
// Used by the user application menu and the open commands.
#include <QString>
#include <optional>

namespace platform {
class Desktop;
}

namespace engine {

// Splits at the first comma. A file or parameter text that starts with a backslash is
// taken from the home ("\manual\index.txt"); other paths resolve as the program resolves
// paths; bare names and addresses go to the desktop as they are. A program given with
// its path starts in its own folder: that folder becomes the current folder first (so
// relative paths of later commands mean it too). Returns whether the program or
// document could be started.
bool OpenFileWithParameters(platform::Desktop& desktop, const QString& home, const QString& fileAndParameters);

// The local file a "file[,parameters]" text names, as OpenFileWithParameters resolves it:
// nothing for bare program names and addresses, which the desktop looks up itself.
std::optional<QString> localFileOf(const QString& home, const QString& fileAndParameters);

// Opens a whole text (a copied path or address, never split) as a file, document or
// address: an executable file is started without arguments, anything else goes to the
// desktop's default handler. The text is never taken as a command line.
bool OpenWholeText(platform::Desktop& desktop, const QString& home, const QString& text);

}  // namespace engine
