/*
 * Checks a whole configuration without running it. A Survey walks every non-empty macro once,
 * either itself or through a FactsCache. It gathers each macro's own findings, the files it makes
 * and reads, and the graph of ME.BUTTON calls between macros. ringsThrough turns that graph into
 * rings. findingsOf joins a macro's own findings with its unresolved calls, its ring and the files
 * it reads that are neither made nor present. lintConfiguration then adds the buttons named by
 * timer, event and function-key memories. lintButtonMacro runs a Survey narrowed to one macro and
 * returns only that macro's findings.
 */
#include "lint/ConfigurationLint.h"

#include "commands/SelfControl.h"
#include "core/FunctionKeys.h"
#include "core/ProfileStore.h"
#include "engine/PanelControl.h"
#include "events/TimerFile.h"
#include "lint/ButtonCalls.h"
#include "lint/FactsCache.h"
#include "lint/FileParameters.h"
#include "lint/MacroWalk.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <deque>
#include <optional>
#include <unordered_map>

namespace lint {

namespace {

// With 250 buttons a profile, profile 2, button 5, right gives (2*250+5)*2+1 = 1011. The inverses
// give 1011/2/250 = 2, 505%250 = 5, and odd means right.
MacroId macroId(int profile, int button, Side side) { return (profile * core::kButtonCount + button) * 2 + (side == Side::Right ? 1 : 0); }
int profileOf(MacroId id) { return id / 2 / core::kButtonCount; }
int buttonOf(MacroId id) { return id / 2 % core::kButtonCount; }
Side sideOf(MacroId id) { return id % 2 ? Side::Right : Side::Left; }
const char* sideName(Side side) { return side == Side::Right ? "right" : "left"; }

// The returned reference points into the store, so the store must outlive its use.
const QString& macroText(const core::Store& store, MacroId id)
{
    const core::Button& button = store.profiles[profileOf(id)].Buttons[buttonOf(id)];
    return sideOf(id) == Side::Right ? button.RightMacro : button.LeftMacro;
}

// A macro on a ring, as the finding's values name it.
QStringList placeValues(const core::Store& store, MacroId id)
{
    const int p = profileOf(id);
    const core::Button& button = store.profiles[p].Buttons[buttonOf(id)];
    return {QString::number(p + 1), store.profiles[p].Name, QString::number(buttonOf(id) + 1), button.Caption,
            QLatin1String(sideName(sideOf(id)))};
}

// Whether a name pair leads to a button: nothing when it does, else whether the profile
// is there (its button is missing) or not.
enum class Missing { Button, Profile };
// Profile names are compared without regard to case. Missing::Button means some profile has the
// name but no button of it matched the caption.
std::optional<Missing> whyMissing(const core::Store& store, const QString& profileName, const QString& caption)
{
    if (!commands::buttonsNamed(store, profileName, caption).empty())
        return std::nullopt;
    for (const core::Profile& profile : store.profiles)
        if (profile.Name.compare(profileName, Qt::CaseInsensitive) == 0)
            return Missing::Button;
    return Missing::Profile;
}

// Every macro walked once: what each finds in itself, whom it calls, what it reads and
// what all of them make.
struct Survey {
    // The Survey keeps a reference, so it must not outlive the LintInput it was built from.
    const LintInput& input;
    // One pointer per macro. It stays null for empty macros and for macros skipped in single-macro
    // mode. It points into the cache or into walked.
    std::vector<const MacroFacts*> facts = std::vector<const MacroFacts*>(kMacroCount, nullptr);
    // A deque keeps the addresses of earlier elements when it grows at the back, so the pointers
    // in facts stay valid.
    std::deque<MacroFacts> walked;  // when no cache keeps them
    // calls[m] gets one edge per called button that has a non-empty macro on the called side.
    std::vector<std::vector<MacroId>> calls = std::vector<std::vector<MacroId>>(kMacroCount);
    // Cleaned paths that some macro creates. A read of such a path is not reported as missing,
    // even when no file exists yet.
    QSet<QString> made;
    QHash<QString, bool> exists;  // each path asked once
    PathMemo paths;
    // Keyed by pointer, not by text, so the same name at two addresses is asked twice.
    std::unordered_map<const char*, bool> built;  // by the chains' own name pointers

