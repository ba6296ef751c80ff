/*
 * Helpers every harness shares. initApplication fixes the environment and locale before it creates
 * the single application object. bytesOf and textOf wrap the raw input. home() lazily makes a
 * temporary folder seeded with the shipped Profiles files, and writeHomeFile writes below it.
 * splitFirstByte peels off a selector byte.
 */
#include "harness/FuzzSupport.h"

#include "core/TextCodec.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLocale>
#include <QTemporaryDir>

namespace fuzz {

void initApplication(bool gui)
{
    // Never destroyed: Qt's own globals may be gone when exit handlers run.
    static QCoreApplication* app = nullptr;
    // Later calls return here, so their gui argument has no effect.
    if (app)
        return;
    // Set before the application object exists, since the platform plugin is picked when it is
    // constructed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("TZ", "Europe/Berlin");
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    static int argc = 1;
    static char name[] = "fuzz";
    static char* argv[] = {name, nullptr};
    app = gui ? new QGuiApplication(argc, argv) : new QCoreApplication(argc, argv);
}

QByteArray bytesOf(const uint8_t* data, size_t size)
{
    return QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
}

QString textOf(const uint8_t* data, size_t size) { return core::decodeText(bytesOf(data, size)); }

const QString& home()
{
    // The static QTemporaryDir lives until exit, and the lambda fills it only on the first call.
    static QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/tippo-fuzz-XXXXXX"));
    static const QString path = [] {
        const QString profiles = dir.path() + QStringLiteral("/Profiles");
        QDir().mkpath(profiles);
        const QDir data(QStringLiteral(TIPPO_FUZZ_DATA "/Profiles"));
        for (const QString& name : data.entryList(QDir::Files))
            QFile::copy(data.filePath(name), profiles + QLatin1Char('/') + name);
        return dir.path();
    }();
    return path;
}

QString writeHomeFile(const QString& relativePath, const QByteArray& bytes)
{
    const QString path = home() + QLatin1Char('/') + relativePath;
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    // If opening fails, nothing is written, but the path is still returned.
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(bytes);
    return path;
}

Split splitFirstByte(const uint8_t* data, size_t size)
{
    // Empty input gives selector 0, null data and size 0.
    if (size == 0)
        return {};
    // For example, 5 bytes give selector data[0] and the 4 bytes after it.
    return {data[0], data + 1, size - 1};
}

}  // namespace fuzz
