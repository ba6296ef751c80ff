/*
 * Checks the calculator's expression evaluator against tables of inputs with their values or exact
 * error messages, its nesting limit, the way results are turned into text, and the text put on the
 * clipboard. evaluateExpression returns an empty optional on failure and writes its message
 * through the error pointer. The value test prints that message when a row unexpectedly fails.
 * formatResult, joinArguments and clipboardText are checked on their own, so the rules for
 * formatting are pinned apart from evaluation.
 */
#include "sumbox/Expression.h"
#include "sumbox/ResultText.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// One expression that must evaluate. expected is compared with EXPECT_DOUBLE_EQ, which allows a
// difference of a few units in the last place, so 2^0.5 can be checked against std::sqrt(2.0).
struct ValueCase {
    const char* expression;
    double expected;
};

// These rows pin precedence and grouping. '2^3^2' is 2^(3^2) = 2^9 = 512, not (2^3)^2 = 64. '-2^2'
// is -(2^2) = -4. '2+7%3*2' is 2+((7%3)*2) = 2+2 = 4.
const ValueCase kValues[] = {
    ValueCase{"1+2", 3},
    ValueCase{"3 + 4 * (2 - 1)", 7},
    ValueCase{"2*3+4*5", 26},
    ValueCase{"10-4-3", 3},           // left to right
    ValueCase{"64/4/2", 8},
    ValueCase{"2^3^2", 512},          // power groups from the right
    ValueCase{"-2^2", -4},            // power before unary minus
    ValueCase{"(-2)^2", 4},
    ValueCase{"2^-1", 0.5},
    ValueCase{"2*-3", -6},
    ValueCase{"--3", 3},
    ValueCase{"+4-+1", 3},
    ValueCase{"1,5+1.5", 3},          // decimal comma and point
    ValueCase{",5*.5", 0.25},
    ValueCase{"7%3", 1},
    ValueCase{"-7 % 3", -1},          // sign of the dividend, as fmod
    ValueCase{"5.5%2", 1.5},
    ValueCase{"2+7%3*2", 4},          // % ranks with *
    ValueCase{"((2))*(3+(4))", 14},
    ValueCase{" \t1 +\t 2 ", 3},
    ValueCase{"2^0.5", std::sqrt(2.0)},
    ValueCase{"-0", 0}};

// One expression that must fail. The message is compared in full, so rewording an error text means
// changing this table too.
struct ErrorCase {
    const char* expression;
    const char* message;
};

// '1 000' fails at the second number instead of reading as 1000. '1.000,5' is one malformed
// number, because point and comma both act as decimal marks. '(-8)^(1/3)' has no real result and
// gets the same message as the overflow of '10^400'.
const ErrorCase kErrors[] = {
    ErrorCase{"", "Empty expression"},
    ErrorCase{"   ", "Empty expression"},
    ErrorCase{"1/0", "Division by zero"},
    ErrorCase{"1/(2-2)", "Division by zero"},
    ErrorCase{"5%0", "Remainder by zero"},
    ErrorCase{"(1+2", "Missing ')'"},
    ErrorCase{"1+2)", "Unmatched ')'"},
    ErrorCase{"()", "Unexpected ')'"},
    ErrorCase{"2x", "Unknown character 'x'"},
    ErrorCase{"1 000", "Unexpected '0'"},       // no thousands separators
    ErrorCase{"1.000,5", "Malformed number"},
    ErrorCase{"1+", "Number expected at the end"},
    ErrorCase{"*2", "Unexpected '*'"},
    ErrorCase{"10^400", "Result out of range"},
    ErrorCase{"(-8)^(1/3)", "Result out of range"}};

}  // namespace

TEST(SumboxExpression, Evaluates)
{
    for (const ValueCase& c : kValues) {
        QString error;
        const std::optional<double> value = sumbox::evaluateExpression(QString::fromUtf8(c.expression), &error);
        // ASSERT stops the loop at the first row without a value and shows its error text, so the
        // later rows are not run.
        ASSERT_TRUE(value.has_value()) << c.expression << ": " << error.toStdString();
        EXPECT_DOUBLE_EQ(*value, c.expected) << c.expression;
    }
}

TEST(SumboxExpression, Fails)
{
    for (const ErrorCase& c : kErrors) {
        QString error;
        // Both checks run for every row: a failing row must return no value and must also leave
        // exactly the listed text in error.
        EXPECT_FALSE(sumbox::evaluateExpression(QString::fromUtf8(c.expression), &error).has_value()) << c.expression;
        EXPECT_EQ(error.toStdString(), c.message) << c.expression;
    }
}

namespace {

TEST(SumboxNesting, DeepNestingFailsInsteadOfCrashing)
{
    QString error;
    // 100000 opening brackets, one digit and 100000 closing ones. The evaluator must detect the
    // depth and return the nesting message instead of exhausting the stack.
    const QString deep = QString(100000, u'(') + u'1' + QString(100000, u')');
    EXPECT_FALSE(sumbox::evaluateExpression(deep, &error).has_value());
    EXPECT_EQ(error, QStringLiteral("Expression nested too deeply"));
    // A depth of 50 is still accepted. This call also passes no error pointer, so
    // evaluateExpression must work without one.
    EXPECT_EQ(sumbox::evaluateExpression(QString(50, u'(') + u'1' + QString(50, u')')), 1.0);
}

TEST(SumboxText, FormatsResults)
{
    // Results are written with at most 15 significant digits. This turns 0.1 + 0.2 into 0.3 and
    // cuts 10/3 to 3.33333333333333, and the trailing zero of sqrt(2) is dropped. 1e15, -1.5e20
    // and 1.25e-5 stay in plain digits, while 1e21 and 1e-8 switch to exponent form.
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {3, "3"},
        {0.25, "0.25"},
        {10.0 / 3, "3.33333333333333"},
        {std::sqrt(2.0), "1.4142135623731"},
        {0.1 + 0.2, "0.3"},
        {-2.5, "-2.5"},
        {1e15, "1000000000000000"},
        {-1.5e20, "-150000000000000000000"},
        {1.25e-5, "0.0000125"},
        {1e21, "1e+21"},
        {1e-8, "1e-08"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(sumbox::formatResult(c.value).toStdString(), c.text) << c.text;
}

TEST(SumboxText, ClipboardTextKeepsTheExpressionAsGiven)
{
    // Blanks at the outer ends disappear and the pieces are joined with single blanks, while the
    // blanks inside '(2 - 1)' stay.
    const QString expression = sumbox::joinArguments({" 1,5", "*", "(2 - 1) "});
    EXPECT_EQ(expression, QStringLiteral("1,5 * (2 - 1)"));
    // The expression keeps its decimal comma as typed. Only the part after '=' comes from
    // formatResult, with a point.
    EXPECT_EQ(sumbox::clipboardText(expression, 1.5), QStringLiteral("1,5 * (2 - 1)=1.5"));
    // No value: nothing after '=', which the reader takes as 0.
    EXPECT_EQ(sumbox::clipboardText(QStringLiteral("1/0"), std::nullopt), QStringLiteral("1/0="));
}

}  // namespace
