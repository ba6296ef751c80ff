// keyboard_picture_probe FILE.png: opens the function-key window on the X display (the
// real X11 back end, the keyboard layout in use), prints one line per character key of
// its keyboard picture, "POSITION KEY CAPTION" (XKB key name, virtual key, what the key
// shows), saves the window's picture to FILE.png and ends.
#include "core/Session.h"
#include "engine/MacroEngine.h"
#include "engine/ScriptedRunUi.h"
#include "events/ui/KeyboardPicture.h"
#include "events/ui/frmFKey.h"
#include "platform/x11/X11Desktop.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: keyboard_picture_probe FILE.png\n");
        return 2;
    }
    platform::x11::X11Desktop desktop;
    if (!desktop.isOpen()) {
        std::fprintf(stderr, "keyboard_picture_probe: no X display\n");
        return 1;
    }
    QTemporaryDir home;
    QDir(home.path()).mkpath(QStringLiteral("Profiles"));
    core::Session session{home.path()};
    engine::ScriptedRunUi ui;
    engine::MacroEngine engine{session, desktop, ui, engine::SenderKind::Vista};
    events::frmFKey window(session, engine);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return 1;
    const events::KeyboardPicture* keyboard = window.keyboard();
    for (size_t i = 0; i < keyboard->places().size(); ++i) {
        const events::KeyPlace& place = keyboard->places()[i];
        if (!place.position.isEmpty())
            std::printf("%s %d %s\n", qPrintable(place.position), place.key, keyboard->placeLabel(i)->text().toUtf8().constData());
    }
    return window.grab().save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
