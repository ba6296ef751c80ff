#pragma once
// The texts sumbox hands back: the value itself and the "expression=result" line the
// main program reads from the clipboard.
#include <QString>
#include <QStringList>

#include <optional>

namespace sumbox {

// Up to 15 significant digits, '.' as decimal point, no trailing zeros, and no
// exponent unless the magnitude is far outside everyday sums.
QString formatResult(double value);

// The arguments joined with single blanks and trimmed, as a shell split them.
QString joinArguments(const QStringList& arguments);

// "expression=result"; without a value the part after '=' stays empty, so the reader,
// which takes the number after the last '=', leniently gets 0 instead of a word.
QString clipboardText(const QString& expression, const std::optional<double>& value);

}  // namespace sumbox
