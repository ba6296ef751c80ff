/*
 * Supports the simulated desktop of the "run" command. parseWindowOption turns a --window value
 * into a title and an optional rectangle. addWindows adds those windows to a SimDesktop, last
 * given first. addDesktopJson reads back the stacking order, the mouse-button events, the launched
 * programs and the pointer into the result object.
 */
#include "app/CliDesktop.h"

#include "platform/sim/SimDesktop.h"

#include <QJsonArray>
#include <QRegularExpression>

namespace cli {

namespace {

QString stateName(platform::ShowState state)
{
    switch (state) {
    case platform::ShowState::Normal: return QStringLiteral("normal");
    case platform::ShowState::Minimised: return QStringLiteral("minimised");
    case platform::ShowState::Maximised: return QStringLiteral("maximised");
    case platform::ShowState::Hidden: return QStringLiteral("hidden");
    }
    // Only reached for a value outside the four named states, which then shows as an empty string.
    return {};
}

// The mouse buttons as the JSON numbers them: 1 left, 2 right, 3 middle.
int buttonNumber(int vk) { return vk == platform::kVkMiddleButton ? 3 : vk; }

}  // namespace

std::optional<WindowOption> parseWindowOption(const QString& value)
{
    // The last '@' is used, so an earlier '@' stays in the title: "a@b@1,2,3,4" gives the title
    // "a@b".
    const qsizetype at = value.lastIndexOf(QLatin1Char('@'));
    static const QRegularExpression geometryLike(QStringLiteral("^[-+0-9, ]+$"));
    if (at < 0 || !geometryLike.match(value.mid(at + 1)).hasMatch())
        return WindowOption{value, std::nullopt};
    const QStringList parts = value.mid(at + 1).split(QLatin1Char(','));
    // "Note@1,2,3" passes the character test but has three parts, so it is refused rather than
    // taken as a title.
    if (parts.size() != 4)
        return std::nullopt;
    int numbers[4] = {};
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        // trimmed() lets "10, 20" through. "1-2" passes the character test but fails toInt, which
        // refuses the whole option.
        numbers[i] = parts[i].trimmed().toInt(&ok);
        if (!ok)
            return std::nullopt;
    }
    // x and y may be negative, but a width or height of 0 is refused.
    if (numbers[2] < 1 || numbers[3] < 1)
        return std::nullopt;
    // "Notes@0,0,300,200" gives the title "Notes" and QRect(0,0,300,200).
    return WindowOption{value.left(at), QRect(numbers[0], numbers[1], numbers[2], numbers[3])};
}

void addWindows(platform::sim::SimDesktop& desktop, const std::vector<WindowOption>& windows)
{
    // A new window goes on top: the last one given is added first.
    for (auto it = windows.rbegin(); it != windows.rend(); ++it) {
        // Without a rectangle, the desktop chooses the window's placement itself.
        if (it->rect)
            desktop.addWindow(it->title, *it->rect);
        else
            desktop.addWindow(it->title);
    }
}

void addDesktopJson(QJsonObject& result, platform::sim::SimDesktop& desktop)
{
    QJsonArray windows;
    for (platform::WindowId id : desktop.stackingOrder()) {
        // A window with no rectangle is reported at 0,0 with size 0.
        const QRect rect = desktop.windowRect(id).value_or(QRect());
        windows.append(QJsonObject{
            {QStringLiteral("title"), desktop.windowTitle(id, 4096)},
            {QStringLiteral("x"), rect.x()},
            {QStringLiteral("y"), rect.y()},
            {QStringLiteral("width"), rect.width()},
            {QStringLiteral("height"), rect.height()},
            {QStringLiteral("state"), stateName(desktop.showState(id))},
            {QStringLiteral("topmost"), desktop.isTopmost(id)},
            {QStringLiteral("foreground"), desktop.foregroundWindow() == id},
        });
    }
    QJsonArray mouse;
    for (const platform::sim::SentEvent& event : desktop.events()) {
        // Only mouse-button events are listed here; key events are reported elsewhere.
        if (event.kind != platform::sim::SentEvent::Kind::MouseButton)
            continue;
        // Each entry has the form ["down" or "up", button, x, y], for example ["down", 1, 40, 60]
        // for a left press.
        mouse.append(QJsonArray{event.down ? QStringLiteral("down") : QStringLiteral("up"), buttonNumber(event.key),
                                event.position.x(), event.position.y()});
    }
    QJsonArray started;
    for (const platform::sim::StartedProgram& launch : desktop.launches())
        started.append(QJsonObject{{QStringLiteral("program"), launch.program}, {QStringLiteral("arguments"), launch.arguments}});
    // The pointer position as it stands once the run has finished.
    const QPoint pointer = desktop.pointerPosition();
    result.insert(QStringLiteral("windows"), windows);
    result.insert(QStringLiteral("pointer"), QJsonArray{pointer.x(), pointer.y()});
    result.insert(QStringLiteral("mouse"), mouse);
    result.insert(QStringLiteral("started"), started);
}

}  // namespace cli
