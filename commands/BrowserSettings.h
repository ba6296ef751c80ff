#pragma once
// Which browser the IE commands drive and how: the file Profiles/Browser.ini of the home,
// section [Browser]. Every key may be missing.
//   Executable    program name (looked up on PATH) or path; default: the first of
//                 chromium, chromium-browser, google-chrome on PATH
//   ProfileFolder the browser's own profile folder; default BrowserProfile in the home
//                 (the user's everyday browser profile only when set to it)
//   HomePage      where IE.GO.HOME goes; default about:blank
//   Arguments     further command-line arguments, split as a shell does
#include <QString>
#include <QStringList>

namespace commands {

struct BrowserSettings {
    QString executable;  // resolved; empty when none was found
    QString profileFolder;
    QString homePage;
    QStringList arguments;  // the whole command line after the program
};

BrowserSettings readBrowserSettings(const QString& home);

}  // namespace commands
