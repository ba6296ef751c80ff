#include "core/ConfigOperations.h"

#include "core/ConfigFile.h"
#include "core/HelpText.h"
#include "core/Session.h"
#include "core/ManualPages.h"

#include <QFile>
#include <QFileInfo>

namespace core {

QString backupFileName(const QDateTime& when)
{
    return QStringLiteral("Profiles") + when.toString(QStringLiteral("yyMMdd_HHmm")) + QStringLiteral(".bak");
}

bool BackupConfiguration(Session& session, const QDateTime& when)
{
    session.run.BackupPath = session.profilesFile(backupFileName(when));
    const bool written = WriteConfiguration(session);
    session.run.BackupPath.clear();  // a refused write must not leave the backup target behind
    if (!written)
        return false;
    session.notifier().message(Notifier::Icon::Information, session.text(330),
                               session.text(353) + QStringLiteral(".\r\n") + session.text(354) + QStringLiteral(": /Profiles ")
                                   + session.text(355));
    return true;
}

namespace {

bool closeCompactPanel(Session& session)
{
    return session.panel.closeCompactPanel && session.panel.closeCompactPanel();
}

void reopenCompactPanel(Session& session, bool wasOpen)
{
    if (wasOpen && session.panel.reopenCompactPanel)
        session.panel.reopenCompactPanel();
}

bool exchangeFiles(const QString& first, const QString& second, const QString& folder)
{
    QFile probe(second);
    if (!probe.open(QIODevice::ReadOnly))
        return false;
    probe.close();
    const QString parked = folder + QStringLiteral("/Profiles0.dat");
    if (QFileInfo::exists(parked) && !QFile::remove(parked))
        return false;
    if (!QFile::rename(first, parked))
        return false;
    if (!QFile::rename(second, folder + QStringLiteral("/Profiles.dat"))) {
        QFile::rename(parked, first);  // put the first file back
        return false;
    }
    if (!QFile::rename(parked, folder + QStringLiteral("/Profiles2.dat"))) {
        QFile::rename(folder + QStringLiteral("/Profiles.dat"), second);
        QFile::rename(parked, first);
        return false;
    }
    return true;
}

}  // namespace

bool SwapConfigurations(Session& session)
{
    const bool compactWasOpen = closeCompactPanel(session);
    const QString first = session.profilesFile(QStringLiteral("profiles.dat"));
    const QString second = session.profilesFile(QStringLiteral("profiles2.dat"));
    const QString folder = QFileInfo(first).absolutePath();
    const auto failed = [&session] {
        const auto answer = session.notifier().ask(Notifier::Icon::Question, session.text(348) + QStringLiteral(" !"),
                                                   session.text(71) + QStringLiteral("\r\n") + session.text(72),
                                                   Notifier::Buttons::YesNoCancel);
        if (answer == Notifier::Answer::Yes)
            if (const std::optional<QString> page = ShowHelpText(session, manual::kSwap))
                session.notifier().message(Notifier::Icon::Information, session.text(348), *page);
        return false;
    };
    if (!exchangeFiles(first, second, folder)) {
        reopenCompactPanel(session, compactWasOpen);
        return failed();
    }
    reopenCompactPanel(session, compactWasOpen);
    if (ReloadAll(session))
        return true;
    // The swapped-in file could not be read: the user keeps working on the store in
    // memory, and the files go back to where they were.
    exchangeFiles(folder + QStringLiteral("/Profiles.dat"), folder + QStringLiteral("/Profiles2.dat"), folder);
    return failed();
}

bool ReloadAll(Session& session)
{
    const bool compactWasOpen = closeCompactPanel(session);
    if (session.panel.unloadPanel)
        session.panel.unloadPanel();
    // A file that cannot be read leaves the store as it was (the reader has shown why);
    // the panel comes back on it, the program never ends over a file.
    const bool read = ReadConfiguration(session, false);
    if (!read) {
        if (session.panel.showPanel)
            session.panel.showPanel();
        reopenCompactPanel(session, compactWasOpen);
        return false;
    }
    session.run.currentProfile = session.store.settings.StartProfile;
    // The borderless start is not repeated; a later write stores the cleared setting.
    session.run.BorderOffRequested = false;
    session.store.settings.SwitchBorderless = 0;
    if (session.panel.showPanel)
        session.panel.showPanel();
    if (session.panel.refreshCheckMarks)
        session.panel.refreshCheckMarks();
    reopenCompactPanel(session, compactWasOpen);
    return true;
}

}  // namespace core
