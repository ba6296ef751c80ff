// DSK.CLR.FOLDER on a folder of 10,000 files, run by the macro engine: the median of 5
// runs. The folder is made in the place given (default: the system's temporary folder),
// so the figure can be taken on the file system that matters.
#include "support/SimRun.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr int kRuns = 5;
constexpr int kFiles = 10000;

bool fill(const QString& folder)
{
    QDir().mkpath(folder + QStringLiteral("/sub"));
    for (int i = 0; i < kFiles; ++i) {
        // Names with every first character the old per-character passes went through.
        const QChar first(32 + i % 224);
        const QString name = (first == QLatin1Char('/') ? QLatin1Char('_') : first) + QString::number(i);
        const int fd = ::open(QFile::encodeName(folder + QLatin1Char('/') + name).constData(), O_WRONLY | O_CREAT | O_EXCL, 0644);
        if (fd < 0 || ::write(fd, "x", 1) != 1 || ::close(fd) != 0)
            return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir base(argc > 1 ? QString::fromLocal8Bit(argv[1]) + QStringLiteral("/bench-disk-XXXXXX") : QString());
    if (!base.isValid()) {
        std::fprintf(stderr, "cannot make a folder to work in\n");
        return 1;
    }
    std::vector<double> ms;
    for (int run = 0; run < kRuns; ++run) {
        const QString folder = base.path() + QStringLiteral("/f");
        if (!fill(folder)) {
            std::fprintf(stderr, "cannot make the files in %s\n", qPrintable(folder));
            return 1;
        }
        const qsizetype made = QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System).size();
        SimRun r;
        r.session.home = base.path();
        QElapsedTimer clock;
        clock.start();
        const engine::RunOutcome outcome = r.engine.run(QStringLiteral("{/DSK.CLR.FOLDER f}"), r.window);
        ms.push_back(static_cast<double>(clock.nsecsElapsed()) / 1e6);
        const qsizetype left = QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System).size();
        if (!outcome.completed || left != 0 || !QDir(folder + QStringLiteral("/sub")).exists()) {
            std::fprintf(stderr, "run %d: %lld of %lld files left %s\n", run, static_cast<long long>(left), static_cast<long long>(made),
                         qPrintable(outcome.errorText));
            return 1;
        }
    }
    std::vector<double> sorted = ms;
    std::sort(sorted.begin(), sorted.end());
    std::printf("DSK.CLR.FOLDER of 10,000 files: %.1f ms median of %d (%.1f .. %.1f ms) in %s\n", sorted[kRuns / 2], kRuns,
                sorted.front(), sorted.back(), qPrintable(base.path()));
    return 0;
}
