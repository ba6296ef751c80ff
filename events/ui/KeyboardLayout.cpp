#include "events/ui/KeyboardLayout.h"

#include <QStringList>
#include <algorithm>

namespace events {

namespace {

struct LayoutRow {
    int key;
    const char* place;
    const char* cap;
};

// A German (QWERTZ) keyboard: the main block in x 0..59, the editing block from 62, the
// numeric pad from 76; row 1 is the gap below the function keys. Keys 1, 2 and 3 stand
// for the right Shift, AltGr and the right Ctrl, key 4 for the keypad Enter.
constexpr LayoutRow kLayout[] = {
    {1, "49,05,11,01,01", ""},    {2, "40,06,05,01,01", ""},     {3, "55,06,05,01,01", ""},
    {4, "88,05,04,02,01", ""},    {8, "52,02,08,01,01", "Back"}, {9, "00,03,06,01,01", "Tab"},
    {13, "54,03,06,02,01", "Enter"}, {16, "00,05,05,01,01", "shft"}, {17, "00,06,05,01,01", "ctrl"},
    {18, "10,06,05,01,01", "alt"}, {19, "70,00,04,01,01", "Pause"}, {20, "00,04,07,01,01", "Caps"},
    {27, "00,00,04,01,01", "Esc"}, {32, "15,06,25,01,00", ""},     {33, "70,02,04,01,01", "PgUp"},
    {34, "70,03,04,01,01", "PgDn"}, {35, "66,03,04,01,01", "End"}, {36, "66,02,04,01,01", "Home"},
    {37, "62,06,04,01,01", "\u2190"}, {38, "66,05,04,01,01", "\u2191"}, {39, "70,06,04,01,01", "\u2192"},
    {40, "66,06,04,01,01", "\u2193"}, {44, "62,00,04,01,01", "Print"}, {45, "62,02,04,01,01", "Ins"},
    {46, "62,03,04,01,01", "Del"}, {48, "40,02", "0"},  {49, "04,02", "1"},  {50, "08,02", "2"},
    {51, "12,02", "3"},  {52, "16,02", "4"},  {53, "20,02", "5"},  {54, "24,02", "6"},  {55, "28,02", "7"},
    {56, "32,02", "8"},  {57, "36,02", "9"},  {65, "07,04", "A"},  {66, "25,05", "B"},  {67, "17,05", "C"},
    {68, "15,04", "D"},  {69, "14,03", "E"},  {70, "19,04", "F"},  {71, "23,04", "G"},  {72, "27,04", "H"},
    {73, "34,03", "I"},  {74, "31,04", "J"},  {75, "35,04", "K"},  {76, "39,04", "L"},  {77, "33,05", "M"},
    {78, "29,05", "N"},  {79, "38,03", "O"},  {80, "42,03", "P"},  {81, "06,03", "Q"},  {82, "18,03", "R"},
    {83, "11,04", "S"},  {84, "22,03", "T"},  {85, "30,03", "U"},  {86, "21,05", "V"},  {87, "10,03", "W"},
    {88, "13,05", "X"},  {89, "09,5", "Y"},   {90, "26,3", "Z"},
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
    {186, "46,03", "\u00dc"}, {187, "50,03", "+"}, {188, "37,05", ","}, {189, "45,05", "-"}, {190, "41,05", "."},
    {191, "51,04,03,01,00", "#"}, {192, "43,04", "\u00d6"}, {219, "44,02", "\u00df"}, {220, "00,02", "^"},
    {221, "48,02", "\u00b4"}, {222, "47,04", "\u00c4"}, {226, "05,05", "<"},
};

// Drawn twice: the second key shows the caption of the first.
constexpr std::pair<int, int> kCaptionCopies[] = {{1, 16}, {2, 18}, {3, 17}, {4, 13}};

}  // namespace

std::optional<KeyPlace> parseKeyPlace(int key, const QString& place, const QString& cap)
{
    const QStringList fields = place.split(QLatin1Char(','));
    if (fields.size() != 2 && fields.size() != 5)
        return std::nullopt;
    int values[5] = {0, 0, 4, 1, 0};
    for (int i = 0; i < fields.size(); ++i) {
        bool ok = false;
        values[i] = fields[i].trimmed().toInt(&ok);
        if (!ok || values[i] < 0)
            return std::nullopt;
    }
    const int top = values[1] * 360 + (values[1] == 0 ? 180 : 0);
    return KeyPlace{key, QRect(values[0] * 90 + 90, top, values[2] * 90, values[3] * 360), values[4] == 1 ? 1 : 0, cap};
}

const std::vector<KeyPlace>& keyboardLayout()
{
    static const std::vector<KeyPlace> places = [] {
        std::vector<KeyPlace> out;
        for (const LayoutRow& row : kLayout)
            if (auto place = parseKeyPlace(row.key, QString::fromLatin1(row.place), QString::fromUtf8(row.cap)))
                out.push_back(*place);
        std::ranges::sort(out, {}, &KeyPlace::key);
        return out;
    }();
    return places;
}

const KeyPlace* keyPlace(int key)
{
    const auto& places = keyboardLayout();
    const auto it = std::ranges::find(places, key, &KeyPlace::key);
    return it == places.end() ? nullptr : &*it;
}

int captionSourceKey(int key)
{
    for (const auto& [copy, source] : kCaptionCopies)
        if (key == copy)
            return source;
    return key;
}

}  // namespace events
