#include "engine/MacroBlocks.h"

#include "engine/KeyText.h"
#include "engine/Params.h"

#include <algorithm>
#include <cstring>

namespace engine {

namespace {

// "{/" and the 14-letter name of CLIP.TXT.BEFOR and CLIP.TXT.BEHND and one blank.
constexpr qsizetype kBracedParameterStart = 17;

BlockExtent balancedComment(QStringView text)
{
    int depth = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('{'))
            ++depth;
        else if (text[i] == QLatin1Char('}') && --depth == 0)
            return {0, i, i + 1};
    }
    return {0, text.size(), text.size()};
}

BlockExtent bracedParameter(QStringView text)
{
    const QString after = text.mid(std::min(kBracedParameterStart, text.size())).toString();
    const qsizetype end = kBracedParameterStart + FindParamEnd(after);
    return {kBracedParameterStart, end, std::min(end + 1, text.size())};
}

// A block from behind the command's "}" to the marker (searched from the text's start
// or from the block's), or to the end of the text when the marker is missing.
BlockExtent markedBlock(QStringView text, const QString& marker, bool searchFromStart)
{
    const qsizetype close = commandEnd(text);
    const qsizetype bodyStart = close < 0 ? text.size() : close + 1;
    const qsizetype end = text.indexOf(marker, searchFromStart ? 0 : bodyStart);
    if (end < 0)
        return {bodyStart, text.size(), text.size()};
    return {bodyStart, end, end + marker.size()};
}

}  // namespace

std::optional<BlockExtent> blockExtent(const char* handler, QStringView text)
{
    const auto is = [handler](const char* name) { return std::strcmp(handler, name) == 0; };
    if (is("BTCH.REM"))
        return balancedComment(text);
    if (is("CLIP.TXT.BEFOR") || is("CLIP.TXT.BEHND"))
        return bracedParameter(text);
    if (is("CLIP.TXT.BLOCK.BEGIN"))
        return markedBlock(text, kClipBlockEnd, false);
    if (is("RICH.BEGIN"))
        return markedBlock(text, kRichBlockEnd, false);
    if (is("BTCH.DDE.BEGIN"))
        return markedBlock(text, kDdeBlockEnd, true);
    return std::nullopt;
}

bool isMarkerCommand(const QString& commandText)
{
    // Any command text with "-TAG tag" is a jump target; BTCH.GO-TAG is the usual one.
    if (commandText.contains(QLatin1String("-TAG ")))
        return true;
    for (const QString* marker : {&kDdeBlockEnd, &kClipBlockEnd, &kRichBlockEnd})
        if (QStringView(*marker).mid(2).chopped(1) == commandText)
            return true;
    return commandText == QLatin1String("ME.AUTOEXECUTE");
}

}  // namespace engine
