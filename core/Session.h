#pragma once
// Everything start-up fills and the program keeps for its whole life: the home folder,
// the profile store, the run-time state, the language and date-name tables and the user
// application list. The GUI program has one (session()); tests build their own.
#include "core/DateNames.h"
#include "core/LanguageApplier.h"
#include "core/LanguageTable.h"
#include "core/Notifier.h"
#include "core/ProfileStore.h"
#include "core/RunState.h"

#include <QStringList>
#include <functional>
#include <memory>

namespace core {

// Steps of a reload that belong to the windows; empty until the windows exist.
struct FunctionKeys;

struct PanelHooks {
    std::function<bool()> closeCompactPanel;  // true when it was open and is now closed
    std::function<void()> reopenCompactPanel;
    std::function<void()> unloadPanel;
    std::function<void()> showPanel;
    std::function<void()> refreshCheckMarks;
};

struct Session {
    Session();
    explicit Session(QString homeFolder);

    QString home;
    std::unique_ptr<Store> storage = std::make_unique<Store>();
    Store& store = *storage;
    RunState run;
    LanguageTable languageTable;
    DateNames dateNames;
    QStringList userApplications{QString()};  // always ends with one empty entry
    LanguageApplier languageApplier;
    PanelHooks panel;
    // The function keys' table and switch-off (core/FunctionKeys.h: functionKeys()).
    mutable std::shared_ptr<FunctionKeys> functionKeyTable;

    Notifier& notifier() const { return *notifier_; }
    void setNotifier(Notifier* notifier) { notifier_ = notifier ? notifier : &silent_; }

    // `language text` n in the current language.
    QString text(int number) const { return languageTable.text(store.settings.Language, number); }
    // A file below the home's Profiles folder, resolved as the program resolves paths.
    QString profilesFile(const QString& name) const;
    QString defaultConfigPath() const { return profilesFile(QStringLiteral("Profiles.dat")); }
    // Shows the general error box.
    void errorBox(const FileError& error, const QString& path = QString()) const;

private:
    SilentNotifier silent_;
    Notifier* notifier_ = &silent_;
};

Session& session();

}  // namespace core
