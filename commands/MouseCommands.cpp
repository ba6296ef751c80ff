// The mouse: moves, clicks and drags at screen positions (plus the mouse offset taken
// from a window that may have moved since the macro was written), the mouse memory, and
// the left button held across commands.
#include "commands/WindowCommands.h"

#include "core/FileError.h"
#include "core/Pieces.h"
#include "engine/MacroEngine.h"
#include "engine/Params.h"
#include "engine/TitlePattern.h"

#include <QRect>
#include <array>
#include <optional>

namespace commands {

namespace {

using engine::MacroEngine;
using engine::RunContext;

enum class Action { Drag, Click, RightClick, DoubleClick, Move, AddX, AddY };

struct MouseCommand {
    const char* name;
    Action action;
};

// The double click's handler also serves "MOUSE.DOPPL.LEFT" (same length, same place).
const MouseCommand kMouseCommands[] = {
    {"MOUSE.AREA.LEFT", Action::Drag},         {"MOUSE.CLICK.LEFT", Action::Click},
    {"MOUSE.CLICK.RGHT", Action::RightClick},  {"MOUSE.DOUBLE.LFT", Action::DoubleClick},
    {"MOUSE.GO.SET", Action::Move},            {"MOUSE.GO.ADD-X", Action::AddX},
    {"MOUSE.GO.ADD-Y", Action::AddY},
};

constexpr double kStepSeconds = 0.1;
constexpr int kLeft = 1, kRight = 2;

// Language texts of the question about several matching windows.
constexpr int kAmbiguousTitle = 344, kAmbiguousText = 626, kPatternNote = 627, kGoOnQuestion = 616;

int pixel(double value) { return engine::roundedInt(value); }

// x1, y1, x2, y2: from the parameter's pieces, or from variables 1 to 4 when it is
// empty or "var".
bool fromVariables(const QString& parameter)
{
    return parameter.isEmpty() || parameter.compare(QLatin1String("var"), Qt::CaseInsensitive) == 0;
}

std::array<double, 4> coordinates(RunContext& run, const QString& parameter)
{
    std::array<double, 4> values{};
    const bool variables = fromVariables(parameter);
    for (int i = 0; i < 4; ++i)
        values[i] = variables ? run.engine.state().variables[i + 1]
                                  : engine::lenientNumber(core::GetPiece(parameter, i + 1));
    return values;
}

bool onScreen(MacroEngine& engine, const QPoint& point) { return QRect(QPoint(0, 0), engine.desktop().screenSize()).contains(point); }

// A position off the screen is a failure of the command: nothing moves, nothing clicks.
bool movePointer(RunContext& run, const QPoint& point)
{
    if (!onScreen(run.engine, point)) {
        run.fail(core::FileError::invalidArgument());
        return false;
    }
    run.engine.desktop().setPointerPosition(point);
    return true;
}

void press(RunContext& run, int button)
{
    run.engine.mouseButton(run, button, true);
    run.engine.mouseButton(run, button, false);
}

void mouseAction(RunContext& run, Action action, const QString& parameter)
{
    MacroEngine& e = run.engine;
    const QPoint offset(pixel(run.mouseOffset.x()), pixel(run.mouseOffset.y()));
    run.skipActivation = true;
    e.activationStep(run);
    const QPoint before = e.desktop().pointerPosition();

    const std::array<double, 4> v = coordinates(run, parameter);
    QPoint first = offset + QPoint(pixel(v[0]), pixel(v[1]));
    const QPoint second = offset + QPoint(pixel(v[2]), pixel(v[3]));
    if (action == Action::AddX)
        first = before + QPoint(pixel(v[0]), 0);
    else if (action == Action::AddY)  // its distance is the first piece, or variable 2
        first = before + QPoint(0, pixel(fromVariables(parameter) ? v[1] : v[0]));
    if (action == Action::Drag && !onScreen(e, second)) {
        run.fail(core::FileError::invalidArgument());
        return;
    }
    if (!movePointer(run, first))
        return;
    e.Pause(kStepSeconds);

    // Every press is followed by its release even when the user stops the run: a stop
    // only cuts the pauses short.
    switch (action) {
    case Action::Drag:
        e.mouseButton(run, kLeft, true);
        e.Pause(kStepSeconds);
        e.desktop().setPointerPosition(second);
        e.Pause(kStepSeconds);
        e.mouseButton(run, kLeft, false);
        break;
    case Action::Click: press(run, kLeft); break;
    case Action::RightClick: press(run, kRight); break;
    case Action::DoubleClick:
        press(run, kLeft);
        e.Pause(kStepSeconds);
        press(run, kLeft);
        break;
    case Action::Move:
    case Action::AddX:
    case Action::AddY: return;
    }
    e.Pause(kStepSeconds);
    e.desktop().setPointerPosition(before);
}

// "pattern,x,y": the offset is how far the window has moved from (x, y).
void setOffset(RunContext& run, const QString& parameter)
{
    const qsizetype first = parameter.indexOf(QLatin1Char(','));
    const qsizetype second = first < 0 ? -1 : parameter.indexOf(QLatin1Char(','), first + 1);
    const QString pattern = first < 0 ? parameter : parameter.left(first);
    const QString x = first < 0 ? QString() : parameter.mid(first + 1, second < 0 ? -1 : second - first - 1);
    const QString y = second < 0 ? QString() : parameter.mid(second + 1);

    MacroEngine& e = run.engine;
    const engine::TitleSearch found = engine::findWindowsByTitle(e.desktop(), pattern);
    const std::optional<QRect> rect = found.result ? e.desktop().windowRect(found.result) : std::nullopt;
    if (!rect) {
        // No such window: the offset stays as it was.
        run.fail(core::FileError::invalidArgument());
        return;
    }
    if (found.count > 1) {
        QString text = e.text(kAmbiguousText) + QStringLiteral(": ") + pattern;
        if (pattern.contains(QLatin1Char('*')))
            text += QLatin1Char('\r') + e.text(kPatternNote) + QLatin1Char('.');
        text += QStringLiteral("\r\r") + found.matchList + QLatin1Char('\r') + e.text(kGoOnQuestion) + QLatin1Char('?');
        const auto answer = e.ui().messageBox(engine::RunUi::Icon::Warning, e.text(kAmbiguousTitle) + QLatin1Char('!'), text,
                                              engine::RunUi::Buttons::YesNo);
        if (answer != engine::RunUi::Answer::Yes) {
            run.restText.clear();
            run.skipActivation = true;
            return;
        }
    }
    run.mouseOffset = QPointF(rect->left() - engine::lenientNumber(x), rect->top() - engine::lenientNumber(y));
}

}  // namespace

void registerMouseCommands(MacroEngine& engine)
{
    const auto add = [&engine](const char* name, engine::Handler handler) {
        engine.registerHandler(QString::fromLatin1(name), std::move(handler));
    };

    for (const MouseCommand& command : kMouseCommands)
        add(command.name, [command](RunContext& run) { mouseAction(run, command.action, parameterAfter(run, command.name)); });
    add("MOUSE.OFFSET", [](RunContext& run) { setOffset(run, parameterAfter(run, "MOUSE.OFFSET")); });

    add("MOUSE.MEM.SNAP", [](RunContext& run) { run.engine.state().mouseMemory = run.engine.desktop().pointerPosition(); });
    add("MOUSE.GO.MEM", [](RunContext& run) { movePointer(run, run.engine.state().mouseMemory); });
    add("MOUSE.LEFT.DOWN", [](RunContext& run) {
        run.engine.mouseButton(run, kLeft, true);
        run.skipActivation = true;
    });
    add("MOUSE.LEFT.UP", [](RunContext& run) {
        run.engine.mouseButton(run, kLeft, false);
        run.skipActivation = true;
    });
    // A maximised window's corner is the screen's.
    add("MOUSE.GO.WIN", [](RunContext& run) {
        platform::Desktop& desktop = run.engine.desktop();
        const std::optional<QRect> rect = desktop.windowRect(run.target);
        if (!rect) {
            run.fail(core::FileError::invalidArgument());
            return;
        }
        const bool maximised = desktop.showState(run.target) == platform::ShowState::Maximised;
        movePointer(run, maximised ? QPoint(1, 1) : rect->topLeft() + QPoint(1, 1));
    });
}

}  // namespace commands
