#pragma once
// Cutting parameter texts into pieces: the one rule for every list of values.
#include <QString>

namespace core {

// The n-th piece (from 1) of text cut at separator ("" means ","). Pieces beyond the
// last and n = 0 yield "".
QString GetPiece(const QString& text, int n, const QString& separator = QString());

}  // namespace core
