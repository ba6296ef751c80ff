/*
 * Runs the application browser for one user's list: a pop-up menu, a row of buttons and an editing
 * window, all in one process. serve opens the instance server; a handed-over parameter becomes a
 * Mode through modeOf and is dispatched by handle on the next turn of the event loop. popUp and
 * showButtons read the saved file whenever they build their items, while the editor works on its
 * own copy. quitWhenIdle runs after each menu and whenever the last window closes; it closes the
 * server and quits only when nothing is open on two turns in a row.
 */
#include "exepicker/Exepicker.h"

#include "common/AddOnFiles.h"
#include "common/BringToFront.h"
#include "common/SingleInstance.h"
#include "core/Paths.h"
#include "exepicker/ApplicationTable.h"
#include "exepicker/Launcher.h"
#include "exepicker/UserAppList.h"

#include <QApplication>
#include <QCursor>
#include <QHBoxLayout>
#include <QMenu>
#include <QPushButton>
#include <QTimer>

namespace exepicker {

namespace {

const addons::Text kEdit{"Edit the list...", "Liste bearbeiten..."};
const addons::Text kNone{"(no user applications)", "(keine Anwendungen)"};

// The list as the file holds it now (a pop-up shows what was saved, not what is edited).
std::vector<Application> savedApplications(const QString& path)
{
    // A file that cannot be read or is too large gives an empty list, so the menu shows its "none"
    // entry.
    const addons::TextFile file = addons::readTextFileUpTo(path);
    return file.ok() ? UserAppList::fromText(file.text).applications() : std::vector<Application>{};
}

// "&" marks a menu's or button's key; a name shows it as written.
QString caption(const QString& name)
{
    QString text = name;
    // A name "A&B" becomes "A&&B", which Qt shows as "A&B" with no key marker.
    return text.replace(QLatin1Char('&'), QStringLiteral("&&"));
}

}  // namespace

Exepicker::Exepicker(QString home, addons::Language language, QObject* parent)
    : QObject(parent),
      home_(std::move(home)),
      path_(core::profilesPath(home_, QStringLiteral("UserApp.dat"))),
      language_(language),
      launcher_(std::make_unique<Launcher>(home_))
{
    // Closing the editor or the button bar starts the idle check, which may end the process.
    connect(qApp, &QApplication::lastWindowClosed, this, &Exepicker::quitWhenIdle);
}

Exepicker::~Exepicker() = default;

void Exepicker::serve(const QString& name)
{
    // The server is a child of this object and is deleted with it; each handed parameter goes to
    // modeOf as a one-word list.
    server_ = new addons::InstanceServer(
        name,
        [this](const QString& handed) {
            // A menu runs its own loop; the hand-over is answered first.
            QTimer::singleShot(0, this, [this, handed] { handle(modeOf({handed})); });
        },
        this);
}

void Exepicker::handle(Mode mode)
{
    switch (mode) {
    case Mode::PopUp: popUp(); break;
    case Mode::Buttons: showButtons(); break;
    case Mode::Edit: showEditor(); break;
    }
}

void Exepicker::popUp()
{
    QMenu menu;
    const std::vector<Application> applications = savedApplications(path_);
    for (const Application& application : applications)
        menu.addAction(caption(application.name), this, [this, application] { launcher_->start(application); });
    // With no entries a disabled line says so; the edit entry follows either way.
    if (applications.empty())
        menu.addAction(kNone.pick(language_))->setEnabled(false);
    menu.addSeparator();
    menu.addAction(kEdit.pick(language_), this, &Exepicker::showEditor);
    // While the menu's own loop runs, menuOpen_ keeps quitWhenIdle, e.g. after a window closes,
    // from ending the process.
    menuOpen_ = true;
    menu.exec(QCursor::pos());
    menuOpen_ = false;
    // If "Edit" was chosen, the editor is visible by the time the deferred check runs, so the
    // process stays.
    quitWhenIdle();
}

void Exepicker::showButtons()
{
    // Built once; WA_DeleteOnClose deletes the bar on close and the QPointer turns null, so the
    // next /B rebuilds it from the file. An open bar is only raised, not reread.
    if (!buttons_) {
        auto* bar = new QWidget;
        bar->setAttribute(Qt::WA_DeleteOnClose);
        bar->setWindowTitle(QStringLiteral("UserApp"));
        auto* row = new QHBoxLayout(bar);
        for (const Application& application : savedApplications(path_)) {
            auto* button = new QPushButton(caption(application.name), bar);
            button->setToolTip(application.program);
            connect(button, &QPushButton::clicked, this, [this, application] { launcher_->start(application); });
            row->addWidget(button);
        }
        auto* edit = new QPushButton(QStringLiteral("..."), bar);
        edit->setToolTip(kEdit.pick(language_));
        // The edit button is at most twice its own height wide.
        edit->setMaximumWidth(edit->sizeHint().height() * 2);
        connect(edit, &QPushButton::clicked, this, &Exepicker::showEditor);
        row->addWidget(edit);
        buttons_ = bar;
    }
    addons::bringToFront(buttons_);
}

void Exepicker::showEditor()
{
    if (!editor_) {
        editor_ = new ApplicationTable(path_, language_);
        editor_->setAttribute(Qt::WA_DeleteOnClose);
    } else if (!editor_->changed()) {
        editor_->reload();
    }
    addons::bringToFront(editor_);
}

void Exepicker::quitWhenIdle()
{
    // Idle means no visible editor, no visible button bar and no open menu.
    const auto idle = [this] { return !(editor_ && editor_->isVisible()) && !(buttons_ && buttons_->isVisible()) && !menuOpen_; };
    // Later: a window opened from the menu (its "Edit" entry) counts only once shown.
    // Then no more hand-overs, and one more turn for one that came just before.
    QTimer::singleShot(0, this, [this, idle] {
        if (!idle())
            return;
        if (server_)
            server_->close();
        // A hand-over queued just before the server closed may have opened a window by now; then
        // idle() is false and the process keeps running.
        QTimer::singleShot(0, this, [idle] {
            if (idle())
                QCoreApplication::quit();
        });
    });
}

}  // namespace exepicker
