/*
 * Decides what the automatic profile switch does with the title of the window in front. It skips
 * while frozen, while switching is off or in arrange mode, and for an empty, unchanged or own
 * title. Otherwise the first profile in slot order with a matching fragment wins, or the panel
 * hides or does nothing.
 */
#include "panel/AutoSwitch.h"

namespace panel {

namespace {

// Captions of the add-on windows that belong to the program.
const QString kAddOnCaptions[] = {QStringLiteral("Image Memory [F9]"), QStringLiteral("Clip History [SH+F9]")};

bool ownTitle(const QString& title, const QStringList& ownCaptions)
{
    // Captions match as prefixes; an empty caption is passed over because every title starts with
    // it.
    for (const QString& caption : ownCaptions)
        if (!caption.isEmpty() && title.startsWith(caption))
            return true;
    for (const QString& caption : kAddOnCaptions)
        if (title.startsWith(caption))
            return true;
    return false;
}

}  // namespace

AutoSwitchDecision decideAutoSwitch(const QString& title, const AutoSwitchState& state,
                                    const std::array<core::Profile, core::kProfileCount>& profiles)
{
    // A skip keeps the previous lastChecked, so the same title is evaluated again once the
    // blocking state ends.
    AutoSwitchDecision skip{AutoSwitchDecision::Kind::Skip, -1, state.lastChecked};
    if (state.frozen || !state.autoSwitch || state.arrangeMode)
        return skip;
    if (title.isEmpty() || title == state.lastChecked || ownTitle(title, state.ownCaptions))
        return skip;
    // Matching is case-sensitive and stops at the first hit: if profiles 2 and 5 both hold a
    // fragment of the title, profile 2 is chosen.
    for (int p = 0; p < core::kProfileCount; ++p)
        for (const QString& fragment : profiles[p].SwitchTitles)
            if (!fragment.isEmpty() && title.contains(fragment, Qt::CaseSensitive))
                return {AutoSwitchDecision::Kind::Switch, p, title};
    return {state.autoHide ? AutoSwitchDecision::Kind::Hide : AutoSwitchDecision::Kind::Nothing, -1, title};
}

}  // namespace panel
