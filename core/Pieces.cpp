/*
 * Cuts a text at a separator and hands back one piece, scanning from the left.
 */
#include "core/Pieces.h"

namespace core {

QString GetPiece(const QString& text, int n, const QString& separator)
{
    if (n <= 0)
        return {};
    const QString sep = separator.isEmpty() ? QStringLiteral(",") : separator;
    qsizetype start = 0;
    // Example: GetPiece("a,b,c", 2) skips "a," so start becomes 2, then returns "b".
    for (int piece = 1; piece < n; ++piece) {
        const qsizetype next = text.indexOf(sep, start);
        if (next < 0)
            return {};
        start = next + sep.size();
    }
    const qsizetype end = text.indexOf(sep, start);
    return end < 0 ? text.mid(start) : text.mid(start, end - start);
}

}  // namespace core
