/*
 * Matches window titles against a pattern whose leading and/or trailing star stands for any text,
 * and gathers the top-level windows that match. findWindowsByTitle reads each window's title
 * through the desktop, filters it with titleMatches and keeps a count, a carriage-return list of
 * titles and the last matching id. goOnWithLastMatch turns that list into a Yes/No warning.
 */
#include "engine/TitlePattern.h"

namespace engine {

namespace {
constexpr int kTitleBufferSize = 129;  // titles are read up to 128 characters
// Text numbers passed to languageText to build the warning in goOnWithLastMatch.
constexpr int kAttentionTitle = 344;
constexpr int kSeveralWindows = 626;
constexpr int kStarHint = 627;
constexpr int kGoOn = 616;
}  // namespace

bool titleMatches(const QString& title, const QString& pattern, bool caseInsensitive)
{
    const Qt::CaseSensitivity cs = caseInsensitive ? Qt::CaseInsensitive : Qt::CaseSensitive;
    const bool anyBefore = pattern.startsWith(QLatin1Char('*'));
    const bool anyAfter = pattern.endsWith(QLatin1Char('*'));
    // A lone "*" (size 1) matches every title, and "**" leaves an empty middle, which every title
    // contains; "*note*" matches any title containing "note".
    if (anyBefore && anyAfter)
        return pattern.size() < 2 || title.contains(QStringView(pattern).mid(1, pattern.size() - 2), cs);
    if (anyAfter)
        return title.startsWith(QStringView(pattern).chopped(1), cs);
    if (anyBefore)
        return title.endsWith(QStringView(pattern).mid(1), cs);
    return title.compare(pattern, cs) == 0;
}

TitleSearch findWindowsByTitle(platform::Desktop& desktop, const QString& pattern, bool caseInsensitive)
{
    TitleSearch search;
    for (const platform::WindowInfo& window : desktop.topLevelWindows()) {
        const QString title = desktop.windowTitle(window.id, kTitleBufferSize);
        if (title.isEmpty() || !titleMatches(title, pattern, caseInsensitive))
            continue;
        ++search.count;
        search.matchList += title + QLatin1Char('\r');
        // Overwritten on each match, so it ends as the last matching window in the walk.
        search.result = window.id;
    }
    return search;
}

bool goOnWithLastMatch(RunUi& ui, const std::function<QString(int)>& languageText, const QString& pattern,
                       const TitleSearch& search)
{
    QString text = languageText(kSeveralWindows) + QStringLiteral(": ") + pattern;
    if (pattern.contains(QLatin1Char('*')))
        text += QLatin1Char('\r') + languageText(kStarHint) + QLatin1Char('.');
    // The list already ends each title with a carriage return, so one more leaves a blank line
    // before the question.
    text += QStringLiteral("\r\r") + search.matchList + QLatin1Char('\r') + languageText(kGoOn) + QLatin1Char('?');
    return ui.messageBox(RunUi::Icon::Warning, languageText(kAttentionTitle) + QLatin1Char('!'), text,
                         RunUi::Buttons::YesNo) == RunUi::Answer::Yes;
}

}  // namespace engine
