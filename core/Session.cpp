/*
 * Builds the session on a home folder with built-in date names, resolves files below its Profiles
 * folder, and sends file errors to the current notifier.
 */
#include "core/Session.h"

#include "core/Paths.h"

namespace core {

Session::Session() : Session(QString()) {}

Session::Session(QString homeFolder) : home(std::move(homeFolder))
{
    dateNames.fillBuiltIn();
}

QString Session::profilesFile(const QString& name) const { return profilesPath(home, name); }

void Session::errorBox(const FileError& error, const QString& path) const
{
    notifier().message(Notifier::Icon::Warning, QString::fromLatin1(kErrorBoxTitle), errorBoxText(error, path));
}

Session& session()
{
    // Built on the first call and shared by every later caller.
    static Session instance;
    return instance;
}

}  // namespace core
