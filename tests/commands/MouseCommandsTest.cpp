// Mouse moves, clicks and drags, the mouse offset and memory, on the simulated desktop.
#include "WindowTestSupport.h"

#include "platform/keys/VirtualKeys.h"

#include <gtest/gtest.h>

namespace {

using platform::sim::SentEvent;

// A button event as the tests write it: button 1 left, 2 right; where the pointer was.
struct Press {
    int button;
    bool down;
    QPoint at;
    bool operator==(const Press&) const = default;
};

void PrintTo(const Press& p, std::ostream* os) { *os << p.button << (p.down ? " down " : " up ") << p.at.x() << "," << p.at.y(); }

struct MouseRun : WindowRun {
    MouseRun() { desktop.setPointerPosition(QPoint(500, 500)); }
    std::vector<Press> presses() const
    {
        std::vector<Press> out;
        for (const SentEvent& e : desktop.events())
            if (e.kind == SentEvent::Kind::MouseButton)
                out.push_back({e.key, e.down, e.position});
        return out;
    }
};

Press down(int button, int x, int y) { return {button, true, QPoint(x, y)}; }
Press up(int button, int x, int y) { return {button, false, QPoint(x, y)}; }

struct Case {
    const char* macro;
    std::vector<Press> presses;
    QPoint pointerAfter;
    const char* typed = "x";
};

}  // namespace

TEST(MouseCommands, ClicksDragsAndMoves)
{
    const Case cases[] = {
        {"{/MOUSE.CLICK.LEFT 100,200}x", {down(1, 100, 200), up(1, 100, 200)}, QPoint(500, 500)},
        {"{/MOUSE.CLICK.RGHT 10,20}x", {down(2, 10, 20), up(2, 10, 20)}, QPoint(500, 500)},
        {"{/MOUSE.DOUBLE.LFT 30,40}x", {down(1, 30, 40), up(1, 30, 40), down(1, 30, 40), up(1, 30, 40)}, QPoint(500, 500)},
        {"{/MOUSE.DOPPL.LEFT 30,40}x", {down(1, 30, 40), up(1, 30, 40), down(1, 30, 40), up(1, 30, 40)}, QPoint(500, 500)},
        {"{/MOUSE.AREA.LEFT 10,20,300,400}x", {down(1, 10, 20), up(1, 300, 400)}, QPoint(500, 500)},
        {"{/MOUSE.GO.SET 700,800}x", {}, QPoint(700, 800)},
        {"{/MOUSE.GO.ADD-X -50}x", {}, QPoint(450, 500)},
        {"{/MOUSE.GO.ADD-Y 25}x", {}, QPoint(500, 525)},
        {"{/MOUSE.GO.SET 10.6,20.4}x", {}, QPoint(11, 20)},
        // Words count as 0, missing pieces too.
        {"{/MOUSE.CLICK.LEFT abc,def}x", {down(1, 0, 0), up(1, 0, 0)}, QPoint(500, 500)},
        {"{/MOUSE.GO.SET 7}x", {}, QPoint(7, 0)},
        // Empty or "var": variables 1 to 4 (set to 11, 22, 33, 44 below).
        {"{/MOUSE.CLICK.LEFT}x", {down(1, 11, 22), up(1, 11, 22)}, QPoint(500, 500)},
        {"{/MOUSE.AREA.LEFT VAR}x", {down(1, 11, 22), up(1, 33, 44)}, QPoint(500, 500)},
        {"{/MOUSE.GO.ADD-X var}x", {}, QPoint(511, 500)},
        {"{/MOUSE.GO.ADD-Y var}x", {}, QPoint(500, 522)},
        // Off the 1920 x 1080 screen: nothing moves, nothing clicks, the run goes on.
        {"{/MOUSE.CLICK.LEFT 1920,10}x", {}, QPoint(500, 500)},
        {"{/MOUSE.CLICK.RGHT -1,10}x", {}, QPoint(500, 500)},
        {"{/MOUSE.AREA.LEFT 10,10,10,5000}x", {}, QPoint(500, 500)},
        {"{/MOUSE.GO.ADD-X 1500}x", {}, QPoint(500, 500)},
        {"{/MOUSE.GO.SET 1e12,1}x", {}, QPoint(500, 500)},
        // The offset comes from the window "Form" at (300, 200), written at (100, 50).
        {"{/MOUSE.OFFSET Form,100,50}{/MOUSE.CLICK.LEFT 10,10}x", {down(1, 210, 160), up(1, 210, 160)}, QPoint(500, 500)},
        {"{/MOUSE.OFFSET Fo*,100,50}{/MOUSE.GO.SET 1,2}x", {}, QPoint(201, 152)},
        {"{/MOUSE.OFFSET Form,100.4,49.6}{/MOUSE.GO.SET 0,0}x", {}, QPoint(200, 150)},
        {"{/MOUSE.OFFSET Form,100,50}{/MOUSE.GO.ADD-X 5}x", {}, QPoint(505, 500)},  // moves by, not to
        {"{/MOUSE.OFFSET Nothing,100,50}{/MOUSE.GO.SET 1,2}x", {}, QPoint(1, 2)},
        // The memory, and the left button held across commands.
        {"{/MOUSE.GO.SET 40,50}{/MOUSE.MEM.SNAP}{/MOUSE.GO.SET 1,1}{/MOUSE.GO.MEM}x", {}, QPoint(40, 50)},
        {"{/MOUSE.LEFT.DOWN}{/MOUSE.GO.SET 60,70}{/MOUSE.LEFT.UP}x", {down(1, 500, 500), up(1, 60, 70)}, QPoint(60, 70)},
        // A button the run still holds is let go when it ends.
        {"{/MOUSE.GO.SET 5,6}{/MOUSE.LEFT.DOWN}x", {down(1, 5, 6), up(1, 5, 6)}, QPoint(5, 6)},
        // Into the target's corner.
        {"{/MOUSE.GO.WIN}x", {}, QPoint(101, 101)},
    };
    for (const Case& c : cases) {
        MouseRun f;
        f.behind(QStringLiteral("Form"), QRect(300, 200, 200, 100));
        auto& v = f.engine.state().variables;
        v[1] = 11, v[2] = 22, v[3] = 33, v[4] = 44;
        EXPECT_TRUE(f.run(QString::fromUtf8(c.macro)).completed) << c.macro;
        EXPECT_EQ(f.presses(), c.presses) << c.macro;
        EXPECT_EQ(f.desktop.pointerPosition(), c.pointerAfter) << c.macro;
        EXPECT_EQ(f.editor.text(), QString::fromUtf8(c.typed)) << c.macro;
        EXPECT_FALSE(f.desktop.isKeyDown(platform::kVkLeftButton)) << c.macro;
    }
}

