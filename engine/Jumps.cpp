#include "engine/Jumps.h"

#include "core/Pieces.h"

#include <cstring>
#include <iterator>

namespace engine {

namespace {

// Where each jump command's parameter starts (1-based) and which comma piece of it is
// the tag (0: the whole parameter).
struct JumpRow {
    const char* handler;
    int from;
    int piece;
};
const JumpRow kJumps[] = {
    {"BTCH.GO.TO", 12, 0},      {"BTCH.GOIF.CANCEL", 18, 0}, {"BTCH.GOIF.ASK", 15, 2},  {"BTCH.GOIF.CLIP", 16, 2},
    {"BTCH.GOIF.VAR=", 16, 2},  {"BTCH.GOIF.VAR>", 16, 2},   {"BTCH.GOIF.VAR<", 16, 2}, {"BTCH.GOIF.WIN<>", 17, 2},
    {"BTCH.GOIF.WIN=", 16, 2},
};

}  // namespace

std::optional<QString> jumpTagOf(const char* handler, const QString& commandText)
{
    for (const JumpRow& row : kJumps) {
        if (std::strcmp(row.handler, handler) != 0)
            continue;
        const QString parameter = commandText.mid(row.from - 1);
        return row.piece == 0 ? parameter : core::GetPiece(parameter, row.piece);
    }
    return std::nullopt;
}

qsizetype tagPosition(const QString& text, const QString& tag)
{
    return text.indexOf(QStringLiteral("-TAG ") + tag + QLatin1Char('}'));
}

}  // namespace engine
