#pragma once
// Language-level operations on a session: applying a window's texts, switching the
// language, and reading a help page of the manual folder.
#include <QString>
#include <optional>

namespace core {

struct Session;

// Applies the texts of a registered window (form number as the windows use it).
int ApplyLanguage(Session& session, int form);

// Makes column `language` current, checks its menu entry, re-applies the panel's texts
// and writes the configuration file.
void SwitchLanguage(Session& session, int language);

// The help page named by language text n, read from manual/ and joined with CR LF.
// On a read error the error box is shown (without a path) and nothing is returned.
std::optional<QString> ShowHelpText(Session& session, int textNumber);

}  // namespace core