TEST(MouseCommands, TheOffsetLastsOneRunAndSeveralMatchesAsk)
{
    MouseRun f;
    f.behind(QStringLiteral("Form A"), QRect(300, 200, 200, 100));
    f.behind(QStringLiteral("Form B"), QRect(600, 400, 200, 100));
    f.run(QStringLiteral("{/MOUSE.OFFSET Form*,0,0}{/MOUSE.GO.SET 1,1}x"), {QStringLiteral("yes")});
    EXPECT_EQ(f.desktop.pointerPosition(), QPoint(601, 401));  // the lowest match
    const auto& box = f.ui.shown().back();
    EXPECT_EQ(box.kind, QStringLiteral("question"));
    EXPECT_EQ(box.title, f.engine.text(344) + QLatin1Char('!'));
    EXPECT_EQ(box.text, f.engine.text(626) + QStringLiteral(": Form*\r") + f.engine.text(627) + QStringLiteral(".\r\rForm A\rForm B\r\r")
                            + f.engine.text(616) + QLatin1Char('?'));

    f.run(QStringLiteral("{/MOUSE.GO.SET 1,1}y"));
    EXPECT_EQ(f.desktop.pointerPosition(), QPoint(1, 1));  // a new run starts without offset

    // "No" ends the run at once.
    f.run(QStringLiteral("{/MOUSE.OFFSET Form*,0,0}{/MOUSE.CLICK.LEFT 1,1}z"), {QStringLiteral("no")});
    EXPECT_TRUE(f.presses().empty());
    EXPECT_EQ(f.editor.text(), QStringLiteral("xy"));
}

TEST(MouseCommands, NoButtonStaysDownWhenARunIsStoppedOrEndsInAnError)
{
    MouseRun f;
    // The user presses "STOP ACTION" during the first pause of a double click.
    f.ui.onProcessEvents = [&] {
        if (!f.presses().empty())
            f.engine.state().stopRequest = true;
    };
    f.run(QStringLiteral("{/MOUSE.DOUBLE.LFT 30,40}never"));
    EXPECT_EQ(f.presses(), (std::vector<Press>{down(1, 30, 40), up(1, 30, 40), down(1, 30, 40), up(1, 30, 40)}));
    EXPECT_EQ(f.editor.text(), QString());
    f.ui.onProcessEvents = nullptr;
    f.engine.state().stopRequest = false;

    f.desktop.clearEvents();
    const engine::RunOutcome outcome = f.run(QStringLiteral("{/MOUSE.LEFT.DOWN}{/APP.VIEW.TXT missing.txt}never"));
    EXPECT_FALSE(outcome.completed);
    EXPECT_EQ(f.presses(), (std::vector<Press>{down(1, 500, 500), up(1, 500, 500)}));
    EXPECT_FALSE(f.desktop.isKeyDown(platform::kVkLeftButton));
}

TEST(MouseCommands, TheMouseActionBringsTheTargetForwardFirst)
{
    MouseRun f;
    const platform::WindowId other = f.behind(QStringLiteral("Other"));
    f.desktop.setForeground(other);
    f.engine.state().placementRequest = {1, 20};
    f.run(QStringLiteral("{/MOUSE.GO.SET 3,4}"));
    EXPECT_EQ(f.desktop.foregroundWindow(), f.window);
    EXPECT_EQ(f.desktop.windowRect(f.window), QRect(20, 100, 640, 480));

    // A maximised target's corner is the screen's; without a target nothing moves.
    f.desktop.setShowState(f.window, platform::ShowState::Maximised);
    f.run(QStringLiteral("{/MOUSE.GO.WIN}"));
    EXPECT_EQ(f.desktop.pointerPosition(), QPoint(1, 1));
    f.run(QStringLiteral("{/MOUSE.GO.SET 9,9}{/APP.ACTIVATION.OFF}{/MOUSE.GO.WIN}"));
    EXPECT_EQ(f.desktop.pointerPosition(), QPoint(9, 9));
}
