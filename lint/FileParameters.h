#pragma once
// The files a command reads or writes, found where its handler finds them: a command
// that reads a file no one has made cannot work.
#include <QString>
#include <optional>

namespace lint {

// The file (or folder) a command must find to work, by its handler name and command
// text, resolved as the handler resolves it; nothing when it names none the linter can
// place (bare program names, addresses, paths relative to the current folder, ODBC
// data sources).
std::optional<QString> fileReadBy(const char* handler, const QString& commandText, const QString& home);

// The file a command makes (written, copied, moved or renamed there), or nothing.
std::optional<QString> fileMadeBy(const char* handler, const QString& commandText, const QString& home);

// Whether a macro text holds a command that makes a file: only such a macro can have
// facts that other macros' files depend on (a quick test before reading it whole).
bool mayMakeFiles(const QString& macro);

}  // namespace lint
