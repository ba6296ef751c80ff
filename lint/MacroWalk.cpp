#include "lint/MacroWalk.h"

#include "engine/CommandResolution.h"
#include "engine/DispatchTable.h"
#include "engine/Jumps.h"
#include "engine/KeyText.h"
#include "engine/MacroBlocks.h"
#include "lint/FileParameters.h"

#include <algorithm>
#include <cstring>
#include <optional>

namespace lint {

namespace {

constexpr qsizetype kShownLength = 40;  // a command or text quoted in a finding
constexpr int kDeepestBlock = 8;         // DDE blocks inside DDE blocks

QString shown(QStringView text)
{
    QString out = text.left(kShownLength).toString();
    out.replace(QLatin1Char('\r'), QLatin1Char(' '));
    if (text.size() > kShownLength)
        out += QChar(0x2026);
    return out;
}

// A text of the prepared macro as the user wrote it (escaped characters turned back).
QString asWritten(QStringView text)
{
    QString out = text.toString();
    return shown(engine::UnescapeSendChars(out));
}

bool isLoopStart(const char* handler)
{
    return std::strcmp(handler, "LOOP.START.VAL") == 0 || std::strcmp(handler, "LOOP.START.VAR") == 0;
}

// A name of the exact chain written with a parameter ("CLIP.CLEAR 1").
const char* exactNameWithParameter(const QString& commandText)
{
    for (const char* name : engine::secondChainNames()) {
        const qsizetype length = static_cast<qsizetype>(std::strlen(name));
        if (commandText.size() > length && commandText.startsWith(QLatin1String(name)) && !commandText[length].isLetterOrNumber()
            && commandText[length] != QLatin1Char('.') && commandText[length] != QLatin1Char('-'))
            return name;
    }
    return nullptr;
}

// Braces of send syntax: "{{}" and "{}}" are the brace characters themselves; every
// other "{" opens a group, a key name or a command that a "}" closes.
void checkBraces(const QString& text, bool unclosedCommand, std::vector<MacroFinding>& findings)
{
    int depth = 0;
    qsizetype firstOpen = -1;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == QLatin1Char('{')) {
            if (i + 2 < text.size() && text[i + 2] == QLatin1Char('}')
                && (text[i + 1] == QLatin1Char('{') || text[i + 1] == QLatin1Char('}'))) {
                i += 2;
                continue;
            }
            if (depth++ == 0)
                firstOpen = i;
        } else if (c == QLatin1Char('}')) {
            if (depth == 0) {
                const qsizetype from = std::max<qsizetype>(0, i - 20);
                findings.push_back(makeFinding(Problem::UnbalancedBraces, Wording::StrayClosingBrace,
                                               {asWritten(QStringView(text).mid(from, i - from))}));
                return;
            }
            --depth;
        }
    }
    // An unclosed command says so itself.
    if (depth > 0 && !unclosedCommand)
        findings.push_back(makeFinding(Problem::UnbalancedBraces, {asWritten(QStringView(text).mid(firstOpen))}));
}

class Walker {
public:
    Walker(const WalkContext& context, MacroFacts& facts) : context_(context), facts_(facts) {}

    // Walks a prepared text; returns whether a command lacked its "}".
    bool walk(const QString& text, int depth);

private:
    struct OpenLoop {
        QString command;
    };
    void command(const QString& text, qsizetype open, qsizetype end, std::optional<OpenLoop>& loop, qsizetype& next, int depth);
    using PathRule = std::optional<QString> (*)(const char*, const QString&, const QString&);
    std::optional<QString> filePath(QHash<QString, std::optional<QString>>* memo, PathRule rule, const char* handler,
                                    const QString& commandText) const
    {
        if (!memo)
            return rule(handler, commandText, context_.home);
        const QString key = QLatin1String(handler) + QChar(0) + commandText;
        const auto it = memo->constFind(key);
        if (it != memo->constEnd())
            return *it;
        return *memo->insert(key, rule(handler, commandText, context_.home));
    }
    void add(Problem problem, const QStringList& values, Wording wording = Wording::Plain)
    {
        facts_.findings.push_back(makeFinding(problem, wording, values));
    }

    const WalkContext& context_;
    MacroFacts& facts_;
};

