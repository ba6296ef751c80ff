#pragma once
// What the linter reports: one problem of one macro or one reference, in English (the
// CLI's lines) or German (the button editor while German is chosen).
#include <QString>
#include <QStringList>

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

// The wordings of a problem; most have one.
enum class Wording {
    Plain,
    StrayClosingBrace,   // UnbalancedBraces: a "}" first
    NextLoopStarts,      // LoopWithoutEnd: another loop start came first
    CallNoButton,        // MissingButton from ME.BUTTON: the profile is there
    CallNoProfile,       // ... no such profile
    RunsNoButton,        // MissingButton from a table: the profile is there
    RunsNoProfile,       // ... no such profile
    CallsItself,         // ButtonRing of one macro
};

struct MacroFinding {
    Problem problem;
    Wording wording = Wording::Plain;
    // The values of the wording. A ring's are the macros on the way back, five each:
    // profile number, profile name, button number, caption, "left" or "right".
    QStringList values;
    QString text;  // in English
};

MacroFinding makeFinding(Problem problem, Wording wording, const QStringList& values);
inline MacroFinding makeFinding(Problem problem, const QStringList& values) { return makeFinding(problem, Wording::Plain, values); }

// The finding in English or German.
QString describe(const MacroFinding& finding, bool german);

// A button's macro as a line names it: `profile N "name" button M (caption) left|right`.
QString buttonPlace(int profile, const QString& name, int button, const QString& caption, bool right, bool german = false);

}  // namespace lint
