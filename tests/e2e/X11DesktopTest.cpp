// The real X11 back end against a live display: run by x11_desktop_e2e.sh, which
// starts the display and two target windows and passes their ids.
#include "engine/KeySender.h"
#include "platform/keys/VirtualKeys.h"
#include "platform/x11/X11Desktop.h"

#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QThread>
#include <cstdlib>
#include <gtest/gtest.h>

namespace {

namespace vk = platform::vk;

platform::WindowId envWindow(const char* name) { return std::strtoull(std::getenv(name) ? std::getenv(name) : "0", nullptr, 0); }

void xdotool(const QString& arguments)
{
    ASSERT_EQ(std::system(qPrintable(QStringLiteral("xdotool ") + arguments)), 0) << arguments.toStdString();
}

QString fileText(const char* env)
{
    QFile file(QString::fromLocal8Bit(std::getenv(env)));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

class X11DesktopTest : public ::testing::Test {
protected:
    platform::x11::X11Desktop desktop;
    platform::WindowId a = envWindow("WINDOW_A");
    platform::WindowId b = envWindow("WINDOW_B");
};

TEST_F(X11DesktopTest, WindowsTitlesAndActivation)
{
    ASSERT_TRUE(desktop.isOpen());
    ASSERT_TRUE(desktop.windowExists(a));
    EXPECT_FALSE(desktop.windowExists(0x7ffffff0));
    EXPECT_EQ(desktop.windowTitle(a), QStringLiteral("alpha"));
    EXPECT_EQ(desktop.windowTitle(a, 3), QStringLiteral("al"));
    bool listed = false;
    for (const platform::WindowInfo& w : desktop.topLevelWindows())
        listed |= w.id == b && w.title == QStringLiteral("beta");
    EXPECT_TRUE(listed);
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(desktop.ForceFore(a));
        EXPECT_EQ(desktop.foregroundWindow(), a);
        ASSERT_TRUE(desktop.ForceFore(b));
        EXPECT_EQ(desktop.foregroundWindow(), b);
    }
    EXPECT_EQ(desktop.screenSize(), QSize(1280, 1024));
    const auto rect = desktop.windowRect(a);
    ASSERT_TRUE(rect.has_value());
    EXPECT_GT(rect->width(), 0);
}

TEST_F(X11DesktopTest, KeyAndButtonStateWhileHeld)
{
    ASSERT_TRUE(desktop.ForceFore(b));
    xdotool(QStringLiteral("keydown shift"));
    EXPECT_TRUE(desktop.isKeyDown(vk::Shift));
    EXPECT_TRUE(desktop.isKeyDown(vk::LShift));
    EXPECT_FALSE(desktop.isKeyDown(vk::Control));
    xdotool(QStringLiteral("keyup shift"));
    EXPECT_FALSE(desktop.isKeyDown(vk::Shift));
    xdotool(QStringLiteral("keydown a"));
    EXPECT_TRUE(desktop.isKeyDown('A'));
    xdotool(QStringLiteral("keyup a"));
    EXPECT_FALSE(desktop.isKeyDown('A'));

    // A left press on the bare desktop opens no window-manager menu.
    desktop.setPointerPosition(QPoint(1270, 1010));
    EXPECT_EQ(desktop.pointerPosition(), QPoint(1270, 1010));
    xdotool(QStringLiteral("mousedown 1"));
    EXPECT_TRUE(desktop.isKeyDown(platform::kVkLeftButton));
    EXPECT_FALSE(desktop.isKeyDown(platform::kVkRightButton));
    xdotool(QStringLiteral("mouseup 1"));
    EXPECT_FALSE(desktop.isKeyDown(platform::kVkLeftButton));
}

TEST_F(X11DesktopTest, HeldModifiersDoNotLeakAndNothingStaysPressed)
{
    ASSERT_TRUE(desktop.ForceFore(a));
    xdotool(QStringLiteral("keydown ctrl"));
    engine::KeySender sender(desktop, engine::SenderKind::Classic);
    ASSERT_TRUE(sender.SendKeyText(QStringLiteral("held+1"), true).ok);
    for (int i = 0; i < 100 && fileText("FILE_A") != QStringLiteral("held!"); ++i)
        QThread::msleep(20);
    EXPECT_EQ(fileText("FILE_A"), QStringLiteral("held!"));
    for (int key : {int(vk::Shift), int(vk::Control), int(vk::Menu), int(vk::RMenu), int('H'), int('1')})
        EXPECT_FALSE(desktop.isKeyDown(key)) << key;
}

TEST_F(X11DesktopTest, AShiftPressedByAMacroStaysDownWhileTyping)
{
    ASSERT_TRUE(desktop.ForceFore(a));
    const QString before = fileText("FILE_A");
    engine::KeySender sender(desktop, engine::SenderKind::Classic);
    ASSERT_TRUE(engine::SendVirtualKey(desktop, vk::Shift, true, false, false));
    ASSERT_TRUE(sender.SendKeyText(QStringLiteral("ab"), true).ok);
    ASSERT_TRUE(engine::SendVirtualKey(desktop, vk::Shift, false, true, false));
    ASSERT_TRUE(sender.SendKeyText(QStringLiteral("c"), true).ok);
    for (int i = 0; i < 100 && fileText("FILE_A") != before + QStringLiteral("ABc"); ++i)
        QThread::msleep(20);
    EXPECT_EQ(fileText("FILE_A"), before + QStringLiteral("ABc"));
    EXPECT_FALSE(desktop.isKeyDown(vk::Shift));
}

// Changes arrive from the event loop, without polling: the window in front, its title,
// the clipboard; and nothing once the watch is gone.
TEST_F(X11DesktopTest, DesktopChangesArriveAsEvents)
{
    using Kind = platform::DesktopChange::Kind;
    ASSERT_TRUE(desktop.ForceFore(b));
    std::vector<platform::DesktopChange> seen;
    auto watch = desktop.watchChanges([&seen](const platform::DesktopChange& c) { seen.push_back(c); });
    ASSERT_NE(watch, nullptr);
    const auto waitFor = [&](Kind kind, platform::WindowId window) {
        for (int i = 0; i < 200; ++i) {
            for (const auto& c : seen)
                if (c.kind == kind && c.window == window)
                    return true;
            QCoreApplication::processEvents();
            QThread::msleep(10);
        }
        return false;
    };
    ASSERT_TRUE(desktop.ForceFore(a));
    EXPECT_TRUE(waitFor(Kind::Foreground, a));
    xdotool(QStringLiteral("set_window --name alpha-renamed %1").arg(a));
    EXPECT_TRUE(waitFor(Kind::ForegroundTitle, a));
    xdotool(QStringLiteral("set_window --name alpha %1").arg(a));
    desktop.setClipboardText(QStringLiteral("changed"));
    EXPECT_TRUE(waitFor(Kind::Clipboard, 0));
    watch.reset();
    seen.clear();
    ASSERT_TRUE(desktop.ForceFore(b));
    for (int i = 0; i < 20; ++i) {
        QCoreApplication::processEvents();
        QThread::msleep(10);
    }
    EXPECT_TRUE(seen.empty());
}

// Another program's clipboard text arrives without waiting: small, in pieces (xclip
// sends a large text incrementally), and not at all when it is longer than asked for.
TEST_F(X11DesktopTest, AnotherProgramsClipboardTextIsReadWithoutWaiting)
{
    const auto offer = [](const QByteArray& text) {
        QFile file(QString::fromLocal8Bit(std::getenv("FILE_A")) + QStringLiteral(".clip"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
        file.close();
        ASSERT_EQ(std::system(qPrintable(QStringLiteral("xclip -selection clipboard -i '%1'").arg(file.fileName()))), 0);
        QThread::msleep(200);
    };
    const auto request = [this](qsizetype maxBytes) {
        std::optional<std::optional<QString>> answer;
        desktop.requestClipboardText(nullptr, maxBytes, [&answer](std::optional<QString> text) { answer = std::move(text); });
        for (int i = 0; i < 300 && !answer; ++i) {
            QCoreApplication::processEvents();
            QThread::msleep(10);
        }
        EXPECT_TRUE(answer.has_value()) << "no answer within 3 s";
        return answer.value_or(std::nullopt);
    };
    offer("grüße");
    EXPECT_EQ(request(100), std::optional<QString>(QStringLiteral("grüße")));
    EXPECT_EQ(request(3), std::nullopt);  // seven bytes
    const QByteArray large(600 * 1024, 'x');
    offer(large);
    EXPECT_EQ(request(1024 * 1024), std::optional<QString>(QString::fromLatin1(large)));
    EXPECT_EQ(request(100 * 1024), std::nullopt);
}

TEST_F(X11DesktopTest, PointerMovementsArriveWithTheirLastPosition)
{
    // Device motion (as XTest makes it); a warp of the pointer by another program is no
    // movement of the mouse and is not reported.
    desktop.setPointerPosition({50, 50});
    QPoint last;
    auto watch = desktop.watchPointer([&last](QPoint at) { last = at; });
    ASSERT_NE(watch, nullptr);
    desktop.setPointerPosition({300, 200});
    for (int i = 0; i < 200 && last != QPoint(300, 200); ++i) {
        QCoreApplication::processEvents();
        QThread::msleep(10);
    }
    EXPECT_EQ(last, QPoint(300, 200));
}

TEST_F(X11DesktopTest, IdleTimeFollowsTheUsersInput)
{
    desktop.setPointerPosition({10, 10});
    const int64_t fresh = desktop.idleMilliseconds();
    QThread::msleep(300);
    const int64_t later = desktop.idleMilliseconds();
    EXPECT_LT(fresh, 1000);
    EXPECT_GE(later, fresh + 200);
}

}  // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
