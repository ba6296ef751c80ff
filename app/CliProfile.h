#pragma once
#include <QStringList>

namespace cli {
// tippomatic-cli export [--home DIR] [--config PATH] --profile N FILE: profile N (1..10)
// written to FILE as a profile file.
int exportProfile(const QStringList& arguments);
// tippomatic-cli import [--home DIR] [--config PATH] --profile N FILE: FILE read into
// slot N (named after the file) and the configuration file written back.
int importProfile(const QStringList& arguments);
}  // namespace cli
