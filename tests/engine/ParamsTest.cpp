#include "engine/Params.h"

#include <gtest/gtest.h>

#include <cmath>
#include <tuple>

using namespace engine;

TEST(Params, ReplaceAllFindParamEndAndNumbers)
{
    QString text = QStringLiteral("Cat cat CAT");
    EXPECT_EQ(ReplaceAll(text, QStringLiteral("cat"), QStringLiteral("cats")).toStdString(), "cats cats cats");
    QString amp = QStringLiteral("a&b");
    EXPECT_EQ(ReplaceAll(amp, QString(), QStringLiteral(" and ")).toStdString(), "a and b");

    EXPECT_EQ(FindParamEnd(QStringLiteral("abc}rest")), 3);
    EXPECT_EQ(FindParamEnd(QStringLiteral("a{x}b}rest")), 5);  // groups in braces are skipped
    EXPECT_EQ(FindParamEnd(QStringLiteral("a{x}{y}}")), 7);
    EXPECT_EQ(FindParamEnd(QStringLiteral("open")), 4);       // nothing closes it: the end

    const std::pair<const char*, double> lenient[] = {
        {"12", 12}, {"  3.5x", 3.5}, {"word", 0}, {"&H1F", 31}, {"&hff", 255}, {"-2", -2}, {"1,5", 1}, {"", 0},
        {" 1E+10", 1e10}, {"-2.5e-3x", -0.0025}, {"3E", 3}, {"4e+", 4},  // exponents as the text form writes them
    };
    for (const auto& [in, value] : lenient)
        EXPECT_DOUBLE_EQ(lenientNumber(QString::fromLatin1(in)), value) << in;
    EXPECT_EQ(wholeInt(-2.7), -2);
    EXPECT_EQ(roundedInt(65.4), 65);
    EXPECT_EQ(wholeInt(1e300), 1000000000);  // held, not wrapped
    EXPECT_EQ(wholeInt(-1e300), -1000000000);
    EXPECT_FALSE(strictNumber(QStringLiteral("12a")).has_value());
    // Texts the double conversion takes but that name no usable number: the lenient
    // reading gives 0 as for a word, the strict one refuses them; the rest is clamped
    // when it becomes a whole number.
    const std::tuple<QString, double, int> odd[] = {
        {"nan", 0, 0}, {"NaN", 0, 0}, {"inf", 0, 0}, {"-inf", 0, 0}, {"infinity", 0, 0}, {"1e309", 0, 0},
        {"-1e309", 0, 0}, {QString(400, QLatin1Char('9')), 0, 0}, {"99999999999", 99999999999.0, 1000000000},
        {"-99999999999", -99999999999.0, -1000000000}, {"1e300", 1e300, 1000000000},
    };
    for (const auto& [text, lenient, whole] : odd) {
        EXPECT_DOUBLE_EQ(lenientNumber(text), lenient) << text.toStdString();
        EXPECT_EQ(wholeInt(lenientNumber(text)), whole) << text.toStdString();
        EXPECT_EQ(strictNumber(text).has_value(), std::isfinite(lenient) && lenient != 0) << text.toStdString();
    }
    EXPECT_DOUBLE_EQ(strictNumber(QStringLiteral(" 2.5 ")).value_or(0), 2.5);
    EXPECT_EQ(CommaToDot(QStringLiteral("1,5")), QStringLiteral("1.5"));
    EXPECT_EQ(DotToComma(QStringLiteral("1.5")), QStringLiteral("1,5"));
}
