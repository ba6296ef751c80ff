// exepicker      edits the user application list of Profiles/UserApp.dat
// exepicker /P   the list as a pop-up menu at the pointer; a choice starts it
// exepicker /B   the list as a row of buttons
// Other parameters are ignored. A later start hands its parameter to the running one.
#include "common/AddOnEnvironment.h"
#include "common/SingleInstance.h"
#include "exepicker/Exepicker.h"

#include <QApplication>
#include <QTimer>

int main(int argc, char* argv[])
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const exepicker::Mode mode = exepicker::modeOf(arguments);
    const QString name = QStringLiteral("exepicker");
    if (addons::handOverToRunningInstance(name, exepicker::parameterOf(mode)))
        return 0;
    QApplication app(argc, argv);
    app.setQuitOnLastWindowClosed(false);  // the pop-up alone is no window; quitting is ours
    exepicker::Exepicker picker(addons::homeFolder(), addons::systemLanguage());
    picker.serve(name);
    // Inside the event loop, so that quitting after a pop-up choice takes effect.
    QTimer::singleShot(0, &picker, [&picker, mode] { picker.handle(mode); });
    return app.exec();
}
