#pragma once
// The program's own settings as an add-on sees them: the profiles with their buttons,
// the palette and the language, read from the home with the program's readers.
#include "common/AddOnEnvironment.h"

#include "core/Session.h"

#include <memory>

namespace addons {

// Reads the language table, the configuration file and the colour file of the home the
// way the program does at start-up, silently. nullptr when the configuration cannot be
// read (missing, damaged or larger than any real one).
std::unique_ptr<core::Session> readProgramSettings(const QString& home);

// The panel's language, for add-ons the program starts without a language number.
Language programLanguage(const core::Session* settings);

}  // namespace addons
