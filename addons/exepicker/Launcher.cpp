/*
 * Starts an entry by joining program and parameters into one target for the engine's open
 * function, run with a desktop of its own and the home folder.
 */
#include "exepicker/Launcher.h"

#include "engine/OpenFile.h"
#include "platform/x11/X11Desktop.h"

namespace exepicker {

Launcher::Launcher(QString home) : home_(std::move(home)), desktop_(std::make_unique<platform::x11::X11Desktop>()) {}

Launcher::~Launcher() = default;

bool Launcher::start(const Application& application)
{
    QString target = application.program;
    // "gedit" with "-s" gives "gedit,-s"; without parameters no comma is added.
    if (!application.parameters.isEmpty())
        target += QLatin1Char(',') + application.parameters;
    return engine::OpenFileWithParameters(*desktop_, home_, target);
}

}  // namespace exepicker
