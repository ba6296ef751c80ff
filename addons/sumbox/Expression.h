#pragma once
// Arithmetic on one line of text: numbers with a decimal point or comma ("1.5", "1,5"),
// + - * / % ^, unary minus and plus, parentheses; blanks between tokens are ignored.
// ^ is right-associative and binds tighter than a unary minus on its left (-2^2 = -4);
// % is the remainder of fmod with the precedence of * and /.
#include <QString>

#include <optional>

namespace sumbox {

// The value of the expression, or nothing with a short message in error (if given)
// for an empty expression, bad syntax, division or remainder by zero, or a result
// that is not a finite number.
std::optional<double> evaluateExpression(const QString& expression, QString* error = nullptr);

}  // namespace sumbox
