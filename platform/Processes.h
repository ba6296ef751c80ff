#pragma once
// This user's running processes by executable name, and ending them: what a macro may
// do to programs, kept to the user's own processes (never another user's, never ours).
#include <QString>
#include <cstdint>
#include <vector>

namespace platform {

// The name a macro gives, reduced to what the process table holds: the last path
// component, without a trailing ".exe" (macros written on the original platform name
// programs so). "" when nothing is left.
QString executableNameOf(const QString& name);

// Processes of the current user (other than this one) whose executable's file name is
// exactly `name` (after executableNameOf), from /proc.
std::vector<int64_t> userProcessesNamed(const QString& name);

// SIGTERM, or SIGKILL when forced; only to a process of the current user that is not
// this one nor the system's first. False when the process is gone or not ours.
bool signalUserProcess(int64_t pid, bool force);

}  // namespace platform
