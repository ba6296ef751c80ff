// tippomatic-cli: inspect and convert the data files without the GUI.
#include "app/CliCommands.h"

#include <QCoreApplication>
#include <cstdio>
#include <functional>
#include <map>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QStringList args = QCoreApplication::arguments().mid(1);
    const auto usage = [](FILE* out) { std::fputs(qPrintable(cli::usageText()), out); };
    if (args.isEmpty()) {
        usage(stderr);
        return cli::Usage;
    }
    if (args.contains(QStringLiteral("-h")) || args.contains(QStringLiteral("--help"))) {
        usage(stdout);
        return cli::Ok;
    }

    const QString command = args.takeFirst();
    cli::Options options;
    while (!args.isEmpty()) {
        const QString option = args.takeFirst();
        QString* target = option == QLatin1String("--home") ? &options.home : option == QLatin1String("--config") ? &options.config : nullptr;
        if (!target || args.isEmpty()) {
            std::fprintf(stderr, "tippomatic-cli: %s %s\n", target ? "missing value after" : "unknown option", qPrintable(option));
            return cli::Usage;
        }
        *target = args.takeFirst();
    }

    const std::map<QString, std::function<int(const cli::Options&)>> commands{
        {QStringLiteral("dump"), cli::dump},
        {QStringLiteral("resave"), cli::resave},
        {QStringLiteral("check"), cli::check},
    };
    const auto it = commands.find(command);
    if (it == commands.end()) {
        std::fprintf(stderr, "tippomatic-cli: unknown command %s\n", qPrintable(command));
        usage(stderr);
        return cli::Usage;
    }
    return it->second(options);
}
