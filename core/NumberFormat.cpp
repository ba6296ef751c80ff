/*
 * Formats a double against a macro-style pattern. formatNumber first swaps a named format for its
 * pattern. An empty pattern or "General Number" gets plain 15-digit output. Otherwise the pattern
 * is split at ';' and one section is chosen. formatSection tokenizes that section and makes two
 * passes over the tokens: the first counts placeholders and notes grouping, percent and the
 * exponent; the second writes digits, literals and signs in pattern order. Only the first section
 * gets an automatic minus sign; a negative or zero section must write its own marks, such as
 * parentheses.
 */
#include "core/NumberFormat.h"

#include <QList>
#include <QStringList>
#include <cmath>

namespace core {

namespace {

// One pattern element. expDigits is set only for Exponent: it counts the '0' and '#' characters
// that follow the "E+" marker and belong to the exponent.
struct Token {
    enum Kind { Zero, Hash, Point, Group, Percent, Exponent, Literal } kind;
    QString text;  // Literal: the text; Exponent: "E+", "E-", "e+" or "e-"
    int expDigits = 0;
};

// Splits a pattern into tokens. Example: "0.00E+00" gives Zero, Point, Zero, Zero, Exponent("E+",
// expDigits 2). A trailing lone backslash is dropped. An 'E' or 'e' that is not followed by '+' or
// '-' is kept as a literal letter.
QList<Token> tokenize(const QString& pattern)
{
    QList<Token> tokens;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern[i];
        switch (c.unicode()) {
        case '0': tokens.append(Token{Token::Zero, {}}); break;
        case '#': tokens.append(Token{Token::Hash, {}}); break;
        case '.': tokens.append(Token{Token::Point, {}}); break;
        case ',': tokens.append(Token{Token::Group, {}}); break;
        case '%': tokens.append(Token{Token::Percent, {}}); break;
        case '\\':
            if (i + 1 < pattern.size())
                tokens.append(Token{Token::Literal, QString(pattern[++i])});
            break;
        case '"': {
            const qsizetype end = pattern.indexOf(QLatin1Char('"'), i + 1);
            // An unterminated quote takes the rest of the pattern as its literal.
            tokens.append(Token{Token::Literal, pattern.mid(i + 1, (end < 0 ? pattern.size() : end) - i - 1)});
            // i is left on the closing quote, so the loop's ++i steps past it.
            i = end < 0 ? pattern.size() : end;
            break;
        }
        case 'E':
        case 'e':
            if (i + 1 < pattern.size() && (pattern[i + 1] == QLatin1Char('+') || pattern[i + 1] == QLatin1Char('-'))) {
                Token t{Token::Exponent, pattern.mid(i, 2)};
                i += 2;
                while (i < pattern.size() && (pattern[i] == QLatin1Char('0') || pattern[i] == QLatin1Char('#'))) {
                    ++t.expDigits;
                    ++i;
                }
                // Step back one place so the loop's ++i lands on the first character after the
                // exponent digits.
                --i;
                tokens.append(t);
                break;
            }
            [[fallthrough]];
        default: tokens.append(Token{Token::Literal, QString(c)});
        }
    }
    return tokens;
}

// Maps a named format to its pattern, ignoring case; any other text is returned unchanged.
// "currency" yields the same pattern as "standard", so no currency symbol is written.
QString namedPattern(const QString& pattern)
{
    static const std::pair<const char*, const char*> named[] = {
        {"fixed", "0.00"},      {"standard", "#,##0.00"}, {"percent", "0.00%"},
        {"scientific", "0.00E+00"}, {"currency", "#,##0.00"},
    };
    for (const auto& [name, replacement] : named)
        if (pattern.compare(QLatin1String(name), Qt::CaseInsensitive) == 0)
            return QString::fromLatin1(replacement);
    return pattern;
}

// The first pass sets the counts. fracZeros is the position of the last '0' after the point:
// "0.0#" gives 1 and "0.#0" gives 2. Digit placeholders after the exponent are skipped here,
// because expDigits already counts them. A ',' turns on grouping only when it stands after an
// integer placeholder and before the point, so "#,##0" groups and ",0" does not.
QString formatSection(double value, const QString& pattern, const QLocale& locale, bool withSign)
{
    const QList<Token> tokens = tokenize(pattern);
    int intPlaceholders = 0, intZeros = 0, fracPlaceholders = 0, fracZeros = 0;
    bool afterPoint = false, grouping = false, percent = false, sawIntDigit = false;
    const Token* exponent = nullptr;
    for (const Token& t : tokens) {
        switch (t.kind) {
        case Token::Zero:
        case Token::Hash:
            if (exponent)
                break;
            if (afterPoint) {
                ++fracPlaceholders;
                fracZeros = t.kind == Token::Zero ? fracPlaceholders : fracZeros;
            } else {
                ++intPlaceholders;
                intZeros += t.kind == Token::Zero;
                sawIntDigit = true;
            }
            break;
        case Token::Point: afterPoint = true; break;
        case Token::Group: grouping = grouping || (sawIntDigit && !afterPoint); break;
        case Token::Percent: percent = true; break;
        case Token::Exponent: exponent = exponent ? exponent : &t; break;
        case Token::Literal: break;
        }
    }

    double magnitude = std::fabs(value) * (percent ? 100.0 : 1.0);
    int exponentValue = 0;
    // Picks the exponent that leaves `leading` digits before the point. Example: 12345 with
    // "0.00E+00" gives exponent 4 and magnitude 1.2345, so the output is "1.23E+04". If rounding
    // would add a digit, the value is shifted once more. Example: 9.999 rounds to 1000 hundredths,
    // which is at least 10^3, so it becomes 0.9999 with exponent 1 and prints as "1.00E+01".
    if (exponent && magnitude != 0) {
        const int leading = std::max(1, intPlaceholders);
        exponentValue = static_cast<int>(std::floor(std::log10(magnitude))) - (leading - 1);
        magnitude /= std::pow(10.0, exponentValue);
        if (std::round(magnitude * std::pow(10.0, fracPlaceholders)) >= std::pow(10.0, leading + fracPlaceholders)) {
            magnitude /= 10;
            ++exponentValue;
        }
    }
    const QString fixed = QString::number(magnitude, 'f', fracPlaceholders);
    const qsizetype point = fixed.indexOf(QLatin1Char('.'));
    QString integer = point < 0 ? fixed : fixed.left(point);
    QString fraction = point < 0 ? QString() : fixed.mid(point + 1);
    // A lone "0" is cleared so that "#.00" prints 0.5 as ".50". The padding step below puts the
    // zeros back for '0' placeholders, so "0.00" still prints "0.50".
    if (integer == QLatin1String("0"))
        integer.clear();
    while (integer.size() < intZeros)
        integer.prepend(QLatin1Char('0'));
    // Optional '#' digits lose their trailing zeros, but never below fracZeros. Example: "0.0#"
    // turns "50" into "5".
    while (fraction.size() > fracZeros && fraction.endsWith(QLatin1Char('0')))
        fraction.chop(1);
    // Inserts the locale's separator every three digits from the right, after zero padding.
    // Example: "1234567" becomes "1,234,567".
    if (grouping) {
        for (qsizetype i = integer.size() - 3; i > 0; i -= 3)
            integer.insert(i, locale.groupSeparator());
    }

    QString out;
    // The sign is tested on the rounded text, so -0.001 with "0.00" prints "0.00" and not "-0.00".
    if (withSign && value < 0 && (fixed.toDouble() != 0))
        out.append(QLatin1Char('-'));
    int intIndex = 0, fracIndex = 0;
    bool pointDone = false, inExponent = false;
    for (const Token& t : tokens) {
        switch (t.kind) {
        case Token::Zero:
        case Token::Hash:
            if (inExponent)
                break;
            if (!pointDone) {
                // Digits fill the placeholders from the right; the first one takes the overflow.
                const qsizetype fromRight = intPlaceholders - intIndex;
                // With grouping, the whole grouped integer goes at the first placeholder and later
                // placeholders write nothing. Otherwise the first placeholder takes every leading
                // digit beyond the placeholders still to come. Each later placeholder takes one
                // digit, or none when the number is too short. Example: 5551234567 with "(000)
                // 000-0000" gives "(555) 123-4567".
                if (grouping) {
                    if (intIndex == 0)
                        out.append(integer);
                } else if (intIndex == 0) {
                    out.append(integer.left(std::max<qsizetype>(0, integer.size() - fromRight + 1)));
                } else {
                    const qsizetype at = integer.size() - fromRight;
                    if (at >= 0)
                        out.append(integer[at]);
                }
                ++intIndex;
            } else {
                if (fracIndex < fraction.size())
                    out.append(fraction[fracIndex]);
                ++fracIndex;
            }
            break;
        case Token::Point:
            // The point is written only when fraction digits remain, so 3 with "0.##" prints "3".
            // Only the first point counts.
            if (!pointDone && !fraction.isEmpty())
                out.append(locale.decimalPoint());
            pointDone = true;
            break;
        case Token::Group: break;
        case Token::Percent: out.append(QLatin1Char('%')); break;
        // Only the first exponent token is written; inExponent makes the placeholders after it
        // write nothing. A negative exponent always shows '-'. A positive one shows '+' only for
        // "E+"; "E-" shows no sign.
        case Token::Exponent: {
            if (&t != exponent)
                break;
            inExponent = true;
            QString digits = QString::number(std::abs(exponentValue));
            while (digits.size() < t.expDigits)
                digits.prepend(QLatin1Char('0'));
            const QChar sign = exponentValue < 0 ? QLatin1Char('-') : (t.text[1] == QLatin1Char('+') ? QLatin1Char('+') : QChar());
            out.append(t.text[0]);
            if (!sign.isNull())
                out.append(sign);
            out.append(digits);
            break;
        }
        case Token::Literal: out.append(t.text); break;
        }
    }
    return out;
}

}  // namespace

// The negative section is used only when it is present and not empty. It gets no sign, and
// formatSection uses the absolute value. "#;" with a negative value therefore falls back to the
// first section, which adds the minus.
QString formatNumber(double value, const QString& pattern, const QLocale& locale)
{
    const QString resolved = namedPattern(pattern);
    if (resolved.isEmpty() || resolved.compare(QLatin1String("general number"), Qt::CaseInsensitive) == 0) {
        // General form: up to 15 significant digits, with the locale's decimal point and no
        // grouping.
        QString text = QString::number(value, 'g', 15);
        return text.replace(QLatin1Char('.'), locale.decimalPoint());
    }
    const QStringList sections = resolved.split(QLatin1Char(';'));
    if (value < 0 && sections.size() >= 2 && !sections[1].isEmpty())
        return formatSection(value, sections[1], locale, false);
    if (value == 0 && sections.size() >= 3 && !sections[2].isEmpty())
        return formatSection(value, sections[2], locale, false);
    return formatSection(value, sections[0], locale, true);
}

}  // namespace core
