/*
 * Maps add-ons to paths below the program's home and copies built add-on executables there. The
 * kAddOns table serves both ways: addOnPath looks up an add-on's path, and installAddOns takes
 * each row's last path segment to place a built file of that name. addOnNumber and addOnText turn
 * values into text. addOnSourceDirs lists the folders that installAddOns searches, in order.
 */
#include "core/AddOns.h"

#include "core/Paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace core {

namespace {

struct AddOnRow {
    AddOn addOn;
    const char* path;  // below the home
};

constexpr AddOnRow kAddOns[] = {
    {AddOn::Calculator, "app/sumbox"},
    {AddOn::Formatter, "app/shapetext"},
    {AddOn::ClipboardHistory, "app/pastelog"},
    {AddOn::ClipboardMonitor, "app/watchlet"},
    {AddOn::ApplicationBrowser, "app/exepicker/exepicker"},
    {AddOn::FileDuplicator, "app/twinfile"},
    {AddOn::ImageMemory, "app/picstash"},
    {AddOn::TaskList, "app/endproc"},
    {AddOn::MemoPad, "app/tpnote"},
    {AddOn::VolumeControl, "app/loudness"},
    {AddOn::GuidedTour, "walkthru"},
    {AddOn::Manual, "handbook"},
    {AddOn::ColourScheme, "recolor"},
    {AddOn::CharacterCodes, "app/AscProbe"},
    {AddOn::MousePositions, "app/PointerLog"},
    {AddOn::NetworkConnection, "network connection/tpnet"},
};

// Where a built add-on of this file name goes below the home: its row's path when the
// table has one (a few live beside app/ or in a folder of their own), else app/.
QString installedPath(const QString& fileName)
{
    for (const AddOnRow& row : kAddOns) {
        const QString path = QString::fromLatin1(row.path);
        // Matches on the last segment only, so a file named exepicker goes to
        // app/exepicker/exepicker, and an unlisted foo goes to app/foo.
        if (path.section(QLatin1Char('/'), -1) == fileName)
            return path;
    }
    return QStringLiteral("app/") + fileName;
}

bool sameFile(const QFileInfo& a, const QFileInfo& b)
{
    // Same size and a source no newer than the target count as the same file, which installAddOns
    // then skips.
    return a.size() == b.size() && a.lastModified() <= b.lastModified();
}

}  // namespace

QString addOnPath(const QString& home, AddOn addOn)
{
    for (const AddOnRow& row : kAddOns)
        if (row.addOn == addOn)
            return ResolvePath(home, QString::fromLatin1(row.path));
    // An add-on without a row gives an empty path.
    return {};
}

QString addOnNumber(long long number)
{
    // Non-negative numbers get a leading blank, the place a minus sign takes otherwise: 5 gives "
    // 5", and -5 gives "-5".
    return number >= 0 ? QLatin1Char(' ') + QString::number(number) : QString::number(number);
}

QString addOnText(const QString& text)
{
    // Text without whitespace or quotes passes unchanged; other text is wrapped in quotes, with
    // each quote inside tripled, so a"b c becomes "a"""b c".
    const bool plain = std::none_of(text.begin(), text.end(), [](QChar c) { return c.isSpace() || c == QLatin1Char('"'); });
    if (plain)
        return text;
    QString quoted = text;
    quoted.replace(QLatin1Char('"'), QStringLiteral("\"\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

QStringList installAddOns(const QString& home, const QStringList& sourceDirs)
{
    QStringList copied;
    for (const QString& dir : sourceDirs) {
        const QFileInfoList files = QDir(dir).entryInfoList(QDir::Files | QDir::Executable);
        for (const QFileInfo& source : files) {
            const QString target = home + QLatin1Char('/') + installedPath(source.fileName());
            // A file name already copied from an earlier folder is skipped, so the first folder in
            // sourceDirs wins for a given name.
            if (copied.contains(source.fileName()) || (QFileInfo::exists(target) && sameFile(source, QFileInfo(target))))
                continue;
            // Copy beside, then rename: a running add-on keeps its old file.
            const QString temporary = target + QStringLiteral(".new");
            // Removes any .new file left by an earlier attempt before copying.
            QFile::remove(temporary);
            // A folder that cannot be made, or a failed copy, skips the file without reporting it.
            if (!QDir().mkpath(QFileInfo(target).absolutePath()) || !QFile::copy(source.filePath(), temporary))
                continue;
            QFile::remove(target);
            // If the rename fails, the file is not listed as copied.
            if (QFile::rename(temporary, target))
                copied.append(source.fileName());
        }
    }
    // The names of the files that were actually installed, in the order they were copied.
    return copied;
}

QStringList addOnSourceDirs(const QString& executableDir)
{
    QStringList dirs;
    // Without an executable folder, only the fixed install folder is searched.
    if (!executableDir.isEmpty()) {
        dirs.append(executableDir + QStringLiteral("/app"));
        // An installed tree: <prefix>/libexec/tippomatic/app for <prefix>/bin.
        dirs.append(QDir::cleanPath(executableDir + QStringLiteral("/" TIPPOMATIC_ADDONS_FROM_BINDIR)));
    }
    dirs.append(QStringLiteral(TIPPOMATIC_INSTALLED_ADDONS));
    return dirs;
}

}  // namespace core
