/*
 * Maps a virtual-key code to what the key box shows. A fixed table names the special keys, and
 * recordKey falls back to the typed text for any other key.
 */
#include "events/ui/KeyBoxNames.h"

namespace events {

namespace {

// An empty label marks a modifier pressed alone, which records code 0.
struct KeyBoxName {
    int code;
    const char* label;  // "": a modifier alone, which names no key
};

// Searched in order by keyBoxName, so the first entry with a code wins; both Win codes show "WIN".
constexpr KeyBoxName kKeyBoxNames[] = {
    {8, "BACKSPACE"}, {9, "TAB"},     {13, "ENTER"},     {16, ""},         {17, ""},        {18, ""},
    {19, "BREAK"},    {20, "LOCK"},   {27, "ESC"},       {32, "SPACE"},    {33, "PGUP"},    {34, "PGDOWN"},
    {35, "END"},      {36, "HOME"},   {37, "CR-LEFT"},   {38, "CR-UP"},    {39, "CR-RIGHT"}, {40, "CR-DOWN"},
    {45, "INSERT"},   {46, "xDELETE"}, {91, "WIN"},      {92, "WIN"},      {93, "POP"},     {112, "F1"},
    {113, "F2"},      {114, "F3"},    {115, "F4"},       {116, "F5"},      {117, "F6"},     {118, "F7"},
    {119, "F8"},      {120, "F9"},    {121, "F10"},      {122, "F11"},     {123, "F12"},    {144, "NUM"},
    {145, "SCROLL"},
};

// Empty text counts as printable, so a key that typed nothing shows an empty label but keeps its
// code.
bool isPrintable(const QString& text)
{
    for (const QChar c : text)
        if (!c.isPrint())
            return false;
    return true;
}

}  // namespace

std::optional<QString> keyBoxName(int code)
{
    for (const KeyBoxName& name : kKeyBoxNames)
        if (name.code == code)
            return QString::fromLatin1(name.label);
    return std::nullopt;
}

// For example, code 13 gives {"ENTER", 13}, code 16 gives {"", 0}, and an unnamed key that typed
// "q" gives {"Q", code}.
RecordedKey recordKey(int code, const QString& typed)
{
    if (const std::optional<QString> name = keyBoxName(code))
        return {*name, name->isEmpty() ? 0 : code};
    // Control characters (Ctrl with a letter) type nothing into the box.
    return {isPrintable(typed) ? typed.toUpper() : QString(), code};
}

}  // namespace events
