// Export and import of single profiles as profile files (.tpp).
#include "app/CliProfile.h"

#include "app/CliCommands.h"
#include "app/CliShared.h"
#include "app/StderrNotifier.h"
#include "core/CommandLine.h"
#include "core/ConfigFile.h"
#include "core/Paths.h"
#include "core/ProfileFile.h"
#include "core/Session.h"
#include "core/Startup.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <cstdio>

namespace cli {

namespace {

// Filled by parse; exportProfile and importProfile read it only after parse returns true.
struct ProfileArguments {
    Options options;
    // -1 means --profile was not given; parse's final check relies on this.
    int profile = -1;  // 0-based
    QString file;
};

// Returns Usage so parse can store it as the caller's exit status.
int usage(const char* command, const QString& why)
{
    std::fprintf(stderr, "tippomatic-cli %s: %s\nusage: tippomatic-cli %s [--home DIR] [--config PATH] --profile N FILE\n", command,
                 qPrintable(why), command);
    return Usage;
}

// The options in any order; FILE is the one argument that is not an option.
bool parse(const char* command, QStringList args, ProfileArguments& out, int& status)
{
    // Each option consumes its value with takeFirst, and every other argument is a candidate for
    // FILE.
    while (!args.isEmpty()) {
        const QString arg = args.takeFirst();
        if (arg == QLatin1String("--home") || arg == QLatin1String("--config") || arg == QLatin1String("--profile")) {
            if (args.isEmpty()) {
                status = usage(command, QStringLiteral("missing value after %1").arg(arg));
                return false;
            }
            const QString value = args.takeFirst();
            if (arg == QLatin1String("--home")) {
                out.options.home = value;
            } else if (arg == QLatin1String("--config")) {
                out.options.config = value;
            } else {
                bool ok = false;
                const int n = value.toInt(&ok);
                // Only 1 to kProfileCount is accepted; the value is stored 0-based just below.
                if (!ok || n < 1 || n > core::kProfileCount) {
                    status = usage(command, QStringLiteral("--profile takes a number from 1 to %1, not %2").arg(core::kProfileCount).arg(value));
                    return false;
                }
                out.profile = n - 1;
            }
        } else if (arg.startsWith(QLatin1String("--")) && arg.size() > 2) {
            status = usage(command, QStringLiteral("unknown option %1").arg(arg));
            return false;
        } else if (out.file.isEmpty() && !arg.isEmpty()) {
            out.file = arg;
        } else {
            status = usage(command, arg.isEmpty() ? QStringLiteral("FILE is empty") : QStringLiteral("one FILE only (%1 is extra)").arg(arg));
            return false;
        }
    }
    // A missing --profile is reported before a missing FILE.
    if (out.profile < 0 || out.file.isEmpty()) {
        status = usage(command, out.profile < 0 ? QStringLiteral("--profile N is missing") : QStringLiteral("FILE is missing"));
        return false;
    }
    return true;
}

// The home, the language table and the configuration (with its auto-load), as the
// program reads them at start.
bool loadStore(const char* command, core::Session& session, StderrNotifier& notifier, const Options& options)
{
    // Set before reading, so messages from the reads reach stderr; the caller's notifier must
    // outlive the session's use of it.
    session.setNotifier(&notifier);
    session.home = resolveHome(options.home, command);
    if (session.home.isEmpty())
        return false;
    // The --config path is applied before the configuration is read.
    if (!options.config.isEmpty() && !core::applyConfigPath(session, options.config))
        return false;
    if (!core::LoadLanguageTable(session) || !core::ReadConfiguration(session, false)) {
        std::fprintf(stderr, "tippomatic-cli %s: the data files of %s cannot be read (try: tippomatic-cli check)\n", command,
                     qPrintable(session.home));
        return false;
    }
    return true;
}

QString configPath(const core::Session& session)
{
    // The configuration path actually in use: the explicit one, or the default when none is set.
    return session.run.ConfigPath.isEmpty() ? session.defaultConfigPath() : session.run.ConfigPath;
}

}  // namespace

int exportProfile(const QStringList& arguments)
{
    ProfileArguments a;
    int status = Ok;
    // On failure, parse has already printed the message and set status to Usage.
    if (!parse("export", arguments, a, status))
        return status;
    core::Session session;
    StderrNotifier notifier;
    if (!loadStore("export", session, notifier, a.options))
        return Problems;
    // Made absolute so that the written path and the printed one agree.
    const QString file = QFileInfo(a.file).absoluteFilePath();
    QString error;
    // On failure, error holds the reason that is printed below.
    if (!core::WriteProfileFile(session, a.profile, file, &error)) {
        std::fprintf(stderr, "tippomatic-cli export: %s\n", qPrintable(error));
        return Problems;
    }
    // Prints 1-based; the name is the stored profile's name.
    std::printf("written: %s (profile %d \"%s\")\n", qPrintable(file), a.profile + 1, qPrintable(session.store.profiles[a.profile].Name));
    return Ok;
}

int importProfile(const QStringList& arguments)
{
    ProfileArguments a;
    int status = Ok;
    if (!parse("import", arguments, a, status))
        return status;
    core::Session session;
    StderrNotifier notifier;
    if (!loadStore("import", session, notifier, a.options))
        return Problems;
    // A redirected configuration is refused before the profile file is even read, so nothing in
    // the session is changed.
    if (session.run.ConfigRedirected) {
        std::fprintf(stderr,
                     "tippomatic-cli import: %s only points to the shared configuration %s, which the program never saves;\n"
                     "  nothing was imported\n",
                     qPrintable(session.defaultConfigPath()), qPrintable(session.run.ConfigPath));
        return Problems;
    }
    const QString file = QFileInfo(a.file).absoluteFilePath();
    QString error;
    // A failed read writes nothing, so the configuration file on disk stays as it was.
    if (!core::ReadProfileFile(session, a.profile, file, &error)) {
        std::fprintf(stderr, "tippomatic-cli import: %s\n  nothing was imported; %s is unchanged\n", qPrintable(error),
                     qPrintable(configPath(session)));
        return Problems;
    }
    // The slot is renamed after the file only once the read has succeeded, and before the whole
    // configuration is written back.
    session.store.profiles[a.profile].Name = core::ImportedProfileName(file);
    // Writes the whole configuration, not just the imported slot.
    if (!core::WriteConfiguration(session)) {
        std::fprintf(stderr, "tippomatic-cli import: %s could not be written; it is unchanged\n", qPrintable(configPath(session)));
        return Problems;
    }
    std::printf("imported: %s into profile %d \"%s\"\nwritten: %s\n", qPrintable(file), a.profile + 1,
                qPrintable(session.store.profiles[a.profile].Name), qPrintable(configPath(session)));
    return Ok;
}

}  // namespace cli
