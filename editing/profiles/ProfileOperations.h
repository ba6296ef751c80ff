#pragma once
// The rules of the profile windows that need no window: what a move exchanges and a
// copy copies, the name filter, the saved panel position, the font steps, the dated
// backups and the second configuration file (profiles2.dat). QtCore only.
#include "core/FileError.h"
#include "core/ProfileStore.h"

#include <QDateTime>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <memory>

namespace core {
struct Session;
}

namespace editing::profiles {

// --- Slots ---------------------------------------------------------------------------

// Copies what a profile carries between slots: Name, Columns, Rows, StartHere,
// AnchorTop, AnchorLeft, every button (six fields, picture, spans), WidthStep,
// SwitchTitles, HeightStep, FontSize, FontWeight, EmptyColour, GraphicsColour.
// Placement, MatrixOverride and the run-time fields stay with the target slot.
void copyProfileData(const core::Profile& from, core::Profile& to);
// Moving a profile: slots a and b exchange that set (placement stays with the slot).
void exchangeProfiles(core::Store& store, int a, int b);
// The profile copy dialog's copy: the set of slot `from` into slot `to`, then the name
// of `to` is the name of `from` followed by " (copy)".
void copyProfileInto(core::Store& store, int from, int to);
inline const QString kCopySuffix = QStringLiteral(" (copy)");

// --- Names ---------------------------------------------------------------------------

constexpr int kNameLimit = 31;  // a key is refused once the text is longer than 30
// The profile name box's key filter: Backspace always; nothing more once the text is
// longer than 30 characters; no control characters, ! or " (codes below 35 except the
// blank) and none of . / \ : | < > + ; , ? *.
bool nameKeyAccepted(QChar key, int currentLength);
// The same rule for text that arrives at once (pasted or dropped): the refused
// characters are dropped and the text is cut to 31 characters.
QString cleanedName(const QString& text);

// A profile file's new name as typed into the profile center's file name box: empty
// when it is acceptable, else why not (for the message).
QString fileNameProblem(const QString& baseName);

// --- Panel position ------------------------------------------------------------------

// What "OK" of the profile settings stores with "Save window position" on. All sizes
// and positions in twips, relative to the screen's top-left corner.
struct SavedPosition {
    QString anchorTop;   // screen height - panel top, as " n" / "-n"
    QString anchorLeft;  // panel left
    double placementTop = 0;
    double placementLeft = 0;  // exactly 1 = centred
};
SavedPosition savedPosition(const QSize& screen, const QRect& panel, const QSize& dialog);
// A number as the profile's numeric texts hold it: a leading blank when not negative.
QString numericText(int value);

// --- Font size and weight ------------------------------------------------------------

constexpr int kSmallestFontSize = 8;
constexpr int kLargestFontSize = 42;
// The font size arrows: 0 (default) <-> 8, else steps of 2, at most 42.
int fontSizeStep(int size, bool up);
// The weight arrows: 0 default -> 1 normal -> 2 bold.
int fontWeightStep(int weight, bool up);

// --- Backups ---------------------------------------------------------------------------

struct BackupFile {
    QString path;
    QString name;      // ProfilesYYMMDD_hhmm.bak
    QDateTime when;    // from the name; invalid when the name does not hold a date
};
// The dated backups (Profiles??????_????.bak, any case) in the Profiles folder of the
// home, newest first.
QList<BackupFile> listBackups(const core::Session& session);
// Reads a configuration file (a backup or the second set) into a copy of `base`, as the
// configuration reader does (blocks 1..9 strict). Null with *error set on failure.
std::unique_ptr<core::Store> readConfigurationCopy(const core::Session& session, const QString& path,
                                                   const core::Store& base, core::FileError* error);

// --- The second configuration file ---------------------------------------------------

// Profiles/profiles2.dat of the home (the file "Swap Profile Set" exchanges).
QString secondSetPath(const core::Session& session);

// The second set as the profile center holds it while open: read on first use, changed
// in memory, written at OK.
class SecondSet {
public:
    explicit SecondSet(const core::Session& session) : session_(session) {}

    // Reads the file when that was not tried yet. False when it exists but cannot be
    // read (problem() says why); a missing file is no error: exists() is false then.
    bool load();
    bool loaded() const { return tried_; }
    bool exists() const { return static_cast<bool>(store_); }
    const QString& problem() const { return problem_; }
    bool usable() const { return tried_ && problem_.isEmpty(); }
    QString path() const { return secondSetPath(session_); }

    // Names of its ten slots (empty list while it does not exist).
    QStringList names() const;
    // Slot `from` of the store into slot `to` of the second set, named `name` there; a
    // missing file is started from the current settings with ten cleared slots.
    void copyFromStore(const core::Store& store, int from, int to, const QString& optionsToolTip, const QString& name);
    // Slot `from` of the second set into slot `to` of the store.
    bool copyToStore(core::Store& store, int from, int to) const;
    bool changed() const { return changed_; }
    // Writes it (whole, atomically) when changed.
    bool save(core::FileError* error);

private:
    const core::Session& session_;
    std::unique_ptr<core::Store> store_;
    bool tried_ = false;
    bool changed_ = false;
    QString problem_;
};

}  // namespace editing::profiles
