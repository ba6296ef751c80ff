#pragma once
// The colour scheme of Profiles/Colors.dat: palette entries 1..14 (the program shows
// them as colours 2..15); entries 0 and 15 never change. Read and written with the
// program's own reader and writer.
#include "core/FileError.h"
#include "core/ProfileStore.h"

#include <QColor>
#include <QString>

#include <optional>

namespace recolor {

constexpr int kFirstEditable = 1;
constexpr int kLastEditable = 14;

inline const QString kDefaultFirstLine = QStringLiteral("Tippomatic colours");

struct Scheme {
    enum class Status { Read, Missing, Partial, Unreadable };
    Status status = Status::Missing;
    core::Palette palette = core::kBuiltInPalette;  // built-in values where the file has none
    QString firstLine = kDefaultFirstLine;          // kept when the file is written again
    QString detail;
};

// Only the first lines mean anything: a larger file is read up to here.
constexpr qint64 kMaxSchemeBytes = 64 * 1024;

Scheme readScheme(const QString& path);
// Writes entries 1..14 atomically.
bool writeScheme(const QString& path, const Scheme& scheme, core::FileError* error);

// A palette entry (0x00BBGGRR) and a colour to show.
QColor entryColour(uint32_t bgr);
uint32_t entryValue(const QColor& colour);
// "#RRGGBB", as colour choosers write it; parseHex also takes "RRGGBB".
QString hexText(uint32_t bgr);
std::optional<uint32_t> parseHex(const QString& text);

}  // namespace recolor
