#pragma once
// Starts a user application the way the panel's UserApp menu does: "\" paths from the
// program's home, programs directly, documents and addresses with the desktop's handler.
#include "exepicker/UserAppList.h"

#include <memory>

namespace platform::x11 {
class X11Desktop;
}

namespace exepicker {

class Launcher {
public:
    explicit Launcher(QString home);
    ~Launcher();
    bool start(const Application& application);

private:
    QString home_;
    std::unique_ptr<platform::x11::X11Desktop> desktop_;
};

}  // namespace exepicker