    // With `only`, the findings of that macro alone are wanted: the others are read only
    // when they can call a button or make a file.
    explicit Survey(const LintInput& in, std::optional<MacroId> only = std::nullopt) : input(in)
    {
        // Each handler name asked once: the build's registry is a hash of strings.
        std::function<bool(const char*)> hasHandler;
        // With no handler test in the input, hasHandler stays empty.
        if (input.hasHandler)
            hasHandler = [this](const char* handler) {
                const auto it = built.find(handler);
                // The first ask stores the build's answer, and later asks for the same pointer
                // read it back.
                return it != built.end() ? it->second : built.emplace(handler, input.hasHandler(handler)).first->second;
            };
        WalkContext context{input.home, input.userApplications, hasHandler, &paths};
        // prepare comes before any factsOf, so a change of home or user applications drops facts
        // that were read under the old ones.
        if (input.cache)
            input.cache->prepare(context);
        const core::Store& store = *input.store;
        for (MacroId id = 0; id < kMacroCount; ++id) {
            const QString& text = macroText(store, id);
            if (text.isEmpty())
                continue;
            // In single-macro mode, another macro is read only when it may call a button or make a
            // file, since only those can affect the chosen macro's findings.
            if (only && id != *only && !text.contains(QLatin1String("ME.BUTTON")) && !mayMakeFiles(text))
                continue;
            // A reference into the cache or into the deque, either of which holds the facts.
            const MacroFacts& read = input.cache ? input.cache->factsOf(text, context) : walked.emplace_back(walkMacro(text, context));
            for (const QString& path : read.made)
                made.insert(QDir::cleanPath(path));
            for (const commands::ButtonCall& call : read.calls)
                for (const engine::ButtonRef& target : commands::buttonsNamed(store, calledProfile(id, call), call.caption)) {
                    // A call with n equal to 1 targets the right macro, and any other n targets
                    // the left.
                    const MacroId called = macroId(target.profile, target.button, call.n == 1 ? Side::Right : Side::Left);
                    // Empty macros become no edges, so they can never join a ring.
                    if (!macroText(store, called).isEmpty())
                        calls[id].push_back(called);
                }
            facts[id] = &read;
        }
    }

    // ME.BUTTON without a profile name means the profile of the button that runs.
    QString calledProfile(MacroId id, const commands::ButtonCall& call) const
    {
        return call.profileName.isEmpty() ? input.store->profiles[profileOf(id)].Name : call.profileName;
    }

