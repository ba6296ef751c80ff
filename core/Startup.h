#pragma once
// Start-up up to the point where the panel is shown, in its fixed order.
#include <QString>

namespace core {

struct Session;

// Runs the start-up steps for the given command line (the text after the program
// name). On a fatal error the message has been shown and false is returned: the
// program ends with a non-zero status.
bool RunStartup(Session& session, const QString& commandLine);

// Each step on its own, for the readers that need only part of start-up.
bool LoadLanguageTable(Session& session);
void ChooseStartProfile(Session& session);
// Whether the start click happens once the panel is loaded.
bool startClickDue(const Session& session);

}  // namespace core
