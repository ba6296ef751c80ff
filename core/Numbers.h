#pragma once
// Number forms shared by the data files and the numeric texts of the profile store.
#include <QString>
#include <QStringView>
#include <cstdint>
#include <optional>

namespace core {

// The leading decimal number of a text (blanks skipped, optional sign, digits, one
// decimal point); 0 when there is none. Used for numeric texts such as Columns.
double leadingValue(QStringView text);
int leadingInt(QStringView text);  // truncated toward zero

// File value forms.
QString formatNumber(int value);   // " 1 " / "-1 "
QString formatSize(int value);     // " 10" / "-10"
QString formatReal(double value);  // " 0.5 " (always a decimal point)
QString formatFlag(bool value);    // "1" / "0"

// A number line: a 16-bit integer with blanks around it; an empty line reads as 0.
// Fails on anything that is not a number or lies outside the 16-bit range.
std::optional<int16_t> parseNumber(QStringView line);
// A real line in either decimal notation ("0.5" or "0,5"); an empty line reads as 0.
std::optional<double> parseReal(QStringView line);
// The field form: the text up to the first comma, blanks dropped, quotes removed.
QString parseField(QStringView line);

}  // namespace core