    // Each path touches the file system once. Missing files are remembered as false, too.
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
        // Macros that were not read have no findings.
        const MacroFacts* it = facts[id];
        if (!it)
            return {};
        std::vector<MacroFinding> out = it->findings;
        const core::Store& store = *input.store;
        for (const commands::ButtonCall& call : it->calls) {
            const QString profile = calledProfile(id, call);
            // Each call that resolves to no button adds a MissingButton finding, with wording that
            // tells a missing button from a missing profile.
            if (const std::optional<Missing> why = whyMissing(store, profile, call.caption))
                out.push_back(why == Missing::Button ? makeFinding(Problem::MissingButton, Wording::CallNoButton, {profile, call.caption})
                                                     : makeFinding(Problem::MissingButton, Wording::CallNoProfile, {profile}));
        }
        // The way lists the other macros on the ring. It is empty only for a self-call, which
        // takes the CallsItself wording.
        if (!ring.empty()) {
            QStringList way;
            for (MacroId step : ring)
                if (step != id)
                    way << placeValues(store, step);
            out.push_back(makeFinding(Problem::ButtonRing, way.isEmpty() ? Wording::CallsItself : Wording::Plain, way));
        }
        for (const FileUse& read : it->reads) {
            // The path is cleaned the same way as made, so the two compare equal.
            const QString path = QDir::cleanPath(read.path);
            if (!made.contains(path) && !fileExists(path))
                out.push_back(makeFinding(Problem::MissingFile, {read.command, path}));
        }
        return out;
    }
};

void addReference(std::vector<Finding>& out, const core::Store& store, Place place, const QString& profileName, const QString& caption)
{
    // A memory that names no button is not in use.
    if (profileName.isEmpty() || caption.isEmpty())
        return;
    // Nothing is added when the pair resolves to a button. Otherwise the names go into the place,
    // and the wording tells a missing button from a missing profile.
    if (const std::optional<Missing> why = whyMissing(store, profileName, caption)) {
        place.profileName = profileName;
        place.caption = caption;
        out.push_back({place, makeFinding(Problem::MissingButton, why == Missing::Button ? Wording::RunsNoButton : Wording::RunsNoProfile,
                                          {profileName, caption})});
    }
}

// Each memory's texts[0] is a profile name and texts[1] a caption. Places are numbered from 1 in
// memory order.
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

// Facts depend on the home and the user applications. A change of either, or a cache past 2 *
// kMacroCount entries, clears every entry.
void FactsCache::prepare(const WalkContext& context)
{
    // Handlers do not change while the program runs; home and user applications may.
    const QString key = context.home + QChar(0) + context.userApplications.join(QChar(0));
    // Edited versions of a macro pile up; a cache beyond every macro twice starts afresh.
    if (key != contextKey_ || facts_.size() > 2 * static_cast<size_t>(kMacroCount))
        facts_.clear();
    contextKey_ = key;
}

// Facts are keyed by macro text, so equal texts on different buttons share one walk.
const MacroFacts& FactsCache::factsOf(const QString& macro, const WalkContext& context)
{
    const auto it = facts_.find(macro);
    if (it != facts_.end())
        return it->second;
    return facts_.emplace(macro, walkMacro(macro, context)).first->second;
}

// Button places use buttonPlace; every other kind is its label and number or key name, followed by
// the problem text.
QString Finding::line() const
{
    QString where;
    switch (place.kind) {
    case Place::Kind::Button:
        where = buttonPlace(place.profile, place.profileName, place.button, place.caption, place.side == Side::Right);
        break;
    case Place::Kind::Timer: where = QStringLiteral("Timer.dat memory %1").arg(place.number); break;
    case Place::Kind::KeyEvent: where = QStringLiteral("keyboard event %1").arg(place.number); break;
    case Place::Kind::WindowEvent: where = QStringLiteral("window event %1").arg(place.number); break;
    case Place::Kind::OtherEvent: where = QStringLiteral("other event %1").arg(place.number); break;
    case Place::Kind::FunctionKey: where = QStringLiteral("function key %1").arg(place.keyName); break;
    }
    return where + QStringLiteral(": ") + what.text;
}

// Without a store there is nothing to lint, and the result is empty.
std::vector<Finding> lintConfiguration(const LintInput& input)
{
    std::vector<Finding> out;
    if (!input.store)
        return out;
    const core::Store& store = *input.store;
    Survey survey(input);
    // Rings are computed once for all macros from the survey's call graph.
    const std::vector<std::vector<MacroId>> rings = ringsThrough(survey.calls);
    for (MacroId id = 0; id < kMacroCount; ++id) {
        // Empty macros were never read and are skipped.
        if (!survey.facts[id])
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
    // Timer memories are checked only when Timer.dat was read.
    if (input.timers)
        for (int m = 0; m < events::kTimerMemoryCount; ++m) {
            Place place;
            place.kind = Place::Kind::Timer;
            place.number = m + 1;
            addReference(out, store, place, input.timers->memories[m].ProfileName, input.timers->memories[m].ButtonCaption);
        }
    // Event memories are always taken from the store's settings.
    addEventReferences(out, store, Place::Kind::KeyEvent, store.settings.KeyEvents);
    addEventReferences(out, store, Place::Kind::WindowEvent, store.settings.WindowEvents);
    addEventReferences(out, store, Place::Kind::OtherEvent, store.settings.OtherEvents);
    // Function keys are checked only when userkeys.dat was read. Levels run from 1, and the place
    // shows the key with its modifiers.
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
    // A missing store or a profile or button out of range gives no findings.
    if (!input.store || profile < 0 || profile >= core::kProfileCount || button < 0 || button >= core::kButtonCount)
        return {};
    const MacroId id = macroId(profile, button, side);
    // The survey is narrowed to this macro plus those that may call buttons or make files. Rings
    // are then taken from that narrower graph.
    Survey survey(input, id);
    return survey.findingsOf(id, ringsThrough(survey.calls)[id]);
}

}  // namespace lint
