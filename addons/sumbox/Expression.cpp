/*
 * evaluateExpression runs a Parser over the text. The Parser keeps a position and skips blanks
 * after each token it takes. Every error is thrown as a SyntaxError and caught only at the top.
 * There the result must also be finite, and a negative zero becomes 0. Nesting counts how deep
 * unary() has recursed and stops runaway recursion.
 */
#include "sumbox/Expression.h"

#include <cmath>

namespace sumbox {
namespace {

// Guards the stack against pasted walls of parentheses or minus signs.
constexpr int maxDepth = 200;

// The message is passed back unchanged through the error pointer of evaluateExpression.
struct SyntaxError {
    QString message;
};

// Recursive descent, one function per precedence level:
//   sum     = product { ("+" | "-") product }
//   product = unary { ("*" | "/" | "%") unary }
//   unary   = ("-" | "+") unary | power
//   power   = primary [ "^" unary ]
//   primary = number | "(" sum ")"
class Parser {
public:
    explicit Parser(const QString& text) : text_(text) {}

    double parseAll()
    {
        skipBlanks();
        // Text of only blanks counts as empty.
        if (atEnd())
            throw SyntaxError{QStringLiteral("Empty expression")};
        const double value = sum();
        // Leftover input after a complete sum is reported by its first character. For example, "2
        // 3" gives "Unexpected '3'".
        if (!atEnd()) {
            if (peek() == u')')
                throw SyntaxError{QStringLiteral("Unmatched ')'")};
            throw unexpected();
        }
        return value;
    }

private:
    double sum()
    {
        double value = product();
        // The loop makes + and - group from the left: 10-3-2 = 5.
        while (!atEnd() && (peek() == u'+' || peek() == u'-')) {
            const QChar op = take();
            const double right = product();
            value = op == u'+' ? value + right : value - right;
        }
        return value;
    }

    double product()
    {
        double value = unary();
        while (!atEnd() && (peek() == u'*' || peek() == u'/' || peek() == u'%')) {
            const QChar op = take();
            const double right = unary();
            if (op == u'*') {
                value *= right;
            } else if (right == 0.0) {
                throw SyntaxError{op == u'/' ? QStringLiteral("Division by zero")
                                             : QStringLiteral("Remainder by zero")};
            } else {
                value = op == u'/' ? value / right : std::fmod(value, right);
            }
        }
        return value;
    }

    double unary()
    {
        // Every call of unary() counts one level: each sign in "---1", each exponent, and each "("
        // through sum and product. The destructor gives the level back both on return and while an
        // exception unwinds.
        const Nesting nesting(*this);
        if (!atEnd() && (peek() == u'-' || peek() == u'+')) {
            const bool negate = take() == u'-';
            // "-2^2": the minus is taken here, power() then yields 2^2 = 4, and the result is -4.
            const double value = unary();
            return negate ? -value : value;
        }
        return power();
    }

    double power()
    {
        const double base = primary();
        if (atEnd() || peek() != u'^')
            return base;
        take();
        // The exponent may carry its own sign (2^-1), and recursing through unary()
        // makes 2^3^2 group from the right.
        return std::pow(base, unary());
    }

    double primary()
    {
        if (atEnd())
            throw SyntaxError{QStringLiteral("Number expected at the end")};
        if (peek() == u'(') {
            take();
            // Inside parentheses the full grammar starts again at sum.
            const double value = sum();
            if (atEnd())
                throw SyntaxError{QStringLiteral("Missing ')'")};
            if (peek() != u')')
                throw unexpected();
            take();
            return value;
        }
        if (isNumberStart(peek()))
            return number();
        throw unexpected();
    }

    static bool isSeparator(QChar c) { return c == u'.' || c == u','; }
    // Only ASCII digits: other scripts' digits would not convert.
    static bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }
    static bool isNumberStart(QChar c) { return isDigit(c) || isSeparator(c); }

    double number()
    {
        QString digits;
        bool separatorSeen = false;
        int digitCount = 0;
        // Digits and separators are taken greedily. A comma becomes '.', so "1,5" is 1.5. A second
        // separator, as in "1.2.3", is malformed, and "." alone has no digit.
        while (pos_ < text_.size() && isNumberStart(text_[pos_])) {
            const QChar c = text_[pos_++];
            if (isSeparator(c)) {
                if (separatorSeen)
                    throw SyntaxError{QStringLiteral("Malformed number")};
                separatorSeen = true;
                digits += u'.';
            } else {
                digits += c;
                ++digitCount;
            }
        }
        if (digitCount == 0)
            throw SyntaxError{QStringLiteral("Malformed number")};
        // number() reads characters directly instead of through take(), so it must skip the
        // following blanks itself.
        skipBlanks();
        bool ok = false;
        const double value = digits.toDouble(&ok);
        if (!ok)
            throw SyntaxError{QStringLiteral("Number out of range")};
        return value;
    }

    SyntaxError unexpected() const
    {
        // Every caller has checked that the position is not at the end, so this read is in range.
        const QChar c = text_[pos_];
        // "2+*3" gives "Unexpected '*'", while "2x" gives "Unknown character 'x'".
        if (QStringLiteral("+-*/%^()").contains(c) || isNumberStart(c))
            return {QStringLiteral("Unexpected '%1'").arg(c)};
        return {QStringLiteral("Unknown character '%1'").arg(c)};
    }

    bool atEnd() const { return pos_ >= text_.size(); }
    QChar peek() const { return text_[pos_]; }

    QChar take()
    {
        const QChar c = text_[pos_++];
        // Skipping blanks here lets peek() always see the start of the next token.
        skipBlanks();
        return c;
    }

    void skipBlanks()
    {
        while (pos_ < text_.size() && text_[pos_].isSpace())
            ++pos_;
    }

    struct Nesting {
        explicit Nesting(Parser& parser) : parser_(parser)
        {
            if (++parser_.depth_ > maxDepth)
                throw SyntaxError{QStringLiteral("Expression nested too deeply")};
        }
        ~Nesting() { --parser_.depth_; }
        Parser& parser_;
    };

    // The Parser refers to the caller's string, so it must not outlive it; evaluateExpression uses
    // it within one statement.
    const QString& text_;
    qsizetype pos_ = 0;
    int depth_ = 0;
};

}  // namespace

std::optional<double> evaluateExpression(const QString& expression, QString* error)
{
    try {
        const double value = Parser(expression).parseAll();
        // This catches overflow such as 1e308*10, pow results such as 0^-1 (infinity) and (-8)^0.5
        // (NaN).
        if (!std::isfinite(value))
            throw SyntaxError{QStringLiteral("Result out of range")};
        // -0 would show as "-0".
        return value == 0.0 ? 0.0 : value;
    } catch (const SyntaxError& failure) {
        if (error)
            *error = failure.message;
        return std::nullopt;
    }
}

}  // namespace sumbox
