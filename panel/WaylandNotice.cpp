/*
 * On a Wayland session, prints the notice to stderr every time and, unless the home's setting
 * turned it off, shows it in a non-modal box. Returns that box, or nullptr when nothing is shown.
 */
#include "panel/WaylandNotice.h"

#include "core/DesktopSession.h"
#include "core/OwnTexts.h"
#include "core/Paths.h"
#include "core/Session.h"

#include <QCheckBox>
#include <QMessageBox>
#include <cstdio>

namespace panel {

QMessageBox* announceWaylandSession(core::Session& session)
{
    if (!core::isWaylandSession())
        return nullptr;
    std::fprintf(stderr, "Tippomatic: %s\n", qPrintable(core::waylandNotice()));
    std::fflush(stderr);
    if (!core::waylandNoticeWanted(session.home))
        return nullptr;

    auto* box = new QMessageBox(QMessageBox::Information, QStringLiteral("Tippomatic"),
                                core::OwnText(session, core::waylandNotice()), QMessageBox::Ok);
    box->setObjectName(QStringLiteral("waylandNotice"));
    // The box deletes itself once closed, so the returned pointer lasts only until then.
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::NonModal);
    box->setWindowFlag(Qt::WindowStaysOnTopHint);  // above the panel, which stays on top
    auto* dontShow = new QCheckBox(core::OwnText(session, QStringLiteral("&Do not show this again")), box);
    dontShow->setObjectName(QStringLiteral("dontShowAgain"));
    box->setCheckBox(dontShow);
    // The slot holds session by reference, so the session must outlive the box. The setting is
    // written only when the box was checked, and a failed write is reported against Desktop.ini.
    QObject::connect(box, &QMessageBox::finished, box, [&session, dontShow] {
        core::FileError error;
        if (dontShow->isChecked() && !core::setWaylandNoticeWanted(session.home, false, &error))
            session.errorBox(error, core::profilesPath(session.home, QStringLiteral("Desktop.ini")));
    });
    box->show();
    return box;
}

}  // namespace panel
