/*
 * Checks formatNumber against spreadsheet-style number patterns: digit placeholders, grouping,
 * percent, sections for negative and zero, literal text, exponents, escapes and named formats. All
 * cases use the C locale except one that uses German separators.
 */
#include "core/NumberFormat.h"

#include <gtest/gtest.h>

TEST(NumberFormat, PatternsAsMacrosWriteThem)
{
    const std::tuple<double, const char*, const char*> cases[] = {
        {1.5, "0.00", "1.50"},
        {1.005e3, "#,##0.00", "1,005.00"},
        {1234567.891, "#,##0", "1,234,568"},
        {0.5, "#.##", ".5"},
        {2, "0.##", "2"},
        {0.256, "0%", "26%"},
        {0.256, "0.0%", "25.6%"},
        {-3.2, "0.0", "-3.2"},
        {-3.2, "0.0;(0.0)", "(3.2)"},
        {0, "0.0;(0.0);\"zero\"", "zero"},
        {5551234567, "(000) 000-0000", "(555) 123-4567"},
        {7, "000", "007"},
        {12345, "0.00E+00", "1.23E+04"},
        {0.00012, "0.0E-00", "1.2E-04"},
        {42, "\\#0", "#42"},
        {3.14159, "Fixed", "3.14"},
        {1234.5, "Standard", "1,234.50"},
        {0.5, "Percent", "50.00%"},
        {2.5, "", "2.5"},
    };
    for (const auto& [value, pattern, expected] : cases)
        EXPECT_EQ(core::formatNumber(value, QString::fromUtf8(pattern), QLocale::c()).toStdString(), expected) << pattern;
    // The locale supplies the separators, so the comma and point of the pattern become the German
    // point and comma.
    EXPECT_EQ(core::formatNumber(1234.5, QStringLiteral("#,##0.00"), QLocale(QLocale::German)), QStringLiteral("1.234,50"));
}
