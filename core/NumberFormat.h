#pragma once
// Numbers formatted with format strings as macros write them: "0.00", "#,##0", "0%",
// "0.00E+00", "(000) 000-0000", sections "pos;neg;zero", quoted and \-escaped literals,
// and the named formats "General Number", "Fixed", "Standard", "Percent", "Scientific".
#include <QLocale>
#include <QString>

namespace core {

// "." and "," in the pattern stand for the locale's decimal point and group separator.
QString formatNumber(double value, const QString& pattern, const QLocale& locale = QLocale());

}  // namespace core
