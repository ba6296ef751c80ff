#pragma once
// What inserting a catalogue entry puts into the macro text: the editor macros
// ("/MACRO.COPY" ...) stand for ready-made key sequences; any other entry goes in as
// "{entry}" with its parameter hint for the user to fill in.
#include <QString>

namespace editing {

// The text an inserted entry adds at the cursor, exactly as it is to appear in the box.
QString insertionText(const QString& entry);
// True for the editor macros, which insert a key sequence instead of the entry.
bool isEditorMacro(const QString& entry);

}  // namespace editing
