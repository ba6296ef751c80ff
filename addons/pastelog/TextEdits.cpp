#include "pastelog/TextEdits.h"

namespace pastelog {

EditResult replaceEvery(const QString& text, const QString& find, const QString& replacement, bool matchCase)
{
    EditResult result{text, 0};
    if (find.isEmpty())
        return result;
    const Qt::CaseSensitivity cs = matchCase ? Qt::CaseSensitive : Qt::CaseInsensitive;
    result.count = text.count(find, cs);
    // QString::count counts overlapping matches; replace() does not overlap. Count what
    // replace() does instead, so the dialog's number is the number of changes.
    if (result.count > 0) {
        result.count = 0;
        for (qsizetype at = text.indexOf(find, 0, cs); at >= 0; at = text.indexOf(find, at + find.size(), cs))
            ++result.count;
        result.text.replace(find, replacement, cs);
    }
    return result;
}

}  // namespace pastelog
