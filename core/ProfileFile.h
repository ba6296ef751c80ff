#pragma once
// The profile file (.tpp): one profile with its settings and 250 buttons, to carry a
// profile between slots and installations, and the auto-load that fills chosen slots
// from such files whenever the configuration file is read.
#include <QString>

namespace core {

struct Session;
struct Profile;

// The first line of a current profile file starts with this; the version after it is
// never evaluated.
inline constexpr char kProfileFileHeader[] = "Tippomatic Profdat V";
// Lines of a file in the current form: header, 6 profile lines, 250 x 12 button lines,
// width step, 3 switch titles, 5 numbers, 250 x 3 picture lines.
constexpr int kProfileFileLines = 3766;
// Reading stops with "not a profile file" when the lines a profile needs take more than
// this many bytes (a full profile with long macros takes well under 1 MB); the writer
// refuses a profile that would exceed it, so whatever is written can be read back.
constexpr long long kMaxProfileFileBytes = 16LL * 1024 * 1024;

// Plain reading and writing, without questions or messages (the dialogs, the CLI and the
// auto-load build on these). The file is written whole (temporary file, then renamed) as
// UTF-8 with CR LF; it is read as UTF-8, else Windows-1252, in the current or the old
// form, short files as far as they go. false with a text for the user on failure; a
// failed read leaves the slot as the reading left it.
bool WriteProfileFile(const Session& session, int profile, const QString& path, QString* error = nullptr);
bool ReadProfileFile(Session& session, int profile, const QString& path, QString* error = nullptr);
// More on the two above: `path` is a plain file path (no program-path resolution;
// ImportProfile and the auto-load resolve theirs with ResolvePath). Reading takes the
// name from the file (current form: its name line; old form: its first line). A file
// that is not a profile file at all (binary data, a configuration file, a button colour
// that is not a number, more than kMaxProfileFileBytes) is refused before the slot is
// touched; a file that merely ends inside the first part leaves the slot as far as it
// was read, the MatrixOverride cleared.

// The text of a profile file for profile `profile` (the writer's content; for tests and
// benchmarks).
QString serializeProfileFile(const Profile& profile);
// The name an imported file gives its slot: the text after the last "/" or "\", without
// its extension (the part from the last "."; a name without one is kept whole).
QString ImportedProfileName(const QString& path);
// The file name part of ProfileFilePath, without ".tpp".
QString SafeProfileFileName(const QString& name);

// The profile file of that name in the home's Profiles folder: `name` + ".tpp", with the
// characters a file name cannot hold (and "/", "\", "..") made safe, so the file always
// stays inside Profiles/.
QString ProfileFilePath(const Session& session, const QString& name);

// Writes profile `profile` to ProfileFilePath(name), asking before it replaces a file and
// reporting the result through the session's notifier. The path written, or empty.
QString ExportProfile(Session& session, const QString& name, int profile);
// Reads the file into slot `profile` (its name becomes the file's name without folder
// and extension), with the messages on failure. true when the file was read.
bool ImportProfile(Session& session, const QString& path, int profile);
// Called at the end of every configuration read: fills each slot that has an auto-load
// path from that file, when AutoLoad is set. Does not write the configuration.
void AutoLoadProfiles(Session& session);
// A file close.dat in the folder of the first auto-load path locks the auto-load settings.
bool AutoLoadLocked(const Session& session);

}  // namespace core
