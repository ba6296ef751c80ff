/*
 * Turns a clipboard text into the button it names. It rejects any other text, and any text whose
 * profile or button number is out of range.
 */
#include "tpnote/HandOver.h"

#include "core/ProfileStore.h"

#include <QRegularExpression>

namespace tpnote {

std::optional<ButtonRef> parseHandOver(const QString& text)
{
    static const QRegularExpression form(QStringLiteral("^TP2MP +(\\d{1,3}) +(\\d{1,3})$"));
    if (text.size() > 32)
        return std::nullopt;
    const QRegularExpressionMatch match = form.match(text.trimmed());
    if (!match.hasMatch())
        return std::nullopt;
    const ButtonRef ref{match.captured(1).toInt(), match.captured(2).toInt()};
    // For example, "TP2MP 0 12" gives profile 0 and button 12. The pattern admits numbers up to
    // 999, so the core counts are what bound them.
    if (ref.profile >= core::kProfileCount || ref.button >= core::kButtonCount)
        return std::nullopt;
    return ref;
}

}  // namespace tpnote
