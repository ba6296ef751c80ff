#pragma once
// Forward jumps: where a jump command's tag stands and where the run goes on. The jump
// commands and the macro linter share these, so both find the same tag.
#include <QString>
#include <optional>

namespace engine {

// The tag a jump command (by its handler name) jumps to, read from its command text as
// the handler reads it; nothing for any other name.
std::optional<QString> jumpTagOf(const char* handler, const QString& commandText);

// Where a jump to `tag` goes on in `text` (the rest text behind the jump command): the
// index of "-TAG tag}", or -1 when the text has no such target.
qsizetype tagPosition(const QString& text, const QString& tag);

}  // namespace engine
