#pragma once
// One macro read as a run reads it, without running it: its commands found through the
// run's own alias table and chains, its blocks, jumps and loops followed statically.
// What it finds wrong inside its own text becomes findings; what needs the rest of the
// configuration (buttons it calls, files it reads or makes) is collected as facts.
#include "commands/SelfControl.h"
#include "lint/Findings.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

namespace lint {

// The files commands name, worked out once per command text in one lint: resolving a
// path asks the file system.
struct PathMemo {
    QHash<QString, std::optional<QString>> reads;
    QHash<QString, std::optional<QString>> made;
};

struct WalkContext {
    QString home;                   // files resolve from here (nothing is collected when empty)
    QStringList userApplications;   // the entries of Profiles/UserApp.dat
    // Whether a handler name has a handler in this build; unset: every name counts as built.
    std::function<bool(const char* handler)> hasHandler;
    PathMemo* paths = nullptr;      // optional
};

struct FileUse {
    QString path;
    QString command;  // the command as written, for the finding
};

struct MacroFacts {
    bool encrypted = false;  // scrambled: nothing can be read without the password
    std::vector<MacroFinding> findings;
    std::vector<commands::ButtonCall> calls;  // ME.BUTTON, in text order
    std::vector<FileUse> reads;
    std::vector<QString> made;
};

MacroFacts walkMacro(const QString& macro, const WalkContext& context);

}  // namespace lint
