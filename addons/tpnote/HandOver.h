#pragma once
// The program names the button whose note to show on the clipboard: "TP2MP", the profile
// number and the button index, each after one blank ("TP2MP 0 12").
#include <QString>

#include <optional>

namespace tpnote {

// A button of the panel: profile slot 0..9, button index 0..249.
struct ButtonRef {
    int profile = 0;
    int button = 0;
    bool operator==(const ButtonRef&) const = default;
};

// The button a clipboard text names, or nullopt for any other text (surrounding blanks
// and line ends aside).
std::optional<ButtonRef> parseHandOver(const QString& text);

}  // namespace tpnote
