#include "lint/ConfigurationLint.h"

#include "commands/SelfControl.h"
#include "core/FunctionKeys.h"
#include "core/ProfileStore.h"
#include "engine/PanelControl.h"
#include "events/TimerFile.h"
#include "lint/ButtonCalls.h"
#include "lint/MacroWalk.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <optional>

namespace lint {

namespace {

MacroId macroId(int profile, int button, Side side) { return (profile * core::kButtonCount + button) * 2 + (side == Side::Right ? 1 : 0); }
int profileOf(MacroId id) { return id / 2 / core::kButtonCount; }
int buttonOf(MacroId id) { return id / 2 % core::kButtonCount; }
Side sideOf(MacroId id) { return id % 2 ? Side::Right : Side::Left; }
const char* sideName(Side side) { return side == Side::Right ? "right" : "left"; }

const QString& macroText(const core::Store& store, MacroId id)
{
    const core::Button& button = store.profiles[profileOf(id)].Buttons[buttonOf(id)];
    return sideOf(id) == Side::Right ? button.RightMacro : button.LeftMacro;
}

QString buttonName(const core::Store& store, MacroId id)
{
    const int p = profileOf(id);
    return QStringLiteral("profile %1 \"%2\" button %3 (%4) %5")
        .arg(p + 1)
        .arg(store.profiles[p].Name)
        .arg(buttonOf(id) + 1)
        .arg(store.profiles[p].Buttons[buttonOf(id)].Caption, QLatin1String(sideName(sideOf(id))));
}

// The profile and button a name pair leads to, or why it leads nowhere.
std::optional<QString> whyMissing(const core::Store& store, const QString& profileName, const QString& caption)
{
    if (!commands::buttonsNamed(store, profileName, caption).empty())
        return std::nullopt;
    for (const core::Profile& profile : store.profiles)
        if (profile.Name.compare(profileName, Qt::CaseInsensitive) == 0)
            return QStringLiteral("profile \"%1\" has no button \"%2\"").arg(profileName, caption);
    return QStringLiteral("there is no profile \"%1\"").arg(profileName);
}

// Every macro walked once: what each finds in itself, whom it calls, what it reads and
// what all of them make.
struct Survey {
    const LintInput& input;
    QHash<MacroId, MacroFacts> facts;
    std::vector<std::vector<MacroId>> calls = std::vector<std::vector<MacroId>>(kMacroCount);
    QSet<QString> made;
    QHash<QString, bool> exists;  // each path asked once

    explicit Survey(const LintInput& in) : input(in)
    {
        WalkContext context{input.home, input.userApplications, input.hasHandler};
        const core::Store& store = *input.store;
        for (MacroId id = 0; id < kMacroCount; ++id) {
            const QString& text = macroText(store, id);
            if (text.isEmpty())
                continue;
            MacroFacts walked = walkMacro(text, context);
            for (const QString& path : walked.made)
                made.insert(QDir::cleanPath(path));
            for (const commands::ButtonCall& call : walked.calls)
                for (const engine::ButtonRef& target : commands::buttonsNamed(store, calledProfile(id, call), call.caption)) {
                    const MacroId called = macroId(target.profile, target.button, call.n == 1 ? Side::Right : Side::Left);
                    if (!macroText(store, called).isEmpty())
                        calls[id].push_back(called);
                }
            facts.insert(id, std::move(walked));
        }
    }

    // ME.BUTTON without a profile name means the profile of the button that runs.
    QString calledProfile(MacroId id, const commands::ButtonCall& call) const
    {
        return call.profileName.isEmpty() ? input.store->profiles[profileOf(id)].Name : call.profileName;
    }

    bool fileExists(const QString& path)
    {
        const auto it = exists.constFind(path);
        if (it != exists.constEnd())
            return *it;
        const bool there = QFileInfo::exists(path);
        exists.insert(path, there);
        return there;
    }

