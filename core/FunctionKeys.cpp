/*
 * Keeps a session's function-key table: 227 keys by 9 levels of text, level 0 the key's name and
 * levels 1..8 assignments written as "profile|caption". functionKeys creates the table on first
 * use; ReadUserKeys fills it through parseUserKeys, and WriteUserKeys saves it through
 * userKeysText in the same level-major order. A key press picks its level from the modifiers and
 * is looked up only while FKeysOn is set and TempOff is clear. Assignments are matched to the
 * store's profiles and buttons by case-insensitive names.
 */
#include "core/FunctionKeys.h"

#include "core/Paths.h"
#include "core/ProfileStore.h"
#include "core/Session.h"
#include "core/TextCodec.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <memory>

namespace core {

namespace {

constexpr int kEnterKeys[2] = {4, 13};  // the keypad Enter is drawn as key 4
constexpr int kUnassignable[] = {0, 20, 91, 92, 93, 144, 145};
// Far beyond any table of 2043 short lines: such a file is not ours.
constexpr qint64 kLargestFile = 4 * 1024 * 1024;

// text() returns a reference to this for keys outside the table, so it must outlive every caller;
// a namespace-level constant does.
const QString kEmpty;

// Survey prefixes by level 1..8.
constexpr const char* kLevelPrefixes[8] = {"",     "SHIFT+",     "CTRL+",     "SHIFT+CTRL+",
                                           "ALT+", "SHIFT+ALT+", "CTRL+ALT+", "SHIFT+CTRL+ALT+"};

// Language texts of the survey.
constexpr int kHeadingText = 570, kStateText = 619, kTempStateText = 620, kOnText = 8, kOffText = 9;

// Pads with dots and cuts to 20 characters so the survey's colons line up; a 25-character label
// loses its last 5 characters.
QString pad(const QString& text) { return (text + QStringLiteral("....................")).left(20); }

}  // namespace

const QString& UserKeys::text(int key, int level) const
{
    return valid(key, level) ? texts_[key][level] : kEmpty;
}

QString UserKeys::name(int key) const
{
    const QString& name = text(key, 0);
    // A name of "?" counts as no name, so keyAndModifiers shows "(Key n)" instead.
    return name == QLatin1String("?") ? QString() : name;
}

void UserKeys::setName(int key, const QString& name)
{
    if (valid(key, 0))
        texts_[key][0] = name;
}

void UserKeys::store(int key, int level, const QString& text)
{
    // Level 0 is refused here; names are set only through setName.
    if (!valid(key, level) || level == 0)
        return;
    texts_[key][level] = text;
    // Copying all eight levels keeps the two Enter keys equal, so either key finds the same
    // assignment; their names at level 0 stay separate.
    if (key == kEnterKeys[0] || key == kEnterKeys[1]) {
        const int other = key == kEnterKeys[0] ? kEnterKeys[1] : kEnterKeys[0];
        for (int l = 1; l < kUserKeyLevels; ++l)
            texts_[other][l] = texts_[key][l];
    }
}

std::optional<KeyAssignment> UserKeys::assignment(int key, int level) const
{
    // Level 0 holds the name and is never an assignment.
    if (level < 1)
        return std::nullopt;
    const QString& value = text(key, level);
    // Splits at the first bar: "Main|Save|As" gives profile Main and caption "Save|As". "OFF" and
    // "Off" have no bar and so are no assignment.
    const qsizetype bar = value.indexOf(QLatin1Char('|'));
    if (bar < 0)
        return std::nullopt;
    return KeyAssignment{value.left(bar), value.mid(bar + 1)};
}

bool UserKeys::hasAnyAssignment(int key) const
{
    for (int level = 1; level < kUserKeyLevels; ++level)
        if (hasAssignment(key, level))
            return true;
    return false;
}

FunctionKeys& functionKeys(Session& session)
{
    if (!session.functionKeyTable)
        session.functionKeyTable = std::make_shared<FunctionKeys>();
    return *session.functionKeyTable;
}

// const is cast away because functionKeys may create the table on first use and store it in the
// session.
const FunctionKeys& functionKeys(const Session& session) { return functionKeys(const_cast<Session&>(session)); }

UserKeys parseUserKeys(const QString& text)
{
    UserKeys keys;
    int line = 0;
    qsizetype pos = 0;
    // Stops after kUserKeyLines lines, so extra lines are dropped; lines the text lacks leave
    // their entries empty.
    while (pos < text.size() && line < kUserKeyLines) {
        qsizetype end = pos;
        while (end < text.size() && text[end] != QLatin1Char('\r') && text[end] != QLatin1Char('\n'))
            ++end;
        keys.texts_[line % kUserKeyCount][line / kUserKeyCount] = text.mid(pos, end - pos);
        // CR followed directly by LF is one line end. A text ending in a line end adds no empty
        // line, because pos then equals the size.
        if (end < text.size() && text[end] == QLatin1Char('\r') && end + 1 < text.size() && text[end + 1] == QLatin1Char('\n'))
            ++end;
        pos = end + 1;
        ++line;
    }
    return keys;
}

QString userKeysText(const UserKeys& keys)
{
    LineWriter out(kUserKeyLines * 8);
    // Level-major order, every key per level, the same line order parseUserKeys reads back.
    for (int level = 0; level < kUserKeyLevels; ++level)
        for (int key = 0; key < kUserKeyCount; ++key)
            out.line(keys.text(key, level));
    return out.text();
}

QString userKeysPath(const Session& session) { return session.profilesFile(QStringLiteral("userkeys.dat")); }

UserKeysRead ReadUserKeys(Session& session, FileError* problem)
{
    FunctionKeys& fkeys = functionKeys(session);
    // Cleared first, so every failure below leaves an empty table rather than the previous one.
    fkeys.keys.clear();
    const QString path = userKeysPath(session);
    // A missing file reports size 0 here and goes on to fail at the open below.
    if (QFileInfo(path).size() > kLargestFile) {
        if (problem)
            *problem = FileError::badFormat(QStringLiteral("not a function-key file"));
        return UserKeysRead::NotText;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (problem)
            *problem = FileError::fromQFile(file.error(), file.errorString());
        return UserKeysRead::Missing;
    }
    const QByteArray bytes = file.readAll();
    // A NUL byte marks binary data, and the whole file is ignored.
    if (bytes.contains('\0')) {
        if (problem)
            *problem = FileError::badFormat(QStringLiteral("not a function-key file"));
        return UserKeysRead::NotText;
    }
    fkeys.keys = parseUserKeys(decodeText(bytes));
    // Success clears any problem the caller's variable held before.
    if (problem)
        *problem = {};
    return UserKeysRead::Read;
}

bool WriteUserKeys(const Session& session, FileError* error)
{
    return writeTextFile(userKeysPath(session), userKeysText(functionKeys(session).keys), error);
}

std::optional<KeyAssignment> pressedKeyAssignment(const Session& session, int key, int modifiers)
{
    const FunctionKeys& fkeys = functionKeys(session);
    if (!session.store.settings.FKeysOn || fkeys.TempOff)
        return std::nullopt;
    // Modifiers 3 (Shift+Ctrl) give level 4; bits above Alt are masked off by levelOfModifiers.
    return fkeys.keys.assignment(key, levelOfModifiers(modifiers));
}

std::optional<ButtonRef> findAssignedButton(const Store& store, const KeyAssignment& assignment)
{
    // Every profile with the assignment's name is searched in order; the first button whose
    // caption matches wins.
    for (int p = 0; p < kProfileCount; ++p) {
        if (store.profiles[p].Name.compare(assignment.profile, Qt::CaseInsensitive) != 0)
            continue;
        for (int b = 0; b < kButtonCount; ++b)
            if (store.profiles[p].Buttons[b].Caption.compare(assignment.caption, Qt::CaseInsensitive) == 0)
                return ButtonRef{p, b};
    }
    return std::nullopt;
}

std::optional<KeyAssignment> resetIfMissing(UserKeys& keys, const Store& store, int key, int level)
{
    const std::optional<KeyAssignment> assignment = keys.assignment(key, level);
    // Nothing changes when there is no assignment or its button still exists.
    if (!assignment || findAssignedButton(store, *assignment))
        return std::nullopt;
    // "Off" has no bar, so the key stops being assigned; on an Enter key, store copies it to the
    // other Enter key too.
    keys.store(key, level, kKeyReset);
    return assignment;
}

bool isUnassignableKey(int key) { return std::ranges::find(kUnassignable, key) != std::end(kUnassignable); }

QString keyAndModifiers(const UserKeys& keys, int key, int level)
{
    const QString name = keys.name(key);
    const QString shown = name.isEmpty() ? QStringLiteral("(Key %1)").arg(key) : name;
    // The level is clamped to 1..8 so level 0 or out-of-range values still pick a prefix; level 4
    // picks "SHIFT+CTRL+".
    return QString::fromLatin1(kLevelPrefixes[std::clamp(level, 1, kUserKeyLevels - 1) - 1]) + shown;
}

QString FKeysSurveyText(const Session& session)
{
    const FunctionKeys& fkeys = functionKeys(session);
    const bool on = session.store.settings.FKeysOn != 0;
    const QString state = session.text(on ? kOnText : kOffText);
    // While the feature is off, the temporary state shows "--" in place of on or off.
    const QString tempState = !on ? QStringLiteral("--") : session.text(fkeys.TempOff ? kOffText : kOnText);
    const QString crlf = QStringLiteral("\r\n");
    QString text = session.text(kHeadingText) + QLatin1Char(':') + crlf + crlf;
    text += pad(session.text(kStateText)) + QStringLiteral(": ") + state + crlf;
    text += pad(session.text(kTempStateText)) + QStringLiteral(": ") + tempState + crlf + crlf;
    // One line for each key and level that holds an assignment, key by key; the two Enter keys
    // share their texts, so an Enter assignment is listed under both keys.
    for (int key = 0; key < kUserKeyCount; ++key)
        for (int level = 1; level < kUserKeyLevels; ++level)
            if (const auto a = fkeys.keys.assignment(key, level))
                text += pad(keyAndModifiers(fkeys.keys, key, level)) + QStringLiteral(": ") + a->profile + QStringLiteral(" / ")
                    + a->caption + crlf;
    return text;
}

}  // namespace core
