/*
 * Maps the program's 256 table codes to Unicode and back through a table built once from
 * core::decodeWindows1252, and names characters through ICU. characterOfTableCode and tableCodeOf
 * both filter through assigned(), so the two directions agree on which codes exist.
 * describeCharacter combines tableCodeOf, the formatted code point and unicodeName into one
 * CharacterCode.
 */
#include "ascprobe/CharacterCode.h"

#include "core/TextCodec.h"

#include <QChar>
#include <array>
#include <unicode/uchar.h>

namespace ascprobe {

namespace {

// The table the program types from: code n is byte n read as Windows-1252.
const std::array<char32_t, 256>& codeTable()
{
    // Built on the first call and reused after that; C++ runs this initialisation once, even
    // across threads.
    static const std::array<char32_t, 256> table = [] {
        std::array<char32_t, 256> t{};
        for (int code = 0; code < 256; ++code) {
            const QString text = core::decodeWindows1252(QByteArray(1, static_cast<char>(code)));
            // A byte that does not decode to exactly one UTF-16 unit becomes U+FFFD, which
            // assigned() rejects.
            t[code] = text.size() == 1 ? text.front().unicode() : 0xFFFD;
        }
        return t;
    }();
    return table;
}

// Unassigned bytes decode as the replacement character or as the C1 control of the
// same number; neither is something a user means to type.
bool assigned(int code, char32_t character)
{
    // For example, code 0x81 decoding to U+0081 is rejected, while code 0x80 decoding to any other
    // character is kept.
    return character != 0xFFFD && !(code >= 0x80 && code <= 0x9F && character == static_cast<char32_t>(code));
}

QString kindOf(char32_t codePoint)
{
    switch (QChar::category(codePoint)) {
    case QChar::Other_Control: return QStringLiteral("control character");
    case QChar::Other_PrivateUse: return QStringLiteral("private use character");
    case QChar::Other_Surrogate: return QStringLiteral("surrogate");
    case QChar::Other_NotAssigned: return QStringLiteral("unassigned code point");
    default: return QStringLiteral("character without a name");
    }
}

QString unicodeName(char32_t codePoint)
{
    char buffer[256];
    UErrorCode status = U_ZERO_ERROR;
    int32_t length = u_charName(static_cast<UChar32>(codePoint), U_UNICODE_CHAR_NAME, buffer, sizeof buffer, &status);
    if (U_FAILURE(status) || length <= 0) {
        // Controls have no name of their own, only an alias ("LINE FEED").
        status = U_ZERO_ERROR;
        // status is reset just above because ICU functions return at once when handed a failing
        // status.
        length = u_charName(static_cast<UChar32>(codePoint), U_CHAR_NAME_ALIAS, buffer, sizeof buffer, &status);
    }
    if (U_FAILURE(status) || length <= 0)
        return kindOf(codePoint);
    // ICU character names are ASCII, so Latin-1 reads them unchanged.
    return QString::fromLatin1(buffer, length);
}

}  // namespace

std::optional<char32_t> characterOfTableCode(int code)
{
    if (code < 0 || code > 255 || !assigned(code, codeTable()[code]))
        return std::nullopt;
    return codeTable()[code];
}

std::optional<int> tableCodeOf(char32_t codePoint)
{
    // All 256 codes are searched, including those below 32, and the lowest matching code wins.
    for (int code = 0; code < 256; ++code)
        if (codeTable()[code] == codePoint && assigned(code, codePoint))
            return code;
    return std::nullopt;
}

CharacterCode describeCharacter(char32_t codePoint)
{
    CharacterCode c;
    c.codePoint = codePoint;
    c.tableCode = tableCodeOf(codePoint);
    // Width 4 is a minimum: 0xE9 gives U+00E9, while 0x1F600 gives U+1F600.
    c.unicode = QStringLiteral("U+%1").arg(static_cast<uint>(codePoint), 4, 16, QLatin1Char('0')).toUpper();
    c.name = unicodeName(codePoint);
    if (c.tableCode)
        c.command = QStringLiteral("{/CODE.ASC %1}").arg(*c.tableCode);
    return c;
}

std::optional<char32_t> lastCharacter(const QString& text)
{
    if (text.isEmpty())
        return std::nullopt;
    // toUcs4 joins surrogate pairs, so a pasted emoji yields one code point.
    const QList<uint> codePoints = text.toUcs4();
    return codePoints.isEmpty() ? std::nullopt : std::optional<char32_t>(codePoints.back());
}

}  // namespace ascprobe