    // A macro's findings: its own, then its calls and its files.
    std::vector<MacroFinding> findingsOf(MacroId id, const std::vector<MacroId>& ring)
    {
        const auto it = facts.constFind(id);
        if (it == facts.constEnd())
            return {};
        std::vector<MacroFinding> out = it->findings;
        const core::Store& store = *input.store;
        for (const commands::ButtonCall& call : it->calls)
            if (const std::optional<QString> why = whyMissing(store, calledProfile(id, call), call.caption))
                out.push_back({Problem::MissingButton, QStringLiteral("ME.BUTTON calls a button that is not there: %1").arg(*why)});
        if (!ring.empty()) {
            QString way;
            for (MacroId step : ring)
                if (step != id)
                    way += buttonName(store, step) + QStringLiteral(" \u2192 ");
            out.push_back({Problem::ButtonRing,
                           way.isEmpty() ? QStringLiteral("ME.BUTTON calls this button itself: the call is refused")
                                         : QStringLiteral("ME.BUTTON calls lead back here (\u2192 %1this button): the call is refused").arg(way)});
        }
        for (const FileUse& read : it->reads) {
            const QString path = QDir::cleanPath(read.path);
            if (!made.contains(path) && !fileExists(path))
                out.push_back({Problem::MissingFile, QStringLiteral("\"%1\": %2 does not exist").arg(read.command, path)});
        }
        return out;
    }
};

void addReference(std::vector<Finding>& out, const core::Store& store, Place place, const QString& profileName, const QString& caption)
{
    // A memory that names no button is not in use.
    if (profileName.isEmpty() || caption.isEmpty())
        return;
    if (const std::optional<QString> why = whyMissing(store, profileName, caption)) {
        place.profileName = profileName;
        place.caption = caption;
        out.push_back({place, {Problem::MissingButton, QStringLiteral("runs button \"%1\" of profile \"%2\", but %3").arg(caption, profileName, *why)}});
    }
}

template <typename Memories>
void addEventReferences(std::vector<Finding>& out, const core::Store& store, Place::Kind kind, const Memories& memories)
{
    for (size_t m = 0; m < memories.size(); ++m) {
        Place place;
        place.kind = kind;
        place.number = static_cast<int>(m) + 1;
        addReference(out, store, place, memories[m].texts[0], memories[m].texts[1]);
    }
}

}  // namespace

const char* problemKey(Problem problem)
{
    switch (problem) {
    case Problem::UnknownCommand: return "unknown-command";
    case Problem::NoParameterTaken: return "no-parameter-taken";
    case Problem::NotBuilt: return "not-built";
    case Problem::UnknownUserApplication: return "unknown-user-application";
    case Problem::UnclosedCommand: return "unclosed-command";
    case Problem::UnbalancedBraces: return "unbalanced-braces";
    case Problem::MissingTag: return "missing-tag";
    case Problem::TagBeforeJump: return "tag-before-jump";
    case Problem::LoopWithoutEnd: return "loop-without-end";
    case Problem::LoopEndWithoutStart: return "loop-end-without-start";
    case Problem::MissingButton: return "missing-button";
    case Problem::ButtonRing: return "button-ring";
    case Problem::MissingFile: return "missing-file";
    }
    return "unknown";
}

QString Finding::line() const
{
    QString where;
    switch (place.kind) {
    case Place::Kind::Button:
        where = QStringLiteral("profile %1 \"%2\" button %3 (%4) %5")
                    .arg(place.profile + 1)
                    .arg(place.profileName)
                    .arg(place.button + 1)
                    .arg(place.caption, QLatin1String(sideName(place.side)));
        break;
    case Place::Kind::Timer: where = QStringLiteral("Timer.dat memory %1").arg(place.number); break;
    case Place::Kind::KeyEvent: where = QStringLiteral("keyboard event %1").arg(place.number); break;
    case Place::Kind::WindowEvent: where = QStringLiteral("window event %1").arg(place.number); break;
    case Place::Kind::OtherEvent: where = QStringLiteral("other event %1").arg(place.number); break;
    case Place::Kind::FunctionKey: where = QStringLiteral("function key %1").arg(place.keyName); break;
    }
    return where + QStringLiteral(": ") + what.text;
}

std::vector<Finding> lintConfiguration(const LintInput& input)
{
    std::vector<Finding> out;
    if (!input.store)
        return out;
    const core::Store& store = *input.store;
    Survey survey(input);
    const std::vector<std::vector<MacroId>> rings = ringsThrough(survey.calls);
    for (MacroId id = 0; id < kMacroCount; ++id) {
        if (!survey.facts.contains(id))
            continue;
        Place place;
        place.profile = profileOf(id);
        place.button = buttonOf(id);
        place.side = sideOf(id);
        place.profileName = store.profiles[place.profile].Name;
        place.caption = store.profiles[place.profile].Buttons[place.button].Caption;
        for (MacroFinding& finding : survey.findingsOf(id, rings[id]))
            out.push_back({place, std::move(finding)});
    }
    if (input.timers)
        for (int m = 0; m < events::kTimerMemoryCount; ++m) {
            Place place;
            place.kind = Place::Kind::Timer;
            place.number = m + 1;
            addReference(out, store, place, input.timers->memories[m].ProfileName, input.timers->memories[m].ButtonCaption);
        }
    addEventReferences(out, store, Place::Kind::KeyEvent, store.settings.KeyEvents);
    addEventReferences(out, store, Place::Kind::WindowEvent, store.settings.WindowEvents);
    addEventReferences(out, store, Place::Kind::OtherEvent, store.settings.OtherEvents);
    if (input.functionKeys)
        for (int key = 0; key < core::kUserKeyCount; ++key)
            for (int level = 1; level < core::kUserKeyLevels; ++level)
                if (const std::optional<core::KeyAssignment> assignment = input.functionKeys->assignment(key, level)) {
                    Place place;
                    place.kind = Place::Kind::FunctionKey;
                    place.number = key;
                    place.keyName = core::keyAndModifiers(*input.functionKeys, key, level);
                    addReference(out, store, place, assignment->profile, assignment->caption);
                }
    return out;
}

std::vector<MacroFinding> lintButtonMacro(const LintInput& input, int profile, int button, Side side)
{
    if (!input.store || profile < 0 || profile >= core::kProfileCount || button < 0 || button >= core::kButtonCount)
        return {};
    Survey survey(input);
    const MacroId id = macroId(profile, button, side);
    return survey.findingsOf(id, ringsThrough(survey.calls)[id]);
}

}  // namespace lint
