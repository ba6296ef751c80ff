// The Wayland notice: which sessions count as Wayland, the box at start, and its switch.
#include "core/DesktopSession.h"
#include "core/Session.h"
#include "panel/WaylandNotice.h"

#include <QCheckBox>
#include <QDir>
#include <QMessageBox>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The session variables of one case, put back afterwards.
class SessionEnv {
public:
    SessionEnv(const char* type, const char* wayland)
    {
        set("XDG_SESSION_TYPE", type);
        set("WAYLAND_DISPLAY", wayland);
    }
    ~SessionEnv()
    {
        // Puts each variable back, unsetting those that were absent instead of leaving them empty.
        for (const auto& [name, value] : saved_)
            value ? qputenv(name, *value) : qunsetenv(name);
    }

private:
    void set(const char* name, const char* value)
    {
        // Records whether the variable existed and its value before changing it, so the destructor
        // can restore either state.
        saved_.push_back({name, qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt});
        value ? qputenv(name, value) : qunsetenv(name);
    }
    std::vector<std::pair<const char*, std::optional<QByteArray>>> saved_;
};

}  // namespace

TEST(WaylandNotice, WhichSessionsAreWayland)
{
    struct Case {
        const char* type;
        const char* display;
        bool wayland;
    };
    // XDG_SESSION_TYPE counts in any letter case. A non-empty WAYLAND_DISPLAY counts on its own,
    // even beside x11; an empty one does not.
    const Case cases[] = {
        {"wayland", nullptr, true}, {"Wayland", nullptr, true}, {nullptr, "wayland-0", true},
        {"x11", "wayland-1", true}, {"x11", nullptr, false},    {"tty", "", false},
        {nullptr, nullptr, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.type ? c.type : "-") + " / " + (c.display ? c.display : "-"));
        SessionEnv env(c.type, c.display);
        EXPECT_EQ(core::isWaylandSession(), c.wayland);
    }
}

TEST(WaylandNotice, TheBoxComesOnceSwitchedOffItStaysAway)
{
    QTemporaryDir home;
    QDir(home.path()).mkpath(QStringLiteral("Profiles"));
    core::Session session(home.path());
    {
        SessionEnv env("x11", nullptr);
        // Outside Wayland no box is made. The inner block restores the variables before the
        // Wayland ones are set.
        EXPECT_EQ(panel::announceWaylandSession(session), nullptr);
    }
    SessionEnv env("wayland", "wayland-0");
    // The box shows without being modal and returns at once, carrying the shared notice text.
    QMessageBox* box = panel::announceWaylandSession(session);
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isVisible());
    EXPECT_FALSE(box->isModal());
    EXPECT_EQ(box->text(), core::waylandNotice());
    EXPECT_TRUE(box->text().contains(QStringLiteral("X11 programs only")));
    // Closed without the switch: it comes again next time.
    box->button(QMessageBox::Ok)->click();
    EXPECT_TRUE(core::waylandNoticeWanted(home.path()));

    box = panel::announceWaylandSession(session);
    ASSERT_NE(box, nullptr);
    // Ticking the check box before OK stores the switch in the home, and no box comes after that.
    box->checkBox()->setChecked(true);
    box->button(QMessageBox::Ok)->click();
    EXPECT_FALSE(core::waylandNoticeWanted(home.path()));
    EXPECT_EQ(panel::announceWaylandSession(session), nullptr);

    // setWaylandNoticeWanted can turn the notice back on, and reports success.
    ASSERT_TRUE(core::setWaylandNoticeWanted(home.path(), true, nullptr));
    EXPECT_TRUE(core::waylandNoticeWanted(home.path()));
}
