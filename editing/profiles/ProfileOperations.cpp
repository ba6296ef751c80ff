/*
 * Keeps the profile-slot rules that need no window. copyProfileData is the single copy of a
 * profile's carried fields, and the exchange, the dialog copy and both directions of the second
 * set go through it. SecondSet loads its file lazily once: copyFromStore refuses work until load()
 * has succeeded, and a missing file is created in memory from the current store. save() writes
 * only after a change. listBackups and readConfigurationCopy give the dated backups and a parsed
 * copy of any configuration file.
 */
#include "editing/profiles/ProfileOperations.h"

#include "core/ConfigFile.h"
#include "core/Paths.h"
#include "core/Session.h"
#include "core/TextCodec.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>

namespace editing::profiles {

void copyProfileData(const core::Profile& from, core::Profile& to)
{
    // Copying a slot onto itself does nothing.
    if (&from == &to)
        return;
    to.Name = from.Name;
    to.Columns = from.Columns;
    to.Rows = from.Rows;
    to.StartHere = from.StartHere;
    to.AnchorTop = from.AnchorTop;
    to.AnchorLeft = from.AnchorLeft;
    to.Buttons = from.Buttons;  // the six fields, ImageFile, DoubleWidth, DoubleHeight
    to.WidthStep = from.WidthStep;
    to.SwitchTitles = from.SwitchTitles;
    to.HeightStep = from.HeightStep;
    to.FontSize = from.FontSize;
    to.FontWeight = from.FontWeight;
    to.EmptyColour = from.EmptyColour;
    to.GraphicsColour = from.GraphicsColour;
}

void exchangeProfiles(core::Store& store, int a, int b)
{
    if (a == b || a < 0 || b < 0 || a >= core::kProfileCount || b >= core::kProfileCount)
        return;
    // held only ever receives the carried fields, so each slot keeps its own placement and
    // MatrixOverride.
    core::Profile held;
    copyProfileData(store.profiles[a], held);
    copyProfileData(store.profiles[b], store.profiles[a]);
    copyProfileData(held, store.profiles[b]);
}

void copyProfileInto(core::Store& store, int from, int to)
{
    if (from < 0 || to < 0 || from >= core::kProfileCount || to >= core::kProfileCount)
        return;
    // The name is taken before the copy. When from equals to, the copy does nothing and the slot
    // only gains the suffix.
    const QString name = store.profiles[from].Name;
    copyProfileData(store.profiles[from], store.profiles[to]);
    store.profiles[to].Name = name + kCopySuffix;
}

namespace {
const QString kRefusedNameCharacters = QStringLiteral("./\\:|<>+;,?*");
constexpr char16_t kBackspace = 8;

bool nameCharacterAllowed(QChar c)
{
    // Used both by the key filter and by cleanedName, so typed and pasted text follow one rule.
    if (c.unicode() < 35 && c.unicode() != 32)
        return false;
    return !kRefusedNameCharacters.contains(c);
}
}  // namespace

bool nameKeyAccepted(QChar key, int currentLength)
{
    if (key.unicode() == kBackspace)
        return true;
    // With 30 characters a 31st key is still accepted; at 31 every key but Backspace is refused.
    if (currentLength > kNameLimit - 1)
        return false;
    return nameCharacterAllowed(key);
}

QString cleanedName(const QString& text)
{
    QString kept;
    kept.reserve(text.size());
    for (QChar c : text)
        if (nameCharacterAllowed(c))
            kept.append(c);
    // Filtering comes first, then the cut: 40 allowed characters become 31.
    return kept.left(kNameLimit);
}

QString fileNameProblem(const QString& baseName)
{
    // The checks run in order and the first failure is the message; a name of blanks only counts
    // as empty.
    if (baseName.trimmed().isEmpty())
        return QStringLiteral("The name is empty.");
    static const QString refused = QStringLiteral("/\\:*?\"<>|");
    for (QChar c : baseName)
        if (refused.contains(c) || c.unicode() < 32)
            return QStringLiteral("A file name cannot hold the characters / \\ : * ? \" < > | or control characters.");
    if (baseName.startsWith(QLatin1Char('.')))
        return QStringLiteral("A profile file name cannot begin with a full stop.");
    if (baseName != baseName.trimmed())
        return QStringLiteral("A file name cannot begin or end with a blank.");
    // The limit is on UTF-8 bytes, not characters: 100 characters of three bytes each (300 bytes)
    // are refused.
    if (baseName.toUtf8().size() > 250)
        return QStringLiteral("The name is too long.");
    return QString();
}

// 5 gives " 5", 0 gives " 0" and -5 gives "-5".
QString numericText(int value) { return value < 0 ? QString::number(value) : QLatin1Char(' ') + QString::number(value); }

SavedPosition savedPosition(const QSize& screen, const QRect& panel, const QSize& dialog)
{
    SavedPosition saved;
    const int top = panel.top();
    const int left = panel.left();
    // The top is stored as a distance up from the screen's bottom edge: screen height 15360 and
    // top 2000 give " 13360".
    saved.anchorTop = numericText(screen.height() - top);
    saved.anchorLeft = numericText(left);
    // Reals: the halves keep their fractions, as the program computes them.
    const double screenHalfHeight = screen.height() / 2.0;
    const double screenHalfWidth = screen.width() / 2.0;
    // A panel lower than the half screen less half the dialog height is kept as a distance from
    // the bottom, else as minus its top. With height 15360 and dialog height 3000 the threshold is
    // 6180: top 9000 gives 6360, and top 2000 gives -2000.
    saved.placementTop = top > screenHalfHeight - dialog.height() / 2.0 ? double(screen.height() - top) : double(-top);
    const double centre = left + panel.width() / 2.0;
    const double quarter = panel.width() / 4.0;
    // Centred when the panel's centre lies within a quarter of its width of the screen's middle.
    // With width 19200 and panel width 4000, any centre between 8600 and 10600 stores 1.
    if (centre > screenHalfWidth - quarter && centre < screenHalfWidth + quarter)
        saved.placementLeft = 1;
    else if (left > screenHalfWidth - dialog.width() / 2.0)
        saved.placementLeft = screen.width() - left;
    else
        saved.placementLeft = -left;
    return saved;
}

int fontSizeStep(int size, bool up)
{
    // Up: 0 gives 8, 8 gives 10, 41 gives 42, and 42 stays. Down: 8 or anything smaller gives 0,
    // and 10 gives 8.
    if (up) {
        if (size >= kLargestFontSize)
            return kLargestFontSize;
        return size <= 0 ? kSmallestFontSize : std::min(size + 2, kLargestFontSize);
    }
    if (size <= kSmallestFontSize)
        return 0;
    return size - 2;
}

// Weights stay within 0..2; stepping past either end keeps the end value.
int fontWeightStep(int weight, bool up) { return std::clamp(weight + (up ? 1 : -1), 0, 2); }

QList<BackupFile> listBackups(const core::Session& session)
{
    static const QRegularExpression pattern(QStringLiteral("^profiles(\\d{6}_\\d{4})\\.bak$"),
                                            QRegularExpression::CaseInsensitiveOption);
    QList<BackupFile> backups;
    const QDir folder(core::ResolvePath(session.home, QStringLiteral("Profiles")));
    for (const QFileInfo& file : folder.entryInfoList(QDir::Files | QDir::Readable)) {
        const QRegularExpressionMatch match = pattern.match(file.fileName());
        if (!match.hasMatch())
            continue;
        // The two-digit year parses into the 1900s, so 100 years are added. A name whose digits
        // form no real date keeps an invalid time but is still listed.
        QDateTime when = QDateTime::fromString(match.captured(1), QStringLiteral("yyMMdd_HHmm"));
        if (when.isValid() && when.date().year() < 2000)
            when = when.addYears(100);
        backups.append({file.absoluteFilePath(), file.fileName(), when});
    }
    // Newest first; equal times fall back to the file name, descending.
    std::sort(backups.begin(), backups.end(), [](const BackupFile& a, const BackupFile& b) {
        if (a.when != b.when)
            return a.when > b.when;
        return a.name > b.name;
    });
    return backups;
}

std::unique_ptr<core::Store> readConfigurationCopy(const core::Session& session, const QString& path,
                                                   const core::Store& base, core::FileError* error)
{
    core::FileError failure;
    const QString text = core::readTextFile(path, &failure);
    if (failure.isError()) {
        if (error)
            *error = failure;
        return nullptr;
    }
    // The parse works on a copy of base, so values the file does not set keep base's values, and
    // base itself is untouched.
    auto copy = std::make_unique<core::Store>(base);
    if (!core::parseConfiguration(text, *copy, session.languageTable.highestLanguage(), false, &failure)) {
        if (error)
            *error = failure;
        return nullptr;
    }
    return copy;
}

QString secondSetPath(const core::Session& session) { return session.profilesFile(QStringLiteral("profiles2.dat")); }

bool SecondSet::load()
{
    // Runs once: later calls report the first outcome without reading again.
    if (tried_)
        return problem_.isEmpty();
    tried_ = true;
    const QString file = path();
    // A missing file counts as success; store_ stays null, so exists() is false and names() is
    // empty.
    if (!QFileInfo::exists(file))
        return true;
    core::FileError error;
    // Read over a default store: the second set's own values, nothing of the first.
    store_ = readConfigurationCopy(session_, file, core::Store(), &error);
    if (!store_) {
        problem_ = core::errorBoxText(error, file);
        return false;
    }
    return true;
}

QStringList SecondSet::names() const
{
    QStringList list;
    if (store_)
        for (const core::Profile& profile : store_->profiles)
            list.append(profile.Name);
    return list;
}

void SecondSet::copyFromStore(const core::Store& store, int from, int to, const QString& optionsToolTip,
                              const QString& name)
{
    // Nothing happens before a successful load() or with a slot outside 0..kProfileCount-1.
    if (!usable() || from < 0 || to < 0 || from >= core::kProfileCount || to >= core::kProfileCount)
        return;
    // With no file yet, the new set starts as a copy of the whole given store. Every slot is
    // cleared, with MatrixOverride emptied and StartHere "0", before the one slot gets its data.
    if (!store_) {
        store_ = std::make_unique<core::Store>(store);
        for (int p = 0; p < core::kProfileCount; ++p) {
            core::ClearProfile(*store_, p, optionsToolTip);
            store_->profiles[p].MatrixOverride = {};
            store_->profiles[p].StartHere = QStringLiteral("0");
        }
    }
    copyProfileData(store.profiles[from], store_->profiles[to]);
    // An empty name keeps the name copied from the source slot.
    if (!name.isEmpty())
        store_->profiles[to].Name = name;
    changed_ = true;
}

bool SecondSet::copyToStore(core::Store& store, int from, int to) const
{
    if (!store_ || from < 0 || to < 0 || from >= core::kProfileCount || to >= core::kProfileCount)
        return false;
    copyProfileData(store_->profiles[from], store.profiles[to]);
    // copyProfileData leaves MatrixOverride alone, so the target's old override is removed here.
    store.profiles[to].MatrixOverride = {};
    return true;
}

bool SecondSet::save(core::FileError* error)
{
    // Returns true without writing when nothing changed or the set was never created.
    if (!changed_ || !store_)
        return true;
    core::FileError failure;
    if (!core::writeTextFile(path(), core::serializeConfiguration(*store_), &failure)) {
        if (error)
            *error = failure;
        return false;
    }
    // The flag is reset only after a successful write, so a failed save can be tried again.
    changed_ = false;
    return true;
}

}  // namespace editing::profiles
