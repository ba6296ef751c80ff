#pragma once
// What the character-code window says about one character: its number in the program's
// code table (the one {/CODE.ASC n} types from), its Unicode code point and name, and the
// command that types it.
#include <QString>
#include <optional>

namespace ascprobe {

// The first and last codes of the table the window shows.
constexpr int kFirstTableCode = 32;
constexpr int kLastTableCode = 255;

struct CharacterCode {
    char32_t codePoint = 0;
    std::optional<int> tableCode;  // 0..255 when {/CODE.ASC n} can type it
    QString unicode;               // "U+00E9"
    QString name;                  // "LATIN SMALL LETTER E WITH ACUTE", or its kind when unnamed
    QString command;               // "{/CODE.ASC 233}", empty without a table code
};

CharacterCode describeCharacter(char32_t codePoint);

// The character of a table code (as {/CODE.ASC n} types it); nothing for codes the
// table leaves unassigned (such as 129) or outside 0..255.
std::optional<char32_t> characterOfTableCode(int code);
// The table code of a character, if it has one.
std::optional<int> tableCodeOf(char32_t codePoint);

// The last whole character of a text (a pasted emoji is one character), if any.
std::optional<char32_t> lastCharacter(const QString& text);

}  // namespace ascprobe
