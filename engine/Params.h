#pragma once
// The small text routines every command family uses for its parameters.
#include <QString>
#include <optional>

namespace engine {

// Replaces every occurrence of find (any letter case) by replacement; "" finds "&".
// Two passes through a marker, so a replacement containing find does not loop.
QString& ReplaceAll(QString& text, const QString& find, const QString& replacement);
QString CommaToDot(QString text);
QString DotToComma(QString text);
// Index (0-based) of the "}" that closes a command whose parameter may hold groups in
// braces; the text's length when none does.
qsizetype FindParamEnd(const QString& textAfterName);

// Lenient conversion: blanks skipped, the longest leading number with "." as decimal
// point, "&H" for hexadecimal; anything else gives 0. Always finite: a number beyond
// the double range gives 0 too. The one reading of numeric command parameters; whole
// numbers go on through wholeInt/roundedInt.
double lenientNumber(const QString& text);
// Strict conversion: the whole text (blanks around it allowed) must be a finite number.
std::optional<double> strictNumber(const QString& text);
// The whole part of a number, or the number rounded, held within +-1e9: a huge
// parameter must not wrap around.
int wholeInt(double value);
int roundedInt(double value);
// Single precision, as the variables hold values.
inline float toSingle(double value) { return static_cast<float>(value); }

}  // namespace engine
