#pragma once
// The timer editor tests' set-up: a session with the shipped language table on the
// simulated desktop (Wednesday, 15 April 2026, 10:02), the ten memories with timer events
// on, and the window opened on them; clicks land where a user's would.
#include "events/TimerFile.h"
#include "events/ui/EventWindows.h"
#include "events/ui/frmTimer2.h"
#include "tests/events/EventWindowFixture.h"

#include <QCheckBox>
#include <QColor>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>
#include <memory>

using events::frmTimer2;
using events::TimerKind;
using events::TimerMemory;
using Field = frmTimer2::Field;
using State = frmTimer2::State;

inline const QColor kDarkRed(0x80, 0x00, 0x00), kGreen(0x00, 0x80, 0x00);
inline const QString kShippedData = QStringLiteral(TIPPOMATIC_SOURCE_DATA);

struct EditorFixture : EventWindowTestBase {
    events::TimerEvents memories;
    events::TimerEditorHost host;
    int accepted = 0;
    std::unique_ptr<frmTimer2> window;

    EditorFixture()
    {
        session.languageTable.load(kShippedData + QStringLiteral("/Profiles/Language.txt"), nullptr);
        session.store.profiles[0].Buttons[0].Caption = QStringLiteral("Zeta");
        // Wednesday, 15 April 2026, 10:02.
        desktop.setWallClock(QDateTime(QDate(2026, 4, 15), QTime(10, 2)));
        memories.TimerEventsOn = true;
        host.memories = &memories;
        host.path = events::timerEventsPath(home.path());
        host.now = [this] { return desktop.currentDateTime(); };
        host.accepted = [this] { ++accepted; };
    }
    TimerMemory& memory(int m = 0) { return memories.memories.at(m); }
    frmTimer2& open()
    {
        window = std::make_unique<frmTimer2>(session, engine, host);
        window->show();
        return *window;
    }
    // Check boxes and choices are clicked on their indicator, push buttons in the middle.
    void click(QAbstractButton* button)
    {
        const bool indicator = qobject_cast<QCheckBox*>(button) || qobject_cast<QRadioButton*>(button);
        const QPoint at = indicator ? QPoint(6, button->height() / 2) : button->rect().center();
        QTest::mouseClick(button, Qt::LeftButton, {}, at);
    }
    void press(Field field, int direction)
    {
        click(direction > 0 ? window->fieldUpButton(field) : window->fieldDownButton(field));
    }
    QString field(Field f) const { return window->fieldBox(f)->text(); }
};

inline TimerMemory onceAt(int day, int month, int hour, int minute)
{
    TimerMemory m;
    m.Kind = TimerKind::Once;
    m.Day = static_cast<int16_t>(day);
    m.Month = static_cast<int16_t>(month);
    m.Hour = static_cast<int16_t>(hour);
    m.Minute = static_cast<int16_t>(minute);
    return m;
}
