#pragma once
// Commands whose text reaches past their own closing brace: a comment with balanced
// braces, parameters holding groups in braces, and blocks up to an end marker. The run's
// handlers and the macro linter take the extents from here.
#include <QString>
#include <optional>

namespace engine {

// The end markers of the blocks, as they stand in a macro.
inline const QString kDdeBlockEnd = QStringLiteral("{/BTCH.DDE.END}");
inline const QString kClipBlockEnd = QStringLiteral("{/CLIP.TXT.BLOCK.END}");
inline const QString kRichBlockEnd = QStringLiteral("{/RICH.END}");

struct BlockExtent {
    qsizetype bodyStart = 0;  // the block's text (after the command) ...
    qsizetype bodyEnd = 0;    // ... up to here (exclusive)
    qsizetype next = 0;       // where the text goes on after the block and its end marker
};

// For a text that begins with the command (its "{/") handled by `handler`: how far the
// command reaches, or nothing when the command ends at its first "}" like any other.
std::optional<BlockExtent> blockExtent(const char* handler, QStringView text);

// Names a run meets that have no handler on purpose: jump targets ("BTCH.GO-TAG tag",
// or any other text with "-TAG tag"),
// the end markers above (the block's command consumes them) and the auto-execute mark.
bool isMarkerCommand(const QString& commandText);

}  // namespace engine
