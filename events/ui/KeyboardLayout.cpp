/*
 * Builds the key places of the keyboard picture from two sources. The first is a fixed table of
 * keys whose place is the same on every layout. The second is the layout's character keys, placed
 * by their XKB names through row formulas or a few single entries. Each place text is parsed into
 * a twip rectangle. The result is stably sorted by key code, so places that share a key keep the
 * order in which they were added.
 */
#include "events/ui/KeyboardLayout.h"

#include <QStringList>
#include <algorithm>

namespace events {

namespace {

// One fixed key: its code, its place text and its caption (read as UTF-8).
struct LayoutRow {
    int key;
    const char* place;
    const char* cap;
};

// The keys every layout has: the main block in x 0..59, the editing block from 62, the
// numeric pad from 76; row 1 is the gap below the function keys. Keys 1, 2 and 3 stand
// for the right Shift, AltGr and the right Ctrl, key 4 for the keypad Enter.
constexpr LayoutRow kFixedKeys[] = {
    {1, "49,05,11,01,01", ""},    {2, "40,06,05,01,01", ""},     {3, "55,06,05,01,01", ""},
    {4, "88,05,04,02,01", ""},    {8, "52,02,08,01,01", "Backspace"}, {9, "00,03,06,01,01", "Tab"},
    {13, "54,03,06,02,01", "Enter"}, {16, "00,05,05,01,01", "shft"}, {17, "00,06,05,01,01", "ctrl"},
    {18, "10,06,05,01,01", "alt"}, {19, "70,00,04,01,01", "Pause"}, {20, "00,04,07,01,01", "Caps"},
    {27, "00,00,04,01,01", "Esc"}, {32, "15,06,25,01,00", ""},     {33, "70,02,04,01,01", "PgUp"},
    {34, "70,03,04,01,01", "PgDn"}, {35, "66,03,04,01,01", "End"}, {36, "66,02,04,01,01", "Home"},
    {37, "62,06,04,01,01", "\u2190"}, {38, "66,05,04,01,01", "\u2191"}, {39, "70,06,04,01,01", "\u2192"},
    {40, "66,06,04,01,01", "\u2193"}, {44, "62,00,04,01,01", "Print"}, {45, "62,02,04,01,01", "Ins"},
    {46, "62,03,04,01,01", "Del"},
    {91, "05,06,05,01,01", "Win"}, {92, "45,06,05,01,01", "Win"}, {93, "50,06,05,01,01", "Menu"},
    {96, "76,06,08,01,00", "0"}, {97, "76,05", "1"}, {98, "80,05", "2"}, {99, "84,05", "3"},
    {100, "76,04", "4"}, {101, "80,04", "5"}, {102, "84,04", "6"}, {103, "76,03", "7"}, {104, "80,03", "8"},
    {105, "84,03", "9"}, {106, "84,02,04,01,01", "*"}, {107, "88,03,04,02,01", "+"}, {109, "88,02,04,01,01", "-"},
    {110, "84,06", ","}, {111, "80,02,04,01,01", "/"},
    {112, "08,00,04,01,01", "F1"}, {113, "12,00,04,01,01", "F2"}, {114, "16,00,04,01,01", "F3"},
    {115, "20,00,04,01,01", "F4"}, {116, "26,00,04,01,01", "F5"}, {117, "30,00,04,01,01", "F6"},
    {118, "34,00,04,01,01", "F7"}, {119, "38,00,04,01,01", "F8"}, {120, "44,00,04,01,01", "F9"},
    {121, "48,00,04,01,01", "F10"}, {122, "52,00,04,01,01", "F11"}, {123, "56,00,04,01,01", "F12"},
    {144, "76,02,04,01,01", "Num"}, {145, "66,00,04,01,01", "Scroll"},
};

// The character block of an ISO keyboard by XKB key name: a row's keys stand 4 steps
// apart from its first key's x.
struct CharacterRow {
    const char* prefix;
    int count;
    int firstX;
    int y;
};
// For example, AD03 lies at x 6 + 4·2 = 14 on row 3.
constexpr CharacterRow kCharacterRows[] = {{"AE", 12, 4, 2}, {"AD", 12, 6, 3}, {"AC", 11, 7, 4}, {"AB", 10, 9, 5}};
// Keys outside the row pattern, matched by whole name before the rows are tried.
constexpr std::pair<const char*, const char*> kSingleKeys[] = {
    {"TLDE", "00,02"}, {"BKSL", "51,04,03,01,00"}, {"LSGT", "05,05"}};

// The place text of a character key, "" for an unknown name.
QString characterPlace(const QString& position)
{
    for (const auto& [name, place] : kSingleKeys)
        if (position == QLatin1String(name))
            return QString::fromLatin1(place);
    // A row name must be four characters: the prefix and an index from 1 to the row's count. So
    // AE1 and AE13 give no place.
    for (const CharacterRow& row : kCharacterRows) {
        if (position.size() != 4 || !position.startsWith(QLatin1String(row.prefix)))
            continue;
        bool ok = false;
        const int index = position.mid(2).toInt(&ok);
        // Both numbers are padded to two digits; AC11 gives "47,04" (7 + 4·10, row 4).
        if (ok && index >= 1 && index <= row.count)
            return QStringLiteral("%1,%2").arg(row.firstX + 4 * (index - 1), 2, 10, QLatin1Char('0')).arg(row.y, 2, 10, QLatin1Char('0'));
    }
    return {};
}

// Drawn twice: the second key shows the caption of the first.
constexpr std::pair<int, int> kCaptionCopies[] = {{1, 16}, {2, 18}, {3, 17}, {4, 13}};

// Only a single ASCII digit counts.
bool isDigit(const QString& text) { return text.size() == 1 && text.at(0) >= QLatin1Char('0') && text.at(0) <= QLatin1Char('9'); }

}  // namespace

std::optional<KeyPlace> parseKeyPlace(int key, const QString& place, const QString& cap)
{
    const QStringList fields = place.split(QLatin1Char(','));
    if (fields.size() != 2 && fields.size() != 5)
        return std::nullopt;
    // Two fields keep the default width 4, height 1 and colour class 0.
    int values[5] = {0, 0, 4, 1, 0};
    for (int i = 0; i < fields.size(); ++i) {
        bool ok = false;
        values[i] = fields[i].trimmed().toInt(&ok);
        // One bad or negative field rejects the whole place.
        if (!ok || values[i] < 0)
            return std::nullopt;
    }
    // Row 0 starts half a row down, at 180 twips. The next row, which holds no keys, starts at
    // 360, and row 2 at 720.
    const int top = values[1] * 360 + (values[1] == 0 ? 180 : 0);
    // x gets one 90-twip step of margin, and any colour class other than 1 becomes 0. For example,
    // "52,02,08,01,01" gives left 4770, top 720, width 720, height 360, grey.
    return KeyPlace{key, QRect(values[0] * 90 + 90, top, values[2] * 90, values[3] * 360), values[4] == 1 ? 1 : 0, cap, {}};
}

QString keyCaption(const platform::KeyCap& cap)
{
    // A key that types nothing alone shows its shifted character.
    if (cap.plain.isEmpty())
        return cap.shifted;
    // A letter: "a" shifted to "A" shows "A".
    if (cap.plain != cap.shifted && cap.plain.toUpper() == cap.shifted)
        return cap.shifted;
    // For example, plain "&" shifted to "1" shows "1 &".
    if (isDigit(cap.shifted) && !isDigit(cap.plain))
        return cap.shifted + QLatin1Char(' ') + cap.plain;
    // Otherwise the plain character, so "-" with "_" shows "-".
    return cap.plain;
}

std::vector<KeyPlace> keyboardLayout(const std::vector<platform::KeyCap>& caps)
{
    std::vector<KeyPlace> out;
    // A fixed row whose text does not parse is dropped.
    for (const LayoutRow& row : kFixedKeys)
        if (auto place = parseKeyPlace(row.key, QString::fromLatin1(row.place), QString::fromUtf8(row.cap)))
            out.push_back(*place);
    for (const platform::KeyCap& cap : caps) {
        const QString text = characterPlace(cap.position);
        // Fixed keys have an empty position, so only an earlier cap with the same XKB name can
        // take a place; the first such cap wins.
        const bool taken = std::ranges::any_of(out, [&cap](const KeyPlace& p) { return p.position == cap.position; });
        // Unknown names and caps with no virtual key get no place.
        if (text.isEmpty() || cap.vk <= 0 || taken)
            continue;
        if (auto place = parseKeyPlace(cap.vk, text, keyCaption(cap))) {
            // parseKeyPlace leaves the position empty; the taken test above relies on it being set
            // here.
            place->position = cap.position;
            out.push_back(*place);
        }
    }
    // The sort is stable, so a fixed key stays before a character place with the same code, and
    // the picture's label(key) finds the fixed one first.
    std::ranges::stable_sort(out, {}, &KeyPlace::key);
    return out;
}

// For example, 2 gives 18 and 20 gives 20.
int captionSourceKey(int key)
{
    for (const auto& [copy, source] : kCaptionCopies)
        if (key == copy)
            return source;
    return key;
}

}  // namespace events
