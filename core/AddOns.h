#pragma once
// The add-on programs: separate executables of ours in the home's app/ folder (and a
// few beside it), started with fixed command lines. Absent ones fail silently.
#include <QString>
#include <QStringList>

namespace core {

enum class AddOn {
    Calculator,
    Formatter,
    ClipboardHistory,
    ClipboardMonitor,
    ApplicationBrowser,
    FileDuplicator,
    ImageMemory,
    TaskList,
    MemoPad,
    VolumeControl,
    GuidedTour,
    Manual,
    ColourScheme,
    CharacterCodes,
    MousePositions,
    NetworkConnection,
};

// Where the add-on lives below the home, as the program resolves paths.
QString addOnPath(const QString& home, AddOn addOn);
// A number as an add-on parameter: decimal, with one leading blank when not negative.
QString addOnNumber(long long number);
// A text that must reach the add-on as it stands although the start splits its command
// line at blanks (as a shell would): quoted when it holds blanks or quotes, a quote
// itself as three quotes; unchanged otherwise.
QString addOnText(const QString& text);

// Copies the add-on executables found in `sourceDirs` into the home's app/ folder when
// they are missing there or differ; returns the names copied. Errors are skipped: a
// missing add-on only disables its own feature.
QStringList installAddOns(const QString& home, const QStringList& sourceDirs);
// The folders the built or installed add-ons are taken from for this executable.
QStringList addOnSourceDirs(const QString& executableDir);

}  // namespace core
