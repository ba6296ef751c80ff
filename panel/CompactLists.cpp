/*
 * Builds the compact panel's list entries from a profile's buttons, joins them into a survey text
 * and searches through them. searchWalk goes over profiles, entries, names and texts in that order
 * and returns a SearchPoint. Feeding that point back into the next call resumes the search just
 * after the previous hit. The search ignores case through a Horspool matcher that works on
 * case-folded UTF-16 units.
 */
#include "panel/CompactLists.h"

#include <algorithm>
#include <array>
#include <vector>

namespace panel::compact {

namespace {

const QChar kPilcrow(0x00B6);

// A caption shown on one list line: line breaks and tabs become blanks.
QString oneLine(QString text)
{
    for (QChar& c : text)
        if (c.unicode() < 0x20)
            c = QLatin1Char(' ');
    return text;
}

QString textOnOneLine(const QString& text)
{
    QString line = text;
    // CR LF is replaced first so the pair becomes one pilcrow, not two.
    line.replace(QLatin1String("\r\n"), QString(kPilcrow));
    line.replace(QLatin1Char('\r'), kPilcrow);
    line.replace(QLatin1Char('\n'), kPilcrow);
    return line;
}

char16_t fold(char16_t c)
{
    if (c < 0x80)
        return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c + 32) : c;
    // Folding works on single UTF-16 units; surrogate halves have no case mapping and stay as they
    // are.
    return static_cast<char16_t>(QChar::toCaseFolded(static_cast<char32_t>(c)));
}

// Literal search with case ignored (Horspool): the text is passed in steps of up to the
// search text's length, so megabytes of macro text take milliseconds.
class FoldedSearch {
public:
    explicit FoldedSearch(const QString& needle)
    {
        for (QChar c : needle)
            needle_.push_back(fold(c.unicode()));
        const qsizetype m = needle_.size();
        // A character absent from the needle moves the window by the whole needle length.
        skip_.fill(m);
        // Characters sharing a low byte share a slot: the smallest step wins.
        for (qsizetype i = 0; i + 1 < m; ++i)
            skip_[needle_[i] & 0xFF] = m - 1 - i;
    }

    qsizetype indexIn(QStringView text, qsizetype from) const
    {
        const qsizetype m = needle_.size(), n = text.size();
        const char16_t* t = text.utf16();
        for (qsizetype i = std::max<qsizetype>(0, from); m > 0 && i + m <= n;) {
            const char16_t last = fold(t[i + m - 1]);
            if (last == needle_[m - 1]) {
                qsizetype k = m - 2;
                while (k >= 0 && fold(t[i + k]) == needle_[k])
                    --k;
                if (k < 0)
                    return i;
            }
            // The step depends on the folded last character of the window, looked up in the same
            // low-byte slots as in the constructor.
            i += skip_[last & 0xFF];
        }
        return -1;
    }

private:
    std::vector<char16_t> needle_;
    std::array<qsizetype, 256> skip_{};
};

}  // namespace

QString entryName(const core::Button& button, const EntryTexts& texts)
{
    // Captions are cut to 16 characters after trimming, so surrounding blanks do not use up the
    // length.
    const QString caption = oneLine(button.Caption).trimmed().left(kNameLength);
    if (!caption.isEmpty())
        return caption;
    return QLatin1Char('(') + (button.ImageFile.isEmpty() ? texts.noCaption : texts.pictureOnly) + QLatin1Char(')');
}

std::vector<Entry> buildEntries(const core::Profile& profile, const EntryTexts& texts, bool byNumber)
{
    std::vector<Entry> entries;
    for (int b = 0; b < core::kButtonCount; ++b) {
        const core::Button& button = profile.Buttons[b];
        // A button gets a left entry for a caption, tool tip or left macro, and a separate "_R"
        // entry for a right macro; a button with none of these is left out.
        const bool left = !button.Caption.isEmpty() || !button.ToolTip.isEmpty() || !button.LeftMacro.isEmpty();
        const bool right = !button.RightMacro.isEmpty();
        if (!left && !right)
            continue;
        const QString name = entryName(button, texts);
        if (left)
            entries.push_back({name, b, false});
        if (right)
            entries.push_back({name + QLatin1String(kRightSuffix), b, true});
    }
    if (!byNumber)
        std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
            return a.name.compare(b.name, Qt::CaseInsensitive) < 0;
        });
    return entries;
}

const QString& entryText(const core::Profile& profile, const Entry& entry)
{
    // The index is clamped into the button range, so an entry from a stale list still yields some
    // button's text.
    const core::Button& button = profile.Buttons[std::clamp(entry.button, 0, core::kButtonCount - 1)];
    return entry.right ? button.RightMacro : button.LeftMacro;
}

QString surveyText(const QString& heading, const core::Profile& profile, const std::vector<Entry>& entries)
{
    QString title = heading;
    // Ampersands are removed so a menu heading with an accelerator shows as plain text.
    title.remove(QLatin1Char('&'));
    QString text = title + QStringLiteral(":\r\n\r\n");
    const QString dots(kSurveyNameWidth, QLatin1Char('.'));
    for (const Entry& entry : entries)
        text += (entry.name + dots).left(kSurveyNameWidth) + QStringLiteral(": ") + textOnOneLine(entryText(profile, entry))
            + QStringLiteral("\r\n");
    return text;
}

SearchHit searchWalk(const core::Store& store, const EntryTexts& texts, bool byNumber, const QString& searchText,
                     SearchPoint from)
{
    SearchHit hit;
    if (searchText.isEmpty())
        return hit;
    const FoldedSearch matcher(searchText);
    int position = std::max(0, from.position);
    for (int p = std::max(0, from.profile); p < core::kProfileCount; ++p) {
        const core::Profile& profile = store.profiles[p];
        const std::vector<Entry> entries = buildEntries(profile, texts, byNumber);
        const int first = p == from.profile ? std::max(0, from.entry) : 0;
        for (int e = first; e < static_cast<int>(entries.size()); ++e) {
            hit.at = {p, e, position};
            // Position 0 means the name has not been tested. It is marked tested before testing,
            // so resuming after a name hit searches the text from its start.
            if (position == 0) {
                position = 1;
                hit.at.position = 1;
                if (matcher.indexIn(entries[e].name, 0) >= 0) {
                    hit.found = true;
                    hit.inName = true;
                    return hit;
                }
            }
            const QString& text = entryText(profile, entries[e]);
            const qsizetype found = matcher.indexIn(text, position - 1);
            if (found >= 0) {
                hit.found = true;
                hit.textStart = static_cast<int>(found);
                hit.textLength = static_cast<int>(searchText.size());
                // Example: "bc" found at index 1 of "abcabc" gives position 4; the next call
                // searches from index 3 and finds index 4, then position 7.
                hit.at.position = static_cast<int>(found + searchText.size()) + 1;
                return hit;
            }
            position = 0;
        }
        position = 0;
    }
    // When the walk reaches the end without a hit, position 0 is returned with the last entry
    // visited.
    hit.at.position = 0;
    return hit;
}

}  // namespace panel::compact