bool Walker::walk(const QString& text, int depth)
{
    bool unclosed = false;
    std::optional<OpenLoop> loop;
    qsizetype pos = 0;
    while (true) {
        const qsizetype open = text.indexOf(QLatin1String("{/"), pos);
        if (open < 0)
            break;
        qsizetype end = engine::commandEnd(QStringView(text).mid(open));
        if (end < 0) {
            // The run closes it at the end of the text: all that follows is the command.
            add(Problem::UnclosedCommand, {asWritten(QStringView(text).mid(open + 2))});
            unclosed = true;
            end = text.size() - open;
        }
        qsizetype next = open + end + 1;
        command(text, open, end, loop, next, depth);
        pos = next;
    }
    if (loop)
        add(Problem::LoopWithoutEnd, {loop->command});
    return unclosed;
}

void Walker::command(const QString& text, qsizetype open, qsizetype end, std::optional<OpenLoop>& loop, qsizetype& next, int depth)
{
    const QStringView rest = QStringView(text).mid(open);
    const QString written = engine::commandTextOf(rest, std::min(end, rest.size()));
    const engine::AliasMatch alias = engine::matchAlias(written);
    QString name = alias.renamedTo.value_or(written);
    if (std::optional<QString> app = engine::userApplicationCommand(context_.userApplications, name)) {
        if (app->isEmpty()) {
            add(Problem::UnknownUserApplication, {shown(written)});
            return;
        }
        name = *app;
    }
    // A LOOP.END is known wherever it stands; whether a loop is open is the loop check's.
    const std::optional<engine::ChainMatch> match = engine::matchChains(name, alias.number, true);
    if (!match) {
        if (engine::isMarkerCommand(name))
            return;
        if (const char* exact = exactNameWithParameter(name))
            add(Problem::NoParameterTaken, {QString::fromLatin1(exact), shown(written)});
        else
            add(Problem::UnknownCommand, {shown(written)});
        return;
    }
    const char* handler = match->handler;
    if (context_.hasHandler && !context_.hasHandler(handler)) {
        add(Problem::NotBuilt, {shown(written), QString::fromLatin1(handler).trimmed()});
        return;
    }

    if (const std::optional<QString> tag = engine::jumpTagOf(handler, name)) {
        // The run looks for the tag behind the jump command (from its "}" on).
        if (engine::tagPosition(text.mid(open + end), *tag) < 0) {
            if (engine::tagPosition(text.left(open), *tag) >= 0)
                add(Problem::TagBeforeJump, {shown(written), *tag});
            else
                add(Problem::MissingTag, {shown(written), *tag});
        }
    } else if (isLoopStart(handler)) {
        if (loop)
            add(Problem::LoopWithoutEnd, {loop->command}, Wording::NextLoopStarts);
        loop = OpenLoop{shown(written)};
    } else if (std::strcmp(handler, "LOOP.END") == 0) {
        if (loop)
            loop.reset();
        else
            add(Problem::LoopEndWithoutStart, {shown(written)});
    } else if (std::strcmp(handler, "ME.BUTTON") == 0) {
        facts_.calls.push_back(commands::buttonCallOf(name));
    }

    if (!context_.home.isEmpty()) {
        if (std::optional<QString> path = filePath(context_.paths ? &context_.paths->reads : nullptr, fileReadBy, handler, name))
            facts_.reads.push_back({*path, shown(written)});
        if (std::optional<QString> path = filePath(context_.paths ? &context_.paths->made : nullptr, fileMadeBy, handler, name))
            facts_.made.push_back(*path);
    }

    if (const std::optional<engine::BlockExtent> block = engine::blockExtent(handler, rest)) {
        next = open + block->next;
        // A DDE block is a macro of its own, run by the panel that receives it.
        if (std::strcmp(handler, "BTCH.DDE.BEGIN") == 0 && depth < kDeepestBlock)
            walk(text.mid(open + block->bodyStart, block->bodyEnd - block->bodyStart), depth + 1);
    }
}

}  // namespace

MacroFacts walkMacro(const QString& macro, const WalkContext& context)
{
    MacroFacts facts;
    if (macro.startsWith(QLatin1String("{/CRYPT}"))) {
        facts.encrypted = true;
        return facts;
    }
    // Prepared as the run prepares it: line feeds out, key names into send syntax.
    QString text = macro;
    text.remove(QLatin1Char('\n'));
    text = engine::ExpandKeyNames(text);
    Walker walker(context, facts);
    const bool unclosed = walker.walk(text, 0);
    checkBraces(text, unclosed, facts.findings);
    return facts;
}

}  // namespace lint
