#pragma once
// Subcommands of tippomatic-cli. Each returns the process exit status.
#include <QString>
#include <QStringList>

namespace cli {

enum ExitCode { Ok = 0, Problems = 1, Usage = 2 };

struct Options {
    QString home;    // --home
    QString config;  // --config
};

QString usageText();
int dump(const Options& options);
int resave(const Options& options);
int check(const Options& options);
int screenshot(const QStringList& arguments);  // needs the window system

}  // namespace cli
