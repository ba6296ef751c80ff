#pragma once
// What the linter reports: one problem of one macro or one reference, as a line.
#include <QString>

namespace lint {

enum class Problem {
    UnknownCommand,          // neither chain nor the alias table knows the name
    NoParameterTaken,        // an exact-name command written with a parameter
    NotBuilt,                // a known name whose family this build lacks
    UnknownUserApplication,  // "UserApp name" with no such entry
    UnclosedCommand,         // "{/" without a "}"
    UnbalancedBraces,        // a "{" without "}" or a "}" without "{"
    MissingTag,              // a jump to a tag that is nowhere
    TagBeforeJump,           // a jump to a tag that stands before it (jumps go forward only)
    LoopWithoutEnd,          // a loop start without a LOOP.END behind it
    LoopEndWithoutStart,     // a LOOP.END with no loop start before it
    MissingButton,           // a button named by ME.BUTTON, an event or a function key is not there
    ButtonRing,              // ME.BUTTON calls that lead back to the calling button
    MissingFile,             // a file a command reads that is not there and no macro makes
};

// The problem's name in the JSON output ("unknown-command" ...).
const char* problemKey(Problem problem);

struct MacroFinding {
    Problem problem;
    QString text;  // what is wrong, in one line
};

}  // namespace lint
