#pragma once
// The print jobs of a dry run as JSON (the key "printed").
#include "engine/Printing.h"

#include <QJsonArray>
#include <vector>

namespace cli {

// One object per job: orientation, font, size, bold, italic, pages (each a list of its
// lines) and, for a picture, where it lies on the paper in millimetres.
QJsonArray printedJson(const std::vector<engine::PrintJob>& jobs);

}  // namespace cli
