/*
 * Masks password values in database connect texts by one regular-expression replacement, keeping
 * the key and its equals sign so only the value becomes ***.
 */
#include "core/ConnectText.h"

#include <QRegularExpression>

namespace core {

QString withoutPasswords(const QString& connect)
{
    // A value is either a braced part, whose closing brace may be missing, or everything up to the
    // next semicolon.
    static const QRegularExpression password(QStringLiteral(R"(\b((?:PWD|PASSWORD)\s*=\s*)(\{[^}]*\}?|[^;]*))"),
                                             QRegularExpression::CaseInsensitiveOption);
    QString shown = connect;
    return shown.replace(password, QStringLiteral("\\1***"));
}

}  // namespace core
